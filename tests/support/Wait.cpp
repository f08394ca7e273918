/*
 * Polls a condition until it holds or the deadline passes, either sleeping or running a nested
 * event loop between checks. The alive variant also stops once alive turns false.
 */
#include "Wait.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

bool waitUntil(const std::function<bool()>& condition, int timeoutMs, int stepMs, Events events) {
    const QDeadlineTimer deadline(timeoutMs);
    while (true) {
        if (condition()) return true;
        if (deadline.hasExpired()) return false;
        if (events == Events::Held) {
            QThread::msleep(stepMs);
        } else {
            QEventLoop loop;
            QTimer::singleShot(stepMs, &loop, &QEventLoop::quit);
            loop.exec();
        }
    }
}

bool waitWhileAlive(const std::function<bool()>& alive, const std::function<bool()>& condition,
                    int timeoutMs, int stepMs) {
    bool held = false;
    // held keeps the condition's last result, so ending because alive failed returns false unless
    // the condition held on that same check.
    waitUntil([&] { return (held = condition()) || !alive(); }, timeoutMs, stepMs);
    return held;
}
