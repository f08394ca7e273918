#pragma once
// A window's picture once painting has settled: two shots in a row alike.
#include <QImage>

#include "Wait.h"

template <typename Shot>
bool waitForSettledPicture(Shot shot, QImage& picture) {
    QImage previous;
    return waitUntil(
        [&] {
            picture = shot();
            const bool same = !picture.isNull() && picture == previous;
            previous = picture;
            return same;
        },
        10000, 100);
}
