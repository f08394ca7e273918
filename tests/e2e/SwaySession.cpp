/*
 * Runs a headless sway compositor as a private Wayland session for the game's end-to-end tests,
 * and drives it only through command-line clients: swaymsg for outputs, seats, the window tree and
 * closing windows, wtype for keys, and grim for screenshots. start writes the config, makes a
 * private runtime directory for the game, hands sway to another account when run as root, launches
 * it and waits until both of its sockets exist and swaymsg answers, then starts a keyboard that
 * stays. Every client call gets its environment from clientEnv, which looks the sockets up by name
 * in runtime_, so run, windows, key and launchGame can only reach sway after start has succeeded.
 * windows flattens the get_tree JSON into Window records whose content rectangles are in output
 * coordinates.
 */
#include "SwaySession.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include "ProgramOutput.h"
#include "TreeCopy.h"
#include "WaylandGame.h"
#include "WindowWait.h"

namespace {
// Owner-only read, write and search, as set on the game's runtime directory in start.
constexpr QFileDevice::Permissions kPrivate =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// With drop false sway runs as the current user, and uid and gid are not used.
struct Account {
    bool drop = false;
    uid_t uid = 0;
    gid_t gid = 0;
};

// Root hands sway to "nobody"; anyone else runs it as themselves.
Account swayAccount() {
    if (geteuid() != 0) return {};
    const passwd* nobody = getpwnam("nobody");
    // Without a "nobody" entry the fixed ids 65534 are used.
    if (nobody == nullptr) return {true, 65534, 65534};
    return {true, nobody->pw_uid, nobody->pw_gid};
}

// The child drops to the account before it runs sway and dies with the test; the order
// matters, as a change of user clears the parent-death signal.
void becomeAndDieWithParent(const Account& account) {
    // Supplementary groups, then the group, then the user: once setuid has given up root,
    // setgroups and setgid would fail. _exit leaves the parent's handlers unrun in the forked
    // child.
    if (account.drop &&
        (setgroups(0, nullptr) != 0 || setgid(account.gid) != 0 || setuid(account.uid) != 0))
        _exit(127);
    ChildProcess::dieWithParent();
}

QString firstEntry(const QString& dir, const QString& pattern) {
    // QDir::System is needed to list sockets at all; the ".lock" file that lies beside a Wayland
    // socket is skipped. An empty result means the socket is not there yet.
    const QStringList found = QDir(dir).entryList({pattern}, QDir::System | QDir::Files);
    for (const QString& name : found)
        if (!name.endsWith(QLatin1String(".lock"))) return dir + QLatin1Char('/') + name;
    return QString();
}

// Keys that are absent read as 0.
QRect rectOf(const QJsonValue& value) {
    const QJsonObject r = value.toObject();
    return QRect(r.value(QLatin1String("x")).toInt(), r.value(QLatin1String("y")).toInt(),
                 r.value(QLatin1String("width")).toInt(), r.value(QLatin1String("height")).toInt());
}

// Views carry the shell they came through; containers and workspaces do not.
void collectViews(const QJsonObject& node, int stacking, std::vector<SwaySession::Window>& out) {
    // The root is entered with stacking -1, so tiled views keep -1, while each floating node and
    // everything inside it take its index in floating_nodes: the second floating window gets 1.
    if (node.value(QLatin1String("shell")).isString()) {
        SwaySession::Window w;
        w.id = node.value(QLatin1String("id")).toInteger();
        w.title = node.value(QLatin1String("name")).toString();
        const QRect outer = rectOf(node.value(QLatin1String("rect")));
        const QRect inner = rectOf(node.value(QLatin1String("window_rect")));
        // window_rect is relative to rect: rect at (284, 208) with window_rect (0, 20, 456, 352)
        // gives content (284, 228, 456, 352).
        w.content = inner.translated(outer.topLeft());
        w.focused = node.value(QLatin1String("focused")).toBool();
        w.stacking = stacking;
        out.push_back(w);
    }
    for (const QJsonValue& child : node.value(QLatin1String("nodes")).toArray())
        collectViews(child.toObject(), stacking, out);
    const QJsonArray floating = node.value(QLatin1String("floating_nodes")).toArray();
    for (int i = 0; i < floating.size(); ++i) collectViews(floating[i].toObject(), i, out);
}
}  // namespace

std::optional<QString> SwaySession::missing() {
    return missingForWaylandGame({"sway", "swaymsg", "wtype", "grim"});
}

bool SwaySession::writeConfig() const {
    QFile config(runtime_.path() + QStringLiteral("/config"));
    if (!config.open(QIODevice::WriteOnly)) return false;
    // The pointer is moved by the test: it must not take the focus on its way.
    config.write(
        "xwayland disable\n"
        "output HEADLESS-1 resolution 1024x768 position 0 0\n"
        "focus_follows_mouse no\n");
    return true;
}

bool SwaySession::start() {
    // Each step stops the start on failure before sway is launched.
    if (!work_.isValid() || !runtime_.isValid() || !writeConfig()) return false;
    // The game's runtime directory lies apart from sway's, under work_.
    const QString gameRuntime = work_.path() + QStringLiteral("/xdg");
    if (!QDir().mkpath(gameRuntime) || !QFile::setPermissions(gameRuntime, kPrivate)) return false;
    const Account account = swayAccount();
    // As "nobody", sway must still read its config and create its sockets in runtime_.
    if (account.drop) {
        for (const QString& path : {runtime_.path(), runtime_.path() + QStringLiteral("/config")})
            if (chown(QFile::encodeName(path).constData(), account.uid, account.gid) != 0)
                return false;
    }

    // A fresh environment: only PATH is passed on, HOME and XDG_RUNTIME_DIR point at runtime_, and
    // wlroots is told to use the headless backend, the pixman software renderer and no input
    // devices.
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    env.insert(QStringLiteral("HOME"), runtime_.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    env.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
    env.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
    env.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
    sway_.setProcessEnvironment(env);
    sway_.setStandardOutputFile(QProcess::nullDevice());
    // log() reads this file.
    sway_.setStandardErrorFile(work_.filePath(QStringLiteral("sway.log")));
    sway_.setChildProcessModifier([account] { becomeAndDieWithParent(account); });
    // Sway counts as ready once its Wayland socket and its IPC socket both exist and get_outputs
    // succeeds; the keyboard is started only after that.
    return sway_.launch(QStringLiteral("sway"),
                        {QStringLiteral("-c"), runtime_.path() + QStringLiteral("/config")}) &&
           sway_.waitWhileRunning(
               [this] {
                   return !socket().isEmpty() && !ipcSocket().isEmpty() &&
                          run(QStringLiteral("swaymsg"),
                              {QStringLiteral("-t"), QStringLiteral("get_outputs")});
               },
               kPatienceMs) &&
           startKeyboard();
}

// A headless seat has no keyboard, and each wtype brings its own only while it runs:
// a client may miss a key whose keyboard came and went at once. One virtual keyboard
// that stays keeps the seat's keyboard, and the game's, in place.
bool SwaySession::startKeyboard() {
    keyboard_.setProcessEnvironment(clientEnv());
    keyboard_.setStandardOutputFile(QProcess::nullDevice());
    keyboard_.setStandardErrorFile(QProcess::nullDevice());
    // The sleep of 86400000 ms, a whole day, keeps this wtype and its virtual keyboard alive for
    // the entire session.
    if (!keyboard_.launch(QStringLiteral("wtype"),
                          {QStringLiteral("-s"), QStringLiteral("86400000")}))
        return false;
    return waitUntil(
        [this] {
            const auto seats =
                run(QStringLiteral("swaymsg"),
                    {QStringLiteral("-r"), QStringLiteral("-t"), QStringLiteral("get_seats")});
            // The raw get_seats JSON names the quoted type "keyboard" only once a keyboard device
            // sits on the seat.
            return seats && seats->contains("\"keyboard\"");
        },
        kPatienceMs, 50);
}

QString SwaySession::log() const {
    return readText(work_.filePath(QStringLiteral("sway.log")));
}

QString SwaySession::socket() const {
    return firstEntry(runtime_.path(), QStringLiteral("wayland-*"));
}

QString SwaySession::ipcSocket() const {
    return firstEntry(runtime_.path(), QStringLiteral("sway-ipc.*.sock"));
}

QProcessEnvironment SwaySession::clientEnv() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Without DISPLAY, a client cannot fall back to an X server.
    env.remove(QStringLiteral("DISPLAY"));
    // The socket paths are looked up again on each call, so this is only useful after start.
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), socket());
    env.insert(QStringLiteral("SWAYSOCK"), ipcSocket());
    // The directory created in start with owner-only permissions.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), work_.filePath(QStringLiteral("xdg")));
    return env;
}

QString SwaySession::makeAppDir(const QString& sourceAppDir) {
    const QString path = work_.filePath(QStringLiteral("app dir"));
    return copyTree(sourceAppDir, path) ? path : QString();
}

bool SwaySession::launchGame(const QString& binary, const QString& appDir) {
    return game_.launch(binary, appDir, waylandGameEnv(clientEnv()), work_.path());
}

std::optional<QByteArray> SwaySession::run(const QString& program, const QStringList& args) const {
    // Each client run is given 10 seconds.
    return programOutput(clientEnv(), program, args, 10000);
}

std::vector<SwaySession::Window> SwaySession::windows() const {
    std::vector<Window> found;
    const auto tree = run(QStringLiteral("swaymsg"),
                          {QStringLiteral("-r"), QStringLiteral("-t"), QStringLiteral("get_tree")});
    // Output that fails to parse gives an empty object and hence no windows.
    if (tree) collectViews(QJsonDocument::fromJson(*tree).object(), -1, found);
    return found;
}

std::optional<SwaySession::Window> SwaySession::waitForWindow(
    const QString& title, int timeoutMs, const std::function<bool(const Window&)>& accept) {
    return waitForTitledWindow(*this, title, timeoutMs, accept);
}

bool SwaySession::waitForGone(qint64 id, int timeoutMs) const {
    // A failed swaymsg also gives an empty list, which counts as gone.
    return waitUntil(
        [&] {
            for (const Window& w : windows())
                if (w.id == id) return false;
            return true;
        },
        timeoutMs, 50);
}

bool SwaySession::key(const QString& keysym, const QString& modifier) const {
    QStringList args = {QStringLiteral("-k"), keysym};
    // A modifier wraps the key: Control with Return gives "-M Control -k Return -m Control",
    // pressed before and released after.
    if (!modifier.isEmpty()) {
        args.prepend(modifier);
        args.prepend(QStringLiteral("-M"));
        args << QStringLiteral("-m") << modifier;
    }
    return run(QStringLiteral("wtype"), args).has_value();
}

bool SwaySession::keys(const QStringList& keysyms) const {
    QStringList args;
    for (const QString& keysym : keysyms) args << QStringLiteral("-k") << keysym;
    // An empty list succeeds without running wtype.
    return args.isEmpty() || run(QStringLiteral("wtype"), args).has_value();
}

bool SwaySession::hold(const QString& keysym, int ms) const {
    // Press, wait ms, release, in one wtype run.
    return run(QStringLiteral("wtype"), {QStringLiteral("-P"), keysym, QStringLiteral("-s"),
                                         QString::number(ms), QStringLiteral("-p"), keysym})
        .has_value();
}

bool SwaySession::close(qint64 id) const {
    // The con_id criterion picks the view by the id that windows() reported.
    return run(QStringLiteral("swaymsg"),
               {QStringLiteral("[con_id=%1]").arg(id), QStringLiteral("kill")})
        .has_value();
}

QImage SwaySession::screenshot(const QRect& area) const {
    // grim's geometry form "x,y wxh": (284, 208, 456, 352) gives "284,208 456x352".
    const QString geometry = QStringLiteral("%1,%2 %3x%4")
                                 .arg(area.x())
                                 .arg(area.y())
                                 .arg(area.width())
                                 .arg(area.height());
    const auto picture =
        run(QStringLiteral("grim"), {QStringLiteral("-t"), QStringLiteral("ppm"),
                                     QStringLiteral("-g"), geometry, QStringLiteral("-")});
    // A failed grim run gives a null image.
    return picture ? QImage::fromData(*picture, "PPM") : QImage();
}
