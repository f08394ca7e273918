#include "MixerDevice.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>

#include <QCoreApplication>
#include <QFileInfo>

#include "MixerLibrary.h"

namespace {
struct DeviceFormat {
    int rate;
    int frames;
};

// 512 frames at 44.1 kHz keep the press-to-sound delay near 12 ms; fewer let the
// synthesizer's music break up on a busy machine. SDL's PipeWire stream is filled a
// cycle before the graph plays it, and its buffer sets the graph's cycle: 256 frames at
// the graph's own 48 kHz (no resampling) keep a press there well under 20 ms.
DeviceFormat formatFor(const char* driver) {
    if (driver && std::strcmp(driver, "pipewire") == 0) return {48000, 256};
    return {44100, 512};
}

// SDL's PulseAudio driver keeps a whole buffer ahead in the server, which through
// pipewire-pulse puts a press over 20 ms; its PipeWire driver mixes each cycle as the
// graph asks for it. The player's own SDL_AUDIODRIVER still wins.
bool pipeWireServerRunning() {
    QString dir = qEnvironmentVariable("PIPEWIRE_RUNTIME_DIR");
    if (dir.isEmpty()) dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    QString remote = qEnvironmentVariable("PIPEWIRE_REMOTE");
    if (remote.isEmpty()) remote = QStringLiteral("pipewire-0");
    return !dir.isEmpty() && QFileInfo::exists(dir + QLatin1Char('/') + remote);
}

// Over an SDL_AUDIODRIVER that is set but empty too; "" is SDL's usual order.
void chooseDriver(const MixerLibrary& lib, const char* name) {
    lib.SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE);
}
}  // namespace

// One open on a worker. The worker reports to the device only while it is there.
struct MixerDevice::OpenJob {
    QByteArray streamName;
    Loader load = nullptr;
    const MixerLibrary* lib = nullptr;
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool opened = false;
    MixerDevice* owner = nullptr;
};

MixerDevice::MixerDevice(Loader load)
    : load_(load), streamName_(QCoreApplication::applicationName().toUtf8()) {
    restTimer_.setSingleShot(true);
    restTimer_.setInterval(kRestAfterMs);
    connect(&restTimer_, &QTimer::timeout, this, [this] {
        if (closeIfLost()) return;
        if (!rest() && !wanted()) soundStarted();  // still sounding: look again later
    });
    watchTimer_.setInterval(kWatchEveryMs);
    connect(&watchTimer_, &QTimer::timeout, this, &MixerDevice::watch);
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

MixerDevice::~MixerDevice() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
    watchTimer_.stop();
    pending_ = nullptr;
    if (state_ == State::Opening && !waitForOpener()) abandonOpener();
    finishOpening();
    closeNow();
}

bool MixerDevice::tryDue() const {
    return state_ == State::Closed ||
           (state_ == State::Failed && failedAt_.isValid() && failedAt_.elapsed() >= retryAfterMs_);
}

bool MixerDevice::readyFor(Client& client, std::function<void()> retry) {
    closeIfLost();
    if (state_ == State::Open) return true;
    if (state_ != State::Opening && !tryDue()) return false;
    pendingClient_ = &client;
    pending_ = std::move(retry);
    pendingSince_.start();
    // Without an event loop nothing would deliver the opened device: open it here.
    if (!QCoreApplication::instance()) {
        ensureOpen();
        return false;
    }
    if (state_ != State::Opening) startOpening();
    return false;
}

bool MixerDevice::ensureOpen() {
    closeIfLost();
    if (tryDue()) {
        // Without an event loop (a command-line tool) no window can be held up.
        if (!QCoreApplication::instance()) {
            const MixerLibrary* lib = load_();
            const bool opened = lib && openNow(*lib, streamName_);
            if (opened) {
                lib_ = lib;
                musicCache_.chooseSoundFont(*lib);
            }
            settle(opened);
            return isOpen();
        }
        startOpening();
    }
    if (state_ == State::Opening && waitForOpener()) finishOpening();
    return isOpen();
}

void MixerDevice::startOpening() {
    state_ = State::Opening;
    openingSince_.start();
    job_ = std::make_shared<OpenJob>();
    job_->streamName = streamName_;
    job_->load = load_;
    job_->owner = this;
    opener_ = std::thread([job = job_] { runOpenJob(*job); });
}

// Waits for the worker no longer than the open's patience, so a stuck open holds a
// window up once at most.
bool MixerDevice::waitForOpener() {
    const qint64 left = std::max<qint64>(0, openPatienceMs_ - openingSince_.elapsed());
    std::unique_lock lock(job_->mutex);
    return job_->finished.wait_for(lock, std::chrono::milliseconds(left),
                                   [this] { return job_->done; });
}

// The worker, stuck in the sound system, is left to end with the process.
void MixerDevice::abandonOpener() {
    {
        const std::lock_guard lock(job_->mutex);
        job_->owner = nullptr;
    }
    opener_.detach();
    job_.reset();
}

void MixerDevice::runOpenJob(OpenJob& job) {
    const bool opened = openOffThread(job);
    const std::lock_guard lock(job.mutex);
    job.done = true;
    job.opened = opened;
    if (job.owner) {
        if (opened) {
            job.owner->musicCache_.chooseSoundFont(*job.lib);
        }
        QMetaObject::invokeMethod(job.owner, &MixerDevice::finishOpening, Qt::QueuedConnection);
    }
    job.finished.notify_all();
}

// SDL frees what it keeps for a thread (its error text, its thread data) only for the
// threads it made itself, so the device is opened on one of those.
bool MixerDevice::openOffThread(OpenJob& job) {
    const MixerLibrary* sdl = job.load();
    if (!sdl) return false;
    job.lib = sdl;
    const auto open = [](void* data) -> int {
        const auto* self = static_cast<const OpenJob*>(data);
        return openNow(*self->lib, self->streamName) ? 1 : 0;
    };
    SDL_Thread* thread = sdl->CreateThread(open, "zelto sound", &job);
    if (!thread) return false;
    int opened = 0;
    sdl->WaitThread(thread, &opened);
    return opened == 1;
}

// On the user-interface thread: once the worker is done, or at once when someone needs
// the device now. A worker still busy reports again when it is done.
void MixerDevice::finishOpening() {
    if (state_ != State::Opening || !job_) return;
    {
        const std::lock_guard lock(job_->mutex);
        if (!job_->done) return;
    }
    if (opener_.joinable()) opener_.join();
    const bool opened = job_->opened;
    if (opened) lib_ = job_->lib;
    job_.reset();
    settle(opened);
}

void MixerDevice::settle(bool opened) {
    std::function<void()> pending = std::move(pending_);
    pending_ = nullptr;
    pendingClient_ = nullptr;
    if (!opened) {
        state_ = State::Failed;
        failedAt_.start();
        return;
    }
    state_ = State::Open;
    soundStarted();
    // What played before the device went away comes back first; a newer sound then
    // replaces it on the voice.
    const std::vector<Client*> clients = clients_;
    for (Client* client : clients) client->deviceOpened();
    if (pending && pendingSince_.elapsed() <= kPendingForMs) pending();
}

bool MixerDevice::openNow(const MixerLibrary& lib, const QByteArray& streamName) {
    // SDL would otherwise swallow SIGTERM and SIGINT: the desktop must be able to end us.
    lib.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The desktop's mixer names the stream after the game, not after the executable.
    if (!streamName.isEmpty()) {
        lib.SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, streamName.constData());
        lib.SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, streamName.constData());
    }
    // The hint is the process's own: set on every open, so the choice follows the
    // environment of this open rather than an earlier one.
    const QByteArray own = qgetenv("SDL_AUDIODRIVER");
    const bool native = own.isEmpty() && pipeWireServerRunning();
    chooseDriver(lib, native ? "pipewire" : own.constData());
    if (lib.InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (!native) return false;
        // No PipeWire driver in this SDL: its usual order of drivers.
        chooseDriver(lib, "");
        if (lib.InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    }
    lib.Init(MIX_INIT_MID);
    const DeviceFormat format = formatFor(lib.GetCurrentAudioDriver());
    if (lib.OpenAudio(format.rate, AUDIO_S16SYS, 2, format.frames) != 0) {
        lib.Quit();
        lib.QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    lib.AllocateChannels(1);
    // Only a removal from now on says that this device went away.
    lib.FlushEvents(SDL_AUDIODEVICEADDED, SDL_AUDIODEVICEREMOVED);
    return true;
}

void MixerDevice::soundStarted() {
    // Without an event loop (a command-line tool) the device simply stays open.
    if (state_ == State::Open && QCoreApplication::instance()) restTimer_.start();
}

void MixerDevice::holdOpen() {
    ++holds_;
    restTimer_.stop();
    updateWatch();
}

void MixerDevice::releaseHold() {
    if (holds_ > 0 && --holds_ == 0 && !ready_) soundStarted();
    updateWatch();
}

void MixerDevice::keepReady(bool on) {
    if (ready_ == on) return;
    ready_ = on;
    if (on) {
        restTimer_.stop();
        playerActive();
    } else if (holds_ == 0) {
        soundStarted();
    }
    updateWatch();
}

void MixerDevice::playerActive() {
    if (state_ == State::Open) {
        if (!wanted()) soundStarted();
        return;
    }
    // Opening takes tens of milliseconds on some servers: done now, before the press. A
    // device that failed is tried again by sounds, not by every move of the pointer.
    if (state_ == State::Closed && QCoreApplication::instance()) startOpening();
}

bool MixerDevice::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
            playerActive();
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

// A device someone wants is checked for a lost server, and reopened once one is back.
void MixerDevice::updateWatch() {
    if (wanted() && QCoreApplication::instance()) {
        if (!watchTimer_.isActive()) watchTimer_.start();
    } else {
        watchTimer_.stop();
    }
}

void MixerDevice::watch() {
    if (state_ == State::Open) {
        closeIfLost();
        return;
    }
    if (state_ != State::Opening && tryDue()) startOpening();
}

void MixerDevice::addClient(Client& client) {
    if (std::ranges::find(clients_, &client) == clients_.end()) clients_.push_back(&client);
}

void MixerDevice::removeClient(Client& client) {
    std::erase(clients_, &client);
    if (pendingClient_ != &client) return;
    pendingClient_ = nullptr;
    pending_ = nullptr;
}

bool MixerDevice::rest() {
    if (state_ != State::Open || wanted() || lib_->Playing(-1) != 0 || lib_->PlayingMusic() != 0)
        return false;
    closeNow();
    return true;
}

// A server that goes away leaves the device mixing into nothing; SDL says so with a
// removal event, which arrives from its audio thread.
bool MixerDevice::closeIfLost() {
    if (state_ != State::Open) return false;
    SDL_Event events[8];
    bool lost = false;
    int count = 0;
    while ((count = lib_->PeepEvents(events, 8, SDL_GETEVENT, SDL_AUDIODEVICEADDED,
                                     SDL_AUDIODEVICEREMOVED)) > 0)
        for (int i = 0; i < count; ++i)
            if (events[i].type == SDL_AUDIODEVICEREMOVED && events[i].adevice.iscapture == 0)
                lost = true;
    if (!lost) return false;
    closeNow();
    return true;
}

void MixerDevice::closeNow() {
    if (state_ != State::Open) return;
    // A client may release its hold while freeing; none of that may reopen anything.
    // Holds stay: what holds the device wants it back once the server is.
    const std::vector<Client*> clients = clients_;
    for (Client* client : clients) client->deviceClosing();
    shutDown();
    state_ = State::Closed;
}

void MixerDevice::shutDown() {
    restTimer_.stop();
    musicCache_.clear();
    lib_->HaltChannel(-1);
    lib_->HaltMusic();
    lib_->CloseAudio();
    lib_->Quit();
    lib_->QuitSubSystem(SDL_INIT_AUDIO);
}
