#pragma once
// The CPU time another process has used, as the kernel counts it.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <unistd.h>

// User plus system time of a process, in clock ticks, or -1 when it cannot be read.
inline long cpuTicks(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return -1;
    // The fields after the command's closing parenthesis; utime and stime are the 14th
    // and 15th of the whole line.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields[11].toLong() + fields[12].toLong() : -1;
}

inline double msPerTick() {
    return 1000.0 / double(sysconf(_SC_CLK_TCK));
}
