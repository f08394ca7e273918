#include "BoundedRead.h"

#include <algorithm>

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace BoundedRead {

QByteArray upTo(QIODevice& device, qint64 limit) {
    constexpr qint64 kStep = qint64{64} * 1024;
    QByteArray bytes;
    const qint64 expected = device.isSequential() ? 0 : device.size() - device.pos();
    bytes.reserve(qsizetype(std::clamp<qint64>(expected, 0, limit)));
    while (bytes.size() < limit) {
        const QByteArray step = device.read(std::min(kStep, limit - bytes.size()));
        if (step.isEmpty()) break;
        bytes += step;
    }
    return bytes;
}

bool openRegular(QFile& file, const QString& path, qint64 limit) {
    if (path.isEmpty()) return false;
    // Without O_NONBLOCK, opening a FIFO waits for a writer; fstat judges what was opened,
    // so nothing swapped in after a check can be read instead.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > limit ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

std::optional<QByteArray> regularFile(const QString& path, qint64 limit) {
    QFile file;
    if (!openRegular(file, path, limit)) return std::nullopt;
    // One byte more shows a file that grew past the limit meanwhile.
    QByteArray bytes = upTo(file, limit + 1);
    if (bytes.size() > limit) return std::nullopt;
    return bytes;
}

}  // namespace BoundedRead
