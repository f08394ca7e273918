/*
 * Starts a watcher thread that waits up to the bound for the destructor to set done_; on timeout
 * it prints to stdout and ends the process with status 3.
 */
#include "HangGuard.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

HangGuard::HangGuard(std::string what, int boundMs) : what_(std::move(what)) {
    watcher_ = std::thread([this, boundMs] {
        std::unique_lock lock(mutex_);
        if (returned_.wait_for(lock, std::chrono::milliseconds(boundMs), [this] { return done_; }))
            return;
        // stdout: the test may have taken stderr.
        std::printf("\nHANG: %s did not return within %d ms\n", what_.c_str(), boundMs);
        std::fflush(stdout);
        std::_Exit(3);
    });
}

HangGuard::~HangGuard() {
    {
        // Setting done_ under the mutex means the watcher's predicate cannot miss it between check
        // and wait.
        const std::lock_guard lock(mutex_);
        done_ = true;
    }
    returned_.notify_all();
    watcher_.join();
}
