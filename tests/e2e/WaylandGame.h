#pragma once
// The game on Qt's Wayland platform under a test compositor: what a machine must have
// for it, and what the game gets on top of the compositor's client environment.
#include <initializer_list>
#include <optional>

#include <QFile>
#include <QLibraryInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>

// The first of `tools` or of Qt's Wayland platform that this machine lacks, or nothing.
inline std::optional<QString> missingForWaylandGame(std::initializer_list<const char*> tools) {
    for (const char* tool : tools)
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return QStringLiteral("%1 is not installed").arg(QString::fromLatin1(tool));
    const QString plugin = QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                           QStringLiteral("/platforms/libqwayland-generic.so");
    if (!QFile::exists(plugin))
        return QStringLiteral("Qt's Wayland platform (qt6-wayland) is not installed");
    return std::nullopt;
}

// Its requests of the compositor logged to its error output, silent, and with a session
// bus that answers at once that it is not there (see XSession).
inline QProcessEnvironment waylandGameEnv(QProcessEnvironment env) {
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    env.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
               QStringLiteral("unix:path=/nonexistent/zelto-e2e-bus"));
    return env;
}
