#pragma once
// A helper program run to its end for what it prints: a compositor's or a sound server's
// own client.
#include <optional>

#include <QByteArray>
#include <QProcess>
#include <QStringList>

// Starts `program` in `process`, set up by the caller, and returns its standard output,
// or nothing when it failed or did not end within `timeoutMs`.
inline std::optional<QByteArray> programOutput(QProcess& process, const QString& program,
                                               const QStringList& args, int timeoutMs) {
    process.start(program, args);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}
