#pragma once
// A private headless sway with the real game on Qt's Wayland platform. Keys come from a
// virtual keyboard (wtype); windows are read from sway's tree and pictures from its
// screen copy (grim). Sway refuses to run as root, so a root test runs it as an
// unprivileged user with a runtime folder of that user's own.
#include <functional>
#include <optional>
#include <vector>

#include <QImage>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "ChildProcess.h"
#include "GameProcess.h"
#include "Wait.h"

class SwaySession {
public:
    static constexpr int kPatienceMs = 30000;

    // A window as sway holds it.
    struct Window {
        qint64 id = 0;
        QString title;
        QRect content;  // the client's own area on the screen
        bool focused = false;
        int stacking = -1;  // among the floating windows, 0 at the bottom
    };

    // What this machine lacks for a session, or nothing.
    static std::optional<QString> missing();

    bool start();
    QString log() const;

    // Copies `sourceAppDir` into the session's folder and returns the copy's path.
    QString makeAppDir(const QString& sourceAppDir);
    // The game logs the requests it makes of the compositor to its error output.
    bool launchGame(const QString& binary, const QString& appDir);
    GameProcess& game() { return game_; }
    const GameProcess& game() const { return game_; }

    std::vector<Window> windows() const;
    std::optional<Window> waitForWindow(const QString& title, int timeoutMs,
                                        const std::function<bool(const Window&)>& accept = {});
    bool waitForGone(qint64 id, int timeoutMs) const;

    // A key pressed and released, with a modifier held around it if one is given.
    bool key(const QString& keysym, const QString& modifier = QString()) const;
    // Keys pressed and released one after the other, in one go.
    bool keys(const QStringList& keysyms) const;
    // A key held down for `ms`: the game's toolkit repeats it meanwhile, as the compositor
    // tells it to.
    bool hold(const QString& keysym, int ms) const;
    // Asks a window to close, as a window manager's close button does.
    bool close(qint64 id) const;
    QImage screenshot(const QRect& area) const;

private:
    bool writeConfig() const;
    bool startKeyboard();
    std::optional<QByteArray> run(const QString& program, const QStringList& args) const;
    QProcessEnvironment clientEnv() const;
    QString socket() const;
    QString ipcSocket() const;

    QTemporaryDir work_;     // ours: logs, the game's runtime folder and its application folder
    QTemporaryDir runtime_;  // sway's user's: its sockets and its configuration
    // Ended in reverse: the game, the keyboard, then sway.
    ChildProcess sway_;
    ChildProcess keyboard_;
    GameProcess game_;
};
