#pragma once
// Small JPEG pictures written with libjpeg, in the colour spaces the decoder must handle.
#include <QByteArray>
#include <QImage>

namespace JpegEncoder {
enum class Space { Gray, Rgb, Cmyk };
// Every pixel of the picture is `colour`; CMYK is written inverted as Adobe does.
QByteArray solid(int width, int height, QRgb colour, Space space, bool progressive = false);

// How the frame's data are split into scans.
enum class Scans { Baseline, Progressive, OnePerComponent, ArithmeticBaseline };
// `image` as a colour (YCbCr) picture.
QByteArray fromImage(const QImage& image, Scans scans);
}  // namespace JpegEncoder
