#pragma once
// The real game in a private X server, set up with chosen rules and played through the
// keypad. The lit board is heard as a screen reader hears it, through the game's AT-SPI
// events, which no busy machine can make the test miss; screenshots show what is drawn.
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>

#include "BoardEvents.h"
#include "ConfigRecord.h"
#include "XSession.h"

class GameFixture : public ::testing::Test {
protected:
    struct Rules {
        int mistakes = 0;
        int delay = 1000;
        bool playerTime = false;
    };

    void SetUp() override;

    // Written into the copied Config.dat before the game starts; music stays off.
    void setRules(const Rules& rules);
    // Starts the game and waits for its main window and its board on the accessibility
    // bus; records the idle board.
    void startGame();
    // Starts a new game with F2; what the board showed before is passed over.
    void newGame();
    QByteArray config() const;

    QImage boardShot() const { return x.screenshot().copy(frame); }
    // The board buttons whose face differs from the idle board, in order.
    std::vector<int> changedButtons(const QImage& shot) const;
    // The buttons the computer lights in its next playback, up to the player's turn;
    // `length` steps are expected.
    std::vector<int> watchPlayback(int length);
    // True when the computer lights no button for `ms` milliseconds.
    bool boardStaysDark(int ms) { return !board.flashWithin(ms); }
    void press(int n) const { x.key(QStringLiteral("KP_%1").arg(n)); }
    // The presses of a whole turn at once: a clock between presses runs in the game, not
    // in a test that a busy machine holds up between two keys.
    void pressAll(const std::vector<int>& steps) const;
    // The same, with each key whose next step is another button held down for `holdMs`,
    // long enough for the X server to repeat it; returns how many were held.
    int pressAllHolding(const std::vector<int>& steps, int holdMs) const;

    // A window of the game other than the main window, focused once found.
    std::optional<QString> waitForBox(const QString& titlePattern,
                                      int timeoutMs = XSession::kPatienceMs);
    bool waitForBoxGone(const QString& id, int timeoutMs = XSession::kPatienceMs) const;
    // Answers the game-over box, keeps the offered name and closes the records viewer.
    void finishGameOver();
    // A point of a window given in its client coordinates, on the screen.
    QPoint at(const QString& window, QPoint client) const;

    static const QString kMainTitle;

    XSession x;
    BoardEvents board;
    QString appDir;
    QString window;
    QRect frame;
    QImage idle;
};
