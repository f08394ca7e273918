// Press to sound through a sound server: the game's sound path talking to a private
// PulseAudio daemon and to a private PipeWire (on the driver the game chooses there, and
// on SDL's PulseAudio driver through pipewire-pulse) in the same run. Reports the request
// to the first mixed buffer, the request to the sound's arrival at the sink's monitor,
// the stream's latency as PulseAudio reports it, the cycle PipeWire runs at with and
// without the game's stream and what the open device costs there, the first sound after
// a quiet spell in a game, and the first after the device rested.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include <time.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QRegularExpression>
#include <QTimer>

#include <SDL_mixer.h>

#include "AppDirLayout.h"
#include "FirstBufferClock.h"
#include "MixerDevice.h"
#include "MixerWaveOutput.h"
#include "PipeWireMonitor.h"
#include "ProcessCpu.h"
#include "PulseServer.h"
#include "SinkRecorder.h"

namespace {
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

struct StreamLatency {
    double bufferMs = 0, sinkMs = 0;
};

// The game's sink input as `pactl list sink-inputs` shows it (pipewire-pulse says 0).
std::optional<StreamLatency> streamLatency(const PulseServer& server) {
    const auto out = server.pactl({QStringLiteral("list"), QStringLiteral("sink-inputs")});
    if (!out) return std::nullopt;
    const QRegularExpression buffer(QStringLiteral("Buffer Latency: (\\d+) usec"));
    const QRegularExpression sink(QStringLiteral("Sink Latency: (\\d+) usec"));
    const auto b = buffer.match(*out), s = sink.match(*out);
    if (!b.hasMatch() || !s.hasMatch()) return std::nullopt;
    return StreamLatency{b.captured(1).toDouble() / 1000, s.captured(1).toDouble() / 1000};
}

// The node.latency the game's stream asks of PipeWire, as pipewire-pulse lists it.
QString askedLatency(const PulseServer& server) {
    const auto inputs = server.pactl({QStringLiteral("list"), QStringLiteral("sink-inputs")});
    const QRegularExpression latency(QStringLiteral("node.latency = \"(\\d+)/(\\d+)\""));
    const auto asked = inputs ? latency.match(*inputs) : QRegularExpressionMatch();
    if (!asked.hasMatch()) return QStringLiteral("node.latency unknown");
    return QStringLiteral("node.latency %1/%2 (%3 ms) asked")
        .arg(asked.captured(1), asked.captured(2))
        .arg(asked.captured(1).toDouble() * 1000 / asked.captured(2).toDouble(), 0, 'f', 1);
}

QString cycleText(std::pair<int, int> cycle) {
    const auto [frames, rate] = cycle;
    if (rate <= 0) return QStringLiteral("unknown");
    return QStringLiteral("%1 ms (%2 frames at %3 kHz)")
        .arg(frames * 1000.0 / rate, 0, 'f', 2)
        .arg(frames)
        .arg(rate / 1000);
}

// Where a press is heard: runs the press and returns the milliseconds until the sink's
// monitor delivered it, or nothing.
using Ear = std::function<std::optional<double>(const std::function<void()>& press)>;

// The parec recording of the monitor (PulseAudio): an upper bound, with the recorder's
// own step in it.
Ear recordingEar(const SinkRecorder& recorder) {
    return [&recorder](const std::function<void()>& press) -> std::optional<double> {
        const qint64 from = recorder.now();
        QElapsedTimer clock;
        clock.start();
        press();
        while (clock.elapsed() < 1000) {
            std::this_thread::sleep_for(std::chrono::microseconds(250));
            if (recorder.soundIn(from, recorder.now())) return clock.nsecsElapsed() / 1e6;
        }
        return std::nullopt;
    };
}

// PipeWire's own monitor, in the graph's cycle that delivered it: an upper bound too, with
// the monitor's cycle in it.
Ear pipeWireEar(const PipeWireMonitor& monitor) {
    return [&monitor](const std::function<void()>& press) -> std::optional<double> {
        const std::int64_t asked = PipeWireMonitor::nowNs();
        press();
        const auto arrival = monitor.waitForSound(asked, 1000);
        if (!arrival) return std::nullopt;
        return (*arrival - asked) / 1e6;
    };
}

// CPU time so far, in milliseconds: this process's, and the sound server's programs'.
struct CpuTime {
    double game = 0, server = 0;

    static CpuTime now(const PulseServer& server) {
        timespec ts{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
        CpuTime t;
        t.game = ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
        for (const qint64 id : server.processIds())
            if (const long ticks = cpuTicks(id); ticks >= 0) t.server += ticks * msPerTick();
        return t;
    }
};

// Percent of one core over `ms` of wall time.
struct CpuUse {
    double game = 0, server = 0;

    static CpuUse between(const CpuTime& from, const CpuTime& to, double ms) {
        return {100 * (to.game - from.game) / ms, 100 * (to.server - from.server) / ms};
    }
};

class Bench {
public:
    Bench(const PulseServer& server, Ear ear)
        : server_(server), ear_(std::move(ear)), wave_(device_) {}

    bool open() { return device_.ensureOpen(); }

    // Presses on a warm device: the first round only fills the wave cache.
    std::vector<double> warmPresses(int count) {
        std::vector<double> ms;
        for (int press = 0; press < count + 9; ++press) {
            quiet(30 + press % 7);
            const double took = clock_.measure([&] { play(press); });
            if (press >= 9 && took >= 0) ms.push_back(took);
        }
        return ms;
    }

    // From the request to the sound's arrival at the sink's monitor.
    std::vector<double> monitorPresses(int count) {
        std::vector<double> ms;
        for (int press = 0; press < count; ++press) {
            quiet(120);
            if (const auto took = ear_([&] { play(press); })) ms.push_back(*took);
        }
        return ms;
    }

    // A quiet spell in a game, longer than the device would rest otherwise; what the
    // open device costs meanwhile goes to `use`.
    std::vector<double> afterQuietSpell(int count, CpuUse& use) {
        std::vector<double> ms;
        device_.keepReady(true);
        double quietMs = 0;
        CpuTime spent;
        for (int spell = 0; spell < count; ++spell) {
            const CpuTime from = CpuTime::now(server_);
            Mix_HaltChannel(-1);
            idle(MixerDevice::kRestAfterMs + 1000);
            const CpuTime to = CpuTime::now(server_);
            spent.game += to.game - from.game;
            spent.server += to.server - from.server;
            quietMs += MixerDevice::kRestAfterMs + 1000;
            const double took = clock_.measure([&] { play(spell); });
            if (took >= 0) ms.push_back(took);
        }
        device_.keepReady(false);
        use = CpuUse::between(CpuTime(), spent, quietMs);
        return ms;
    }

    // The same wait with the device closed: what the benchmark and a sink that is heard
    // cost without the game's stream; nothing when the device would not close.
    std::optional<CpuUse> closedSpell(int ms) {
        Mix_HaltChannel(-1);
        if (!device_.rest()) return std::nullopt;
        const CpuTime from = CpuTime::now(server_);
        idle(ms);
        return CpuUse::between(from, CpuTime::now(server_), ms);
    }

    // Presses that each find the device resting, as after an idle spell between games.
    std::vector<double> restedPresses(int count) {
        std::vector<double> ms;
        for (int press = 0; press < count; ++press) {
            quiet(30);
            if (!device_.rest()) continue;
            const double took = clock_.measure([&] { play(press); });
            if (took >= 0) ms.push_back(took);
        }
        return ms;
    }

    std::vector<StreamLatency> latencies(int count) {
        std::vector<StreamLatency> out;
        for (int i = 0; i < count; ++i) {
            quiet(30);
            play(i);
            if (const auto latency = streamLatency(server_)) out.push_back(*latency);
        }
        return out;
    }

private:
    void play(int press) {
        wave_.playFile(AppDirLayout(QStringLiteral(ZELTO_APPDIR))
                           .soundFile(AppDirLayout::kDefaultSounds, buttonSound(1 + press % 9)));
    }

    // Waits in the event loop, without polling, so the wait itself costs no CPU.
    static void idle(int ms) {
        QEventLoop events;
        QTimer::singleShot(ms, &events, &QEventLoop::quit);
        events.exec();
    }

    // Waits with the event loop running, as the game does.
    static void quiet(int ms) {
        Mix_HaltChannel(-1);
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    const PulseServer& server_;
    Ear ear_;
    MixerDevice device_;
    MixerWaveOutput wave_;
    FirstBufferClock clock_;
};

struct Figures {
    std::vector<double> warm, monitor, quietSpell, rested;
    std::vector<StreamLatency> latencies;
    QString asked, cycle, idleCycle;
    CpuUse open;
    std::optional<CpuUse> closed;
};

// `target` for the press on PipeWire: a driver the game does not choose there is shown
// for comparison.
void report(const QString& server, const Figures& f, const char* target) {
    const double toBuffer = median(f.warm), toMonitor = median(f.monitor);
    const QByteArray serverName = server.toUtf8();
    const char* name = serverName.constData();
    std::printf(
        "%s: request to first mixed buffer median %.2f ms (%zu presses), to the "
        "sink's monitor median %.1f ms (%zu)\n",
        name, toBuffer, f.warm.size(), toMonitor, f.monitor.size());
    if (!f.latencies.empty()) {
        std::vector<double> buffers, sinks;
        for (const StreamLatency& l : f.latencies)
            buffers.push_back(l.bufferMs), sinks.push_back(l.sinkMs);
        const double buffer = median(buffers), sink = median(sinks);
        std::printf(
            "ROW|Press to sound (%s)|%.1f ms: %.1f ms to the first mixed buffer + "
            "%.1f ms stream buffer (the game's part %.1f ms) + %.1f ms sink; %.1f ms to the "
            "sink's monitor|under 20 ms for the game's part\n",
            name, toBuffer + buffer + sink, toBuffer, buffer, toBuffer + buffer, sink, toMonitor);
    } else {
        std::printf(
            "ROW|Press to sound (%s)|%.1f ms to PipeWire's own monitor of the sink, its "
            "cycle included (%.1f ms to the first mixed buffer); %s; cycle %s, %s without "
            "the game|%s\n",
            name, toMonitor, toBuffer, qPrintable(f.asked), qPrintable(f.cycle),
            qPrintable(f.idleCycle), target);
        if (f.closed)
            std::printf(
                "ROW|CPU of the open device in a game, silent (%s)|the game %.1f %%, the "
                "server %.1f %% of one core (%.1f %% and %.1f %% with the device closed)|-\n",
                name, f.open.game - f.closed->game, f.open.server - f.closed->server,
                f.closed->game, f.closed->server);
    }
    std::printf(
        "ROW|First sound after a quiet spell in a game, warm (%s)|%.1f ms, %.1f ms (to "
        "the first mixed buffer)|within 10 ms of warm\n",
        name, median(f.quietSpell), toBuffer);
    std::printf(
        "ROW|First sound after the device rested between games (%s)|%.1f ms (to the "
        "first mixed buffer)|-\n",
        name, median(f.rested));
}

void exportServer(const PulseServer& server, const char* driver) {
    qputenv("SDL_AUDIODRIVER", driver);
    const QProcessEnvironment env = server.clientEnvironment();
    for (const char* name : {"PULSE_SERVER", "XDG_RUNTIME_DIR"})
        qputenv(name, env.value(QString::fromLatin1(name)).toLocal8Bit());
}

bool measureWith(Bench& bench, Figures& f, int monitorPresses) {
    if (!bench.open()) return false;
    f.warm = bench.warmPresses(51);
    f.monitor = bench.monitorPresses(monitorPresses);
    return true;
}

bool measureRest(Bench& bench, Figures& f) {
    f.quietSpell = bench.afterQuietSpell(3, f.open);
    f.rested = bench.restedPresses(9);
    f.closed = bench.closedSpell(10000);
    if (!f.closed) std::fprintf(stderr, "the device did not close for the CPU figure\n");
    return !f.warm.empty() && !f.monitor.empty() && !f.quietSpell.empty() && !f.rested.empty();
}

std::optional<Figures> measurePulseAudio(PulseServer& server, const char* driver) {
    // An idle null sink sleeps for up to two seconds before it asks a new stream for
    // sound; a listener at its monitor keeps it going in small steps, as a sound card does.
    SinkRecorder listener(server);
    if (!listener.start()) return std::nullopt;
    exportServer(server, driver);
    Bench bench(server, recordingEar(listener));
    Figures f;
    if (!measureWith(bench, f, 21)) return std::nullopt;
    f.latencies = bench.latencies(7);
    if (!measureRest(bench, f)) return std::nullopt;
    return f;
}

std::optional<Figures> measurePipeWire(PulseServer& server, const char* driver) {
    exportServer(server, driver);
    // It keeps the sink running as a sound card does, and asks for PipeWire's default
    // cycle, so a shorter one is the game's doing.
    PipeWireMonitor monitor("zelto");
    if (!monitor.start()) return std::nullopt;
    Figures f;
    f.idleCycle = cycleText(monitor.cycle());
    Bench bench(server, pipeWireEar(monitor));
    if (!measureWith(bench, f, 41)) return std::nullopt;
    f.asked = askedLatency(server);
    f.cycle = cycleText(monitor.cycle());
    if (!measureRest(bench, f)) return std::nullopt;
    return f;
}

// `driver` empty: the game's own choice, as on a player's desktop.
std::optional<Figures> measure(PulseServer::Kind kind, const char* driver) {
    PulseServer server(kind);
    if (!server.start()) {
        std::fprintf(stderr, "the private %s server did not start:\n%s\n",
                     qPrintable(server.name()), qPrintable(server.log()));
        return std::nullopt;
    }
    auto figures = kind == PulseServer::Kind::PulseAudio ? measurePulseAudio(server, driver)
                                                         : measurePipeWire(server, driver);
    if (!figures) std::fprintf(stderr, "no figures on %s\n", qPrintable(server.name()));
    return figures;
}
}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    int failures = 0;
    struct Setup {
        PulseServer::Kind kind;
        const char* driver;
        QString label;
        const char* target;
    };
    const Setup setups[] = {
        {PulseServer::Kind::PulseAudio, "pulseaudio", QStringLiteral("PulseAudio"), ""},
        {PulseServer::Kind::PipeWire, "", QStringLiteral("PipeWire"), "under 20 ms"},
        {PulseServer::Kind::PipeWire, "pulseaudio",
         QStringLiteral("PipeWire, SDL's PulseAudio driver"),
         "- (the game's choice is PipeWire's own driver)"}};
    for (const Setup& setup : setups) {
        if (const QStringList missing = PulseServer::missingPrograms(setup.kind);
            !missing.isEmpty()) {
            std::fprintf(stderr, "%s skipped: %s missing\n", qPrintable(setup.label),
                         qPrintable(missing.join(QStringLiteral(", "))));
            continue;
        }
        const auto figures = measure(setup.kind, setup.driver);
        if (figures)
            report(setup.label, *figures, setup.target);
        else
            ++failures;
    }
    return failures == 0 ? 0 : 1;
}
