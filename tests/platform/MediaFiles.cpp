/*
 * Builds media images in memory: a mono 16-bit PCM RIFF wave holding a sine, and format-0
 * single-track standard MIDI files made of note-on and note-off events. A writer saves them after
 * creating any missing folders.
 */
#include "MediaFiles.h"

#include <cmath>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// Lowest byte first; putBe below writes the highest byte first.
void putLe(QByteArray& out, quint32 v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.append(char((v >> (8 * i)) & 0xff));
}

void putBe(QByteArray& out, quint32 v, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.append(char((v >> (8 * i)) & 0xff));
}

// MIDI delta times are big-endian groups of seven bits.
QByteArray varLen(quint32 v) {
    // The low seven bits go last and each higher group is prepended with bit 7 set. For example,
    // 200 gives 0x48, then v becomes 1 and 0x81 is prepended, giving 0x81 0x48. A zero value gives
    // the single byte 0x00.
    QByteArray out(1, char(v & 0x7f));
    while ((v >>= 7) != 0) out.prepend(char(0x80 | (v & 0x7f)));
    return out;
}
}  // namespace

QByteArray MediaFiles::wave(int frames, int rate, int tone) {
    QByteArray pcm;
    for (int i = 0; i < frames; ++i)
        putLe(pcm, quint16(qint16(8000 * std::sin(2 * M_PI * tone * i / rate))), 2);
    QByteArray out("RIFF");
    // The RIFF size counts everything after this field: the 36 remaining header bytes plus the
    // samples.
    putLe(out, 36 + pcm.size(), 4);
    out.append("WAVEfmt ");
    putLe(out, 16, 4);
    putLe(out, 1, 2);  // PCM
    putLe(out, 1, 2);  // mono
    putLe(out, rate, 4);
    // Byte rate and block align follow from one 16-bit channel: two bytes a frame.
    putLe(out, rate * 2, 4);
    putLe(out, 2, 2);
    putLe(out, 16, 2);
    out.append("data");
    putLe(out, pcm.size(), 4);
    return out + pcm;
}

namespace {
QByteArray smf(const QByteArray& track) {
    QByteArray out("MThd");
    putBe(out, 6, 4);
    putBe(out, 0, 2);   // format 0
    putBe(out, 1, 2);   // one track
    putBe(out, 96, 2);  // ticks per quarter
    out.append("MTrk");
    putBe(out, track.size(), 4);
    return out + track;
}

QByteArray note(int delay, int key, int velocity, int length) {
    // Note-on on channel 0, then after `length` ticks a note-off with release velocity 64.
    return varLen(delay) + QByteArray(1, char(0x90)) + char(key) + char(velocity) + varLen(length) +
           QByteArray(1, char(0x80)) + char(key) + char(64);
}
}  // namespace

QByteArray MediaFiles::midi(int ticks) {
    QByteArray track;
    track += QByteArray::fromHex("00c000");    // piano
    track += note(0, 60, 100, ticks);          // middle C
    track += QByteArray::fromHex("00ff2f00");  // end of track
    return smf(track);
}

QByteArray MediaFiles::melody(int seconds) {
    constexpr int kEighth = 24;  // an eighth of a second at 96 ticks per half-second quarter
    QByteArray track = QByteArray::fromHex("00c000");
    int rest = 0;
    for (int i = 0; i < seconds * 8; ++i) {
        // Every fourth eighth is a rest; its ticks accumulate into the delta time of the next
        // note.
        if (i % 4 == 3) {
            rest += kEighth;
            continue;
        }
        // The pitch steps by five semitones, wrapping within the octave from 60; the velocity
        // stays within 30 to 126.
        track += note(rest, 60 + (i * 5) % 12, 30 + (i * 53) % 97, kEighth);
        rest = 0;
    }
    // The loop's last step is always a rest, so its ticks delay end-of-track and the piece lasts
    // the full `seconds`.
    track += varLen(rest) + QByteArray::fromHex("ff2f00");
    return smf(track);
}

QByteArray MediaFiles::sustained(int ticks) {
    QByteArray track = QByteArray::fromHex("00c013");  // church organ: sounds while held
    track += note(0, 60, 110, ticks);
    track += QByteArray::fromHex("00ff2f00");
    return smf(track);
}

bool MediaFiles::write(const QString& path, const QByteArray& bytes) {
    if (!makeDir(QFileInfo(path).path())) return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // A short write counts as failure.
    return file.write(bytes) == bytes.size();
}

bool MediaFiles::makeDir(const QString& path) {
    // mkpath also succeeds when the folder already exists.
    return QDir().mkpath(path);
}
