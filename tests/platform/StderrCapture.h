#pragma once
// What the process writes to stderr while this lives, from any thread; the first 64 KiB.
// A writer is never blocked: what does not fit is dropped.
#include <string>

class StderrCapture {
public:
    StderrCapture();
    ~StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    std::string text() const;

private:
    int saved_ = -1;
    int readEnd_ = -1;
};
