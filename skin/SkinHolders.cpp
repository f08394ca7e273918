/*
 * Copies a loaded skin's pictures into the held set, keeping each old picture wherever the new one
 * is null, and returns the picture for a mark kind.
 */
#include "SkinHolders.h"

namespace {
void takeImage(QImage& holder, const QImage& loaded) {
    // A null image means the skin could not load that picture, so the one held before stays.
    if (!loaded.isNull()) holder = loaded;
}

template <int N>
void takePairs(NumberedArray<SkinPair, N>& holders, const NumberedArray<SkinPair, N>& loaded) {
    for (int n = 1; n <= N; ++n) {
        takeImage(holders[n].Up, loaded[n].Up);
        takeImage(holders[n].Down, loaded[n].Down);
    }
}
}  // namespace

void SkinHolders::take(const SkinPictures& pictures) {
    takePairs(buttons_, pictures.Buttons);
    takePairs(controls_, pictures.Controls);
    takePairs(icons_, pictures.Icons);
    takeImage(no_, pictures.IconNo);
    takeImage(yes_, pictures.IconYes);
    takeImage(time_, pictures.IconTime);
}

const QImage& SkinHolders::mark(MarkKind kind) const {
    return kind == MarkKind::No ? no_ : kind == MarkKind::Yes ? yes_ : time_;
}
