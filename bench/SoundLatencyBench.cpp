// Press to sound: from the request to play a board wave to the first buffer that
// carries it out of the mixer, and the length of that buffer (the device's own delay).
#include <algorithm>
#include <cstdio>
#include <thread>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <SDL_mixer.h>

#include "AppDirLayout.h"
#include "FirstBufferClock.h"
#include "MixerDevice.h"
#include "MixerWaveOutput.h"
#include "Wait.h"

namespace {
// Two hours of 8 kHz 8-bit mono: 57.6 MB, just under the file size the voice accepts.
bool writeLongWave(const QString& path) {
    // Two hours at 8000 one-byte samples per second: 2 × 3600 × 8000 = 57,600,000 data bytes.
    constexpr quint32 kBytes = 2u * 3600u * 8000u;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QByteArray header("RIFF");
    // Appends the low `bytes` bytes of v, least significant first, because WAV header fields are
    // little-endian; put(16, 4) adds 10 00 00 00.
    const auto put = [&header](quint32 v, int bytes) {
        for (int i = 0; i < bytes; ++i) header.append(char((v >> (8 * i)) & 0xff));
    };
    // The RIFF size counts everything after this field: 4 bytes of "WAVE", 24 of the fmt chunk, 8
    // of the data chunk header, then the samples.
    put(36 + kBytes, 4);
    header.append("WAVEfmt ");
    // The fmt chunk is 16 bytes long and describes PCM, one channel, 8000 Hz and 8000 bytes per
    // second (8000 × 1 channel × 1 byte). Blocks are 1 byte and samples 8 bits.
    for (const auto& [v, n] :
         {std::pair{16u, 4}, {1u, 2}, {1u, 2}, {8000u, 4}, {8000u, 4}, {1u, 2}, {8u, 2}})
        put(v, n);
    header.append("data");
    put(kBytes, 4);
    file.write(header);
    QByteArray second(8000, '\0');
    // 8-bit WAV samples are unsigned around 128, so i * 7 % 64 (0 to 63) shifted by 96 gives a
    // repeating wave between 96 and 159.
    for (int i = 0; i < second.size(); ++i) second[i] = char(128 + (i * 7 % 64) - 32);
    // kBytes is exactly 7200 blocks of 8000 bytes, so no partial block is needed; a short write
    // gives up at once.
    for (quint32 at = 0; at < kBytes; at += quint32(second.size()))
        if (file.write(second) != second.size()) return false;
    return true;
}

// Resident and peak resident memory of this process, in MB.
std::pair<double, double> residentMb() {
    QFile status(QStringLiteral("/proc/self/status"));
    double rss = -1, peak = -1;
    if (!status.open(QIODevice::ReadOnly)) return {rss, peak};
    // A line such as "VmRSS:   2048 kB" simplifies to three fields; the second, in kB, divided by
    // 1024 gives 2 MB. A value stays -1 when its line is absent.
    for (const QByteArray& line : status.readAll().split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() < 2) continue;
        if (f[0] == "VmRSS:") rss = f[1].toDouble() / 1024;
        if (f[0] == "VmHWM:") peak = f[1].toDouble() / 1024;
    }
    return {rss, peak};
}
}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QString appDir =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(ZELTO_APPDIR);
    MixerDevice device;
    MixerWaveOutput wave(device);
    if (!device.ensureOpen()) {
        std::fprintf(stderr, "no audio device (try SDL_AUDIODRIVER=dummy)\n");
        return 1;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The sample rate the device really opened with; it sets the buffer length reported below.
    Mix_QuerySpec(&frequency, &format, &channels);
    FirstBufferClock clock;
    std::vector<double> ms;
    for (int press = 0; press < 60; ++press) {
        // Each press starts from silence. The pause runs from 30 to 36 ms by press % 7, so
        // successive requests arrive at different moments.
        Mix_HaltChannel(-1);
        std::this_thread::sleep_for(std::chrono::milliseconds(30 + press % 7));
        // measure() returns the milliseconds from the request to the first mixed buffer that
        // carries it, or a negative value when none does; the presses cycle through buttons 1 to
        // 9.
        const double took = clock.measure([&] {
            wave.playFile(AppDirLayout(appDir).soundFile(AppDirLayout::kDefaultSounds,
                                                         buttonSound(1 + press % 9)));
        });
        if (took < 0) {
            std::fprintf(stderr, "a press was never mixed\n");
            return 1;
        }
        if (press >= 9) ms.push_back(took);  // the first nine fill the cache
    }
    // 51 timings remain: the median is index 25 and the p99 is index 51 × 99 / 100 = 50, the
    // slowest.
    std::sort(ms.begin(), ms.end());
    // The buffer is taken as 512 frames, not queried; at 44100 Hz it lasts 512 × 1000 / 44100 ≈
    // 11.6 ms.
    const double buffer = 512.0 * 1000.0 / frequency;
    std::printf(
        "press to sound (driver %s): request to first mixed buffer median %.2f ms, "
        "p99 %.2f ms; plus one %d-frame buffer of %.1f ms\n",
        SDL_GetCurrentAudioDriver(), ms[ms.size() / 2], ms[ms.size() * 99 / 100], 512, buffer);
    std::printf(
        "ROW|Press to sound (%s driver)|%.1f ms: %.1f ms to the first mixed buffer + "
        "%.1f ms buffer|under 20 ms\n",
        SDL_GetCurrentAudioDriver(), ms[ms.size() / 2] + buffer, ms[ms.size() / 2], buffer);

    // A two-hour wave: how long the press holds the window, and what stays in memory.
    QTemporaryDir dir;
    const QString longWave = dir.path() + QStringLiteral("/Long.wav");
    if (!writeLongWave(longWave)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(longWave));
        return 1;
    }
    Mix_HaltChannel(-1);
    const double before = residentMb().first;
    QElapsedTimer held;
    held.start();
    wave.playFile(longWave);
    const double heldMs = held.nsecsElapsed() / 1e6;
    QElapsedTimer sounding;
    sounding.start();
    // Playback may begin after playFile returns, so the wait until the voice channel reports
    // playing is added to heldMs.
    if (!waitUntil([] { return Mix_Playing(MixerDevice::kVoiceChannel) != 0; }, 60000, 1,
                   Events::Processed)) {
        std::fprintf(stderr, "the two-hour wave never sounded\n");
        return 1;
    }
    const double toSoundMs = heldMs + sounding.nsecsElapsed() / 1e6;
    // peak is the process's high-water mark, so it also covers the sixty presses above.
    const auto [after, peak] = residentMb();
    std::printf(
        "2-hour wave (57.6 MB): play() holds the window %.1f ms, sounds after %.1f ms; "
        "resident %.0f MB -> %.0f MB, peak %.0f MB\n",
        heldMs, toSoundMs, before, after, peak);
    std::printf(
        "ROW|Press on a 2-hour wave: window held, then resident memory|%.1f ms, +%.0f MB|"
        "under 16 ms, bounded\n",
        heldMs, after - before);
    return 0;
}
