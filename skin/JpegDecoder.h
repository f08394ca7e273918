#pragma once
// JPEG pictures through libjpeg, for skin files and for pictures carried in memory.
// Any byte sequence is safe to pass: a broken picture gives a null image, never an exit.
#include <QByteArray>
#include <QImage>
#include <QString>

#include "PictureFit.h"

namespace JpegDecoder {
// Pictures larger than this on either side are refused before any pixel memory is taken.
constexpr int kMaxSide = 16384;
// ... and so are pictures with more pixels than this (256 MB at four bytes a pixel).
constexpr qint64 kMaxPixels = qint64(8192) * 8192;
// libjpeg's own working memory; only progressive pictures need much (their coefficients).
constexpr long kMaxWorkBytes = 160L * 1024 * 1024;
// Real progressive pictures have about ten scans; thousands would take minutes.
constexpr int kMaxScans = 100;

// Grayscale, RGB/YCbCr and (Adobe) CMYK/YCCK pictures are decoded; a file whose data
// stop before the picture is complete, or that breaks the format, returns a null image
// and, when `error` is given, says why. One that lacks only its end marker decodes.
QImage decode(const QByteArray& bytes, QString* error = nullptr);
// The same, kept as `bound` says: a large picture is decoded scaled down by libjpeg
// (1/2, 1/4 or 1/8, the smallest that is still at least the kept size) and then scaled
// smoothly to it, so its full size is never held.
QImage decode(const QByteArray& bytes, const PictureFit::Bound& bound, QString* error = nullptr);
}  // namespace JpegDecoder
