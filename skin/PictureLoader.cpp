/*
 * Turns a skin picture file into an image, choosing the decoder by its extension. load checks that
 * the file exists, is a regular file and is within the size limit, then reads it and hands it to
 * decode. decode sends bitmaps and icons through Qt's reader (RLE bitmaps through BitmapRle) and
 * then PictureFit::fit, while JPEG goes to JpegDecoder, which applies the bound itself. Each
 * failure returns a null image and leaves a reason through fail.
 */
#include "PictureLoader.h"

#include "BoundedRead.h"

#include <algorithm>
#include <cstdlib>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "BitmapRle.h"
#include "JpegDecoder.h"

namespace PictureLoader {
namespace {

// Marks are drawn unscaled in 32 x 32 cells, so that entry of an icon is preferred.
constexpr QSize kIconCell{32, 32};
// An icon directory can claim 65535 entries; no real icon has more than a handful.
constexpr int kMaxIconEntries = 64;
// This is in megabytes, as QImageReader::setAllocationLimit takes it.
constexpr int kAllocationLimitMb = 256;

QImage fail(QString* error, const QString& why) {
    if (error != nullptr) *error = why;
    return QImage();
}

// Reads `size` little-endian bytes from `at`, so the caller must check the range first. For
// example, bytes 0x10 0x00 give 16.
quint32 le(const QByteArray& bytes, qsizetype at, int size) {
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | quint8(bytes[at + i]);
    return value;
}

// Qt's reader makes a picture of a bitmap whose pixel rows were cut off; a skin file
// like that is broken. Only uncompressed rows have a size known from the header.
bool bitmapCutShort(const QByteArray& bytes) {
    constexpr qsizetype kFileHeader = 14;
    // 30 bytes cover the 12-byte header's fields; the longer header branch checks its own 34
    // bytes.
    if (bytes.size() < kFileHeader + 16) return false;  // too short for Qt to accept anyway
    const qint64 pixelsAt = le(bytes, 10, 4);
    const quint32 infoSize = le(bytes, kFileHeader, 4);
    qint64 width = 0, height = 0, bits = 0, compression = 0;
    if (infoSize == 12) {
        width = le(bytes, kFileHeader + 4, 2);
        height = le(bytes, kFileHeader + 6, 2);
        bits = le(bytes, kFileHeader + 10, 2);
    } else if (infoSize >= 40 && bytes.size() >= kFileHeader + 20) {
        // The height is signed because a negative height stores rows top down; 187 compares
        // against its absolute value.
        width = qint32(le(bytes, kFileHeader + 4, 4));
        height = qint32(le(bytes, kFileHeader + 8, 4));
        bits = le(bytes, kFileHeader + 14, 2);
        compression = le(bytes, kFileHeader + 16, 4);
    } else {
        return false;
    }
    // The BMP standard stores rows uncompressed for compression 0, 3 and 6; for other types the
    // data size cannot be derived here.
    const bool plainRows = compression == 0 || compression == 3 || compression == 6;
    if (!plainRows || width <= 0 || bits <= 0) return false;
    // Rows are padded to 4 bytes. Width 10 at 24 bits gives (240 + 31) / 32 * 4 = 32 bytes.
    // Capping bits at 64 keeps width * bits within 64 bits.
    const qint64 rowBytes = (width * std::min<qint64>(bits, 64) + 31) / 32 * 4;
    const qint64 available = bytes.size() - pixelsAt;
    // A pixel offset past the end of the file counts as cut short as well.
    return available < 0 || available / rowBytes < std::abs(height);
}

qint64 area(const QImage& image) {
    return qint64(image.width()) * image.height();
}

// A 32 x 32 entry wins and is never replaced; otherwise the larger area wins, and a tie keeps the
// earlier entry.
bool better(const QImage& candidate, const QImage& best) {
    if (best.isNull()) return true;
    if (best.size() == kIconCell) return false;
    return candidate.size() == kIconCell || area(candidate) > area(best);
}

QImage readIcon(QImageReader& reader) {
    const int count = std::min(reader.imageCount(), kMaxIconEntries);
    QImage best;
    for (int i = 0; i < count; ++i) {
        // Reading stops at the first entry the reader cannot reach, keeping the best entry found
        // so far.
        if (!reader.jumpToImage(i)) break;
        const QImage image = reader.read();
        if (!image.isNull() && better(image, best)) best = image;
    }
    return best;
}

QImage readWithQt(const QByteArray& bytes, const char* format, bool icon, QString* error) {
    // RLE bitmaps are refused above the same pixel count as JPEG pictures.
    if (!icon && BitmapRle::isRle(bytes))
        return BitmapRle::decode(bytes, JpegDecoder::kMaxPixels, error);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // Only the format the extension names: no second guess from the contents.
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    // Process-wide in Qt 6; every picture the game reads shares the one limit.
    QImageReader::setAllocationLimit(kAllocationLimitMb);
    // This runs before any pixel data is read, so Qt never makes an image from cut-short rows.
    if (!icon && bitmapCutShort(bytes))
        return fail(error, QStringLiteral("Not a valid BMP picture (data cut short)"));
    // Icons skip the size check here and are covered only by the allocation limit. An invalid size
    // (-1, -1) gives a product of 1 and passes.
    const QSize claimed = icon ? QSize() : reader.size();
    // Example: 10000 x 8000 = 80,000,000 pixels exceeds 8192 * 8192 = 67,108,864 and is refused.
    if (qint64(claimed.width()) * claimed.height() > JpegDecoder::kMaxPixels)
        return fail(error, QStringLiteral("Not a valid BMP picture (picture too large)"));
    QImage image = icon ? readIcon(reader) : reader.read();
    if (!image.isNull()) return image;
    const QString why = reader.errorString();
    return fail(error, QStringLiteral("Not a valid %1 picture (%2)")
                           .arg(QString::fromLatin1(format).toUpper(), why));
}

}  // namespace

Kind kindOf(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("bmp")) return Kind::Bmp;
    if (suffix == QLatin1String("ico")) return Kind::Ico;
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg")) return Kind::Jpeg;
    return Kind::Unknown;
}

QImage decode(const QByteArray& bytes, Kind kind, QString* error) {
    // An empty Bound keeps the picture at its full size.
    return decode(bytes, kind, PictureFit::Bound{}, error);
}

QImage decode(const QByteArray& bytes, Kind kind, const PictureFit::Bound& bound, QString* error) {
    switch (kind) {
        case Kind::Bmp:
            // fit returns a null image unchanged, so the reason readWithQt wrote stays in `error`.
            return PictureFit::fit(readWithQt(bytes, "bmp", false, error), bound);
        case Kind::Ico:
            return PictureFit::fit(readWithQt(bytes, "ico", true, error), bound);
        case Kind::Jpeg:
            // JPEG is bounded inside its decoder, so a large picture is never held at full size.
            return JpegDecoder::decode(bytes, bound, error);
        case Kind::Unknown:
            break;
    }
    return fail(error, QStringLiteral("Unknown picture type"));
}

QImage load(const QString& path, QString* error) {
    return load(path, PictureFit::Bound{}, error);
}

QImage load(const QString& path, const PictureFit::Bound& bound, QString* error) {
    const Kind kind = kindOf(path);
    if (kind == Kind::Unknown) return fail(error, QStringLiteral("Unknown picture type"));
    const QFileInfo info(path);
    if (!info.exists()) return fail(error, QStringLiteral("File not found"));
    if (!info.isFile()) return fail(error, QStringLiteral("Not a file"));
    // The size reported by the file system is checked first. Reading stops at one byte past the
    // limit, so a file that grew after this check is still caught at 278.
    if (info.size() > kMaxFileBytes) return fail(error, QStringLiteral("File too large"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return fail(error, file.errorString());
    const QByteArray bytes = BoundedRead::upTo(file, kMaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError) return fail(error, file.errorString());
    if (bytes.size() > kMaxFileBytes) return fail(error, QStringLiteral("File too large"));
    return decode(bytes, kind, bound, error);
}

}  // namespace PictureLoader
