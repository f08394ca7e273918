/*
 * Brings a decoded picture to the size it is kept at. keptSize caps each side at the bound
 * separately, and fit either cuts out the top left corner (clip) or shrinks the picture. Shrinking
 * first averages whole-factor blocks in boxReduce, converting non-32-bit rows one at a time, and
 * then lets Qt's smooth scaling reach the exact target. scaled turns a size in window pixels into
 * device pixels.
 */
#include "PictureFit.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace PictureFit {
namespace {

bool isWide(QImage::Format format) {
    return format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGB32;
}

// Averages fx x fy blocks into one pixel. Rows are widened to 32 bits one at a time.
QImage boxReduce(const QImage& image, int fx, int fy) {
    const int w = image.width(), h = image.height();
    const int ow = (w + fx - 1) / fx, oh = (h + fy - 1) / fy;
    QImage out(ow, oh, QImage::Format_ARGB32_Premultiplied);
    if (out.isNull()) return out;
    const bool direct = isWide(image.format());
    std::vector<quint64> sums(size_t(ow) * 4);
    for (int oy = 0; oy < oh; ++oy) {
        // The sums hold one output row at a time, so they are reset before each one.
        std::fill(sums.begin(), sums.end(), 0);
        const int top = oy * fy, rows = std::min(fy, h - top);
        for (int y = top; y < top + rows; ++y) {
            QImage row;
            if (!direct) row = image.copy(0, y, w, 1).convertToFormat(out.format());
            const auto* line = reinterpret_cast<const QRgb*>(direct ? image.constScanLine(y)
                                                                    : row.constScanLine(0));
            for (int x = 0; x < w; ++x) {
                quint64* s = &sums[size_t(x / fx) * 4];
                s[0] += qAlpha(line[x]);
                s[1] += qRed(line[x]);
                s[2] += qGreen(line[x]);
                s[3] += qBlue(line[x]);
            }
        }
        auto* outLine = reinterpret_cast<QRgb*>(out.scanLine(oy));
        for (int ox = 0; ox < ow; ++ox) {
            // This is the count of present pixels: with w = 10, fx = 4 and ox = 2 it is min(4, 2)
            // * rows.
            const quint64 n = quint64(std::min(fx, w - ox * fx)) * quint64(rows);
            const quint64* s = &sums[size_t(ox) * 4];
            outLine[ox] = qRgba(int(s[1] / n), int(s[2] / n), int(s[3] / n), int(s[0] / n));
        }
    }
    return out;
}

}  // namespace

QSize scaled(QSize shown, qreal scale) {
    return QSize(int(std::ceil(shown.width() * scale)), int(std::ceil(shown.height() * scale)));
}

QSize keptSize(QSize size, const Bound& bound) {
    // An empty Bound{} ends here, which keeps the picture whole.
    if (!bound.size.isValid() || bound.size.isEmpty()) return size;
    // Each side is capped on its own, so the shape can change: 100 x 50 against 64 x 64 gives 64 x
    // 50.
    return size.boundedTo(bound.size);
}

QImage fit(const QImage& image, const Bound& bound) {
    const QSize target = keptSize(image.size(), bound);
    if (image.isNull() || target == image.size()) return image;
    if (bound.clip) return image.copy(QRect(QPoint(0, 0), target));
    // Target sides never exceed the image's, so both factors are at least 1. Example: 1000 x 700
    // to 64 x 64 gives fx = 15 and fy = 10.
    const int fx = image.width() / target.width(), fy = image.height() / target.height();
    // In that example the reduction gives 67 x 70, and the smooth scale below finishes at 64 x 64.
    QImage reduced = fx >= 2 || fy >= 2 ? boxReduce(image, fx, fy) : image;
    if (reduced.isNull() || reduced.size() == target) return reduced;
    return reduced.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace PictureFit
