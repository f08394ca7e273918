/*
 * Implements the scripted music player: every call logs an entry through note, open and play throw
 * GameError when their scripted error is non-empty, and play, pause and rewind throw unless a
 * successful open came first.
 */
#include "FakeMusicPlayer.h"

void FakeMusicPlayer::setFileName(const QString& path) {
    fileName_ = path;
    note(QStringLiteral("file ") + path);
}

void FakeMusicPlayer::open() {
    // Closing first means a failed open still leaves the player closed, and a reopen logs "close"
    // before "open".
    close();
    note(QStringLiteral("open"));
    if (!openError.isEmpty()) throw GameError(openError);
    open_ = true;
}

void FakeMusicPlayer::play() {
    requireOpen(QStringLiteral("play"));
    if (!playError.isEmpty()) throw GameError(playError);
    ++plays;
    playing = true;
}

void FakeMusicPlayer::pause() {
    requireOpen(QStringLiteral("pause"));
}

void FakeMusicPlayer::stop() noexcept {
    note(QStringLiteral("stop"));
    playing = false;
}

void FakeMusicPlayer::rewind() {
    requireOpen(QStringLiteral("rewind"));
}

void FakeMusicPlayer::close() noexcept {
    // An unopened player logs nothing here, so the first open adds no "close" entry.
    if (!open_) return;
    note(QStringLiteral("close"));
    open_ = false;
    playing = false;
}

void FakeMusicPlayer::requireOpen(const QString& operation) {
    // The operation is logged before the check, so a failing call still appears in the log.
    note(operation);
    if (!open_) throw GameError(QStringLiteral("No MCI device open"));
}
