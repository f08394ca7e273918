/*
 * Writes a format 1 header, then each track's chunk, passing one shared end tick so every
 * end-of-track event falls at the same time.
 */
#include "MidiWriter.h"

#include <algorithm>
#include <cstdint>

#include <QtEndian>

namespace {

void put16(QByteArray& out, std::uint16_t v) {
    char b[2];
    qToBigEndian(v, b);
    out.append(b, 2);
}

}  // namespace

QByteArray MidiWriter::format1(const std::vector<MidiTrack>& tracks, int ticksPerQuarter,
                               int endTick) {
    int end = endTick;
    for (const MidiTrack& t : tracks) end = std::max(end, t.endTick());

    QByteArray out("MThd");
    out.append("\0\0\0\x06", 4);
    put16(out, 1);
    put16(out, static_cast<std::uint16_t>(tracks.size()));
    // Masking to 15 bits keeps the top bit of the division clear, which marks it as ticks per
    // quarter note.
    put16(out, static_cast<std::uint16_t>(ticksPerQuarter & 0x7FFF));
    for (const MidiTrack& t : tracks) out += t.encode(end);
    return out;
}
