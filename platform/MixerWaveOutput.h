#pragma once
// The game's one voice on SDL_mixer: every request halts the sound that is playing and
// starts the new one on the same channel. Decoded waves are kept until their file
// changes, the least recently played given up first above kCacheBytes, so a press on a
// known wave never waits for the disk. A wave too long to decode within a frame
// is decoded on a worker and starts when it is ready, unless a newer request came first.
#include <functional>
#include <map>
#include <memory>

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>

#include "MixerDevice.h"
#include "WaveOutput.h"

struct Mix_Chunk;

class MixerWaveOutput : public WaveOutput, private MixerDevice::Client {
public:
    // Waves up to this long and this large decode on the interface thread within a frame.
    static constexpr double kInstantSeconds = 3.0;
    static constexpr qint64 kInstantBytes = qint64{512} * 1024;
    // Decoded waves kept for the next press, in bytes; the least recently played go first.
    static constexpr qint64 kCacheBytes = qint64{32} * 1024 * 1024;

    // Turns a clamped RIFF image into a chunk for the open device, or null; it may run on
    // the worker. Without one given, decodeImage with the library that opened the device.
    using Decoder = std::function<Mix_Chunk*(const QByteArray& riffImage)>;
    static Mix_Chunk* decodeImage(const MixerLibrary& lib, const QByteArray& riffImage);

    explicit MixerWaveOutput(MixerDevice& device, Decoder decode = {});
    ~MixerWaveOutput() override;
    MixerWaveOutput(const MixerWaveOutput&) = delete;
    MixerWaveOutput& operator=(const MixerWaveOutput&) = delete;

    void playFile(const QString& path) override;
    void playMemory(const QByteArray& riffImage) override;
    void keepReady(bool on) override;

    // What the voice was last asked to play: for tests and benchmarks.
    enum class Last { Nothing, File, Beep, Memory, Silence, Decoding };
    Last last() const { return last_; }
    const Mix_Chunk* lastChunk() const { return lastChunk_; }
    int cachedWaves() const { return static_cast<int>(cache_.size()); }
    qint64 cachedBytes() const;

    // The alert beep that stands in for a missing or broken wave, as a RIFF image.
    static QByteArray beepImage();

private:
    struct Stamp {
        QDateTime modified;
        qint64 size = -1;
        bool operator==(const Stamp&) const = default;
    };
    struct Cached {
        Mix_Chunk* chunk = nullptr;
        Stamp stamp;
        quint64 used = 0;  // when it last played, for the eviction order
    };
    struct Worker;
    struct Decoded;
    void deviceClosing() override;
    void decodeLater(const QString& path, const Stamp& stamp);
    void collect();
    // Caches a decoded wave; returns the chunk cached for the file.
    Mix_Chunk* keep(const QString& path, const Stamp& stamp, Mix_Chunk* chunk);
    void trimCache();
    void playFileChunk(Mix_Chunk* chunk);
    void start(Mix_Chunk* chunk, Last kind);
    void stopWorker();
    void freeMemoryChunk();
    void freeChunks();

    MixerDevice& device_;
    Decoder decode_;
    std::map<QString, Cached> cache_;
    quint64 uses_ = 0;
    Mix_Chunk* beep_ = nullptr;
    Mix_Chunk* memoryChunk_ = nullptr;
    const Mix_Chunk* lastChunk_ = nullptr;
    Last last_ = Last::Nothing;
    quint64 tickets_ = 0;
    quint64 awaited_ = 0;  // the ticket of the decode whose wave plays when ready
    std::unique_ptr<Worker> worker_;
    QObject context_;  // delivers finished decodes on the interface thread
};
