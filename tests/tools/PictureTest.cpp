// Icon container, vector lettering, skin layout and the skin file list.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QSet>
#include <QtEndian>

#include "BoardGrid.h"
#include "BoardLayout.h"
#include "IcoWriter.h"
#include "SkinFiles.h"
#include "SkinPainter.h"
#include "StrokeFont.h"

namespace {

// Decodes ICO bytes with Qt's own reader from an in-memory buffer, then converts the result to
// ARGB32 so that pixel() returns colour and alpha as one comparable value. A read that fails
// yields a null image.
QImage readIco(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

TEST(IcoWriter, QtReadsBackColoursAndAlpha) {
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    img.setPixel(5, 7, qRgba(200, 100, 50, 255));
    // A pixel on the top row checks that the writer's row order survives the round trip.
    img.setPixel(31, 0, qRgba(10, 20, 30, 255));
    const QImage back = readIco(IcoWriter::encode(img));
    ASSERT_EQ(back.size(), QSize(32, 32));
    EXPECT_EQ(back.pixel(5, 7), qRgba(200, 100, 50, 255));
    EXPECT_EQ(back.pixel(31, 0), qRgba(10, 20, 30, 255));  // rows are stored bottom-up
    // Pixels that were never set stay transparent, so their alpha must come back as 0.
    EXPECT_EQ(qAlpha(back.pixel(0, 0)), 0);
}

TEST(IcoWriter, DirectoryEntryDescribesThePayload) {
    const QByteArray ico = IcoWriter::encode(QImage(48, 48, QImage::Format_ARGB32));
    // The test treats the first 22 bytes as the header and directory that come before the payload,
    // so the file must be longer than that.
    ASSERT_GT(ico.size(), 22);
    EXPECT_EQ(ico.left(6), QByteArray::fromHex("000001000100"));
    // Byte 6 holds the width, and 48 fits in one byte.
    EXPECT_EQ(static_cast<unsigned char>(ico[6]), 48);
    EXPECT_EQ(static_cast<unsigned char>(ico[12]), 32);  // bits per pixel
    // Bytes 14 to 17 are read as a little-endian payload size. For 48 × 48 this must be 40 + 9216
    // + 384 = 9640 bytes, and adding the 22 leading bytes must give the whole file length.
    const quint32 size = qFromLittleEndian<quint32>(ico.constData() + 14);
    EXPECT_EQ(size + 22, static_cast<quint32>(ico.size()));
    // 40-byte header, 48*48*4 colour bytes, 48 rows of 8 mask bytes.
    EXPECT_EQ(size, 40u + 48 * 48 * 4 + 48 * 8);
}

TEST(IcoWriter, RefusesWhatAnIconCannotHold) {
    EXPECT_TRUE(IcoWriter::encode(QImage()).isEmpty());
    // 257 is one past the largest side the writer accepts and 256 is the largest it accepts. An
    // empty image also gives empty output.
    EXPECT_TRUE(IcoWriter::encode(QImage(257, 16, QImage::Format_ARGB32)).isEmpty());
    EXPECT_FALSE(IcoWriter::encode(QImage(256, 256, QImage::Format_ARGB32)).isEmpty());
}

TEST(StrokeFont, HasEveryGlyphThePicturesUse) {
    // Iterating the string also checks the space character.
    for (QChar c : QStringLiteral("0123456789Zelto Oki?"))
        EXPECT_TRUE(StrokeFont::hasGlyph(c)) << c.toLatin1();
}

TEST(StrokeFont, WidthGrowsWithTextAndScale) {
    EXPECT_EQ(StrokeFont::width(QString(), 10), 0.0);
    EXPECT_LT(StrokeFont::width("1", 10), StrokeFont::width("12", 10));
    // Width scales linearly with size, so going from 10 to 20 must exactly double it.
    EXPECT_DOUBLE_EQ(StrokeFont::width("2000", 20), 2 * StrokeFont::width("2000", 10));
}

TEST(StrokeFont, DrawnDigitsInkTheCentreOfTheirBox) {
    for (int d = 0; d <= 9; ++d) {
        QImage img(40, 40, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        // Uses the same text and size arguments as the outline() call below, so the outline's
        // bounds describe the ink that was drawn.
        StrokeFont::draw(p, QString::number(d), QRectF(0, 0, 40, 40), 26, 4, Qt::black);
        p.end();
        const QRect inked =
            StrokeFont::outline(QString::number(d), 26, 4).boundingRect().toAlignedRect();
        EXPECT_GT(inked.height(), 24) << d;
        int dark = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) dark += qAlpha(img.pixel(x, y)) > 128;
        // More than 60 mostly opaque pixels shows the digit really inked the image. The corner
        // staying transparent shows the drawing did not fill the whole box.
        EXPECT_GT(dark, 60) << d;
        EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0) << d;
    }
}

TEST(BoardLayout, BoardIsLaidOutLikeANumericKeypad) {
    // Buttons are 64 px squares on an 80 px pitch: columns at x = 32, 112 and 192, with 7 to 9 on
    // the top row at y = 64 and 1 to 3 on the bottom row at y = 224.
    EXPECT_EQ(BoardLayout::button(7), QRect(32, 64, 64, 64));
    EXPECT_EQ(BoardLayout::button(9), QRect(192, 64, 64, 64));
    EXPECT_EQ(BoardLayout::button(5), QRect(112, 144, 64, 64));
    EXPECT_EQ(BoardLayout::button(1), QRect(32, 224, 64, 64));
    EXPECT_EQ(BoardLayout::button(3), QRect(192, 224, 64, 64));
    EXPECT_EQ(BoardLayout::control(1), QRect(304, 184, 64, 32));
    EXPECT_EQ(BoardLayout::control(8), QRect(376, 304, 64, 32));
    EXPECT_EQ(BoardLayout::icon(3), QRect(424, 0, 32, 32));
    EXPECT_EQ(BoardLayout::infoLine(5), QRect(304, 149, 136, 16));
}

TEST(SkinFiles, ListsFortyFiveDistinctFiles) {
    // Both extensions are checked. Names are lower-cased before going into the set, so two names
    // that differ only in case count once and fail the 45 check. Of the 45 entries, 41 must end in
    // the picture extension.
    for (const QString& ext : {QStringLiteral("bmp"), QStringLiteral("jpg")}) {
        const auto files = SkinFiles::list(ext);
        ASSERT_EQ(files.size(), static_cast<size_t>(SkinFiles::kCount));
        QSet<QString> names;
        int pictures = 0;
        for (const SkinFile& f : files) {
            names.insert(f.name.toLower());
            if (f.name.endsWith("." + ext)) ++pictures;
        }
        EXPECT_EQ(names.size(), 45);
        EXPECT_EQ(pictures, 41);
    }
}

TEST(SkinPainter, ButtonCornersMatchTheSocketInTheBackground) {
    const SkinPainter painter(SkinTheme::classic());
    const QImage bg = painter.background();
    for (int n : BoardGrid::buttons()) {
        const QImage up = painter.boardButton(n, false);
        const QRect r = BoardLayout::button(n);
        // Each button's top-left pixel must equal the background pixel at the button's rectangle,
        // so its corners blend into the socket. The control is checked at both opposite corners:
        // for QRect(304, 184, 64, 32), bottomRight() is (367, 215), and that matches the control's
        // pixel (63, 31).
        EXPECT_EQ(up.pixel(0, 0), bg.pixel(r.topLeft())) << n;
    }
    const QImage ctl = painter.control(1, false);
    EXPECT_EQ(ctl.pixel(0, 0), bg.pixel(BoardLayout::control(1).topLeft()));
    EXPECT_EQ(ctl.pixel(63, 31), bg.pixel(BoardLayout::control(1).bottomRight()));
}
