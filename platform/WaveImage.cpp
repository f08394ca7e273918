#include "WaveImage.h"

#include <algorithm>
#include <functional>
#include <optional>

#include <QFile>

#include "BoundedRead.h"
#include "LittleEndian.h"

namespace {
constexpr qint64 kHeader = 12;  // "RIFF", size, "WAVE"
constexpr qint64 kChunkHeader = 8;
// A real wave has a handful of chunks before its samples; a file of millions of empty
// chunks is not walked to its end.
constexpr int kMaxChunks = 1024;
// The format with its longest extension (an ADPCM coefficient table) is far smaller.
constexpr qint64 kMaxFormatBytes = 4096;

quint32 get32(const QByteArray& b, qint64 at) {
    quint32 v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | quint8(b[at + i]);
    return v;
}

quint16 get16(const QByteArray& b, qint64 at) {
    return quint16(quint8(b[at]) | (quint8(b[at + 1]) << 8));
}

// Reads `count` bytes at `at` of the image or file; fewer when it ends.
using ReadAt = std::function<QByteArray(qint64 at, qint64 count)>;

struct Layout {
    QByteArray format;
    qint64 dataAt = 0;
    qint64 dataBytes = 0;  // kept, after the cut
    double seconds = 0;
};

// Frames in one block of the format, at most; 0 for a format no decoder here plays.
qint64 framesPerBlock(const QByteArray& format) {
    quint16 tag = get16(format, 0);
    const quint16 channels = get16(format, 2);
    const quint16 blockAlign = get16(format, 12);
    const quint16 bits = get16(format, 14);
    if (tag == 0xfffe && format.size() >= 26) tag = get16(format, 24);  // extensible
    switch (tag) {
        case 1:  // PCM
        case 3:  // IEEE float
        case 6:  // A-law
        case 7:  // mu-law
            // Over one when a block pads its frames: counted as unpadded, at most.
            return std::max<qint64>(1, blockAlign / std::max(1, (bits + 7) / 8 * channels));
        case 2:     // MS ADPCM
        case 0x11:  // IMA ADPCM: four bits a sample, with a sample or two in the header
            return qint64{2} * blockAlign / channels + 2;
        default:
            return 0;
    }
}

// Cuts the samples to kMaxSeconds; false when the format cannot be decoded at all.
bool cut(Layout& layout) {
    const QByteArray& format = layout.format;
    if (format.size() < 16) return false;
    const quint16 channels = get16(format, 2);
    const quint32 rate = get32(format, 4);
    const quint16 blockAlign = get16(format, 12);
    if (channels == 0 || rate == 0 || blockAlign == 0) return false;
    const qint64 frames = framesPerBlock(format);
    if (frames == 0) return false;
    const qint64 maxBlocks = std::max<qint64>(1, qint64{WaveImage::kMaxSeconds} * rate / frames);
    const qint64 blocks = std::min(layout.dataBytes / blockAlign, maxBlocks);
    layout.dataBytes = std::min(layout.dataBytes, maxBlocks * blockAlign);
    layout.seconds = double(std::max<qint64>(blocks, 1) * frames) / rate;
    return true;
}

std::optional<Layout> walk(qint64 size, const ReadAt& read) {
    if (size < kHeader) return std::nullopt;
    const QByteArray head = read(0, kHeader);
    if (head.size() < kHeader || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return std::nullopt;
    Layout layout;
    bool data = false;
    qint64 at = kHeader;
    for (int chunk = 0; chunk < kMaxChunks && size - at >= kChunkHeader; ++chunk) {
        const QByteArray header = read(at, kChunkHeader);
        if (header.size() < kChunkHeader) return std::nullopt;
        const qint64 length = std::min<qint64>(get32(header, 4), size - at - kChunkHeader);
        const QByteArray id = header.left(4);
        if (id == "fmt " && layout.format.isEmpty()) {
            layout.format = read(at + kChunkHeader, std::min(length, kMaxFormatBytes));
        } else if (id == "data" && !data) {
            data = true;
            layout.dataAt = at + kChunkHeader;
            layout.dataBytes = length;
        }
        if (data && !layout.format.isEmpty()) break;
        at += kChunkHeader + length + (length & 1);
    }
    if (!data || !cut(layout)) return std::nullopt;
    return layout;
}

void appendChunk(QByteArray& out, const char* id, const QByteArray& body) {
    out.append(id, 4);
    LittleEndian::append32(out, quint32(body.size()));
    out.append(body);
    if (body.size() & 1) out.append('\0');
}

QByteArray build(const Layout& layout, const QByteArray& samples) {
    QByteArray out("RIFF");
    LittleEndian::append32(out, 0);  // set below
    out.append("WAVE");
    appendChunk(out, "fmt ", layout.format);
    appendChunk(out, "data", samples);
    const QByteArray size = [&] {
        QByteArray b;
        LittleEndian::append32(b, quint32(out.size() - 8));
        return b;
    }();
    out.replace(4, 4, size);
    return out;
}

// Opened only when it is a regular file no larger than the bound: a FIFO would block.
bool openFile(QFile& file) {
    return BoundedRead::openRegular(file, file.fileName(), WaveImage::kMaxFileBytes);
}

ReadAt fileReader(QFile& file) {
    return [&file](qint64 at, qint64 count) {
        if (!file.seek(at)) return QByteArray();
        QByteArray bytes(count, Qt::Uninitialized);
        const qint64 got = file.read(bytes.data(), count);
        bytes.truncate(std::max<qint64>(got, 0));
        return bytes;
    };
}

std::optional<Layout> fileLayout(QFile& file) {
    if (!openFile(file)) return std::nullopt;
    return walk(file.size(), fileReader(file));
}
}  // namespace

QByteArray WaveImage::clamped(const QByteArray& image) {
    const auto layout =
        walk(image.size(), [&image](qint64 at, qint64 count) { return image.mid(at, count); });
    if (!layout) return QByteArray();
    return build(*layout, image.mid(layout->dataAt, layout->dataBytes));
}

QByteArray WaveImage::fromFile(const QString& path) {
    QFile file(path);
    const auto layout = fileLayout(file);
    if (!layout) return QByteArray();
    const QByteArray samples = fileReader(file)(layout->dataAt, layout->dataBytes);
    return build(*layout, samples);
}

WaveImage::Shape WaveImage::shapeOf(const QString& path) {
    QFile file(path);
    const auto layout = fileLayout(file);
    if (!layout) return Shape{};
    const qint64 format = layout->format.size(), data = layout->dataBytes;
    return Shape{kHeader + 2 * kChunkHeader + format + (format & 1) + data + (data & 1),
                 layout->seconds};
}
