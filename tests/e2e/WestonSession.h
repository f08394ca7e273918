#pragma once
// Weston's desktop shell, nested in a private Xvfb through its X11 backend, with the real
// game on Qt's Wayland platform. Input comes from xdotool through the X server, which
// Weston hands on to its clients; windows and their stacking are read from Weston's
// scene graph (weston-debug), and pictures from the X screen, where Weston's output is
// one window at 0,0.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "ChildProcess.h"
#include "GameProcess.h"
#include "XSession.h"

class WestonSession {
public:
    static constexpr int kPatienceMs = 30000;
    // Weston's output: the X screen (1024 x 768) but for a margin on the right and at the
    // bottom, where the pointer goes to leave it.
    static constexpr QSize kOutput{1000, 740};

    // A top-level window as Weston stacks it.
    struct Window {
        qint64 pid = 0;
        int surface = 0;  // the client's own id for its wl_surface
        QString title;
        QRect rect;      // the whole surface, decorations included, on the screen
        int depth = -1;  // among the top-level windows, 0 on top
    };

    // What this machine lacks for a session, or nothing.
    static std::optional<QString> missing();

    bool start();
    QString log() const;

    QString makeAppDir(const QString& sourceAppDir) { return x_.makeAppDir(sourceAppDir); }
    // The game logs the requests and events it exchanges with Weston to its error output.
    bool launchGame(const QString& binary, const QString& appDir);
    GameProcess& game() { return game_; }
    const GameProcess& game() const { return game_; }
    // Another client of the same Weston, such as weston-flower.
    bool launchClient(const QString& program);

    std::vector<Window> windows() const;
    std::optional<Window> waitForWindow(const QString& title, int timeoutMs,
                                        const std::function<bool(const Window&)>& accept = {});
    bool waitForGone(const Window& window, int timeoutMs) const;

    // For each left click the game was sent, the surface under the pointer.
    std::vector<int> gameClicks() const;
    void click(QPoint screenPos) const;
    void key(const QString& keysym) const { x_.key(keysym); }
    // Presses at `from`, moves the pointer until `window` has followed it to `to`, and
    // releases: a window starts a compositor move only once it has seen the press.
    bool drag(const Window& window, QPoint from, QPoint to);
    QImage screenshot(const QRect& area) const { return x_.screenshot().copy(area); }

private:
    bool writeConfig() const;
    bool startWeston();
    QString westonWindow() const;
    QProcessEnvironment clientEnv() const;
    std::optional<QRect> rectOf(const Window& window) const;
    bool dragOnce(const Window& window, QPoint from, QPoint to, QPoint goal);
    void pointerOut() const;

    XSession x_;
    QTemporaryDir work_;  // Weston's runtime folder, its configuration and the logs
    // Ended in reverse: the clients, the game, then Weston.
    ChildProcess weston_;
    GameProcess game_;
    std::vector<std::unique_ptr<ChildProcess>> clients_;
};
