/*
 * Loads files stored under the embedded resource prefix and turns them into pixmaps or wave data.
 * read gives the whole file, or an empty array when it cannot be opened. picture and readWave both
 * start from read, so a missing resource ends as a null pixmap or a cleared holder rather than an
 * error.
 */
#include "EmbeddedData.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

#include "JpegDecoder.h"
#include "WaveData.h"

namespace EmbeddedData {

QString path(const QString& name) {
    return QStringLiteral(":/embedded/") + name;
}

QByteArray read(const QString& name) {
    QFile file(path(name));
    if (!file.open(QIODevice::ReadOnly)) return QByteArray();
    return file.readAll();
}

QPixmap picture(const QString& name, QSize size) {
    const QByteArray bytes = read(name);
    if (bytes.isEmpty()) return QPixmap();
    const QImage image = JpegDecoder::decode(bytes);
    if (image.isNull()) return QPixmap();
    // A picture already at the wanted size is converted as it is; any other size is smoothly
    // stretched to fit, with the aspect ratio ignored.
    if (image.size() == size) return QPixmap::fromImage(image);
    return QPixmap::fromImage(image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

bool readWave(const QString& name, TWaveData& data) {
    QByteArray stored = read(name);
    QBuffer buffer(&stored);
    buffer.open(QIODevice::ReadOnly);
    // An empty or missing resource clears the holder, so no earlier wave is kept, and reports
    // failure without parsing.
    if (stored.isEmpty()) {
        data.Clear();
        return false;
    }
    return data.ReadData(buffer);
}

}  // namespace EmbeddedData
