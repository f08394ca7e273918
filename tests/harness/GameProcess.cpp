#include "GameProcess.h"

#include <QFile>

bool GameProcess::launch(const QString& binary, const QString& appDir,
                         QProcessEnvironment sessionEnv, const QString& logDir) {
    sessionEnv.insert(env_);
    setProcessEnvironment(sessionEnv);
    setWorkingDirectory(appDir);
    logDir_ = logDir;
    if (logDir.isEmpty()) {
        setProcessChannelMode(ForwardedChannels);
    } else {
        setStandardOutputFile(logDir + QStringLiteral("/game.out"));
        setStandardErrorFile(logDir + QStringLiteral("/game.err"));
    }
    return ChildProcess::launch(binary);
}

QString GameProcess::log(const QString& name) const {
    QFile f(logDir_ + QLatin1Char('/') + name);
    return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
}
