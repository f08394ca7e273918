#pragma once
// Listens at a PipeWire sink's monitor from inside the process, on PipeWire's own data
// thread, and tells when a sound came through on the monotonic clock. A recording through
// pipewire-pulse (parec) adds its own fragment and the protocol's hop to every figure;
// this sees each of the graph's cycles as it happens.
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

struct pw_thread_loop;
struct pw_stream;
struct pw_stream_events;
struct spa_pod;

class PipeWireMonitor {
public:
    // The sink by its node name; the server found as PipeWire's own clients find it.
    explicit PipeWireMonitor(const char* sinkName);
    ~PipeWireMonitor();
    PipeWireMonitor(const PipeWireMonitor&) = delete;
    PipeWireMonitor& operator=(const PipeWireMonitor&) = delete;

    // Connects and waits until the first cycle came through.
    bool start(int timeoutMs = 5000);
    void stop();

    static std::int64_t nowNs();
    // When the data thread handed over the first buffer with sound at `fromNs` or later.
    std::optional<std::int64_t> waitForSound(std::int64_t fromNs, int timeoutMs) const;
    // Frames per cycle most often seen, and the rate: what the graph runs at.
    std::pair<int, int> cycle() const;

private:
    static const pw_stream_events& events();
    static void onProcess(void* monitor);
    static void onParamChanged(void* monitor, std::uint32_t id, const spa_pod* param);
    void process();

    const char* sinkName_;
    pw_thread_loop* loop_ = nullptr;
    pw_stream* stream_ = nullptr;
    int rate_ = 0;
    int channels_ = 2;
    mutable std::mutex mutex_;
    std::vector<std::int64_t> arrivals_;  // when buffers with sound came
    std::vector<int> recentFrames_;       // a ring of the last cycles' sizes
    std::int64_t cycles_ = 0;
};
