/*
 * Decodes run-length bitmaps by reading the info header fields at fixed offsets after the 14-byte
 * file header, building a 256-entry colour table, and letting Runs walk the codes into an 8-bit
 * indexed image. Runs keeps a byte cursor and a pen whose row counts from the bottom. put drops
 * pixels past the right edge, and decode handles a code only while the row is below the height, so
 * no code writes outside the image.
 */
#include "BitmapRle.h"

#include <algorithm>

namespace BitmapRle {
namespace {

constexpr qsizetype kFileHeader = 14;
constexpr qsizetype kInfoHeader = 40;
constexpr quint32 kRle8 = 1;
constexpr quint32 kRle4 = 2;

quint32 le(const QByteArray& bytes, qsizetype at, int size) {
    quint32 value = 0;
    // Reads `size` bytes at `at` in little-endian order, so 28 00 00 00 gives 40. Callers check
    // the bounds first.
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | quint8(bytes[at + i]);
    return value;
}

QImage fail(QString* error, const char* why) {
    if (error != nullptr)
        *error = QStringLiteral("Not a valid BMP picture (%1)").arg(QLatin1String(why));
    return QImage();
}

// Walks the codes; every code takes at least two bytes, so the walk ends with the data.
class Runs {
public:
    Runs(const QByteArray& bytes, qsizetype at, QImage& image, int bits)
        : bytes_(bytes), at_(at), image_(image), bits_(bits) {}

    void decode() {
        const int h = image_.height();
        while (y_ < h && has(2)) {
            const quint8 count = take(), value = take();
            if (count > 0) {
                // In RLE4 the pixels alternate between the high and low nibble of value: count 3
                // with 0x12 gives 1, 2, 1.
                for (int i = 0; i < count; ++i) put(bits_ == 8 ? value : nibble(value, i));
                continue;
            }
            if (value == 0) {  // end of line
                x_ = 0;
                ++y_;
            } else if (value == 1) {  // end of bitmap
                return;
            } else if (value == 2) {  // delta: right, then up
                if (!has(2)) return;
                // x is clamped so later pixels on the row are dropped. A y past the top ends the
                // loop before any pixel is placed.
                x_ = std::min(x_ + take(), image_.width());
                y_ += take();
            } else {
                absolute(value);
            }
        }
    }

private:
    static quint8 nibble(quint8 pair, int i) { return i % 2 == 0 ? pair >> 4 : pair & 0x0F; }
    bool has(qsizetype n) const { return at_ + n <= bytes_.size(); }
    quint8 take() { return quint8(bytes_[at_++]); }

    // `count` literal pixels, padded to a whole number of 16-bit words.
    void absolute(int count) {
        // Bytes the run occupies: RLE4 count 5 takes 3 bytes plus one pad byte, and RLE8 count 4
        // takes 4 with none.
        const qsizetype size = bits_ == 8 ? count : (count + 1) / 2;
        const qsizetype start = at_;
        for (int i = 0; i < count; ++i) {
            const qsizetype byte = start + (bits_ == 8 ? i : i / 2);
            // When the data end inside a run, the rest of the run stays index 0.
            if (byte >= bytes_.size()) break;
            const quint8 value = quint8(bytes_[byte]);
            put(bits_ == 8 ? value : nibble(value, i));
        }
        at_ = std::min(start + size + (size % 2), bytes_.size());
    }

    void put(quint8 index) {
        if (x_ >= image_.width()) return;
        // Row y_ 0 is the last scanline, because the rows are stored bottom-up.
        image_.scanLine(image_.height() - 1 - y_)[x_++] = index;
    }

    const QByteArray& bytes_;
    qsizetype at_;
    QImage& image_;
    int bits_;
    int x_ = 0;
    int y_ = 0;  // rows from the bottom
};

}  // namespace

bool isRle(const QByteArray& bytes) {
    if (bytes.size() < kFileHeader + kInfoHeader || !bytes.startsWith("BM")) return false;
    // A smaller header has no compression field at these offsets.
    if (le(bytes, kFileHeader, 4) < kInfoHeader) return false;
    const quint32 compression = le(bytes, kFileHeader + 16, 4);
    return compression == kRle8 || compression == kRle4;
}

QImage decode(const QByteArray& bytes, qint64 maxPixels, QString* error) {
    if (!isRle(bytes)) return fail(error, "not run-length coded");
    const qint64 infoSize = le(bytes, kFileHeader, 4);
    const qint64 width = qint32(le(bytes, kFileHeader + 4, 4));
    const qint64 height = qint32(le(bytes, kFileHeader + 8, 4));
    const int bits = int(le(bytes, kFileHeader + 14, 2));
    const quint32 compression = le(bytes, kFileHeader + 16, 4);
    // RLE8 is accepted only with 8 bits and RLE4 only with 4.
    if ((compression == kRle8) != (bits == 8) || (compression == kRle4) != (bits == 4))
        return fail(error, "run-length code for another depth");
    // Run-length data are always stored bottom-up.
    if (width <= 0 || height <= 0) return fail(error, "no pixels or top-down rows");
    // Both sides are positive 32-bit values, so the product cannot overflow 64 bits.
    if (width * height > maxPixels) return fail(error, "picture too large");

    const qint64 paletteAt = kFileHeader + infoSize;
    qint64 colours = le(bytes, kFileHeader + 32, 4);
    // Zero or too many colours means the full table: 16 for 4 bits, 256 for 8.
    if (colours == 0 || colours > (1 << bits)) colours = 1 << bits;
    const qint64 pixelsAt = le(bytes, 10, 4);
    // Only the palette is checked in full. The pixel data need one byte here, and Runs bounds
    // every later read.
    if (paletteAt + 4 * colours > bytes.size() || pixelsAt >= bytes.size())
        return fail(error, "data cut short");

    QImage image(int(width), int(height), QImage::Format_Indexed8);
    if (image.isNull()) return fail(error, "out of memory");
    // Indexes past the palette show black rather than reading past the table.
    QList<QRgb> table(256, qRgb(0, 0, 0));
    for (qint64 i = 0; i < colours; ++i) {
        const qsizetype at = paletteAt + 4 * i;
        // Palette entries are stored as blue, green, red, then a reserved byte.
        table[i] = qRgb(quint8(bytes[at + 2]), quint8(bytes[at + 1]), quint8(bytes[at]));
    }
    image.setColorTable(table);
    image.fill(0);
    Runs(bytes, pixelsAt, image, bits).decode();
    return image;
}

}  // namespace BitmapRle
