#pragma once
// Reading a file of outside origin with a size limit. QIODevice::read(limit) reserves
// the whole limit before it reads; this takes only what the file holds.
#include <optional>

#include <QByteArray>
#include <QIODevice>
#include <QString>

class QFile;

namespace BoundedRead {

// At most limit bytes from where the device stands, in steps, so a file that grows
// while it is read still stops at the limit.
QByteArray upTo(QIODevice& device, qint64 limit);

// Opens `file` on the regular file at `path` if it holds at most limit bytes; false for a
// bigger one or anything else, never waiting on a FIFO or a device behind the name.
bool openRegular(QFile& file, const QString& path, qint64 limit);
// The whole of a regular file of at most limit bytes; nothing for a bigger one or for
// anything else. A FIFO or a device behind the name is never waited on nor read.
std::optional<QByteArray> regularFile(const QString& path, qint64 limit);

}  // namespace BoundedRead
