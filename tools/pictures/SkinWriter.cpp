/*
 * Turns a theme into a skin folder on disk. It lists the files for the theme's extension, draws
 * each picture with one shared SkinPainter, and writes each entry in a form chosen by its kind:
 * raw bytes for Labels.txt, icons for marks, and JPEG or 24-bit BMP for the rest.
 */
#include "SkinWriter.h"

#include "FileSink.h"
#include "IcoWriter.h"
#include "SkinSymbols.h"

// Labels has no picture and returns a null QImage; write() handles Labels before it ever asks for
// a picture.
QImage SkinWriter::picture(const SkinPainter& painter, const SkinFile& file) {
    using K = SkinFile::Kind;
    switch (file.kind) {
        case K::Background:
            return painter.background();
        case K::Button:
            return painter.boardButton(file.number, file.down);
        case K::Control:
            return painter.control(file.number, file.down);
        case K::Icon:
            return painter.icon(file.number, file.down);
        case K::Mark:
            return SkinSymbols::mark(file.number);
        case K::Labels:
            break;
    }
    return {};
}

int SkinWriter::write(const QString& skinsDir, const SkinTheme& theme) {
    const QString dir = skinsDir + QLatin1Char('/') + theme.folder;
    FileSink::makeDir(dir);
    const SkinPainter painter(theme);
    // The choice rests only on the format bytes: anything other than "jpg" is written as BMP.
    const bool jpeg = theme.format == "jpg";
    int written = 0;
    for (const SkinFile& f : SkinFiles::list(QString::fromLatin1(theme.format))) {
        const QString path = dir + QLatin1Char('/') + f.name;
        if (f.kind == SkinFile::Kind::Labels) {
            FileSink::write(path, theme.labels);
        } else if (f.kind == SkinFile::Kind::Mark) {
            // Marks are encoded as icons whatever the skin extension, which keeps their alpha.
            FileSink::write(path, IcoWriter::encode(picture(painter, f)));
        } else if (jpeg) {
            FileSink::writeImage(path, picture(painter, f), "JPG", kJpegQuality);
        } else {
            // BMP pictures are converted to RGB888, giving 24-bit files with no alpha channel.
            FileSink::writeImage(path, picture(painter, f).convertToFormat(QImage::Format_RGB888),
                                 "BMP");
        }
        // Each listed entry is counted, so a full pass returns the length of the list.
        ++written;
    }
    return written;
}
