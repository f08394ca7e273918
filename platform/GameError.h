#pragma once
// A failure the player is told about, with the text they are shown: the music player's
// ("No MCI device open", or why a file failed to open) and Config.dat's failed open,
// read, write, flush or close ("File not found", "Invalid filename", "Too many open
// files", "File access denied", "Read beyond end of file", "Disk full", "I/O error <code>").
#include <stdexcept>

#include <QString>

class GameError : public std::runtime_error {
public:
    explicit GameError(const QString& text);
    const QString& text() const { return text_; }

private:
    QString text_;
};
