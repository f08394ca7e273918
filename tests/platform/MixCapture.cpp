/*
 * Hooks the mixer's post-mix callback to turn its output into an envelope. The audio thread adds
 * absolute left samples into bins of framesPerBin_ frames under mutex_, and test-thread calls copy
 * the bins out under the same lock. restart clears the bins, waitFor runs the event loop until
 * enough bins exist, and the analyses work on copies.
 */
#include "MixCapture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include <SDL_mixer.h>

#include "EventWait.h"

namespace {
// Below this mean sample a bin counts as silence (full scale is 32767).
constexpr double kSilence = 40;
}  // namespace

MixCapture::MixCapture() {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // Mix_QuerySpec returns nonzero only for an open device; at 44100 Hz a bin is 44100 * 10 /
    // 1000 = 441 frames, and with no device the default stays.
    if (Mix_QuerySpec(&rate, &format, &channels) != 0) framesPerBin_ = rate * kBinMs / 1000;
    Mix_SetPostMix(&MixCapture::mixed, this);
}

MixCapture::~MixCapture() {
    // Unregistering first keeps the mixer thread from calling into a destroyed object.
    Mix_SetPostMix(nullptr, nullptr);
}

void MixCapture::restart() {
    const std::lock_guard lock(mutex_);
    bins_.clear();
    sum_ = 0;
    frames_ = 0;
}

// The device runs 16-bit stereo: the left channel stands for both.
void MixCapture::mixed(void* self, unsigned char* stream, int length) {
    auto* capture = static_cast<MixCapture*>(self);
    const auto* samples = reinterpret_cast<const std::int16_t*>(stream);
    const std::lock_guard lock(capture->mutex_);
    // length is in bytes, and each frame is four bytes of two 16-bit channels.
    for (int i = 0; i < length / 4; ++i) {
        capture->sum_ += std::abs(samples[2 * i]);
        // A partly filled bin carries over to the next callback, since sum_ and frames_ persist.
        if (++capture->frames_ < capture->framesPerBin_) continue;
        capture->bins_.push_back(capture->sum_ / capture->frames_);
        capture->sum_ = 0;
        capture->frames_ = 0;
    }
}

bool MixCapture::waitFor(int ms) {
    // For example, 1200 ms needs 120 bins; the extra ten seconds allow for slow real-time
    // playback.
    const std::size_t wanted = static_cast<std::size_t>(ms / kBinMs);
    return EventWait::until([&] { return envelope().size() >= wanted; }, ms + 10000);
}

std::vector<double> MixCapture::envelope() const {
    const std::lock_guard lock(mutex_);
    return bins_;
}

int MixCapture::longestSilenceMs() const {
    const std::vector<double> bins = envelope();
    // Silence before the first loud bin is skipped, so the delay before a piece starts is not
    // counted; an empty or all-silent envelope gives 0.
    const auto first =
        std::find_if(bins.begin(), bins.end(), [](double b) { return b >= kSilence; });
    int longest = 0, run = 0;
    for (auto it = first; it != bins.end(); ++it) {
        run = *it < kSilence ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest * kBinMs;
}

double MixCapture::correlation(const std::vector<double>& a, const std::vector<double>& b,
                               std::size_t bins) {
    const std::size_t n = std::min({a.size(), b.size(), bins});
    // Fewer than two shared bins give 0.
    if (n < 2) return 0;
    double ma = 0, mb = 0;
    for (std::size_t i = 0; i < n; ++i) {
        ma += a[i];
        mb += b[i];
    }
    ma /= n;
    mb /= n;
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < n; ++i) {
        ab += (a[i] - ma) * (b[i] - mb);
        aa += (a[i] - ma) * (a[i] - ma);
        bb += (b[i] - mb) * (b[i] - mb);
    }
    // A flat envelope has no variance, which would divide by zero, so it gives 0.
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}
