// JPEG decoding: every colour space a skin may use, and broken data that must give a
// null picture instead of ending the program.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <utility>
#include <vector>

#include "JpegDecoder.h"
#include "JpegEncoder.h"

namespace {

using JpegEncoder::Space;

// Offset of the SOF0 height field: the two bytes after marker, length and precision.
qsizetype sofHeightOffset(const QByteArray& jpeg) {
    const qsizetype sof = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    return sof < 0 ? -1 : sof + 5;
}

QByteArray withSize(QByteArray jpeg, int width, int height) {
    const qsizetype at = sofHeightOffset(jpeg);
    jpeg[at] = char(height >> 8);
    jpeg[at + 1] = char(height & 0xFF);
    jpeg[at + 2] = char(width >> 8);
    jpeg[at + 3] = char(width & 0xFF);
    return jpeg;
}

bool near(int a, int b) {
    return std::abs(a - b) <= 6;
}

}  // namespace

TEST(JpegDecoderColourSpaces, RgbPictureKeepsSizeAndColour) {
    const QImage image =
        JpegDecoder::decode(JpegEncoder::solid(37, 21, qRgb(200, 40, 90), Space::Rgb));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(37, 21));
    const QRgb p = image.pixel(18, 10);
    EXPECT_TRUE(near(qRed(p), 200) && near(qGreen(p), 40) && near(qBlue(p), 90));
}

TEST(JpegDecoderColourSpaces, GrayscalePictureDecodesAsGray) {
    const QImage image =
        JpegDecoder::decode(JpegEncoder::solid(16, 9, qRgb(120, 120, 120), Space::Gray));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(16, 9));
    EXPECT_TRUE(image.isGrayscale());
    EXPECT_TRUE(near(qGray(image.pixel(3, 3)), 120));
}

TEST(JpegDecoderColourSpaces, AdobeCmykPictureIsConvertedToRgb) {
    const QImage image =
        JpegDecoder::decode(JpegEncoder::solid(12, 12, qRgb(250, 10, 128), Space::Cmyk));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(12, 12));
    const QRgb p = image.pixel(5, 5);
    EXPECT_TRUE(near(qRed(p), 250) && near(qGreen(p), 10) && near(qBlue(p), 128))
        << qRed(p) << "," << qGreen(p) << "," << qBlue(p);
}

TEST(JpegDecoderColourSpaces, ProgressivePictureDecodes) {
    const QImage image =
        JpegDecoder::decode(JpegEncoder::solid(64, 40, qRgb(10, 200, 30), Space::Rgb, true));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(64, 40));
}

TEST(JpegDecoderBrokenData, EmptyInputGivesNullWithReason) {
    QString error;
    EXPECT_TRUE(JpegDecoder::decode(QByteArray(), &error).isNull());
    EXPECT_FALSE(error.isEmpty());
}

TEST(JpegDecoderBrokenData, GarbageGivesNullWithReason) {
    QString error;
    EXPECT_TRUE(JpegDecoder::decode(QByteArray(500, '\x5A'), &error).isNull());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(JpegDecoder::decode(QByteArray("\xFF\xD8\xFF\xD9", 4)).isNull());
    EXPECT_TRUE(JpegDecoder::decode(QByteArray("BM", 2)).isNull());
}

TEST(JpegDecoderBrokenData, EveryTruncationBeforeTheEndMarkerGivesNull) {
    const QByteArray whole = JpegEncoder::solid(40, 24, qRgb(1, 2, 3), Space::Rgb);
    ASSERT_FALSE(JpegDecoder::decode(whole).isNull());
    // Cutting anywhere before the end-of-image marker leaves a broken picture.
    for (qsizetype cut = 0; cut < whole.size() - 2; cut += 7)
        EXPECT_TRUE(JpegDecoder::decode(whole.left(cut)).isNull()) << "cut at " << cut;
    EXPECT_TRUE(JpegDecoder::decode(whole.left(whole.size() - 3)).isNull());
}

TEST(JpegDecoderBrokenData, FlippedBytesNeverCrash) {
    const QByteArray whole = JpegEncoder::solid(24, 24, qRgb(90, 80, 70), Space::Rgb);
    int failures = 0;
    for (qsizetype i = 2; i < whole.size(); ++i) {
        QByteArray bent = whole;
        bent[i] = char(bent[i] ^ 0xA5);
        QString error;
        const QImage image = JpegDecoder::decode(bent, &error);
        if (image.isNull()) {
            ++failures;
            EXPECT_FALSE(error.isEmpty());
        } else {
            EXPECT_EQ(image.size().isEmpty(), false);
        }
    }
    EXPECT_GT(failures, 0);
}

TEST(JpegDecoderLimits, HugeDimensionsAreRefusedBeforeDecoding) {
    const QByteArray small = JpegEncoder::solid(8, 8, qRgb(0, 0, 0), Space::Rgb);
    ASSERT_GE(sofHeightOffset(small), 0);
    QString error;
    EXPECT_TRUE(JpegDecoder::decode(withSize(small, 20000, 8), &error).isNull());
    EXPECT_TRUE(error.contains(QLatin1String("too large"))) << error.toStdString();
    error.clear();
    EXPECT_TRUE(JpegDecoder::decode(withSize(small, 16000, 16000), &error).isNull());
    EXPECT_TRUE(error.contains(QLatin1String("too large"))) << error.toStdString();
}

// Scan data that stop early, whatever marker follows them, leave the frame incomplete.
TEST(JpegDecoderBrokenData, DataEndingBeforeTheFrameIsCompleteIsBroken) {
    const QByteArray small = JpegEncoder::solid(64, 64, qRgb(50, 60, 70), Space::Gray);
    const qsizetype sos = small.indexOf(QByteArray("\xFF\xDA", 2));
    ASSERT_GT(sos, 0);
    const qsizetype data = sos + 2 + ((quint8(small[sos + 2]) << 8) | quint8(small[sos + 3]));
    // A frame that claims 8192 x 8192, a few bytes of data, then the end marker.
    const QByteArray claim = withSize(small, 8192, 8192).left(data + 4) + "\xFF\xD9";
    QString error;
    EXPECT_TRUE(JpegDecoder::decode(claim, &error).isNull());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(JpegDecoder::decode(claim, PictureFit::Bound{QSize(64, 64)}).isNull());

    // A progressive picture that stops between two scans.
    const QByteArray progressive = JpegEncoder::solid(64, 40, qRgb(10, 200, 30), Space::Rgb, true);
    const qsizetype lastScan = progressive.lastIndexOf(QByteArray("\xFF\xDA", 2));
    ASSERT_GT(lastScan, 0);
    EXPECT_TRUE(JpegDecoder::decode(progressive.left(lastScan) + "\xFF\xD9").isNull());
}

namespace {

// Rows of varied pixels, so that a picture missing data cannot pass for the whole one.
QImage layoutPicture() {
    QImage image(96, 72, QImage::Format_RGB888);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 2 + y, (x * y) % 256, 255 - y * 3));
    return image;
}

// Ways of splitting a frame into scans.
std::vector<std::pair<const char*, QByteArray>> layouts() {
    const QImage image = layoutPicture();
    return {{"baseline", JpegEncoder::fromImage(image, JpegEncoder::Scans::Baseline)},
            {"progressive", JpegEncoder::fromImage(image, JpegEncoder::Scans::Progressive)},
            {"one scan per component",
             JpegEncoder::fromImage(image, JpegEncoder::Scans::OnePerComponent)},
            // Its last scan is one run of empty blocks: its few bytes are read in the first row.
            {"solid progressive", JpegEncoder::solid(96, 72, qRgb(10, 200, 30), Space::Rgb, true)}};
}

// Where the entropy-coded data of the first scan begin.
qsizetype firstScanData(const QByteArray& jpeg) {
    const qsizetype sos = jpeg.indexOf(QByteArray("\xFF\xDA", 2));
    return sos < 0 ? -1 : sos + 2 + ((quint8(jpeg[sos + 2]) << 8) | quint8(jpeg[sos + 3]));
}

}  // namespace

// libjpeg decodes such a file whole and only warns that it ended early.
TEST(JpegDecoderEndMarker, MissingOnlyTheEndMarkerLoadsTheSamePixels) {
    for (const auto& [name, whole] : layouts()) {
        ASSERT_TRUE(whole.endsWith(QByteArray("\xFF\xD9", 2))) << name;
        const QImage expected = JpegDecoder::decode(whole);
        ASSERT_FALSE(expected.isNull()) << name;
        for (const int dropped : {1, 2}) {
            QString error;
            const QImage image = JpegDecoder::decode(whole.chopped(dropped), &error);
            EXPECT_FALSE(image.isNull()) << name << " " << dropped << ": " << error.toStdString();
            EXPECT_EQ(image, expected) << name << " without " << dropped << " bytes";
        }
        const PictureFit::Bound quarter{QSize(24, 18)};
        EXPECT_EQ(JpegDecoder::decode(whole.chopped(2), quarter),
                  JpegDecoder::decode(whole, quarter))
            << name;
    }
}

TEST(JpegDecoderEndMarker, CutInsideTheScanDataGivesNull) {
    for (const auto& [name, whole] : layouts()) {
        const qsizetype data = firstScanData(whole);
        ASSERT_GT(data, 0) << name;
        const qsizetype end = whole.size() - 2;
        for (qsizetype cut = data; cut < end; cut += (end - data) / 40 + 1) {
            QString error;
            EXPECT_TRUE(JpegDecoder::decode(whole.left(cut), &error).isNull())
                << name << " cut at " << cut << " of " << whole.size();
        }
        for (const qsizetype cut : {data, end - 3, end - 2, end - 1})
            EXPECT_TRUE(JpegDecoder::decode(whole.left(cut)).isNull()) << name << " cut at " << cut;
    }
}

// Arithmetic-coded data give no sign of running into the end of the file.
TEST(JpegDecoderEndMarker, ArithmeticCodedDataCutShortGivesNull) {
    const QByteArray whole =
        JpegEncoder::fromImage(layoutPicture(), JpegEncoder::Scans::ArithmeticBaseline);
    ASSERT_FALSE(JpegDecoder::decode(whole).isNull());
    const qsizetype data = firstScanData(whole);
    ASSERT_GT(data, 0);
    for (qsizetype cut = data; cut < whole.size() - 2; cut += (whole.size() - data) / 40 + 1)
        EXPECT_TRUE(JpegDecoder::decode(whole.left(cut)).isNull()) << "cut at " << cut;
}

// A frame whose components each have a scan of their own lacks a component when the file
// stops before its scan, whatever follows.
TEST(JpegDecoderEndMarker, ComponentWithoutItsScanIsBroken) {
    const QByteArray whole = layouts()[2].second;
    const qsizetype lastScan = whole.lastIndexOf(QByteArray("\xFF\xDA", 2));
    ASSERT_GT(lastScan, firstScanData(whole));
    EXPECT_TRUE(JpegDecoder::decode(whole.left(lastScan) + "\xFF\xD9").isNull());
    EXPECT_TRUE(JpegDecoder::decode(whole.left(lastScan)).isNull());
}

TEST(JpegDecoderBounds, LargePictureIsDecodedOnlyToTheSizeItIsShownAt) {
    const QByteArray big = JpegEncoder::solid(2000, 1500, qRgb(200, 40, 90), Space::Rgb);
    for (const bool progressive : {false, true}) {
        const QByteArray bytes =
            progressive ? JpegEncoder::solid(900, 700, qRgb(200, 40, 90), Space::Rgb, true) : big;
        const QImage image = JpegDecoder::decode(bytes, PictureFit::Bound{QSize(456, 352)});
        ASSERT_EQ(image.size(), QSize(456, 352)) << progressive;
        const QRgb p = image.pixel(300, 200);
        EXPECT_TRUE(near(qRed(p), 200) && near(qGreen(p), 40) && near(qBlue(p), 90));
    }
    // A side smaller than the bound keeps its size.
    EXPECT_EQ(JpegDecoder::decode(JpegEncoder::solid(300, 20, qRgb(1, 2, 3), Space::Gray),
                                  PictureFit::Bound{QSize(64, 64)})
                  .size(),
              QSize(64, 20));
}

TEST(JpegDecoderLimits, ZeroHeightIsBroken) {
    const QByteArray small = JpegEncoder::solid(8, 8, qRgb(0, 0, 0), Space::Rgb);
    EXPECT_TRUE(JpegDecoder::decode(withSize(small, 8, 0)).isNull());
}
