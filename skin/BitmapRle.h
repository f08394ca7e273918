#pragma once
// Run-length coded Windows bitmaps (RLE8 and RLE4), decoded here rather than by Qt:
// pixels the data never set (skipped by a delta or end-of-line code, or left when the
// data end early) are the first palette colour, never whatever the memory held.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace BitmapRle {
// True for a bitmap whose header names run-length compression.
bool isRle(const QByteArray& bytes);

// An 8-bit indexed picture, or a null image with the reason in `error` when given.
// Pictures with more than `maxPixels` pixels are refused before any pixel memory is taken.
QImage decode(const QByteArray& bytes, qint64 maxPixels, QString* error = nullptr);
}  // namespace BitmapRle
