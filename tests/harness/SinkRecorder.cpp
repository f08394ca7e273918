/*
 * Records the sink's monitor by running parec with its standard output sent to a file in the
 * server's folder, so the file's size is the recording's clock. Every question reads back from
 * that file: samples decodes it, envelope and firstLoud build on samples, and the waiting methods
 * poll it through parec_.waitWhileRunning. start must come first; until then file_ is empty and
 * now() reports 0.
 */
#include "SinkRecorder.h"

#include <algorithm>
#include <cstdlib>

#include <QFile>
#include <QFileInfo>

#include "PulseServer.h"

namespace {
// One frame is two channels of s16le, two bytes each, matching the format and channels given to
// parec.
constexpr int kFrameBytes = 4;
constexpr int kPollMs = 10;
// Extra wall-clock time added to waitForSound's timeout, on top of the recording time it waits
// for.
constexpr int kStallMs = 30000;
}  // namespace

SinkRecorder::SinkRecorder(const PulseServer& server) : server_(server) {}

bool SinkRecorder::start() {
    stop();
    // Each recording gets its own numbered file, monitor-1.raw, then monitor-2.raw, so earlier
    // recordings stay readable.
    file_ = server_.path(QStringLiteral("monitor-%1.raw").arg(++recordings_));
    parec_.setProcessEnvironment(server_.clientEnvironment());
    parec_.setStandardOutputFile(file_, QIODevice::Truncate);
    parec_.setStandardErrorFile(QProcess::nullDevice());
    // A small latency: the monitor delivers in ~10 ms steps, so "now" is close to now.
    if (!parec_.launch(QStringLiteral("parec"),
                       {QStringLiteral("--device=") + server_.monitor(), QStringLiteral("--raw"),
                        QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(kRate),
                        QStringLiteral("--channels=2"), QStringLiteral("--latency-msec=10")}))
        return false;
    // An idle sink finishes its long sleep before the first block comes.
    return parec_.waitWhileRunning([this] { return now() > frames(50); }, 8000, kPollMs);
}

qint64 SinkRecorder::now() const {
    // Integer division drops a partly written frame: 441002 bytes give 110250 frames.
    return file_.isEmpty() ? 0 : QFileInfo(file_).size() / kFrameBytes;
}

bool SinkRecorder::waitUntilRecorded(qint64 point, int timeoutMs) const {
    return parec_.waitWhileRunning([&] { return now() >= point; }, timeoutMs, kPollMs);
}

std::vector<std::int16_t> SinkRecorder::samples(qint64 from, qint64 to) const {
    std::vector<std::int16_t> out;
    QFile f(file_);
    // An empty or reversed range, or a failed open or seek, gives an empty result.
    if (to <= from || !f.open(QIODevice::ReadOnly) || !f.seek(from * kFrameBytes)) return out;
    const QByteArray bytes = f.read((to - from) * kFrameBytes);
    // A range reaching past what is recorded reads short and yields fewer samples; left and right
    // samples alternate.
    out.resize(bytes.size() / 2);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = std::int16_t(quint8(bytes[2 * i]) | (quint8(bytes[2 * i + 1]) << 8));
    return out;
}

Envelope SinkRecorder::envelope(qint64 from, qint64 to) const {
    return Envelope::of(samples(from, to));
}

std::optional<qint64> SinkRecorder::firstLoud(qint64 from, qint64 to) const {
    const std::vector<std::int16_t> s = samples(from, to);
    // Samples alternate channels, so sample i lies in frame i / 2: i = 7 with from = 1000 gives
    // 1003.
    for (size_t i = 0; i < s.size(); ++i)
        if (std::abs(int(s[i])) >= kOnsetPeak) return from + qint64(i / 2);
    return std::nullopt;
}

std::optional<qint64> SinkRecorder::waitForSound(qint64 from, int withinMs) const {
    const qint64 end = from + frames(withinMs);
    std::optional<qint64> onset;
    qint64 scanned = from;
    // The wall clock only guards against a recording that stalls, not one that a busy
    // machine holds up for a while.
    parec_.waitWhileRunning(
        [&] {
            // Each poll scans only frames not yet scanned, clipped to the window: from 0 with
            // withinMs 100 gives end 4410.
            const qint64 upTo = std::min(now(), end);
            onset = firstLoud(scanned, upTo);
            scanned = std::max(scanned, upTo);
            // Stops on a sound or once the whole window is scanned; with neither, onset stays
            // empty.
            return onset || scanned >= end;
        },
        withinMs + kStallMs, kPollMs);
    return onset;
}

bool SinkRecorder::waitForSilence(int ms, int timeoutMs) const {
    return parec_.waitWhileRunning(
        [&] {
            const qint64 end = now();
            // Needs at least `ms` of recording: ms = 200 looks at the last 8820 frames.
            return end >= frames(ms) && envelope(end - frames(ms), end).silent();
        },
        timeoutMs, kPollMs * 5);
}
