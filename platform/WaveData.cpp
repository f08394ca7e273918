/*
 * Keeps the wave image as one byte array that each loader clears first and fills only on success,
 * so a failed read leaves the holder empty. ReadData and WriteData are inverses over the
 * size-prefixed stored form, and Play passes the bytes to the output set on the holder, if any.
 */
#include "WaveData.h"

#include <QFile>
#include <QIODevice>
#include <QtEndian>

#include "BoundedRead.h"
#include "WaveOutput.h"

void TWaveData::Clear() {
    bytes_.clear();
}

void TWaveData::SetData(qint32 size, const void* source) {
    Clear();
    if (size <= 0 || source == nullptr) return;
    bytes_ = QByteArray(static_cast<const char*>(source), size);
}

void TWaveData::Assign(const TWaveData* source) {
    // Without this guard the Clear inside SetData would empty the source before it is copied.
    if (source == this) return;
    if (source == nullptr) {
        Clear();
        return;
    }
    SetData(source->size(), source->bytes_.constData());
}

bool TWaveData::ReadData(QIODevice& stream) {
    Clear();
    char field[4];
    if (stream.read(field, 4) != 4) return false;
    const qint32 size = qFromLittleEndian<qint32>(field);
    // A zero size is a valid empty holder, so this returns true, unlike LoadFromFile, which
    // refuses an empty file.
    if (size == 0) return true;
    if (size < 0 || size > kMaxSize) return false;
    // On a file or buffer the size can be checked before any memory is taken.
    if (!stream.isSequential() && size > stream.size() - stream.pos()) return false;
    // In pieces: a stream that lies about what follows costs only what it delivers.
    QByteArray image = BoundedRead::upTo(stream, size);
    // A shorter result means the stream ended before the declared size.
    if (image.size() != size) return false;
    bytes_ = std::move(image);
    return true;
}

bool TWaveData::WriteData(QIODevice& stream) const {
    char field[4];
    qToLittleEndian<qint32>(size(), field);
    if (stream.write(field, 4) != 4) return false;
    // An empty holder writes only the four-byte zero size.
    return bytes_.isEmpty() || stream.write(bytes_) == bytes_.size();
}

bool TWaveData::writeStored(QIODevice& stream) const {
    if (!hasStoredData()) return false;
    return WriteData(stream);
}

bool TWaveData::LoadFromFile(const QString& name) {
    Clear();
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const qint64 length = file.size();
    if (length <= 0 || length > kMaxSize) return false;
    // The file can shrink between size() and read(), so the length is checked again below.
    QByteArray image = file.read(length);
    if (image.size() != length) return false;
    bytes_ = std::move(image);
    return true;
}

void TWaveData::Play() const {
    if (isEmpty() || output_ == nullptr) return;
    output_->playMemory(bytes_);
}
