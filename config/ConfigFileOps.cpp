/*
 * Keeps one process-wide set of file-call pointers, built from the real system calls on first use.
 * current() hands that set out, install() swaps in a replacement and returns the old set, and
 * errorText() turns an errno value into the player's message.
 */
#include "ConfigFileOps.h"

#include <unistd.h>

#include <cerrno>

namespace {
ConfigFileOps& inUse() {
    static ConfigFileOps ops = ConfigFileOps::system();
    return ops;
}
}  // namespace

ConfigFileOps ConfigFileOps::system() {
    return {::pread, ::pwrite, ::fsync, ::fallocate};
}

const ConfigFileOps& ConfigFileOps::current() {
    return inUse();
}

ConfigFileOps ConfigFileOps::install(const ConfigFileOps& ops) {
    const ConfigFileOps previous = inUse();
    inUse() = ops;
    return previous;
}

QString ConfigFileOps::errorText(int err) {
    switch (err) {
        case ENOENT:
        case ENOTDIR:
            return QStringLiteral("File not found");
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case ETXTBSY:
            return QStringLiteral("File access denied");
        case EMFILE:
        case ENFILE:
            return QStringLiteral("Too many open files");
        case ENAMETOOLONG:
            return QStringLiteral("Invalid filename");
        case ENOSPC:
        case EDQUOT:
            return QStringLiteral("Disk full");
        default:
            // Unlisted codes keep their number; EIO, for example, gives "I/O error 5".
            return QStringLiteral("I/O error %1").arg(err);
    }
}
