/*
 * Writes whole files so that disk holds either the old contents or the complete new ones. write()
 * goes through QSaveFile, which commits the file only once everything is written. create() writes
 * a sibling ".new" file and renames it into place only when no file has that name. writeImage()
 * encodes in memory before calling write(), so an encoding failure leaves the target untouched.
 * Failures throw FileSinkError naming the path and the reason.
 */
#include "FileSink.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

namespace {

// Marked noreturn, so callers need no return statement after it.
[[noreturn]] void fail(const QString& path, const QString& why) {
    throw FileSinkError(QStringLiteral("cannot write %1: %2").arg(path, why).toStdString());
}

}  // namespace

void FileSink::write(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) fail(path, file.errorString());
    // A short write counts as a failure. Because commit() is never reached, QSaveFile drops its
    // temporary file.
    if (file.write(bytes) != bytes.size()) fail(path, file.errorString());
    if (!file.commit()) fail(path, file.errorString());
}

bool FileSink::create(const QString& path, const QByteArray& bytes) {
    // Checked first, so an existing file is left alone and nothing is written.
    if (QFileInfo::exists(path)) return false;
    const QString temp = path + QStringLiteral(".new");
    // Clears a leftover temporary from an interrupted run; otherwise NewOnly below would refuse to
    // open it.
    QFile::remove(temp);
    {
        QFile file(temp);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) fail(temp, file.errorString());
        // On failure the partial temporary file is removed before throwing.
        if (file.write(bytes) != bytes.size() || !file.flush()) {
            const QString why = file.errorString();
            file.close();
            QFile::remove(temp);
            fail(temp, why);
        }
    }
    // QFile::rename never replaces an existing file, so a file that appeared meanwhile wins.
    if (!QFile::rename(temp, path)) {
        QFile::remove(temp);
        // If the rename lost to a file created in the meantime, this returns false like the early
        // check instead of throwing.
        if (QFileInfo::exists(path)) return false;
        fail(path, QStringLiteral("rename failed"));
    }
    return true;
}

void FileSink::writeImage(const QString& path, const QImage& image, const char* format,
                          int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // A negative quality leaves the writer's default in place.
    if (quality >= 0) writer.setQuality(quality);
    if (!writer.write(image)) fail(path, writer.errorString());
    write(path, bytes);
}

void FileSink::makeDir(const QString& path) {
    if (!QDir().mkpath(path)) fail(path, QStringLiteral("cannot create the folder"));
}
