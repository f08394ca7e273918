/*
 * Copies a directory tree, hidden entries included, creating each folder and then copying its
 * files, and returns false at the first file that fails to copy.
 */
#include "TreeCopy.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

bool copyTree(const QString& from, const QString& to) {
    QDir().mkpath(to);
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + path.mid(from.size());
        if (it.fileInfo().isDir()) {
            QDir().mkpath(target);
        } else if (!QFile::copy(path, target)) {
            return false;
        }
    }
    return true;
}
