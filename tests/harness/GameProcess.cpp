/*
 * Sets up a ChildProcess with the merged environment, the application folder as working directory
 * and the output routing, then launches the binary with no arguments.
 */
#include "GameProcess.h"

#include "ProgramOutput.h"

bool GameProcess::launch(const QString& binary, const QString& appDir,
                         QProcessEnvironment sessionEnv, const QString& logDir) {
    // The test's variables go in last, so they replace session values of the same name.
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
    return readText(logDir_ + QLatin1Char('/') + name);
}
