#pragma once
// SDL and SDL_mixer as a test plays them: a device that opens at once, hangs in its open
// or goes away, and a music stream whose pieces end as soon as they start.
#include <atomic>
#include <condition_variable>
#include <mutex>

#include "MixerLibrary.h"

namespace FakeMixer {

struct State {
    std::atomic<bool> openHangs{false};  // until released
    std::atomic<bool> lost{false};       // the next look at SDL's events reports a removal
    std::atomic<int> opens{0};
    std::atomic<int> musicPlays{0};
    std::atomic<int> piecesAlive{0};
    std::mutex mutex;
    std::condition_variable released;
};

State& state();
// Back to a device that opens at once; lets a hanging open go on.
void reset();
void releaseOpen();
// For MixerDevice.
const MixerLibrary* load();

}  // namespace FakeMixer
