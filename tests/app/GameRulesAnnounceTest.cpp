// What a screen reader is told, and when: turns, scores and mistakes, never the playback.
#include "GameRulesFixture.h"

using Announcements = GameRulesFixture;

namespace {
// Single-entry announcements, compared against whole lists because each announce call delivers one
// list of lines.
const QStringList kPcTurn = {QStringLiteral("PC turn")};
const QStringList kYourTurn = {QStringLiteral("Your turn")};
}  // namespace

// With one mistake allowed, the first wrong press leaves 0 mistakes and the second one ends the
// game.
TEST_F(Announcements, AGameIsHeardTurnByTurnAndQuietWhileTheComputerPlays) {
    config().MistakesAllowed = 1;
    rules.PlayClick();
    EXPECT_EQ(view.announced, std::vector<QStringList>{kPcTurn});
    tickUntilPlayerTurn();
    // The ticks of the computer's playback add only the "Your turn" list.
    EXPECT_EQ(view.announced.size(), 2u) << "nothing between the turns";
    EXPECT_EQ(view.announced.back(), kYourTurn);

    playRound();
    // Finishing a round gives one list holding the new score and the turn change together.
    EXPECT_EQ(view.announced.back(), (QStringList{"Score: 1", "PC turn"}));
    view.announced.clear();
    tickUntilPlayerTurn();  // two steps lit, each with its sequence line
    EXPECT_EQ(view.announced, std::vector<QStringList>{kYourTurn});

    press(rules.sequenceAt(1));
    EXPECT_EQ(view.announced.size(), 1u) << "a right press that does not finish the round";
    // The mistake, the mistakes left and the turn change arrive as one list.
    press(wrongButtonFor(2));
    EXPECT_EQ(view.announced.back(),
              (QStringList{"Wrong button !!", "Mistakes left: 0", "PC turn"}));
    tickUntilPlayerTurn();
    view.announced.clear();
    // This is the losing press, so its list has no turn line.
    press(wrongButtonFor(1));
    EXPECT_FALSE(rules.Playing());
    EXPECT_EQ(view.announced,
              std::vector<QStringList>{(QStringList{"Wrong button !!", "Mistakes left: 0"})})
        << "the game-over box follows, no turn";
}

// With `PlayerTime` at 1, nine clock ticks stay silent and the tenth is the one that times out.
TEST_F(Announcements, ATimeOutIsHeardWithTheMistakesLeftButNotTheClockTicks) {
    config().PlayerTime = 1;
    config().MistakesAllowed = 1;
    startAndComplete(1);
    press(rules.sequenceAt(1));
    view.announced.clear();
    clockTicks(9);
    EXPECT_TRUE(view.announced.empty());
    clockTicks(1);
    EXPECT_EQ(view.announced, std::vector<QStringList>{
                                  (QStringList{"Time Over !!", "Mistakes left: 0", "PC turn"})});
    tickUntilPlayerTurn();
    press(rules.sequenceAt(1));
    view.announced.clear();
    // Ten ticks without a mistake left end the game, and the timeout list again has no turn line.
    clockTicks(10);
    EXPECT_FALSE(rules.Playing());
    EXPECT_EQ(view.announced,
              std::vector<QStringList>{(QStringList{"Time Over !!", "Mistakes left: 0"})});
}
