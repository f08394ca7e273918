#pragma once
// Waiting on the event loop for what arrives from SDL's audio thread.
#include <QTest>

#include "Wait.h"

namespace EventWait {
// Runs the event loop until `done` holds or `timeoutMs` has passed; returns `done()`.
inline bool until(const std::function<bool()>& done, int timeoutMs = 10000) {
    return waitUntil(done, timeoutMs, 5, Events::Processed);
}
// Lets queued events arrive for a while, to show that nothing more comes.
inline void settle(int ms = 150) {
    QTest::qWait(ms);
}
}  // namespace EventWait
