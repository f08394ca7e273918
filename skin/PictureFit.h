#pragma once
// Skin pictures are kept at the size they are shown, not at the size of their file: a
// camera-size picture on a 64 x 64 button costs what a 64 x 64 picture costs.
#include <QImage>
#include <QSize>

namespace PictureFit {
// How a picture is shown: stretched into `size`, or drawn unscaled (`clip`), so that
// only its top left `size` is ever seen. An invalid size keeps the picture whole.
struct Bound {
    QSize size;
    bool clip = false;
};

// `shown` in device pixels at `scale` (the screen's scale factor), rounded up.
QSize scaled(QSize shown, qreal scale);

// The size a picture of `size` is kept at: never larger than the bound on either side.
QSize keptSize(QSize size, const Bound& bound);

// `image` brought to keptSize: scaled down smoothly (a stretched picture looks the same
// drawn from it) or cut to its top left corner. A reduction by a whole factor of two or more
// widens other formats than 32-bit ones a row at a time, so a large 1-bit or 8-bit picture
// is never widened to 32 bits whole.
QImage fit(const QImage& image, const Bound& bound);
}  // namespace PictureFit
