// The game with the real screen reader running: Orca, with its default settings, on the
// private buses. A game played by keypad is heard in the game's own words.
#include <algorithm>

#include "GameFixture.h"
#include "OrcaSession.h"

namespace {

const QString kNotification = QStringLiteral("notification ");

class ScreenReaderE2eTest : public GameFixture {
protected:
    void SetUp() override {
        if (OrcaSession::program().isEmpty())
            GTEST_SKIP() << "Orca is not installed (package orca)";
        ASSERT_NO_FATAL_FAILURE(GameFixture::SetUp());
        // A slow pace: Orca drops what shows up while more than a hundred events wait.
        setRules({.mistakes = 1, .delay = 1000, .playerTime = false});
        ASSERT_TRUE(
            orca.start(BoardEvents::bus().sessionAddress(), x.display(), 2 * XSession::kPatienceMs))
            << orca.error().toStdString();
    }

    bool heard(const QString& text) { return orca.waitToSay(text, 2 * XSession::kPatienceMs); }
    std::string said() const { return orca.spoken().join(QStringLiteral(" | ")).toStdString(); }

    // What the game announced, in order, as Orca spoke it: "notification " + text + ".".
    QStringList announcements() const {
        QStringList out;
        for (const QString& line : orca.spoken())
            if (line.startsWith(kNotification)) out << line.mid(kNotification.size()).chopped(1);
        return out;
    }
    bool announced(int count) {
        return waitUntil([&] { return announcements().size() >= count; },
                         2 * XSession::kPatienceMs);
    }

    // A box of the game, opened and spoken: its title, then `text` among what Orca says.
    std::optional<QString> heardBox(const QString& title, const QString& text) {
        const auto box = waitForBox(QLatin1Char('^') + title + QLatin1Char('$'));
        if (!box || !heard(title) || !heard(text)) return std::nullopt;
        return box;
    }

    OrcaSession orca;
};

TEST_F(ScreenReaderE2eTest, AGamePlayedByKeypadIsHeardInTheGamesOwnWords) {
    ASSERT_NO_FATAL_FAILURE(startGame());
    ASSERT_TRUE(heard(QStringLiteral("Zelto 2000"))) << "Orca never followed the window";
    newGame();
    // Two rounds by keypad, then a mistake, then the last one.
    for (int round = 1; round <= 2; ++round) {
        const std::vector<int> steps = watchPlayback(round);
        ASSERT_EQ(int(steps.size()), round);
        pressAll(steps);
        ASSERT_TRUE(board.litWithin(steps.back(), XSession::kPatienceMs))
            << "the keypad never reached the board with Orca running: " << said();
    }
    for (int mistake = 1; mistake <= 2; ++mistake) {
        const std::vector<int> steps = watchPlayback(3);
        ASSERT_EQ(steps.size(), 3u);
        press(steps[0] == 1 ? 2 : 1);
    }

    const auto over = heardBox(QStringLiteral("Zelto 2000"), QStringLiteral("The game is over."));
    ASSERT_TRUE(over) << "the game-over box was not heard: " << said();
    x.key(QStringLiteral("Return"));
    ASSERT_TRUE(waitForBoxGone(*over));
    const auto name = heardBox(QStringLiteral("Congratulations!"),
                               QStringLiteral("You made a new record !! Insert your name here:"));
    ASSERT_TRUE(name) << "the record name box was not heard: " << said();
    ASSERT_TRUE(heard(QStringLiteral("Anonymous"))) << "the offered name: " << said();
    x.key(QStringLiteral("Escape"));
    const auto viewer =
        heardBox(QStringLiteral("Zelto 2000 Records"), QStringLiteral("Top 10 Scores"));
    ASSERT_TRUE(viewer) << "the records viewer was not heard: " << said();
    EXPECT_TRUE(heard(QStringLiteral("1, Anonymous, 2"))) << "the new record's row: " << said();
    x.key(QStringLiteral("Return"));
    ASSERT_TRUE(waitForBoxGone(*viewer));

    const QStringList expected = {
        "PC turn",
        "Your turn",
        "Score: 1\nPC turn",
        "Your turn",
        "Score: 2\nPC turn",
        "Your turn",
        "Wrong button !!\nMistakes left: 0\nPC turn",
        "Your turn",
        "Wrong button !!\nMistakes left: 0",
    };
    ASSERT_TRUE(announced(int(expected.size()))) << said();
    EXPECT_EQ(announcements(), expected) << said();
    const QStringList all = orca.spoken();
    EXPECT_FALSE(std::any_of(all.begin(), all.end(),
                             [](const QString& line) {
                                 return line.contains(QStringLiteral("Sequence:")) ||
                                        line.contains(QStringLiteral("Timer"));
                             }))
        << "a line of the playback or the clock was spoken: " << said();
}

}  // namespace
