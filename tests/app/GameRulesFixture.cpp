/*
 * Drives `GameRules` the way the window would, through its timer callbacks and button down/up
 * calls, with a `FakeGameView` as its view. After each tick and press it checks that the rules'
 * two timers match what the view was told and that the show timer never runs in the player's turn.
 * The constructor resets the settings and installs a counting seeder. The helpers build on each
 * other: `press` underlies `playRound`, and `startAndComplete` combines `playRound` with
 * `tickUntilPlayerTurn`.
 */
#include "GameRulesFixture.h"

#include "BoardGrid.h"
#include "GameRulesTestAccess.h"

GameRulesFixture::GameRulesFixture() {
    ConfigRecord& rec = config();
    // Settings start from the defaults in every test. Tests then change them through `config()`
    // before starting a game.
    rec = ConfigRecord::defaults();
    // Two mistakes are allowed by default, so a single wrong press does not end the game unless a
    // test lowers this.
    rec.MistakesAllowed = 2;
    rec.PlayMusic = 0;
    // Each draw gets its own seed so that alternate mode really draws anew.
    rules.setSeeder([this] {
        ++seedCalls;
        view.log.push_back(QStringLiteral("seed"));
        // The seed changes with each call: with base seed S, the first draw gets S+1 and the
        // second S+2. Each call also logs "seed", so tests can see when a draw happens.
        return seed + static_cast<std::uint32_t>(seedCalls);
    });
}

ConfigRecord& GameRulesFixture::config() {
    // Returns a reference to the rules' own settings, so edits take effect in the game directly.
    return GameRulesTestAccess::settings(rules);
}

void GameRulesFixture::enableOnly(std::initializer_list<int> buttons) {
    // All buttons are cleared first, so only the listed ones end up enabled.
    config().ButtonEnabled.fill(0);
    for (int n : buttons) config().ButtonEnabled[BoardGrid::index(n)] = 1;
}

int GameRulesFixture::tickUntilPlayerTurn(int limit) {
    int ticks = 0;
    // Stops at the hand-over, at the end of the game or at the limit. The check below then flags
    // the last two cases as failures.
    while (!rules.PlayerTurn() && rules.Playing() && ticks < limit) {
        rules.ShowTimerTimer();
        ++ticks;
        expectTurnInvariant();
    }
    EXPECT_TRUE(rules.PlayerTurn()) << "no hand-over within " << limit << " ticks";
    return ticks;
}

int GameRulesFixture::tickUntilStepLit(int limit) {
    // Returns the 1-based tick on which a step first shows lit. Unlike the other helpers it does
    // not check the turn invariant.
    for (int tick = 1; tick <= limit; ++tick) {
        rules.ShowTimerTimer();
        if (rules.ShowLit()) return tick;
    }
    ADD_FAILURE() << "no step lit within " << limit << " ticks";
    return -1;
}

void GameRulesFixture::press(int n) {
    rules.ButtonDown(n);
    rules.ButtonUp(n);
    expectTurnInvariant();
}

void GameRulesFixture::playRound() {
    // The length is read once, before the presses, because the completing press lengthens the
    // sequence.
    const int length = rules.SeqLength();
    for (int i = 1; i <= length; ++i) press(rules.sequenceAt(i));
}

void GameRulesFixture::startAndComplete(int rounds) {
    // `startAndComplete(1)` finishes the first round of 1 step and stops at the player's turn in a
    // round of 2 with score 1.
    rules.PlayClick();
    tickUntilPlayerTurn();
    for (int r = 0; r < rounds; ++r) {
        playRound();
        tickUntilPlayerTurn();
    }
}

int GameRulesFixture::wrongButtonFor(int i) const {
    // Picks the first enabled button, in board order, that differs from step i. It returns 0 and
    // records a failure if none is left.
    for (int n : BoardGrid::buttons())
        if (n != rules.sequenceAt(i) && rules.settings().buttonEnabled(n)) return n;
    ADD_FAILURE() << "no wrong button available";
    return 0;
}

std::vector<int> GameRulesFixture::steps(int count) const {
    std::vector<int> out;
    for (int i = 1; i <= count; ++i) out.push_back(rules.sequenceAt(i));
    return out;
}

void GameRulesFixture::clockTicks(int count) {
    // Each call is one tick of the player's clock.
    for (int i = 0; i < count; ++i) rules.TimeTimerTimer();
}

void GameRulesFixture::expectTurnInvariant() const {
    // The rules' timer flags must always agree with what the view was told to start or stop.
    EXPECT_FALSE(rules.PlayerTurn() && rules.showTimerRunning());
    EXPECT_EQ(rules.showTimerRunning(), view.showTimerOn);
    EXPECT_EQ(rules.timeTimerRunning(), view.timeTimerOn);
}
