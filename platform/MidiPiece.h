#pragma once
// Whether the synthesizer can play a MIDI file, checked before it is handed over. The
// synthesizer does not parse a piece until it plays it, on the audio thread, and a
// looping piece it cannot load, or one with no length, keeps it there for ever. Only
// what it reads the same way passes: anything it might read differently is refused.
#include <optional>

#include <QByteArray>

namespace MidiPiece {

// The synthesizer's own limit.
constexpr int kMaxTracks = 128;
// Shorter pieces would be loaded again at nearly every buffer while they loop.
constexpr qint64 kShortestMicroseconds = 50'000;

// The Standard MIDI File to play (a RIFF 'RMID' wrapper taken off), or nothing when the
// synthesizer cannot play it: a header it refuses (SMPTE time), a chunk or event cut
// short or of a kind it does not read, or no event after the first moment.
std::optional<QByteArray> playable(const QByteArray& file);

}  // namespace MidiPiece
