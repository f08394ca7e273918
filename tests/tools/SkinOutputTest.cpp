// Both shipped skins hold the 45 files, each decoding at the size the window draws it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include "AppDirFixture.h"
#include "BoardGrid.h"

namespace {

// File name plus the pixel size the file must decode to.
struct Expected {
    QString name;
    QSize size;
};

// Written out here rather than taken from the tool, so a slip there shows up.
std::vector<Expected> expectedFiles(const QString& ext) {
    // The background comes first at 456 × 352. Then come Up and Down images per board button at 64
    // × 64, sixteen controls at 64 × 32, six icons and three marks at 32 × 32. checkSkin requires
    // 44 entries here, with Labels.txt as the 45th file.
    std::vector<Expected> out{{"Background." + ext, {456, 352}}};
    for (int n : BoardGrid::buttons()) {
        out.push_back({QStringLiteral("Button%1Up.").arg(n) + ext, {64, 64}});
        out.push_back({QStringLiteral("Button%1Down.").arg(n) + ext, {64, 64}});
    }
    for (int n = 1; n <= 8; ++n) {
        out.push_back({QStringLiteral("Control%1Up.").arg(n) + ext, {64, 32}});
        out.push_back({QStringLiteral("Control%1Down.").arg(n) + ext, {64, 32}});
    }
    for (int n = 1; n <= 3; ++n) {
        out.push_back({QStringLiteral("Icon%1Up.").arg(n) + ext, {32, 32}});
        out.push_back({QStringLiteral("Icon%1Down.").arg(n) + ext, {32, 32}});
    }
    for (const char* mark : {"WrongButton.ico", "RightButton.ico", "TimeOver.ico"})
        out.push_back({QString::fromLatin1(mark), {32, 32}});
    return out;
}

// Picks the reader format from the suffix and passes it to the reader explicitly. Any name that is
// not .ico or .bmp is read as JPEG.
QByteArray formatOf(const QString& name) {
    return name.endsWith(".ico") ? "ico" : name.endsWith(".bmp") ? "bmp" : "jpg";
}

// Average qGray over every pixel, on the 0 to 255 scale.
double meanLuma(const QImage& img) {
    double sum = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) sum += qGray(img.pixel(x, y));
    return sum / (img.width() * img.height());
}

}  // namespace

class ShippedSkins : public AppDirFixture {
protected:
    static QImage load(const QString& skin, const QString& name) {
        // Reads <app>/Skins/<skin>/<name>. A missing or undecodable file gives a null image, which
        // the callers check.
        QImageReader reader(app() + "/Skins/" + skin + "/" + name, formatOf(name));
        return reader.read();
    }
    void checkSkin(const QString& skin, const QString& ext) {
        const QDir dir(app() + "/Skins/" + skin);
        ASSERT_TRUE(dir.exists()) << skin.toStdString();
        const auto files = expectedFiles(ext);
        // Guards the hand-written list itself: 44 pictures plus Labels.txt must make 45.
        ASSERT_EQ(files.size() + 1, 45u);
        for (const Expected& e : files) {
            const QImage img = load(skin, e.name);
            // ASSERT ends the check for this skin at the first missing picture, so size checks
            // never run on a null image.
            ASSERT_FALSE(img.isNull()) << skin.toStdString() << "/" << e.name.toStdString();
            EXPECT_EQ(img.size(), e.size) << e.name.toStdString();
        }
        // Counting every file in the folder also catches extras, such as a stray Background.bmp
        // next to Background.jpg.
        EXPECT_EQ(dir.entryList(QDir::Files).size(), 45) << skin.toStdString();
    }
};

TEST_F(ShippedSkins, DefaultSkinIsACompleteBitmapSkin) {
    checkSkin("Default Skin", "bmp");
    // The default skin's Labels.txt must begin with these three exact bytes.
    EXPECT_EQ(read("Skins/Default Skin/Labels.txt").left(3), QByteArray("AB-"));
}

TEST_F(ShippedSkins, MidnightIsACompleteJpegSkinWithoutBackgroundBmp) {
    checkSkin("Midnight", "jpg");
    EXPECT_FALSE(QFile::exists(app() + "/Skins/Midnight/Background.bmp"));
    const QByteArray jpeg = read("Skins/Midnight/Button1Up.jpg");
    // Reads the raw bytes, so the check is on the stream's leading bytes rather than on the .jpg
    // suffix.
    EXPECT_TRUE(jpeg.startsWith("\xFF\xD8\xFF")) << "not a JPEG stream";
}

TEST_F(ShippedSkins, LabelsFileStartsWithAColourLetterAndStyle) {
    for (const char* skin : {"Default Skin", "Midnight"}) {
        const QByteArray l = read(QStringLiteral("Skins/%1/Labels.txt").arg(skin));
        ASSERT_GE(l.size(), 3) << skin;
        // The first byte must be one of the sixteen letters A to P, and the second must be 'B'.
        EXPECT_TRUE(QByteArray("ABCDEFGHIJKLMNOP").contains(l[0])) << skin;
        EXPECT_EQ(l[1], 'B') << skin;
    }
}

TEST_F(ShippedSkins, LitButtonIsBrighterThanTheButtonAtRest) {
    for (const QString& skin : {QStringLiteral("Default Skin"), QStringLiteral("Midnight")}) {
        const QString ext = skin == "Midnight" ? "jpg" : "bmp";
        for (int n : BoardGrid::buttons()) {
            const double up = meanLuma(load(skin, QStringLiteral("Button%1Up.").arg(n) + ext));
            const double down = meanLuma(load(skin, QStringLiteral("Button%1Down.").arg(n) + ext));
            // For each button, the Down image's mean grey level must beat the Up image's by more
            // than 20.
            EXPECT_GT(down, up + 20) << skin.toStdString() << " button " << n;
        }
    }
}

TEST_F(ShippedSkins, BoardButtonsDifferFromEachOther) {
    // Pairs each button with every higher number for which BoardGrid::contains holds, so each
    // unordered pair is compared once. The comparison is on raw file bytes.
    for (int a : BoardGrid::buttons())
        for (int b = a + 1; BoardGrid::contains(b); ++b)
            EXPECT_NE(read(QStringLiteral("Skins/Default Skin/Button%1Up.bmp").arg(a)),
                      read(QStringLiteral("Skins/Default Skin/Button%1Up.bmp").arg(b)));
}

TEST_F(ShippedSkins, MarksAreTransparentAroundTheSymbol) {
    for (const char* mark : {"WrongButton.ico", "RightButton.ico", "TimeOver.ico"}) {
        const QImage img =
            load("Default Skin", QString::fromLatin1(mark)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(img.isNull()) << mark;
        // Corners must be transparent and the centre fully opaque, so a mark that fills its whole
        // square, or one with a hole in the middle, fails.
        EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0) << mark;
        EXPECT_EQ(qAlpha(img.pixel(31, 31)), 0) << mark;
        EXPECT_EQ(qAlpha(img.pixel(16, 16)), 255) << mark;
    }
    const QImage wrong = load("Default Skin", "WrongButton.ico");
    const QRgb centre = wrong.pixel(16, 16);
    // Red must be more than twice green at the wrong mark's centre. Green must be more than twice
    // red at a point on the right mark's stroke.
    EXPECT_GT(qRed(centre), 2 * qGreen(centre)) << "the wrong mark should be red";
    const QImage right = load("Default Skin", "RightButton.ico");
    const QRgb stroke = right.pixel(13, 23);
    EXPECT_GT(qGreen(stroke), 2 * qRed(stroke)) << "the right mark should be green";
}

TEST_F(ShippedSkins, InfoPanelOfTheDefaultSkinIsLightForBlackText) {
    const QImage bg = load("Default Skin", "Background.bmp");
    // Samples y = 49, 74, 99, 124 and 149, each a 136 × 16 strip at x = 304, matching
    // BoardLayout::infoLine. Each strip must average above 200.
    for (int line = 0; line < 5; ++line)
        EXPECT_GT(meanLuma(bg.copy(304, 49 + 25 * line, 136, 16)), 200) << "line " << line + 1;
}
