/*
 * Checks a ConfigRecord against the limits of ConfigCheck.h and repairs a copy of it. problems()
 * runs the flag, button count, mistakes, delay and name checks in that order, adding one line per
 * value out of range. makeSafe() applies the same limits to a copy, and message() wraps a
 * non-empty list into the one text shown. The functions share no state.
 */
#include "ConfigCheck.h"

#include <algorithm>

#include "BoardGrid.h"

namespace ConfigCheck {
namespace {

// Only 0 and 1 pass; a flag byte of 2 to 255 gets a line.
void checkFlag(QStringList& out, const QString& name, std::uint8_t value) {
    if (value > 1) out << QStringLiteral("%1 is %2 instead of 0 or 1").arg(name).arg(value);
}

template <int N>
void checkLength(QStringList& out, const QString& name, const ShortString<N>& s) {
    // raw[0] is the string's length byte; a length above the capacity N is reported, and the text
    // bytes are not looked at.
    if (int(s.raw[0]) > N)
        out << QStringLiteral("%1 has length %2, more than %3").arg(name).arg(s.raw[0]).arg(N);
}

template <int N>
void clampLength(ShortString<N>& s) {
    if (int(s.raw[0]) > N) s.raw[0] = std::uint8_t(N);
}

void checkFlags(QStringList& out, const ConfigRecord& rec) {
    // BoardGrid::index turns a button number into its position in ButtonEnabled.
    for (int n : BoardGrid::buttons())
        checkFlag(out, QStringLiteral("Button %1 enabled flag").arg(n),
                  rec.ButtonEnabled[BoardGrid::index(n)]);
    checkFlag(out, QStringLiteral("Player time flag"), rec.PlayerTime);
    checkFlag(out, QStringLiteral("Alternating sequence flag"), rec.AltSeqMode);
    checkFlag(out, QStringLiteral("Play sounds flag"), rec.PlaySounds);
    checkFlag(out, QStringLiteral("Play music flag"), rec.PlayMusic);
}

void checkNames(QStringList& out, const ConfigRecord& rec) {
    checkLength(out, QStringLiteral("Sound scheme name"), rec.SoundScheme);
    checkLength(out, QStringLiteral("Music file name"), rec.MusicFile);
    checkLength(out, QStringLiteral("Skin name"), rec.SkinName);
    // The 3200 record names are summed into one line rather than given one line each.
    const auto overLong =
        std::count_if(rec.Top10Names.begin(), rec.Top10Names.end(),
                      [](const ShortString<20>& name) { return name.lengthOverCapacity(); });
    if (overLong == 1)
        out << QStringLiteral("1 record name is longer than 20 characters");
    else if (overLong > 1)
        out << QStringLiteral("%1 record names are longer than 20 characters").arg(overLong);
}

std::uint8_t asFlag(std::uint8_t value) {
    return value == 1 ? 1 : 0;
}

}  // namespace

QStringList problems(const ConfigRecord& rec) {
    QStringList out;
    checkFlags(out, rec);
    // enabledCount counts only flags equal to 1, so a flag of 2 is reported above and also left
    // out of this count.
    const int buttons = rec.enabledCount();
    if (buttons < kMinButtons)
        out << (buttons == 1
                    ? QStringLiteral("1 button is enabled, at least %1 are needed").arg(kMinButtons)
                    : QStringLiteral("%1 buttons are enabled, at least %2 are needed")
                          .arg(buttons)
                          .arg(kMinButtons));
    if (rec.MistakesAllowed > kMaxMistakes)
        out << QStringLiteral("Mistakes allowed is %1, more than %2")
                   .arg(rec.MistakesAllowed)
                   .arg(kMaxMistakes);
    if (rec.Delay < kMinDelay || rec.Delay > kMaxDelay)
        out << QStringLiteral("Interval time is %1, outside %2 to %3")
                   .arg(rec.Delay)
                   .arg(kMinDelay)
                   .arg(kMaxDelay);
    checkNames(out, rec);
    return out;
}

ConfigRecord makeSafe(const ConfigRecord& rec) {
    ConfigRecord safe = rec;
    // Only 1 is on, for the board and the record table alike; anything else is off.
    for (auto& flag : safe.ButtonEnabled) flag = asFlag(flag);
    // Runs after the flags are normalised. For example, {1, 2, 0, …} becomes {1, 0, 0, …}, which
    // is one button, fewer than two, so every button is turned on.
    if (safe.enabledCount() < kMinButtons) safe.ButtonEnabled.fill(1);
    safe.PlayerTime = asFlag(safe.PlayerTime);
    safe.AltSeqMode = asFlag(safe.AltSeqMode);
    safe.PlaySounds = asFlag(safe.PlaySounds);
    safe.PlayMusic = asFlag(safe.PlayMusic);
    safe.MistakesAllowed = std::min<std::uint8_t>(safe.MistakesAllowed, kMaxMistakes);
    // A delay of 50 becomes 100, and one of 5000 becomes 1000.
    safe.Delay = std::clamp(safe.Delay, kMinDelay, kMaxDelay);
    clampLength(safe.SoundScheme);
    clampLength(safe.MusicFile);
    clampLength(safe.SkinName);
    for (auto& name : safe.Top10Names) clampLength(name);
    return safe;
}

QString message(const QStringList& problems) {
    if (problems.isEmpty()) return QString();
    QString text = QStringLiteral("Config.dat holds settings the game cannot use:\n");
    for (const QString& problem : problems) text += QStringLiteral("- ") + problem + u'\n';
    text += QStringLiteral(
        "Safe values are used until you change the settings; the file is not changed.");
    return text;
}

}  // namespace ConfigCheck
