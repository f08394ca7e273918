#pragma once
// Ends the test program with a message when a step does not return within a generous
// bound: a hang in the sound system fails the run instead of stalling it.
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

class HangGuard {
public:
    explicit HangGuard(std::string what, int boundMs = 30000);
    ~HangGuard();
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;

private:
    std::string what_;
    std::mutex mutex_;
    std::condition_variable returned_;
    bool done_ = false;
    std::thread watcher_;
};
