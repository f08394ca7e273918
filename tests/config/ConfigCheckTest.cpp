// Values in Config.dat that the rules cannot work with: what is reported and what the
// game plays with instead.
#include <gtest/gtest.h>

#include "ConfigCheck.h"
#include "ConfigTestDir.h"

namespace {
// True when any problem text contains part as a substring. Tests can then check a message without
// its full wording.
bool mentions(const QStringList& problems, const QString& part) {
    for (const QString& p : problems)
        if (p.contains(part)) return true;
    return false;
}
}  // namespace

TEST(ConfigCheckProblems, ShippedRecordHasNone) {
    // Nothing is reported for the sample record, and makeSafe hands it back unchanged.
    EXPECT_TRUE(ConfigCheck::problems(ConfigTestDir::sample()).isEmpty());
    EXPECT_EQ(ConfigCheck::makeSafe(ConfigTestDir::sample()), ConfigTestDir::sample());
}

TEST(ConfigCheckProblems, RangeLimitsThemselvesAreAccepted) {
    ConfigRecord rec = ConfigTestDir::sample();
    // Two enabled buttons, 9 mistakes and a delay of 100 are accepted. The second half tries the
    // other ends, 0 mistakes and a delay of 1000.
    rec.ButtonEnabled = {0, 0, 0, 0, 0, 0, 0, 1, 1};
    rec.MistakesAllowed = 9;
    rec.Delay = 100;
    EXPECT_TRUE(ConfigCheck::problems(rec).isEmpty());
    rec.MistakesAllowed = 0;
    rec.Delay = 1000;
    EXPECT_TRUE(ConfigCheck::problems(rec).isEmpty());
}

// Seven fields are bad but six problems are expected, because the two overlong names share one
// line, "2 record names".
TEST(ConfigCheckProblems, EachBadValueIsReportedOnce) {
    ConfigRecord rec = ConfigTestDir::sample();
    rec.ButtonEnabled = {1, 0, 0, 0, 0, 0, 0, 0, 0};
    rec.MistakesAllowed = 10;
    rec.Delay = 99;
    rec.PlayerTime = 2;
    rec.PlayMusic = 255;
    // Length bytes 21 and 255 both exceed the 20-character limit.
    rec.Top10Names[17].raw[0] = 21;
    rec.Top10Names[99].raw[0] = 255;
    const QStringList problems = ConfigCheck::problems(rec);
    // Joins the problems with '|' so a wrong count shows what was reported.
    EXPECT_EQ(problems.size(), 6) << problems.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(mentions(problems, QStringLiteral("1 button is enabled")));
    EXPECT_TRUE(mentions(problems, QStringLiteral("Mistakes allowed is 10")));
    EXPECT_TRUE(mentions(problems, QStringLiteral("Interval time is 99")));
    EXPECT_TRUE(mentions(problems, QStringLiteral("Player time flag is 2")));
    EXPECT_TRUE(mentions(problems, QStringLiteral("Play music flag is 255")));
    EXPECT_TRUE(mentions(problems, QStringLiteral("2 record names")));
}

TEST(ConfigCheckProblems, ACountOfOneReadsInTheSingular) {
    ConfigRecord rec = ConfigTestDir::sample();
    rec.ButtonEnabled = {0, 0, 0, 0, 0, 0, 0, 0, 1};
    rec.Top10Names[5].raw[0] = 30;
    // Exact texts in order, the button line before the name line. A count of one uses "button is"
    // and "record name is".
    EXPECT_EQ(ConfigCheck::problems(rec),
              (QStringList{QStringLiteral("1 button is enabled, at least 2 are needed"),
                           QStringLiteral("1 record name is longer than 20 characters")}));
    rec.ButtonEnabled.fill(0);
    // Zero takes the plural, like every count other than one.
    EXPECT_TRUE(mentions(ConfigCheck::problems(rec), QStringLiteral("0 buttons are enabled")));
}

TEST(ConfigCheckProblems, DelayAboveRangeAndOddButtonFlags) {
    ConfigRecord rec = ConfigTestDir::sample();
    rec.Delay = 1001;
    rec.ButtonEnabled[4] = 7;
    const QStringList problems = ConfigCheck::problems(rec);
    EXPECT_TRUE(mentions(problems, QStringLiteral("Interval time is 1001")));
    // ButtonEnabled[4] is reported as Button 5, so messages number buttons from 1. A flag of 7
    // yields only this line, not an enabled-count problem too.
    EXPECT_TRUE(mentions(problems, QStringLiteral("Button 5 enabled flag is 7")));
    EXPECT_EQ(problems.size(), 2);
}

TEST(ConfigCheckSafe, FewerThanTwoButtonsTurnsAllNineOn) {
    using Flags = decltype(ConfigRecord::ButtonEnabled);
    // An all-zero array and one with a single button on are both under two, and each comes back
    // with all nine enabled.
    for (auto flags : {Flags{}, Flags{0, 0, 1}}) {
        ConfigRecord rec = ConfigTestDir::sample();
        rec.ButtonEnabled = flags;
        const ConfigRecord safe = ConfigCheck::makeSafe(rec);
        EXPECT_EQ(safe.enabledCount(), 9);
    }
}

// Only exactly 1 is on, for buttons, record tables and sounds alike.
TEST(ConfigCheckSafe, FlagsOtherThanOneAreOff) {
    ConfigRecord rec = ConfigTestDir::sample();
    // The flags 2 and 200 turn off, leaving two buttons on. That still meets the minimum, so the
    // rule that turns all nine on does not apply.
    rec.ButtonEnabled = {1, 1, 2, 0, 0, 0, 0, 0, 200};
    rec.PlayerTime = 2;
    rec.AltSeqMode = 4;
    rec.PlaySounds = 5;
    rec.PlayMusic = 6;
    const ConfigRecord safe = ConfigCheck::makeSafe(rec);
    const decltype(ConfigRecord::ButtonEnabled) expected = {1, 1, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(safe.ButtonEnabled, expected);
    EXPECT_FALSE(safe.buttonEnabled(3));
    EXPECT_EQ(safe.PlayerTime, 0);
    EXPECT_EQ(safe.AltSeqMode, 0);
    EXPECT_EQ(safe.PlaySounds, 0);
    EXPECT_EQ(safe.PlayMusic, 0);
    EXPECT_FALSE(safe.soundsOn() || safe.musicOn());
    // The repaired record passes the check itself.
    EXPECT_TRUE(ConfigCheck::problems(safe).isEmpty());
    // With the sound and music flags at exactly 1, makeSafe keeps both on.
    rec.PlaySounds = 1;
    rec.PlayMusic = 1;
    EXPECT_TRUE(ConfigCheck::makeSafe(rec).soundsOn());
    EXPECT_TRUE(ConfigCheck::makeSafe(rec).musicOn());
}

TEST(ConfigCheckSafe, MistakesAndDelayAreBroughtIntoRange) {
    ConfigRecord rec = ConfigTestDir::sample();
    // Each value is clamped to the nearest limit: 200 becomes 9, -5 becomes 100, and later 5000
    // becomes 1000.
    rec.MistakesAllowed = 200;
    rec.Delay = -5;
    ConfigRecord safe = ConfigCheck::makeSafe(rec);
    EXPECT_EQ(safe.MistakesAllowed, 9);
    EXPECT_EQ(safe.Delay, 100);
    rec.Delay = 5000;
    safe = ConfigCheck::makeSafe(rec);
    EXPECT_EQ(safe.Delay, 1000);
}

TEST(ConfigCheckSafe, OverlongNameLengthIsCutButTextBytesStay) {
    ConfigRecord rec = ConfigTestDir::sample();
    rec.Top10Names[3].raw.fill('z');
    rec.Top10Names[3].raw[0] = 40;
    const ConfigRecord safe = ConfigCheck::makeSafe(rec);
    // Only the length byte is cut, from 40 to 20. The text bytes 1 to 20 stay 'z', and the bytes
    // past them are not checked.
    EXPECT_EQ(safe.Top10Names[3].raw[0], 20);
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(safe.Top10Names[3].raw[i], 'z');
    EXPECT_TRUE(ConfigCheck::problems(safe).isEmpty());
}

TEST(ConfigCheckSafe, EverythingElseIsKept) {
    // A record decoded from noise bytes has arbitrary values in every field. The fields compared
    // below must come through makeSafe untouched.
    ConfigRecord rec = ConfigRecord::decode(ConfigTestDir::noise(kConfigRecordSize, 21));
    const ConfigRecord safe = ConfigCheck::makeSafe(rec);
    EXPECT_EQ(safe.Top10Scores, rec.Top10Scores);
    EXPECT_EQ(safe.SoundScheme, rec.SoundScheme);
    EXPECT_EQ(safe.MusicFile, rec.MusicFile);
    EXPECT_EQ(safe.SkinName, rec.SkinName);
    EXPECT_EQ(safe.Reserved, rec.Reserved);
    EXPECT_TRUE(ConfigCheck::problems(safe).isEmpty());
    // A second makeSafe changes nothing.
    EXPECT_EQ(ConfigCheck::makeSafe(safe), safe);
}

TEST(ConfigCheckMessage, ListsEveryProblemBetweenHeaderAndFooter) {
    const QString text =
        ConfigCheck::message({QStringLiteral("first thing"), QStringLiteral("second thing")});
    // Each problem is on its own line with a leading "- ", between the fixed first and last lines.
    EXPECT_EQ(text, QStringLiteral("Config.dat holds settings the game cannot use:\n"
                                   "- first thing\n"
                                   "- second thing\n"
                                   "Safe values are used until you change the settings; "
                                   "the file is not changed."));
    // No problems give an empty text, without header or footer.
    EXPECT_TRUE(ConfigCheck::message({}).isEmpty());
}
