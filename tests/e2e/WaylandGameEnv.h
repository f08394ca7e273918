#pragma once
// What the game gets on top of a compositor's client environment in the Wayland tests.
#include <QProcessEnvironment>

// On Qt's Wayland platform, its requests of the compositor logged to its error output,
// silent, and with a session bus that answers at once that it is not there (see XSession).
inline QProcessEnvironment waylandGameEnv(QProcessEnvironment env) {
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    env.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
               QStringLiteral("unix:path=/nonexistent/zelto-e2e-bus"));
    return env;
}
