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
struct spa_pod;

class PipeWireMonitor {
public:
    // One buffer the monitor delivered that carried sound.
    struct Arrival {
        std::int64_t calledNs = 0;  // when the data thread handed it over
        std::int64_t cycleNs = 0;   // the start of the graph's cycle it came in
        std::int64_t delayNs = 0;   // PipeWire's own delay from the sink to this stream
        int onset = 0;              // the first loud frame in it
        int frames = 0;
        int rate = 0;
    };

    // The sink by its node name; the server found as PipeWire's own clients find it.
    explicit PipeWireMonitor(const char* sinkName);
    ~PipeWireMonitor();
    PipeWireMonitor(const PipeWireMonitor&) = delete;
    PipeWireMonitor& operator=(const PipeWireMonitor&) = delete;

    // Connects and waits until the first cycle came through.
    bool start(int timeoutMs = 5000);
    void stop();

    static std::int64_t nowNs();
    // The first buffer with sound handed over at `fromNs` or later.
    std::optional<Arrival> waitForSound(std::int64_t fromNs, int timeoutMs) const;
    // Frames per cycle most often seen, and the rate: what the graph runs at.
    std::pair<int, int> cycle() const;

private:
    static void onProcess(void* monitor);
    static void onParamChanged(void* monitor, std::uint32_t id, const spa_pod* param);
    void process();

    const char* sinkName_;
    pw_thread_loop* loop_ = nullptr;
    pw_stream* stream_ = nullptr;
    int rate_ = 0;
    int channels_ = 2;
    mutable std::mutex mutex_;
    std::vector<Arrival> arrivals_;
    std::vector<int> recentFrames_;  // a ring of the last cycles' sizes
    std::int64_t cycles_ = 0;
};
