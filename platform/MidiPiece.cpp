#include "MidiPiece.h"

#include <algorithm>
#include <vector>

#include <QtEndian>

namespace MidiPiece {

namespace {
// A tick count beyond this would overflow the synthesizer's clock.
constexpr qint64 kMaxTicks = qint64{1} << 30;
constexpr quint32 kDefaultTempo = 500'000;  // microseconds per quarter note

quint32 be32(const QByteArray& b, qsizetype at) {
    return qFromBigEndian<quint32>(b.constData() + at);
}

quint16 be16(const QByteArray& b, qsizetype at) {
    return qFromBigEndian<quint16>(b.constData() + at);
}

struct TempoChange {
    qint64 tick;
    quint32 microsPerQuarter;
};

// One track's bytes, read as the synthesizer reads them.
class TrackReader {
public:
    TrackReader(const QByteArray& bytes, qsizetype from, qsizetype to)
        : b_(bytes), at_(from), end_(to) {}

    // The tick of the last event the synthesizer keeps, or nothing when it fails.
    std::optional<qint64> read(std::vector<TempoChange>& tempos) {
        qint64 tick = 0;
        qint64 lastKept = 0;
        int running = -1;  // only channel messages run on; the synthesizer fails elsewhere
        while (at_ < end_) {
            quint32 delta = 0;
            int status = 0;
            if (!varLen(delta) || !byte(status)) return std::nullopt;
            tick += delta;
            if (tick > kMaxTicks) return std::nullopt;
            if (status < 0x80) {
                if (running < 0) return std::nullopt;
                status = running;
                --at_;  // the byte was the first of the data
            }
            if (status == 0xff) {
                int type = 0;
                quint32 length = 0;
                if (!byte(type) || !varLen(length) || length > quint32(end_ - at_))
                    return std::nullopt;
                if (!metaFits(type, length)) return std::nullopt;
                if (type == 0x51) {
                    const quint32 tempo = (quint32(quint8(b_[at_])) << 16) |
                                          (quint32(quint8(b_[at_ + 1])) << 8) |
                                          quint32(quint8(b_[at_ + 2]));
                    if (tempo == 0) return std::nullopt;  // the clock would stand still
                    tempos.push_back({tick, tempo});
                }
                // Kept as events: text, lyrics, tempo and the end of the track.
                if (type == 0x01 || type == 0x05 || type == 0x51 || type == 0x2f) lastKept = tick;
                at_ += length;
                running = -1;
                if (type == 0x2f) break;  // the rest of the chunk is skipped
            } else if (status == 0xf0) {
                quint32 length = 0;
                if (!varLen(length) || length > quint32(end_ - at_)) return std::nullopt;
                if (length > 0) lastKept = tick;
                at_ += length;
                running = -1;
            } else if (status > 0xf0) {
                return std::nullopt;  // F7 escapes and system messages are not read
            } else {
                const int kind = status & 0xf0;
                const int dataBytes = (kind == 0xc0 || kind == 0xd0) ? 1 : 2;
                for (int i = 0; i < dataBytes; ++i) {
                    int data = 0;
                    if (!byte(data) || data >= 0x80) return std::nullopt;
                }
                running = status;
                lastKept = tick;
            }
        }
        return lastKept;
    }

private:
    bool byte(int& out) {
        if (at_ >= end_) return false;
        out = quint8(b_[at_++]);
        return true;
    }

    // At most four bytes, as the synthesizer reads them.
    bool varLen(quint32& out) {
        out = 0;
        for (int i = 0; i < 4; ++i) {
            int c = 0;
            if (!byte(c)) return false;
            out = (out << 7) | quint32(c & 0x7f);
            if ((c & 0x80) == 0) return true;
        }
        return false;
    }

    // The meta events whose length the synthesizer checks.
    static bool metaFits(int type, quint32 length) {
        switch (type) {
            case 0x2f:
                return length == 0;
            case 0x51:
                return length == 3;
            case 0x54:
                return length == 5;
            case 0x58:
                return length == 4;
            case 0x59:
                return length == 2;
            default:
                return true;
        }
    }

    const QByteArray& b_;
    qsizetype at_;
    qsizetype end_;
};

qint64 microsecondsAt(qint64 endTick, int division, std::vector<TempoChange> tempos) {
    std::stable_sort(tempos.begin(), tempos.end(),
                     [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
    qint64 micros = 0;
    qint64 tick = 0;
    quint32 tempo = kDefaultTempo;
    for (const TempoChange& change : tempos) {
        if (change.tick >= endTick) break;
        micros += (change.tick - tick) * tempo / division;
        tick = change.tick;
        tempo = change.microsPerQuarter;
    }
    return micros + (endTick - tick) * tempo / division;
}

// The synthesizer reads only a bare Standard MIDI File: the wrapper's 'data' chunk is it.
std::optional<QByteArray> unwrapped(const QByteArray& file) {
    if (!file.startsWith("RIFF")) return file;
    if (file.size() < 12 || file.mid(8, 4) != "RMID") return std::nullopt;
    qsizetype at = 12;
    while (file.size() - at >= 8) {
        const qint64 size = qFromLittleEndian<quint32>(file.constData() + at + 4);
        if (size > file.size() - at - 8) return std::nullopt;
        if (file.mid(at, 4) == "data") return file.mid(at + 8, qsizetype(size));
        at += 8 + qsizetype(size) + qsizetype(size & 1);
    }
    return std::nullopt;
}
}  // namespace

std::optional<QByteArray> playable(const QByteArray& file) {
    const std::optional<QByteArray> smf = unwrapped(file);
    if (!smf) return std::nullopt;
    const QByteArray& b = *smf;
    if (b.size() < 14 || !b.startsWith("MThd") || be32(b, 4) != 6) return std::nullopt;
    const int format = be16(b, 8);
    const int tracks = be16(b, 10);
    const int division = be16(b, 12);
    // SMPTE time (the top bit) is not played by the synthesizer.
    if (format > 2 || tracks < 1 || tracks > kMaxTracks || division == 0 || division >= 0x8000)
        return std::nullopt;
    std::vector<TempoChange> tempos;
    qint64 endTick = 0;
    qsizetype at = 14;
    for (int i = 0; i < tracks; ++i) {
        // The synthesizer misreads any other chunk where a track should be.
        if (b.size() - at < 8 || b.mid(at, 4) != "MTrk") return std::nullopt;
        const qint64 length = be32(b, at + 4);
        if (length > b.size() - at - 8) return std::nullopt;
        const qsizetype start = at + 8;
        const std::optional<qint64> last =
            TrackReader(b, start, start + qsizetype(length)).read(tempos);
        if (!last) return std::nullopt;
        endTick = std::max(endTick, *last);
        at = start + qsizetype(length);
    }
    if (endTick == 0 || microsecondsAt(endTick, division, tempos) < kShortestMicroseconds)
        return std::nullopt;
    return b;
}

}  // namespace MidiPiece
