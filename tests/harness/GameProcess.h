#pragma once
// The game under test: started from its application folder in a session's environment,
// with the test's own variables on top.
#include <QProcessEnvironment>

#include "ChildProcess.h"

class GameProcess : public ChildProcess {
public:
    // An environment variable for the games launched from now on.
    void setEnv(const QString& name, const QString& value) { env_.insert(name, value); }
    // Its outputs go to game.out and game.err in `logDir`, or with no folder to the test's.
    bool launch(const QString& binary, const QString& appDir, QProcessEnvironment sessionEnv,
                const QString& logDir = QString());
    QString output() const { return log(QStringLiteral("game.out")); }
    QString errors() const { return log(QStringLiteral("game.err")); }

private:
    QString log(const QString& name) const;

    QProcessEnvironment env_;
    QString logDir_;
};
