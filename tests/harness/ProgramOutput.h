#pragma once
// A helper program run to its end for what it prints (a compositor's or a sound server's
// own client), and the logs the programs under test leave.
#include <optional>

#include <QByteArray>
#include <QFile>
#include <QProcessEnvironment>
#include <QStringList>

#include "ChildProcess.h"

// Runs `program` in `env` and returns its standard output, or nothing when it failed or
// did not end within `timeoutMs`. It dies with the test, like every program a test starts.
inline std::optional<QByteArray> programOutput(const QProcessEnvironment& env,
                                               const QString& program, const QStringList& args,
                                               int timeoutMs) {
    ChildProcess process;
    process.setProcessEnvironment(env);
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

// A log file's text; empty when it cannot be read.
inline QString readText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
}
