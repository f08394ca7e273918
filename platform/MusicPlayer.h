#pragma once
// A MIDI player with the operations of a media-player control: open, play with a
// completion notification, pause, stop, rewind, close.
#include <functional>

#include <QString>

#include "GameError.h"

class MusicPlayer {
public:
    virtual ~MusicPlayer() = default;
    virtual void setFileName(const QString& path) = 0;
    virtual QString fileName() const = 0;
    virtual bool isOpen() const = 0;
    // Closes what was open, then opens fileName(); throws GameError on failure.
    virtual void open() = 0;
    // Plays from the current position (from the start when at the end) and notifies
    // when this play ends for any reason. Throws GameError when nothing is open.
    virtual void play() = 0;
    virtual void pause() = 0;   // toggles pause; throws GameError when nothing is open
    virtual void rewind() = 0;  // throws GameError when nothing is open
    // Neither can fail: with nothing open both do nothing, and stop does nothing when
    // nothing plays.
    virtual void stop() noexcept = 0;
    virtual void close() noexcept = 0;
    // Called on the user-interface thread when a play with notification ends.
    virtual void setOnNotify(std::function<void()> handler) = 0;
    // While on, a play that reaches the end goes on from the top at once, without a
    // notification; it still ends with one when stopped, superseded or closed, and when
    // the piece does not advance, which closes the player.
    virtual void setLooping(bool on) = 0;
};
