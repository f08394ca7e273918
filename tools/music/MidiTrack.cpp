/*
 * Collects a track's events at absolute tick times and serialises them into one MTrk chunk of a
 * Standard MIDI File. Every event-adding method stores raw event bytes with an order key. encode()
 * stable-sorts a copy by tick and key, writes variable-length delta times and appends the
 * end-of-track meta event.
 */
#include "MidiTrack.h"

#include <algorithm>

#include <QtEndian>

namespace {

// Keeps only the low byte of each value, so callers may pass wider ints, such as a tempo shifted
// right.
QByteArray bytesOf(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values) out.append(static_cast<char>(v & 0xFF));
    return out;
}

}  // namespace

// Negative ticks are clamped to 0. Order 0 is used for note-offs, 1 for meta and channel-setting
// events and 2 for note-ons.
void MidiTrack::add(int tick, int order, QByteArray bytes) {
    events_.push_back({std::max(0, tick), order, std::move(bytes)});
}

void MidiTrack::name(const QByteArray& text) {
    add(0, 1, bytesOf({0xFF, 0x03}) + varLen(static_cast<std::uint32_t>(text.size())) + text);
}

// The tempo meta event carries three big-endian bytes of microseconds per quarter note, for
// example 428571 at 140 bpm.
void MidiTrack::tempo(int tick, int microsPerQuarter) {
    add(tick, 1,
        bytesOf(
            {0xFF, 0x51, 0x03, microsPerQuarter >> 16, microsPerQuarter >> 8, microsPerQuarter}));
}

// The last two data bytes are the fixed 24 MIDI clocks per metronome click and 8 thirty-second
// notes per quarter.
void MidiTrack::timeSignature(int tick, int numerator, int denominatorPower) {
    add(tick, 1, bytesOf({0xFF, 0x58, 0x04, numerator, denominatorPower, 24, 8}));
}

void MidiTrack::program(int tick, int channel, int program) {
    add(tick, 1, bytesOf({0xC0 | (channel & 0x0F), program & 0x7F}));
}

void MidiTrack::controller(int tick, int channel, int number, int value) {
    add(tick, 1, bytesOf({0xB0 | (channel & 0x0F), number & 0x7F, value & 0x7F}));
}

// Velocity is clamped to 1..127 because a note-on with velocity 0 counts as a note-off. The length
// is at least 1, so the note-off never lands on its own note-on's tick.
void MidiTrack::note(int tick, int length, int channel, int key, int velocity) {
    add(tick, 2, bytesOf({0x90 | (channel & 0x0F), key & 0x7F, std::clamp(velocity, 1, 127)}));
    add(tick + std::max(1, length), 0, bytesOf({0x80 | (channel & 0x0F), key & 0x7F, 0x40}));
}

int MidiTrack::endTick() const {
    int end = 0;
    for (const Event& e : events_) end = std::max(end, e.tick);
    return end;
}

// Sorting a copy keeps encode() const and repeatable. The end-of-track delta is 0 when endAt lies
// before the last event: endAt 0 with a last event at 1920 gives delta 0.
QByteArray MidiTrack::encode(int endAt) const {
    std::vector<Event> sorted = events_;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    QByteArray body;
    int now = 0;
    for (const Event& e : sorted) {
        body += varLen(static_cast<std::uint32_t>(e.tick - now));
        body += e.bytes;
        now = e.tick;
    }
    body += varLen(static_cast<std::uint32_t>(std::max(0, endAt - now)));
    body += bytesOf({0xFF, 0x2F, 0x00});

    QByteArray chunk("MTrk");
    char size[4];
    qToBigEndian(static_cast<std::uint32_t>(body.size()), size);
    chunk.append(size, 4);
    return chunk + body;
}

// Base-128, most significant group first: the last byte has its high bit clear and each earlier
// byte has it set. 480 becomes 0x83 0x60 and 0 becomes a single 0x00.
QByteArray MidiTrack::varLen(std::uint32_t value) {
    QByteArray out;
    out.prepend(static_cast<char>(value & 0x7F));
    while (value >>= 7) out.prepend(static_cast<char>((value & 0x7F) | 0x80));
    return out;
}
