/*
 * While the object lives, standard error goes into a pipe: the constructor swaps its write end in,
 * text() reads what has arrived, and the destructor restores the saved descriptor.
 */
#include "StderrCapture.h"

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

StderrCapture::StderrCapture() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
    fcntl(ends[0], F_SETPIPE_SZ, 64 * 1024);
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    dup2(ends[1], STDERR_FILENO);
    close(ends[1]);
    readEnd_ = ends[0];
}

StderrCapture::~StderrCapture() {
    if (saved_ >= 0) {
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    if (readEnd_ >= 0) close(readEnd_);
}

// Flushes first so buffered stdio text reaches the pipe; the read end is non-blocking, so reading
// stops once the pipe is empty instead of waiting.
std::string StderrCapture::text() const {
    std::fflush(stderr);
    std::string out;
    char buffer[4096];
    ssize_t n = 0;
    while (readEnd_ >= 0 && (n = read(readEnd_, buffer, sizeof buffer)) > 0) out.append(buffer, n);
    return out;
}
