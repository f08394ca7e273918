/*
 * Wraps QProcess so that each child gets a parent-death signal before it runs its program, and so
 * that a new launch and destruction both end the earlier run by terminating, then killing.
 */
#include "ChildProcess.h"

#include <csignal>

#include <sys/prctl.h>

#include "Wait.h"

ChildProcess::ChildProcess() {
    setChildProcessModifier(dieWithParent);
}

ChildProcess::~ChildProcess() {
    stop();
}

void ChildProcess::dieWithParent() {
    // Runs in the child between fork and exec: the kernel sends it SIGKILL when its parent dies,
    // even if the test crashes.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
}

bool ChildProcess::launch(const QString& program, const QStringList& args, int timeoutMs) {
    stop();
    start(program, args);
    launched_ = waitForStarted(timeoutMs);
    return launched_;
}

void ChildProcess::stop(int graceMs) {
    if (!running()) return;
    terminate();
    if (!waitForFinished(graceMs)) kill();
    waitForFinished(1000);
}

std::optional<int> ChildProcess::waitForExit(int timeoutMs) {
    if (!launched_ || (running() && !waitForFinished(timeoutMs))) return std::nullopt;
    return exitCode();
}

bool ChildProcess::waitWhileRunning(const std::function<bool()>& condition, int timeoutMs,
                                    int stepMs) const {
    return waitWhileAlive([this] { return running(); }, condition, timeoutMs, stepMs);
}

QString ChildProcess::firstLine(int timeoutMs) {
    // The step is 0 because waitForReadyRead already blocks up to 100 ms on each try.
    waitUntil([this] { return canReadLine() || (!waitForReadyRead(100) && !running()); }, timeoutMs,
              0);
    return QString::fromLocal8Bit(readLine()).trimmed();
}
