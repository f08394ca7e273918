/*
 * Captures the named sink's monitor as a PipeWire stream on a thread loop of its own and records
 * when each buffer holding sound reached the process callback. start builds the stream, connects
 * it and blocks until more than ten cycles have been counted. onParamChanged stores the negotiated
 * rate and channel count, and process counts nothing until the rate is set. process runs on the
 * data thread while waitForSound and cycle run on the caller's, so the arrival times, the ring of
 * cycle sizes and the cycle count are shared under one mutex. stop tears everything down, and both
 * start and the destructor call it.
 */
#include "PipeWireMonitor.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <thread>

#include <pipewire/pipewire.h>
#include <spa/param/audio/format-utils.h>

#include <time.h>

namespace {
// As loud as the end-to-end recorder's onset (600 of 32768).
constexpr float kOnsetLevel = 600.0f / 32768.0f;
// PipeWire's default cycle: the monitor never shortens it, and without other streams the
// graph runs at it.
constexpr const char* kLatency = "1024/48000";
// Caps the arrival list: once it is full, the oldest time is dropped for each new one.
constexpr std::size_t kKeptArrivals = 4096;
// Size of the ring of frame counts that cycle() votes over.
constexpr std::size_t kRecentCycles = 256;

}  // namespace

PipeWireMonitor::PipeWireMonitor(const char* sinkName) : sinkName_(sinkName) {
    pw_init(nullptr, nullptr);
}

PipeWireMonitor::~PipeWireMonitor() {
    stop();
}

std::int64_t PipeWireMonitor::nowNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    // Nanoseconds on the monotonic clock, the same clock as the arrival times and waitForSound's
    // `fromNs`.
    return std::int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

const pw_stream_events& PipeWireMonitor::events() {
    // The table lives in static storage, so the pointer given to pw_stream_new_simple stays valid
    // for every stream.
    static const pw_stream_events e = [] {
        pw_stream_events ev{};
        ev.version = PW_VERSION_STREAM_EVENTS;
        ev.process = &PipeWireMonitor::onProcess;
        ev.param_changed = &PipeWireMonitor::onParamChanged;
        return ev;
    }();
    return e;
}

bool PipeWireMonitor::start(int timeoutMs) {
    // Calling start again first drops any earlier loop and stream.
    stop();
    loop_ = pw_thread_loop_new("zelto monitor", nullptr);
    if (!loop_) return false;
    pw_properties* props = pw_properties_new(
        PW_KEY_MEDIA_TYPE, "Audio", PW_KEY_MEDIA_CATEGORY, "Capture", PW_KEY_MEDIA_ROLE, "Music",
        PW_KEY_STREAM_CAPTURE_SINK, "true", PW_KEY_TARGET_OBJECT, sinkName_, PW_KEY_NODE_LATENCY,
        kLatency, PW_KEY_NODE_NAME, "zelto-bench-monitor", nullptr);
    stream_ = pw_stream_new_simple(pw_thread_loop_get_loop(loop_), "zelto bench monitor", props,
                                   &events(), this);
    if (!stream_) return false;
    // Only F32 and two channels are offered; the rate is left to the graph and arrives through
    // onParamChanged.
    std::uint8_t pod[1024];
    spa_pod_builder builder = SPA_POD_BUILDER_INIT(pod, sizeof(pod));
    spa_audio_info_raw info{};
    info.format = SPA_AUDIO_FORMAT_F32;
    info.channels = 2;
    const spa_pod* params[1] = {spa_format_audio_raw_build(&builder, SPA_PARAM_EnumFormat, &info)};
    // RT_PROCESS runs process on PipeWire's data thread itself, which is why process takes the
    // mutex.
    const auto flags = pw_stream_flags(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS |
                                       PW_STREAM_FLAG_RT_PROCESS);
    if (pw_stream_connect(stream_, PW_DIRECTION_INPUT, PW_ID_ANY, flags, params, 1) != 0 ||
        pw_thread_loop_start(loop_) != 0)
        return false;
    const std::int64_t deadline = nowNs() + std::int64_t(timeoutMs) * 1000000;
    while (nowNs() < deadline) {
        {
            std::lock_guard lock(mutex_);
            // cycles_ only counts buffers after the rate is known, so more than ten means the
            // format was negotiated and data flows.
            if (cycles_ > 10) return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // On a timeout the loop and stream stay up until stop or the destructor.
    return false;
}

void PipeWireMonitor::stop() {
    // Stopping the thread first means process is no longer called while the stream is destroyed.
    if (loop_) pw_thread_loop_stop(loop_);
    if (stream_) pw_stream_destroy(stream_);
    if (loop_) pw_thread_loop_destroy(loop_);
    stream_ = nullptr;
    loop_ = nullptr;
}

void PipeWireMonitor::onParamChanged(void* monitor, std::uint32_t id, const spa_pod* param) {
    if (id != SPA_PARAM_Format || !param) return;
    spa_audio_info_raw info{};
    if (spa_format_audio_raw_parse(param, &info) < 0) return;
    auto* self = static_cast<PipeWireMonitor*>(monitor);
    std::lock_guard lock(self->mutex_);
    self->rate_ = int(info.rate);
    // At least one channel, because process divides the byte count by it.
    self->channels_ = int(std::max(1u, info.channels));
}

void PipeWireMonitor::onProcess(void* monitor) {
    static_cast<PipeWireMonitor*>(monitor)->process();
}

void PipeWireMonitor::process() {
    // Taken before the dequeue and the lock, so a wait for the mutex does not delay the recorded
    // time.
    const std::int64_t called = nowNs();
    pw_buffer* buffer = pw_stream_dequeue_buffer(stream_);
    if (!buffer) return;
    const spa_data& data = buffer->buffer->datas[0];
    std::lock_guard lock(mutex_);
    // Until a rate is known, buffers are handed back without being counted.
    if (data.data && data.chunk && rate_ > 0) {
        // Offset and size are in bytes, four per float sample: 8192 bytes of stereo give 2048
        // samples, or 1024 frames.
        const auto* samples = static_cast<const float*>(data.data) + data.chunk->offset / 4;
        const int frames = int(data.chunk->size / 4) / channels_;
        // The ring grows to 256 entries, then cycles_ modulo 256 overwrites the oldest: cycle 256
        // goes to slot 0.
        if (recentFrames_.size() < kRecentCycles)
            recentFrames_.push_back(frames);
        else
            recentFrames_[std::size_t(cycles_) % kRecentCycles] = frames;
        ++cycles_;
        // Any single sample of any channel at or above the onset level marks the whole buffer as
        // sound.
        const bool loud = std::any_of(samples, samples + frames * channels_,
                                      [](float v) { return std::fabs(v) >= kOnsetLevel; });
        if (loud) {
            if (arrivals_.size() >= kKeptArrivals) arrivals_.erase(arrivals_.begin());
            arrivals_.push_back(called);
        }
    }
    // Each dequeued buffer goes back, counted or not, so the stream never runs out of buffers.
    pw_stream_queue_buffer(stream_, buffer);
}

std::optional<std::int64_t> PipeWireMonitor::waitForSound(std::int64_t fromNs,
                                                          int timeoutMs) const {
    const std::int64_t deadline = nowNs() + std::int64_t(timeoutMs) * 1000000;
    while (nowNs() < deadline) {
        {
            std::lock_guard lock(mutex_);
            // Arrivals are kept in time order, so the first one at or after fromNs is the
            // earliest, even if it came before this call.
            for (const std::int64_t at : arrivals_)
                if (at >= fromNs) return at;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(250));
    }
    return std::nullopt;
}

// The most frequent size wins, and ties go to the smallest because the map runs in ascending order
// and only a larger count replaces it. For example, 1024 seen 200 times against 256 seen 56 times
// gives 1024. With no cycles the result is {0, rate}.
std::pair<int, int> PipeWireMonitor::cycle() const {
    std::lock_guard lock(mutex_);
    std::map<int, int> counts;
    for (int frames : recentFrames_) ++counts[frames];
    int best = 0, seen = 0;
    for (const auto& [frames, count] : counts)
        if (count > seen) best = frames, seen = count;
    return {best, rate_};
}
