/*
 * Runs a local event loop that checks `done` every 5 ms until it holds or the guard timer ends.
 */
#include "EventWait.h"

#include <QEventLoop>
#include <QTest>
#include <QTimer>

namespace EventWait {

bool until(const std::function<bool()>& done, int timeoutMs) {
    if (done()) return true;
    QEventLoop loop;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done()) loop.quit();
    });
    guard.start(timeoutMs);
    poll.start(5);
    loop.exec();
    // A last check decides, so a condition met just at the deadline still counts.
    return done();
}

void settle(int ms) {
    QTest::qWait(ms);
}

}  // namespace EventWait
