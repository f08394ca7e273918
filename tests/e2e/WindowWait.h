#pragma once
// Waiting for a window by its title, for the compositor sessions: each reads its windows
// its own way, and waits for one alike.
#include <functional>
#include <optional>

#include <QString>

#include "Wait.h"

template <typename Session>
std::optional<typename Session::Window> waitForTitledWindow(
    const Session& session, const QString& title, int timeoutMs,
    const std::function<bool(const typename Session::Window&)>& accept) {
    std::optional<typename Session::Window> found;
    waitUntil(
        [&] {
            for (const auto& w : session.windows())
                if (w.title == title && (!accept || accept(w))) {
                    found = w;
                    return true;
                }
            return false;
        },
        timeoutMs, 50);
    return found;
}
