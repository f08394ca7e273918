#include "WestonSession.h"

#include <iostream>

#include <QFile>
#include <QRegularExpression>

#include "ProgramOutput.h"
#include "WaylandGame.h"
#include "WindowWait.h"

namespace {
const QString kSocket = QStringLiteral("zelto-weston");

// Every view is listed with its role, client and label, its rectangle on the next line.
const QRegularExpression kView(QStringLiteral(
    R"(^\s*View \d+ \(role xdg_toplevel, PID (-?\d+), surface ID (\d+), top-level window)"
    R"((?: '(.*)')?(?: of [^,]*)?, 0x[0-9a-fA-F]+\):$)"));
const QRegularExpression kAnyView(QStringLiteral(R"(^\s*View \d+ \()"));
const QRegularExpression kPosition(
    QStringLiteral(R"(^\s*position: \((-?[\d.]+), (-?[\d.]+)\) -> \((-?[\d.]+), (-?[\d.]+)\)$)"));

const QRegularExpression kPointerEnter(
    QStringLiteral(R"(\] wl_pointer@\d+\.enter\(\d+, wl_surface@(\d+), )"));
const QRegularExpression kPointerLeave(QStringLiteral(R"(\] wl_pointer@\d+\.leave\()"));
// BTN_LEFT released.
const QRegularExpression kLeftRelease(
    QStringLiteral(R"(\] wl_pointer@\d+\.button\(\d+, \d+, 272, 0\)$)"));

QRect rectBetween(const QRegularExpressionMatch& m) {
    const auto at = [&m](int i) { return qRound(m.captured(i).toDouble()); };
    return QRect(QPoint(at(1), at(2)), QPoint(at(3) - 1, at(4) - 1));
}

// Layers come top first, and so do the views in each.
std::vector<WestonSession::Window> parseSceneGraph(const QString& text) {
    std::vector<WestonSession::Window> found;
    bool positionDue = false;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (const auto v = kView.match(line); v.hasMatch()) {
            WestonSession::Window w;
            w.pid = v.captured(1).toLongLong();
            w.surface = v.captured(2).toInt();
            w.title = v.captured(3);
            w.depth = int(found.size());
            found.push_back(w);
            positionDue = true;
        } else if (kAnyView.match(line).hasMatch()) {
            positionDue = false;
        } else if (const auto p = kPosition.match(line); positionDue && p.hasMatch()) {
            found.back().rect = rectBetween(p);
            positionDue = false;
        }
    }
    return found;
}

// What the shell shows, as weston-debug prints it.
std::optional<QByteArray> sceneGraph(const QProcessEnvironment& env) {
    return programOutput(env, QStringLiteral("weston-debug"), {QStringLiteral("scene-graph")},
                         10000);
}
}  // namespace

std::optional<QString> WestonSession::missing() {
    return missingForWaylandGame(
        {"weston", "weston-debug", "weston-flower", "Xvfb", "xdotool", "xdpyinfo", "import"});
}

bool WestonSession::writeConfig() const {
    QFile config(work_.filePath(QStringLiteral("weston.ini")));
    if (!config.open(QIODevice::WriteOnly)) return false;
    // The whole screen for windows, no helper clients, and views where they are at once.
    config.write(
        "[shell]\n"
        "panel-position=none\n"
        "locking=false\n"
        "animation=none\n"
        "close-animation=none\n"
        "startup-animation=none\n"
        "focus-animation=none\n"
        "[input-method]\n"
        "path=\n");
    return true;
}

bool WestonSession::start() {
    if (!work_.isValid() || !writeConfig() || !x_.startServer()) return false;
    if (!startWeston()) return false;
    // X pointer positions are Weston's only while its output's window is at 0,0; and keys
    // go to the X window with the focus.
    const QString id = westonWindow();
    if (id.isEmpty() || x_.windowGeometry(id) != QRect(QPoint(0, 0), kOutput)) return false;
    x_.focus(id);
    return true;
}

bool WestonSession::startWeston() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("DISPLAY"), x_.display());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), work_.path());
    weston_.setProcessEnvironment(env);
    weston_.setStandardOutputFile(QProcess::nullDevice());
    weston_.setStandardErrorFile(work_.filePath(QStringLiteral("weston.log")));
    // The debug protocol is what lets weston-debug read the scene graph.
    if (!weston_.launch(
            QStringLiteral("weston"),
            {QStringLiteral("--backend=x11-backend.so"), QStringLiteral("--use-pixman"),
             QStringLiteral("--width=%1").arg(kOutput.width()),
             QStringLiteral("--height=%1").arg(kOutput.height()),
             QStringLiteral("--socket=") + kSocket, QStringLiteral("--debug"),
             QStringLiteral("--idle-time=0"),
             QStringLiteral("--config=") + work_.filePath(QStringLiteral("weston.ini"))}))
        return false;
    // Up once the shell has put the background under the windows to come.
    return weston_.waitWhileRunning(
        [this] {
            const auto graph = sceneGraph(clientEnv());
            return graph && graph->contains("background for output");
        },
        15000);
}

QString WestonSession::westonWindow() const {
    // Named only in _NET_WM_NAME, which xdotool does not search: found by its class.
    const QStringList found =
        x_.xdotoolOutput({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                          QStringLiteral("--class"), QStringLiteral("^Weston Compositor$")})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return found.size() == 1 ? found.front() : QString();
}

QString WestonSession::log() const {
    return readText(work_.filePath(QStringLiteral("weston.log")));
}

QProcessEnvironment WestonSession::clientEnv() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), kSocket);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), work_.path());
    return env;
}

bool WestonSession::launchGame(const QString& binary, const QString& appDir) {
    return game_.launch(binary, appDir, waylandGameEnv(clientEnv()), work_.path());
}

bool WestonSession::launchClient(const QString& program) {
    auto& client = clients_.emplace_back(std::make_unique<ChildProcess>());
    client->setProcessEnvironment(clientEnv());
    client->setStandardOutputFile(QProcess::nullDevice());
    client->setStandardErrorFile(
        work_.filePath(QStringLiteral("client%1.log").arg(clients_.size() - 1)));
    return client->launch(program);
}

std::vector<WestonSession::Window> WestonSession::windows() const {
    const auto graph = sceneGraph(clientEnv());
    return graph ? parseSceneGraph(QString::fromUtf8(*graph)) : std::vector<Window>();
}

std::optional<WestonSession::Window> WestonSession::waitForWindow(
    const QString& title, int timeoutMs, const std::function<bool(const Window&)>& accept) {
    return waitForTitledWindow(*this, title, timeoutMs, accept);
}

std::optional<QRect> WestonSession::rectOf(const Window& window) const {
    for (const Window& w : windows())
        if (w.pid == window.pid && w.surface == window.surface) return w.rect;
    return std::nullopt;
}

bool WestonSession::waitForGone(const Window& window, int timeoutMs) const {
    return waitUntil([&] { return !rectOf(window); }, timeoutMs, 50);
}

std::vector<int> WestonSession::gameClicks() const {
    std::vector<int> clicks;
    int under = 0;
    for (const QString& line : game_.errors().split(QLatin1Char('\n'))) {
        if (const auto enter = kPointerEnter.match(line); enter.hasMatch())
            under = enter.captured(1).toInt();
        else if (kPointerLeave.match(line).hasMatch())
            under = 0;
        else if (kLeftRelease.match(line).hasMatch())
            clicks.push_back(under);
    }
    return clicks;
}

// Weston's X11 backend learns where the pointer is when it enters its window, and then
// follows it by its motions alone: the pointer comes in from outside for every press.
void WestonSession::pointerOut() const {
    x_.xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"),
                QString::number(kOutput.width() + 10), QString::number(kOutput.height() + 10)});
}

void WestonSession::click(QPoint screenPos) const {
    pointerOut();
    x_.click(screenPos);
}

// A press can be lost now and then on a loaded machine: the window never starts its move.
// The drag is then made again from where the window is, within the same patience.
bool WestonSession::drag(const Window& window, QPoint from, QPoint to) {
    const QPoint goal = window.rect.topLeft() + (to - from);
    int attempt = 0;
    bool gone = false;
    const bool moved = waitUntil(
        [&] {
            const auto now = rectOf(window);
            if (!now) return gone = true;
            const QPoint grip = now->topLeft() + (from - window.rect.topLeft());
            if (attempt++ > 0)
                std::cout << "NOTE: '" << window.title.toStdString()
                          << "' did not follow; dragged again" << std::endl;
            return dragOnce(window, grip, grip + (goal - now->topLeft()), goal);
        },
        kPatienceMs, 0);
    return moved && !gone;
}

bool WestonSession::dragOnce(const Window& window, QPoint from, QPoint to, QPoint goal) {
    constexpr int kAttemptMs = 5000;
    const auto at = [this, &window](QPoint place, int slack) {
        const auto rect = rectOf(window);
        return rect && (rect->topLeft() - place).manhattanLength() <= slack;
    };
    pointerOut();
    x_.mouseDown(from);
    int step = 0;
    // Each round a real motion, a pixel either side of the goal, until the window follows.
    const bool followed = waitUntil(
        [&] {
            x_.xdotool({QStringLiteral("mousemove"), QString::number(to.x() + step++ % 2),
                        QString::number(to.y())});
            return at(goal, 1);
        },
        kAttemptMs, 50);
    x_.xdotool({QStringLiteral("mousemove"), QString::number(to.x()), QString::number(to.y())});
    x_.mouseUp();
    return followed && waitUntil([&] { return at(goal, 0); }, kAttemptMs, 20);
}
