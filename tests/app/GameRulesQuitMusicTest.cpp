// Aborting a game, and the in-game music from game start to game end.
#include "BoardGrid.h"
#include "GameRulesFixture.h"

using QuitGame = GameRulesFixture;

// Music is switched on in the settings before each test; a test that wants it off sets `PlayMusic`
// again.
class InGameMusic : public GameRulesFixture {
protected:
    InGameMusic() { config().PlayMusic = 1; }

    // Counts entries equal to "music " plus the operation, e.g. "open" counts "music open"; the
    // music player writes into the same log as the view.
    int musicEntries(const QString& operation) const {
        return view.count(QStringLiteral("music ") + operation);
    }
};

// With No, only the question is logged; the game and its show timer go on, and playback still
// reaches the player's turn in 4 ticks.
TEST_F(QuitGame, AnsweringNoChangesNothingAndTheGameGoesOn) {
    rules.PlayClick();
    rules.ShowTimerTimer();
    view.quitAnswer = false;
    view.clearLog();
    EXPECT_FALSE(rules.QuitClick());
    EXPECT_EQ(view.log, std::vector<QString>{"confirmQuit"});
    EXPECT_TRUE(rules.Playing());
    EXPECT_TRUE(rules.showTimerRunning());
    EXPECT_EQ(tickUntilPlayerTurn(), 4);
}

// `PlayerTime` 1 turns the player's clock on; "Time Over !!" after 4 ticks before the question and
// 6 after shows the clock kept counting across it.
TEST_F(QuitGame, AnsweringNoKeepsThePlayerClockRunning) {
    config().PlayerTime = 1;
    startAndComplete(2);
    press(rules.sequenceAt(1));
    clockTicks(4);
    view.quitAnswer = false;
    EXPECT_FALSE(rules.QuitClick());
    EXPECT_TRUE(rules.timeTimerRunning());
    clockTicks(6);
    EXPECT_EQ(view.lines[1], "Time Over !!");
}

TEST_F(QuitGame, AnsweringYesReturnsToIdleInOrderWithoutARecord) {
    startAndComplete(3);
    press(rules.sequenceAt(1));
    // The held button must still come up: the quit sets every board button to Up.
    rules.ButtonDown(rules.sequenceAt(2));  // still held
    view.clearLog();
    EXPECT_TRUE(rules.QuitClick());

    // Order on Yes: the question, idle mode, marks hidden, both timers stopped, the five info
    // lines emptied, then every board button up.
    std::vector<QString> expected = {"confirmQuit", "gameMode 0", "HideMarks", "stopShow",
                                     "stopTime"};
    for (int line = 1; line <= 5; ++line) expected.push_back(QStringLiteral("line %1 ").arg(line));
    for (int n : BoardGrid::buttons()) expected.push_back(QStringLiteral("button %1 Up").arg(n));
    EXPECT_EQ(view.log, expected);
    EXPECT_FALSE(rules.Playing());
    EXPECT_FALSE(rules.PlayerTurn());
    EXPECT_FALSE(rules.showTimerRunning());
    EXPECT_FALSE(rules.timeTimerRunning());
    EXPECT_EQ(rules.HighlightRow(), GameRules::kNoHighlight);
    // Quitting enters no record: the best slot of the table in force stays 0.
    EXPECT_EQ(config().Top10Scores[config().recordIndex(1)], 0);
}

// After a quit, timer events and presses on every board button log nothing at all.
TEST_F(QuitGame, AfterAQuitTheBoardAndTimersIgnoreEverything) {
    rules.PlayClick();
    rules.ShowTimerTimer();
    rules.QuitClick();
    view.clearLog();
    for (int i = 0; i < 10; ++i) {
        rules.ShowTimerTimer();
        rules.TimeTimerTimer();
    }
    for (int n : BoardGrid::buttons()) press(n);
    EXPECT_TRUE(view.log.empty());
}

// A wrong press after round 1 leaves two marks showing; quitting then hides both and sets every
// button Up.
TEST_F(QuitGame, QuitDuringTheLeadInAfterAMistakeClearsTheMarks) {
    startAndComplete(1);
    press(wrongButtonFor(1));
    ASSERT_EQ(view.visibleMarks(), 2);
    rules.QuitClick();
    EXPECT_EQ(view.visibleMarks(), 0);
    for (int n : BoardGrid::buttons()) EXPECT_EQ(view.buttons[n], Picture::Up);
}

// With no mistake allowed the first wrong press loses; stop comes right before close, after the
// last "Sequence" line and before the game-over entry.
TEST_F(InGameMusic, StartsWithTheGameAndStopsAndClosesWhenItIsLost) {
    config().MistakesAllowed = 0;
    rules.PlayClick();
    EXPECT_TRUE(music.isOpen());
    EXPECT_EQ(music.plays, 1);
    EXPECT_TRUE(music.looping) << "the piece repeats by itself, with no gap at the seam";
    EXPECT_LT(view.indexOf("music open"), view.indexOf("music play"));

    tickUntilPlayerTurn();
    press(wrongButtonFor(1));
    EXPECT_FALSE(music.isOpen());
    const int stop = view.indexOf("music stop");
    ASSERT_GE(stop, 0);
    EXPECT_EQ(view.indexOf("music close"), stop + 1);
    EXPECT_LT(view.indexOf("line 3 Sequence: 1"), stop);
    EXPECT_LT(stop, view.indexOf("gameOver"));
}

// On quit the music stops right after the marks are hidden, closes next, and all of it comes
// before the show timer stops.
TEST_F(InGameMusic, QuitStopsAndClosesTheMusicAfterHidingTheMarks) {
    rules.PlayClick();
    view.clearLog();
    rules.QuitClick();
    EXPECT_FALSE(music.isOpen());
    EXPECT_EQ(view.indexOf("music stop"), view.indexOf("HideMarks") + 1);
    EXPECT_EQ(view.indexOf("music close"), view.indexOf("music stop") + 1);
    EXPECT_LT(view.indexOf("music close"), view.indexOf("stopShow"));
}

// Each notification replays the piece only during a game: none while idle, 1 play at start plus 2
// replays makes 3, and the notification after the stop adds no play and no log entry.
TEST_F(InGameMusic, NotificationReplaysOnlyWhileAGameRuns) {
    rules.MediaPlayerNotify();
    EXPECT_EQ(music.plays, 0) << "idle";

    rules.PlayClick();
    rules.MediaPlayerNotify();
    rules.MediaPlayerNotify();
    EXPECT_EQ(music.plays, 3);

    rules.QuitClick();
    view.clearLog();
    rules.MediaPlayerNotify();  // the one the stop produced
    EXPECT_EQ(music.plays, 3);
    EXPECT_TRUE(view.log.empty());
}

// A new game opens and plays the piece exactly once again after a quit.
TEST_F(InGameMusic, NextGameStartsThePieceAgain) {
    rules.PlayClick();
    rules.QuitClick();
    view.clearLog();
    rules.PlayClick();
    EXPECT_EQ(musicEntries("open"), 1);
    EXPECT_EQ(musicEntries("play"), 1);
    EXPECT_TRUE(music.isOpen());
}

// Music plays for a flag of exactly 1 only.
TEST_F(InGameMusic, OffNeverTouchesThePlayer) {
    // Flags 0 and 2 both count as off; with no mistake allowed each pass ends its game with the
    // wrong press, so the next pass starts a fresh one.
    config().MistakesAllowed = 0;
    for (const std::uint8_t flag : {0, 2}) {
        config().PlayMusic = flag;
        startAndComplete(1);
        rules.MediaPlayerNotify();
        press(wrongButtonFor(1));
        EXPECT_EQ(view.countStartingWith("music "), 0) << int(flag);
    }
}

// The open error is shown once and the game goes on silently: no play or stop is logged, no second
// error comes, and the records are shown once, with 1.
TEST_F(InGameMusic, OpenFailureIsShownOnceAndTheGamePlaysInSilence) {
    music.openError = "The specified file is not a MIDI file.";
    config().MistakesAllowed = 0;
    rules.PlayClick();
    EXPECT_EQ(view.errors, QStringList{"The specified file is not a MIDI file."});
    EXPECT_TRUE(rules.Playing());
    EXPECT_TRUE(rules.showTimerRunning());
    EXPECT_EQ(view.log.back(), "control 1 Up");

    EXPECT_EQ(tickUntilPlayerTurn(), 5);
    rules.MediaPlayerNotify();
    playRound();
    tickUntilPlayerTurn();
    press(wrongButtonFor(1));
    EXPECT_FALSE(rules.Playing());
    EXPECT_EQ(musicEntries("play"), 0);
    EXPECT_EQ(musicEntries("stop"), 0) << "nothing open to stop";
    EXPECT_EQ(view.errors.size(), 1);
    EXPECT_EQ(view.recordsShown, std::vector<int>{1});
}

// After a play error the player is closed, so a notification does not replay it and the quit has
// nothing to stop.
TEST_F(InGameMusic, PlayFailureClosesThePlayerSoNothingLoops) {
    music.playError = "The device is busy.";
    rules.PlayClick();
    EXPECT_EQ(view.errors, QStringList{"The device is busy."});
    EXPECT_FALSE(music.isOpen());
    rules.MediaPlayerNotify();
    rules.QuitClick();
    EXPECT_EQ(view.errors.size(), 1);
    EXPECT_EQ(musicEntries("stop"), 0);
}

// An error on a replay shows no message and the game goes on.
TEST_F(InGameMusic, FailingReplayIsSilent) {
    rules.PlayClick();
    music.playError = "The device is busy.";
    rules.MediaPlayerNotify();
    EXPECT_TRUE(view.errors.isEmpty());
    EXPECT_TRUE(rules.Playing());
}
