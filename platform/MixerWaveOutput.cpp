#include "MixerWaveOutput.h"

#include <cmath>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "MixerLibrary.h"

#include "FilePath.h"
#include "LittleEndian.h"
#include "WaveImage.h"

namespace {
// Scheme folders copied from case-blind systems may spell the folder or the file
// differently; each missing piece of the path is looked up ignoring case.
QString findPathNoCase(const QString& path) {
    const QFileInfo asked(path);
    if (asked.exists()) return path;
    const QString parent = asked.path();
    if (parent == path || asked.fileName().isEmpty()) return QString();
    const QString dir = findPathNoCase(parent);
    return dir.isEmpty() ? QString() : FilePath::findNoCase(dir, asked.fileName());
}
}  // namespace

struct MixerWaveOutput::Decoded {
    QString path;
    Stamp stamp;
    quint64 ticket = 0;
    Mix_Chunk* chunk = nullptr;
};

// One decode at a time on an SDL thread (SDL frees its per-thread data only for its own
// threads). Only the newest waiting request is kept: an older one would never play.
struct MixerWaveOutput::Worker {
    struct Job {
        QString path;
        Stamp stamp;
        quint64 ticket = 0;
    };
    Decoder decode;
    QObject* context = nullptr;
    MixerWaveOutput* owner = nullptr;
    std::mutex mutex;
    std::condition_variable idle;
    std::optional<Job> next;
    std::optional<Job> current;
    bool running = false;
    std::vector<Decoded> done;
    SDL_Thread* thread = nullptr;

    static int run(void* data) {
        auto& self = *static_cast<Worker*>(data);
        std::unique_lock lock(self.mutex);
        while (self.next) {
            self.current = std::exchange(self.next, std::nullopt);
            const Job job = *self.current;
            lock.unlock();
            const QByteArray image = WaveImage::fromFile(job.path);
            Mix_Chunk* chunk = image.isEmpty() ? nullptr : self.decode(image);
            lock.lock();
            self.current.reset();
            self.done.push_back(Decoded{job.path, job.stamp, job.ticket, chunk});
            MixerWaveOutput* owner = self.owner;
            QMetaObject::invokeMethod(
                self.context, [owner] { owner->collect(); }, Qt::QueuedConnection);
        }
        self.running = false;
        self.idle.notify_all();
        return 0;
    }
};

Mix_Chunk* MixerWaveOutput::decodeImage(const MixerLibrary& lib, const QByteArray& riffImage) {
    if (riffImage.isEmpty()) return nullptr;
    SDL_RWops* rw = lib.RWFromConstMem(riffImage.constData(), static_cast<int>(riffImage.size()));
    return rw ? lib.LoadWAV_RW(rw, 1) : nullptr;
}

// Decoding needs an open device, so the library is the one that opened it.
MixerWaveOutput::MixerWaveOutput(MixerDevice& device, Decoder decode)
    : device_(device), decode_(decode ? std::move(decode) : [&device](const QByteArray& image) {
          return decodeImage(device.library(), image);
      }) {
    device_.addClient(*this);
}

MixerWaveOutput::~MixerWaveOutput() {
    device_.removeClient(*this);
    stopWorker();
    freeChunks();
}

void MixerWaveOutput::deviceClosing() {
    stopWorker();
    freeChunks();
}

// Waits for the decode in progress, which the cut to WaveImage::kMaxSeconds keeps short:
// its chunk belongs to the device that is closing.
void MixerWaveOutput::stopWorker() {
    awaited_ = 0;
    if (!worker_) return;
    std::vector<Decoded> done;
    {
        std::unique_lock lock(worker_->mutex);
        worker_->next.reset();
        worker_->idle.wait(lock, [this] { return !worker_->running; });
        done.swap(worker_->done);
    }
    if (worker_->thread) device_.library().WaitThread(worker_->thread, nullptr);
    worker_->thread = nullptr;
    for (const Decoded& decoded : done)
        if (decoded.chunk) device_.library().FreeChunk(decoded.chunk);
}

// Chunks exist only while the device is open; never open it just to close it.
void MixerWaveOutput::freeChunks() {
    if (cache_.empty() && !beep_ && !memoryChunk_) return;
    device_.library().HaltChannel(MixerDevice::kVoiceChannel);
    for (auto& [path, cached] : cache_)
        if (cached.chunk) device_.library().FreeChunk(cached.chunk);
    cache_.clear();
    if (beep_) device_.library().FreeChunk(beep_);
    beep_ = nullptr;
    freeMemoryChunk();
    lastChunk_ = nullptr;
}

QByteArray MixerWaveOutput::beepImage() {
    constexpr int kRate = 22050;
    constexpr int kSamples = kRate * 15 / 100;  // 150 ms
    QByteArray pcm;
    for (int i = 0; i < kSamples; ++i) {
        const double fade = std::min(1.0, (kSamples - i) / 600.0);
        const double s = std::sin(2 * M_PI * 880.0 * i / kRate) * 0.35 * fade;
        LittleEndian::append16(pcm, static_cast<int>(s * 32767));
    }
    QByteArray out("RIFF");
    LittleEndian::append32(out, 36 + pcm.size());
    out.append("WAVEfmt ");
    LittleEndian::append32(out, 16);
    LittleEndian::append16(out, 1);  // PCM
    LittleEndian::append16(out, 1);  // mono
    LittleEndian::append32(out, kRate);
    LittleEndian::append32(out, kRate * 2);
    LittleEndian::append16(out, 2);
    LittleEndian::append16(out, 16);
    out.append("data");
    LittleEndian::append32(out, pcm.size());
    return out + pcm;
}

void MixerWaveOutput::playFile(const QString& path) {
    if (!device_.readyFor(*this, [this, path] { playFile(path); })) return;
    const QString found = findPathNoCase(path);
    const QFileInfo info(found);
    if (found.isEmpty() || !info.isFile()) {
        playFileChunk(nullptr);
        return;
    }
    const Stamp stamp{info.lastModified(), info.size()};
    if (auto it = cache_.find(found); it != cache_.end() && it->second.stamp == stamp) {
        it->second.used = ++uses_;
        playFileChunk(it->second.chunk);
        return;
    }
    // Without an event loop nothing could deliver a later decode.
    const WaveImage::Shape shape = WaveImage::shapeOf(found);
    if (QCoreApplication::instance() &&
        (shape.bytes > kInstantBytes || shape.seconds > kInstantSeconds)) {
        decodeLater(found, stamp);
        return;
    }
    const QByteArray image = WaveImage::fromFile(found);
    // A broken file is remembered too, so it is not decoded again on every press.
    playFileChunk(keep(found, stamp, image.isEmpty() ? nullptr : decode_(image)));
}

void MixerWaveOutput::playMemory(const QByteArray& riffImage) {
    if (!device_.readyFor(*this, [this, riffImage] { playMemory(riffImage); })) return;
    device_.library().HaltChannel(MixerDevice::kVoiceChannel);
    freeMemoryChunk();
    const QByteArray image = WaveImage::clamped(riffImage);
    memoryChunk_ = image.isEmpty() ? nullptr : decode_(image);
    // An image that does not decode stays silent: no beep for embedded sounds.
    start(memoryChunk_, memoryChunk_ ? Last::Memory : Last::Silence);
}

void MixerWaveOutput::keepReady(bool on) {
    device_.keepReady(on);
}

qint64 MixerWaveOutput::cachedBytes() const {
    qint64 bytes = 0;
    for (const auto& [path, cached] : cache_)
        if (cached.chunk) bytes += cached.chunk->alen;
    return bytes;
}

// The request stops the sound that plays now, as any request does; the wave starts when
// decoded, unless a newer request came first.
void MixerWaveOutput::decodeLater(const QString& path, const Stamp& stamp) {
    start(nullptr, Last::Decoding);
    device_.soundStarted();  // the device does not rest while it decodes
    if (!worker_) {
        worker_ = std::make_unique<Worker>();
        worker_->decode = decode_;
        worker_->context = &context_;
        worker_->owner = this;
    }
    bool spawn = false;
    {
        const std::lock_guard lock(worker_->mutex);
        const auto& current = worker_->current;
        if (current && current->path == path && current->stamp == stamp) {
            awaited_ = current->ticket;
            worker_->next.reset();
            return;
        }
        awaited_ = ++tickets_;
        worker_->next = Worker::Job{path, stamp, awaited_};
        spawn = !worker_->running;
        worker_->running = true;
    }
    if (!spawn) return;
    // The last thread has taken its last job and is ending, if not gone.
    if (worker_->thread) device_.library().WaitThread(worker_->thread, nullptr);
    worker_->thread = device_.library().CreateThread(&Worker::run, "zelto wave", worker_.get());
    // No thread to be had: decoded here, late rather than never.
    if (!worker_->thread) Worker::run(worker_.get());
}

// On the interface thread: what the worker decoded joins the cache, and plays if no newer
// request came meanwhile.
void MixerWaveOutput::collect() {
    std::vector<Decoded> done;
    {
        const std::lock_guard lock(worker_->mutex);
        done.swap(worker_->done);
    }
    for (const Decoded& decoded : done) {
        Mix_Chunk* chunk = keep(decoded.path, decoded.stamp, decoded.chunk);
        if (decoded.ticket == awaited_) playFileChunk(chunk);
    }
}

Mix_Chunk* MixerWaveOutput::keep(const QString& path, const Stamp& stamp, Mix_Chunk* chunk) {
    auto [it, added] = cache_.try_emplace(path);
    Cached& cached = it->second;
    if (!added) {
        // Decoded twice from the same file: the first copy stays.
        if (cached.stamp == stamp) {
            if (chunk) device_.library().FreeChunk(chunk);
            cached.used = ++uses_;
            return cached.chunk;
        }
        // An older copy of the file: freeing it also stops it, if it plays.
        if (cached.chunk == lastChunk_) lastChunk_ = nullptr;
        if (cached.chunk) device_.library().FreeChunk(cached.chunk);
    }
    cached = Cached{chunk, stamp, ++uses_};
    trimCache();
    return chunk;
}

// Neither the wave just kept nor the one on the channel goes.
void MixerWaveOutput::trimCache() {
    qint64 bytes = cachedBytes();
    while (bytes > kCacheBytes) {
        auto oldest = cache_.end();
        for (auto it = cache_.begin(); it != cache_.end(); ++it) {
            const Cached& c = it->second;
            if (c.chunk && c.chunk != lastChunk_ && c.used != uses_ &&
                (oldest == cache_.end() || c.used < oldest->second.used))
                oldest = it;
        }
        if (oldest == cache_.end()) return;
        bytes -= oldest->second.chunk->alen;
        device_.library().FreeChunk(oldest->second.chunk);
        cache_.erase(oldest);
    }
}

void MixerWaveOutput::playFileChunk(Mix_Chunk* chunk) {
    if (chunk) {
        start(chunk, Last::File);
        return;
    }
    if (!beep_) beep_ = decode_(WaveImage::clamped(beepImage()));
    start(beep_, Last::Beep);
}

void MixerWaveOutput::start(Mix_Chunk* chunk, Last kind) {
    device_.library().HaltChannel(MixerDevice::kVoiceChannel);
    last_ = kind;
    lastChunk_ = chunk;
    if (kind != Last::Decoding) {
        awaited_ = 0;
        if (worker_) {
            const std::lock_guard lock(worker_->mutex);
            worker_->next.reset();  // would never play now
        }
    }
    if (!chunk) return;
    device_.library().PlayChannelTimed(MixerDevice::kVoiceChannel, chunk, 0, -1);
    device_.soundStarted();
}

void MixerWaveOutput::freeMemoryChunk() {
    if (!memoryChunk_) return;
    device_.library().FreeChunk(memoryChunk_);
    memoryChunk_ = nullptr;
}
