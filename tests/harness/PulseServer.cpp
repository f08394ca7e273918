/*
 * Runs a private PulseAudio or PipeWire server with a null sink named zelto. Each daemon is a
 * ChildProcess owned in processes_, and all of them log to daemon.log. start() ends any earlier
 * set, then launches the daemons in dependency order; each step waits on a socket file or a pactl
 * reply only while running() holds, so a daemon that dies ends the wait. Every client, pactl
 * included, gets clientEnvironment(). Destroying an owned process stops it, which is how daemons
 * are ended.
 */
#include "PulseServer.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "ProgramOutput.h"
#include "Wait.h"

PulseServer::PulseServer(Kind kind) : kind_(kind) {}

PulseServer::~PulseServer() {
    stop();
}

// pactl and parec are needed for both kinds, plus each kind's daemons; an empty result means all
// of them were found on PATH.
QStringList PulseServer::missingPrograms(Kind kind) {
    QStringList needed = {QStringLiteral("pactl"), QStringLiteral("parec")};
    if (kind == Kind::PulseAudio)
        needed << QStringLiteral("pulseaudio");
    else
        needed << QStringLiteral("pipewire") << QStringLiteral("pipewire-pulse")
               << QStringLiteral("wireplumber") << QStringLiteral("dbus-daemon");
    QStringList missing;
    for (const QString& program : needed)
        if (QStandardPaths::findExecutable(program).isEmpty()) missing << program;
    return missing;
}

QString PulseServer::name(Kind kind) {
    return kind == Kind::PulseAudio ? QStringLiteral("PulseAudio") : QStringLiteral("PipeWire");
}

// The PipeWire path lies under XDG_RUNTIME_DIR, which clientEnvironment sets to this same folder.
QString PulseServer::socket() const {
    // pipewire-pulse listens where PulseAudio's clients look for it by default.
    return kind_ == Kind::PulseAudio ? dir_.path() + QStringLiteral("/native")
                                     : dir_.path() + QStringLiteral("/pulse/native");
}

QProcessEnvironment PulseServer::clientEnvironment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PULSE_SERVER"), address());
    // PipeWire's own clients find the server's socket here.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.path());
    // Dropping these keeps PipeWire clients from following a desktop session's own server instead
    // of the private runtime folder.
    env.remove(QStringLiteral("PIPEWIRE_RUNTIME_DIR"));
    env.remove(QStringLiteral("PIPEWIRE_REMOTE"));
    // Keeps the servers' cookies and state out of the real home folder.
    env.insert(QStringLiteral("HOME"), dir_.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir_.path() + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_STATE_HOME"), dir_.path() + QStringLiteral("/state"));
    // The session manager needs a session bus; a private one, never the desktop's.
    if (kind_ == Kind::PipeWire)
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                   QStringLiteral("unix:path=") + path(QStringLiteral("bus")));
    else
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return env;
}

// A process that fails to launch is not kept, and its unique_ptr destroys it on return. Both
// streams append to the one daemon.log, so the output of every daemon is kept.
bool PulseServer::spawn(const QString& program, const QStringList& args) {
    auto process = std::make_unique<ChildProcess>();
    process->setProcessEnvironment(clientEnvironment());
    process->setStandardOutputFile(path(QStringLiteral("daemon.log")), QIODevice::Append);
    process->setStandardErrorFile(path(QStringLiteral("daemon.log")), QIODevice::Append);
    if (!process->launch(program, args)) return false;
    processes_.push_back(std::move(process));
    return true;
}

// Nothing starts without the private folder, and stop() first ends the daemons of any earlier
// start.
bool PulseServer::start() {
    if (!dir_.isValid()) return false;
    stop();
    return kind_ == Kind::PulseAudio ? startPulseAudio() : startPipeWire();
}

// One pulseaudio process carries the null sink at kRate and an anonymous-auth socket at socket();
// -n skips the default startup script, so only these two modules load.
bool PulseServer::startPulseAudio() {
    if (!spawn(QStringLiteral("pulseaudio"),
               {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                QStringLiteral("--use-pid-file=no"), QStringLiteral("--exit-idle-time=-1"),
                QStringLiteral("--disallow-exit"), QStringLiteral("--realtime=no"),
                QStringLiteral("--high-priority=no"), QStringLiteral("-L"),
                QStringLiteral("module-null-sink sink_name=zelto rate=%1").arg(kRate),
                QStringLiteral("-L"),
                QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket()}))
        return false;
    return waitWhileRunning([this] { return answers(); }, 10000);
}

// The session bus is started before wireplumber, and pipewire's pipewire-0 socket must exist
// before its clients start; the sink is loaded through pactl once pipewire-pulse answers.
bool PulseServer::startPipeWire() {
    QDir().mkpath(dir_.path() + QStringLiteral("/config"));
    QDir().mkpath(dir_.path() + QStringLiteral("/state"));
    if (!spawn(
            QStringLiteral("dbus-daemon"),
            {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
             QStringLiteral("--address=unix:path=") + path(QStringLiteral("bus"))}) ||
        !waitWhileRunning([this] { return QFile::exists(path(QStringLiteral("bus"))); }, 5000))
        return false;
    if (!spawn(QStringLiteral("pipewire"), {}) ||
        !waitWhileRunning([this] { return QFile::exists(path(QStringLiteral("pipewire-0"))); },
                          5000))
        return false;
    if (!spawn(QStringLiteral("wireplumber"), {}) || !spawn(QStringLiteral("pipewire-pulse"), {}))
        return false;
    if (!waitWhileRunning([this] { return answers(); }, 10000)) return false;
    if (!pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                QStringLiteral("sink_name=zelto"), QStringLiteral("rate=%1").arg(kRate)}))
        return false;
    // The result is ignored here; the wait below checks the default sink instead.
    pactl({QStringLiteral("set-default-sink"), QStringLiteral("zelto")});
    // The session manager is up and links new streams once it has chosen the default.
    return waitWhileRunning(
        [this] {
            const auto info = pactl({QStringLiteral("info")});
            return info && info->contains(QStringLiteral("Default Sink: zelto"));
        },
        10000);
}

// Erasing the unique_ptr runs ChildProcess's destructor, which terminates wireplumber and kills it
// after 5 s; false when no wireplumber was started.
bool PulseServer::stopSessionManager() {
    const auto manager = std::ranges::find_if(processes_, [](const auto& process) {
        return process->program() == QStringLiteral("wireplumber");
    });
    if (manager == processes_.end()) return false;
    processes_.erase(manager);
    return true;
}

bool PulseServer::waitWhileRunning(const std::function<bool()>& ready, int timeoutMs) const {
    return waitWhileAlive([this] { return running(); }, ready, timeoutMs);
}

// Popping from the back ends the daemons in reverse start order: pipewire-pulse first and the bus
// last.
void PulseServer::stop() {
    while (!processes_.empty()) processes_.pop_back();
}

// False with no daemons and false once any daemon has ended, so a wait that uses it gives up on
// the first death.
bool PulseServer::running() const {
    return !processes_.empty() &&
           std::ranges::all_of(processes_, [](const auto& process) { return process->running(); });
}

bool PulseServer::answers() const {
    return pactl({QStringLiteral("info")}).has_value();
}

std::optional<QString> PulseServer::pactl(const QStringList& args) const {
    return run(QStringLiteral("pactl"), args);
}

// Each call must end within 3 s; a failure, a time-out or a non-zero exit gives nothing.
std::optional<QString> PulseServer::run(const QString& program, const QStringList& args) const {
    const auto output = programOutput(clientEnvironment(), program, args, 3000);
    if (!output) return std::nullopt;
    return QString::fromLocal8Bit(*output);
}

// Ended daemons are left out, so the list can be shorter than processes_.
std::vector<qint64> PulseServer::processIds() const {
    std::vector<qint64> ids;
    for (const auto& process : processes_)
        if (process->running()) ids.push_back(process->processId());
    return ids;
}

// Empty when the log cannot be opened, as happens before any daemon has been spawned.
QString PulseServer::log() const {
    QFile f(path(QStringLiteral("daemon.log")));
    return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
}
