#pragma once
// A RIFF wave image made safe to hand to the decoder: rebuilt from its format and data
// chunks alone, their sizes cut down to the bytes really there, so a file that lies about its
// length (a cut-off download, a sloppy editor, a hostile file) plays what it holds and never costs
// more memory than its size, and a long wave is cut to its first kMaxSeconds, so what is decoded is
// sized by that bound and not by the file.
#include <QByteArray>
#include <QString>

class WaveImage {
public:
    // Larger wave files are refused unread; the game's sounds are a few seconds long.
    static constexpr qint64 kMaxFileBytes = qint64{64} * 1024 * 1024;
    // Longer waves play their first seconds only.
    static constexpr int kMaxSeconds = 30;

    // What decoding an image would cost, known from its header alone.
    struct Shape {
        qint64 bytes = 0;    // of the image that fromFile reads
        double seconds = 0;  // of sound, at most; 0 when nothing can be decoded
    };

    // The image reduced to its format and its (cut) samples, or empty when it is no
    // RIFF wave that a decoder could play.
    static QByteArray clamped(const QByteArray& image);
    // The same for a regular file of at most kMaxFileBytes; only the header and the
    // samples kept are read.
    static QByteArray fromFile(const QString& path);
    static Shape shapeOf(const QString& path);
};
