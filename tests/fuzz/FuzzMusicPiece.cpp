// MIDI pieces handed to the music player: taken exactly when the synthesizer can play
// them, and a piece taken is looped by the synthesizer for some buffers and still
// plays. A hang inside the synthesizer is caught by libFuzzer's -timeout.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <thread>

#include "FuzzSupport.h"
#include "MidiPiece.h"
#include "MixerDevice.h"
#include "MixerLibrary.h"
#include "MixerMusicPlayer.h"

using FuzzSupport::check;

namespace {
constexpr int kBuffers = 4;
std::atomic<int> mixed{0};

MixerDevice& device() {
    // No sound card is needed, and none is touched.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    static MixerDevice shared;
    static const bool opened = [] {
        if (!shared.ensureOpen()) return false;
        shared.library().SetPostMix(
            [](void*, Uint8*, int) { mixed.fetch_add(1, std::memory_order_relaxed); }, nullptr);
        return true;
    }();
    (void)opened;
    return shared;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = FuzzSupport::bytesOf(data, size);
    MixerDevice& sound = device();
    if (!sound.isOpen()) return 0;
    MixerMusicPlayer player(sound);
    player.setLooping(true);
    player.setFileName(FuzzSupport::scratchFile(QStringLiteral("Piece.mid"), bytes));
    try {
        player.open();
    } catch (const GameError&) {
        check(!MidiPiece::playable(bytes), "a playable piece refused");
        return 0;
    }
    check(MidiPiece::playable(bytes).has_value(), "an unplayable piece taken");
    player.play();
    const int until = mixed.load() + kBuffers;
    while (mixed.load() < until) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    check(sound.library().PlayingMusic() != 0, "a piece taken stopped in the synthesizer");
    player.close();
    return 0;
}
