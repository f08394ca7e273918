// The end of a lost game: back to idle, and a record entry when the score beats the table.
#include <array>

#include "BoardGrid.h"
#include "GameRulesFixture.h"
#include "GameRulesTestAccess.h"

// No mistakes are allowed, so the first wrong press ends the game.
class GameOver : public GameRulesFixture {
protected:
    GameOver() { config().MistakesAllowed = 0; }

    // Completes `score` rounds, then presses a wrong button with no mistake left.
    void loseWithScore(int score) {
        // After `score` completed rounds, the wrong press at step 1 loses with exactly that score.
        startAndComplete(score);
        press(wrongButtonFor(1));
        ASSERT_FALSE(rules.Playing());
    }

    // Ranks map through the settings' `recordIndex` into the shared score and name arrays, so
    // these helpers only touch the table of the settings in force.
    int indexOfRank(int rank) { return config().recordIndex(rank); }

    void setTable(const std::array<int, 10>& scores) {
        for (int r = 1; r <= 10; ++r) {
            // Fills ranks 1..10 with the given scores and the names P1..P10.
            config().Top10Scores[indexOfRank(r)] = scores[r - 1];
            config().Top10Names[indexOfRank(r)].setText(QStringLiteral("P%1").arg(r));
        }
    }

    int scoreAt(int rank) { return config().Top10Scores[indexOfRank(rank)]; }
    QString nameAt(int rank) { return config().Top10Names[indexOfRank(rank)].text(); }

    void expectIdle() {
        EXPECT_FALSE(rules.Playing());
        EXPECT_FALSE(rules.PlayerTurn());
        EXPECT_FALSE(view.gameMode);
        EXPECT_FALSE(rules.showTimerRunning());
        EXPECT_FALSE(rules.timeTimerRunning());
        EXPECT_EQ(view.visibleMarks(), 0);
        // Every line is cleared and every button is shown up, both in the view and in the rules'
        // own state.
        for (int line = 1; line <= 5; ++line) EXPECT_TRUE(view.lines[line].isEmpty()) << line;
        for (int n : BoardGrid::buttons()) {
            EXPECT_EQ(view.buttons[n], Picture::Up) << n;
            EXPECT_FALSE(rules.buttonShowsDown(n)) << n;
        }
    }
};

using RecordEntry = GameOver;

// A score of 0 never enters the table: there is no name box, no save and no viewer.
TEST_F(GameOver, ScoreZeroOnlyShowsTheGameOverMessage) {
    loseWithScore(0);
    EXPECT_EQ(view.count("gameOver"), 1);
    EXPECT_TRUE(view.namesOffered.isEmpty());
    EXPECT_TRUE(view.saved.empty());
    EXPECT_EQ(view.count("saveRecord"), 0);
    EXPECT_TRUE(view.recordsShown.empty());
    EXPECT_EQ(rules.HighlightRow(), GameRules::kNoHighlight);
    expectIdle();
}

// Checks the full order of a losing press. The press, its sound and the mistake feedback come
// first, with the marks still visible, then the box, then the cleanup, and the record steps last.
TEST_F(GameOver, StepsRunInOrder) {
    startAndComplete(1);
    const int wrong = wrongButtonFor(1);
    view.clearLog();
    rules.ButtonDown(wrong);

    std::vector<QString> expected = {
        QStringLiteral("button %1 Down").arg(wrong),
        "sound " + boardSound(wrong),
        "line 1 Wrong button !!",
        "sound " + mistakeSound(),
        QStringLiteral("mark %1 No").arg(wrong),
        QStringLiteral("mark %1 Yes").arg(rules.sequenceAt(1)),
        "line 3 Sequence: 1",
        "gameOver",
        "HideMarks",
        "gameMode 0",
        "stopShow",
        "stopTime",
    };
    // A cleared line logs as "line N " with a trailing space.
    for (int line = 1; line <= 5; ++line) expected.push_back(QStringLiteral("line %1 ").arg(line));
    for (int n : BoardGrid::buttons()) expected.push_back(QStringLiteral("button %1 Up").arg(n));
    // No name is set yet, so the box offers the default name.
    expected.push_back("askName Anonymous");
    expected.push_back("saveRecord");
    // Score 1 against an empty table takes rank 1, so the viewer highlights row 1.
    expected.push_back("showRecords 1");
    EXPECT_EQ(view.log, expected);
    expectIdle();
}

// With the player's clock on, it is stopped before the count line is written, and its tick count
// is reset to 0.
TEST_F(GameOver, WithPlayerTimeTheClockStopsFirst) {
    config().PlayerTime = 1;
    startAndComplete(1);
    view.clearLog();
    rules.ButtonDown(wrongButtonFor(1));
    const int stop = view.indexOf("stopTime");
    ASSERT_GE(stop, 0);
    EXPECT_LT(stop, view.indexOf("line 3 Sequence: 1"));
    EXPECT_EQ(rules.TimeTicks(), 0);
}

// After the losing press the game is idle, so the release changes nothing.
TEST_F(GameOver, ReleaseAfterTheLosingPressDoesNothing) {
    startAndComplete(1);
    const int wrong = wrongButtonFor(1);
    rules.ButtonDown(wrong);
    view.clearLog();
    rules.ButtonUp(wrong);
    EXPECT_TRUE(view.log.empty());
}

// An empty table gives score 2 rank 1. The saved copy must equal the whole settings record.
TEST_F(RecordEntry, EmptyTableGivesRankOne) {
    loseWithScore(2);
    EXPECT_EQ(view.namesOffered, QStringList{"Anonymous"});
    EXPECT_EQ(scoreAt(1), 2);
    EXPECT_EQ(nameAt(1), "Anonymous");
    EXPECT_EQ(rules.HighlightRow(), 1);
    EXPECT_EQ(view.recordsShown, std::vector<int>{1});
    ASSERT_EQ(view.saved.size(), 1u);
    EXPECT_EQ(view.saved.front(), config()) << "the whole copy is written";
}

// Score 2 ties rank 3's 2, so it enters at rank 4. P4..P9 move down one rank and P10 falls off.
TEST_F(RecordEntry, TieWithRankThreeEntersBelowIt) {
    setTable({9, 5, 2, 1, 1, 1, 1, 1, 1, 0});
    view.nameAnswer = "New";
    loseWithScore(2);
    EXPECT_EQ(rules.HighlightRow(), 4);
    const std::array<int, 10> scores = {9, 5, 2, 2, 1, 1, 1, 1, 1, 1};
    const QStringList names = {"P1", "P2", "P3", "New", "P4", "P5", "P6", "P7", "P8", "P9"};
    for (int r = 1; r <= 10; ++r) {
        EXPECT_EQ(scoreAt(r), scores[r - 1]) << "rank " << r;
        EXPECT_EQ(nameAt(r), names[r - 1]) << "rank " << r;
    }
}

// Score 2 only ties the last place, so no entry is made and the settings stay exactly as they
// were.
TEST_F(RecordEntry, TieWithRankTenMakesNoRecord) {
    setTable({9, 8, 7, 6, 5, 4, 3, 2, 2, 2});
    const ConfigRecord before = config();
    loseWithScore(2);
    EXPECT_TRUE(view.namesOffered.isEmpty());
    EXPECT_EQ(view.count("saveRecord"), 0);
    EXPECT_TRUE(view.recordsShown.empty());
    EXPECT_EQ(config(), before);
}

// Score 2 beats only rank 10's 1, so it replaces that entry and ranks 1..9 stay in place.
TEST_F(RecordEntry, EntryAtRankTenReplacesItAndMovesNothing) {
    setTable({9, 8, 7, 6, 5, 4, 3, 3, 3, 1});
    loseWithScore(2);
    EXPECT_EQ(rules.HighlightRow(), 10);
    for (int r = 1; r <= 9; ++r) EXPECT_EQ(nameAt(r), QStringLiteral("P%1").arg(r));
    EXPECT_EQ(scoreAt(9), 3);
    EXPECT_EQ(scoreAt(10), 2);
    EXPECT_EQ(nameAt(10), "Anonymous");
}

// With five buttons enabled, only one slot of the score and name arrays may change.
TEST_F(RecordEntry, OnlyTheTableOfTheSettingsInForceChanges) {
    enableOnly({1, 2, 3, 4, 5});
    const ConfigRecord before = config();
    loseWithScore(1);
    const int changed = config().recordIndex(1);
    EXPECT_EQ(changed, recordIndex(5, 0, 0, 0, 1));
    for (int i = 0; i < kTop10Entries; ++i) {
        if (i == changed) continue;
        ASSERT_EQ(config().Top10Scores[i], before.Top10Scores[i]) << i;
        ASSERT_EQ(config().Top10Names[i], before.Top10Names[i]) << i;
    }
    EXPECT_EQ(config().Top10Scores[changed], 1);
}

// The 25-character answer is cut to its first 20 characters.
TEST_F(RecordEntry, LongNameIsCutToTwentyAndOfferedNextTime) {
    view.nameAnswer = "ABCDEFGHIJKLMNOPQRSTUVWXY";  // 25 characters
    loseWithScore(1);
    EXPECT_EQ(rules.PlayerName(), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(nameAt(1), "ABCDEFGHIJKLMNOPQRST");

    // The box is cancelled the second time, so the cut name it offers is the one entered.
    view.nameAnswer.reset();
    loseWithScore(1);
    EXPECT_EQ(view.namesOffered.back(), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(nameAt(2), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(rules.HighlightRow(), 2) << "an equal score goes below the older one";
}

// With no scripted answer the box counts as cancelled, and the offered name is both entered and
// kept.
TEST_F(RecordEntry, CancelledBoxEntersTheOfferedName) {
    rules.setPlayerName("Marta");
    loseWithScore(1);
    EXPECT_EQ(view.namesOffered, QStringList{"Marta"});
    EXPECT_EQ(nameAt(1), "Marta");
    EXPECT_EQ(rules.PlayerName(), "Marta");
}

// An empty answer is entered as an empty name at rank 1, and the viewer still opens.
TEST_F(RecordEntry, EmptyAnswerStoresAnEmptyName) {
    view.nameAnswer = QString();
    loseWithScore(1);
    EXPECT_EQ(nameAt(1), "");
    EXPECT_EQ(scoreAt(1), 1);
    EXPECT_TRUE(rules.PlayerName().isEmpty());
    EXPECT_EQ(view.recordsShown, std::vector<int>{1});
}

// The emoji takes two UTF-16 units, so the name is 21 units long. A cut at 20 would split the
// emoji, so the name is cut to the 19 letters instead.
TEST_F(RecordEntry, CutNeverSplitsACharacterInTwo) {
    view.nameAnswer = QStringLiteral("ABCDEFGHIJKLMNOPQRS") + QString::fromUcs4(U"\U0001F600");
    loseWithScore(1);
    EXPECT_EQ(rules.PlayerName(), "ABCDEFGHIJKLMNOPQRS");
}

// A failed write still logs one save call and keeps score 3 at rank 1 in memory. Neither the
// viewer nor the highlight appears.
TEST_F(RecordEntry, FailedSaveShowsNoViewerAndKeepsTheEntryInMemory) {
    view.saveSucceeds = false;
    loseWithScore(3);
    EXPECT_EQ(view.count("saveRecord"), 1);
    EXPECT_TRUE(view.recordsShown.empty());
    EXPECT_EQ(rules.HighlightRow(), GameRules::kNoHighlight);
    EXPECT_EQ(scoreAt(1), 3);

    // The next successful write stores it as well.
    view.saveSucceeds = true;
    // The next write carries both entries: 3 at rank 1 and the new 1 at rank 2. The failed write
    // left no copy in `saved`.
    loseWithScore(1);
    ASSERT_EQ(view.saved.size(), 1u);
    EXPECT_EQ(view.saved.front().Top10Scores[indexOfRank(1)], 3);
    EXPECT_EQ(view.saved.front().Top10Scores[indexOfRank(2)], 1);
}

// Another copy of the game saved a better record meanwhile: the new entry goes below it
// and the viewer highlights the row the entry took there.
TEST_F(RecordEntry, ARecordSavedMeanwhileKeepsItsRankAndTheNewRowIsHighlighted) {
    // The other copy's table has Bob with 5 at rank 1, which beats the score of 2 about to be
    // entered.
    ConfigRecord other = config();
    other.Top10Scores[indexOfRank(1)] = 5;
    other.Top10Names[indexOfRank(1)].setText(QStringLiteral("Bob"));
    view.storedTable = other;
    loseWithScore(2);
    EXPECT_EQ(nameAt(1), "Bob");
    EXPECT_EQ(scoreAt(2), 2);
    EXPECT_EQ(rules.HighlightRow(), 2);
    EXPECT_EQ(view.recordsShown, std::vector<int>{2});
}

// Jumps the game to its last round by setting the sequence length to the full size. The tick limit
// grows with that size because the whole sequence is played back first.
TEST_F(GameOver, RepeatingAllStepsEndsTheGameWithFullScore) {
    // Only reachable by years of play; the test starts the game at its last round.
    rules.PlayClick();
    GameRulesTestAccess::setSeqLength(rules, GameRules::kSequenceSize);
    tickUntilPlayerTurn(2 * GameRules::kSequenceSize + 10);
    ASSERT_TRUE(rules.PlayerTurn());
    view.clearLog();
    // Every step but the last is pressed directly, without `press`, so the game is still running
    // before the final step.
    for (int i = 1; i < GameRules::kSequenceSize; ++i) {
        rules.ButtonDown(rules.sequenceAt(i));
        rules.ButtonUp(rules.sequenceAt(i));
    }
    ASSERT_TRUE(rules.Playing());
    view.clearLog();
    // The final press completes the full sequence: the game ends with full score, and no new round
    // is shown.
    rules.ButtonDown(rules.sequenceAt(GameRules::kSequenceSize));

    EXPECT_FALSE(rules.Playing());
    EXPECT_EQ(rules.Score(), GameRules::kSequenceSize);
    EXPECT_EQ(view.count("startShow 250"), 0) << "no round past the last step";
    EXPECT_TRUE(view.logged("line 3 Sequence: 65000"));
    EXPECT_EQ(view.count("gameOver"), 1);
    EXPECT_EQ(scoreAt(1), GameRules::kSequenceSize);
    EXPECT_EQ(view.recordsShown, std::vector<int>{1});
    expectIdle();
}
