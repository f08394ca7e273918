// The game natively under Wayland in Weston's desktop shell, which keeps a window's
// children above it. A click on the main window while a dialog or box of the game is
// open must leave that window on top, where the player sees it, and do nothing in the
// game; with none open, the same click raises the main window over another client's.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>

#include "AppDirConfig.h"
#include "BoardEvents.h"
#include "ConfigRecord.h"
#include "SettledPicture.h"
#include "ToplevelLog.h"
#include "WestonSession.h"

namespace {
using Window = WestonSession::Window;

const QString kMainTitle = QStringLiteral("Zelto 2000");
constexpr QSize kMainSize{456, 352};
// Places on the main window, from its top left.
constexpr QPoint kPlayControl{336, 200};   // starts a game
constexpr QPoint kMiddleButton{144, 176};  // board button 5
constexpr QPoint kBackground{12, 340};     // below the board: drags the window
constexpr QRect kInfoLines{304, 49, 136, 116};
// The other windows are put over the main window up to here, clear of the places clicked,
// so that one that dropped behind it would be hidden.
constexpr QPoint kOverlap{120, 120};
// Where a window of the game is taken to move it: a dialog's title bar, the about box's
// picture.
constexpr int kGripHeight = 12;

// A settings dialog takes neither Enter nor Esc: it is left by its Cancel button, placed in
// its client area, which Qt's own decorations frame on the screen.
struct SettingsDialog {
    const char* key;
    const char* title;
    QSize client;
    QPoint cancel;  // the button's centre
};
constexpr SettingsDialog kSettingsDialogs[] = {
    {"F4", "Game Configuration", {254, 203}, {211, 183}},
    {"F5", "Skin Selection", {273, 159}, {230, 140}},
    {"F7", "Music Selection", {230, 142}, {188, 123}},
};

class WestonStackingE2eTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const auto lack = WestonSession::missing()) {
            std::cout << "SKIP: Weston end-to-end tests: " << lack->toStdString() << std::endl;
            GTEST_SKIP() << lack->toStdString();
        }
        const QString busError = BoardEvents::startBus();
        ASSERT_TRUE(busError.isEmpty()) << busError.toStdString();
        ASSERT_TRUE(weston.start()) << "weston did not start:\n" << weston.log().toStdString();
        BoardEvents::reach(weston);
        appDir = weston.makeAppDir(QStringLiteral(ZELTO_APPDIR));
        ASSERT_FALSE(appDir.isEmpty());
        ASSERT_NO_FATAL_FAILURE(writeRules());
        ASSERT_NO_FATAL_FAILURE(startGame());
    }

    // Nothing from the game but its protocol log.
    void TearDown() override {
        if (IsSkipped()) return;
        const ToplevelLog log(weston.game().errors());
        EXPECT_TRUE(log.otherLines().isEmpty()) << log.otherLines().join(u'\n').toStdString();
        EXPECT_TRUE(weston.game().output().isEmpty()) << weston.game().output().toStdString();
    }

    // No clock and no music: in the player's turn the board stands still.
    void writeRules() const {
        ASSERT_TRUE(editAppDirConfig(appDir, [](ConfigRecord& rec) {
            rec.PlayerTime = 0;
            rec.PlayMusic = 0;
        }));
    }

    // Weston places new windows where it likes: the main window is dragged to the bottom
    // right corner, to leave room above it for the others.
    void startGame() {
        ASSERT_TRUE(weston.launchGame(QStringLiteral(ZELTO_BINARY), appDir));
        const auto found =
            weston.waitForWindow(kMainTitle, WestonSession::kPatienceMs, [this](const Window& w) {
                return w.pid == weston.game().processId() && w.rect.size() == kMainSize;
            });
        ASSERT_TRUE(found) << "no main window";
        main = *found;
        ASSERT_TRUE(board.follow(weston.game().processId(), WestonSession::kPatienceMs))
            << "the board never showed up on the accessibility bus";
        ASSERT_TRUE(waitForSettledPicture([this] { return mainShot(); }, idle))
            << "the main window never finished painting";
        const QPoint corner(WestonSession::kOutput.width() - kMainSize.width(),
                            WestonSession::kOutput.height() - kMainSize.height());
        ASSERT_TRUE(weston.drag(main, at(kBackground), corner + kBackground))
            << "the main window did not follow a drag";
        main.rect.moveTopLeft(corner);
        ASSERT_TRUE(waitForSettledPicture([this] { return mainShot(); }, idle));
    }

    QPoint at(QPoint onMain) const { return main.rect.topLeft() + onMain; }
    QImage mainShot() const { return weston.screenshot(main.rect); }

    QImage settled(const QRect& part) const {
        QImage picture;
        waitForSettledPicture([&] { return mainShot().copy(part); }, picture);
        return picture;
    }

    bool isGameWindow(const Window& w) const {
        return w.pid == weston.game().processId() && w.surface != main.surface;
    }

    // `key` until the game shows the window `title`: a key that comes as Weston hands the
    // main window its focus back may find it not yet active. A key again while the window
    // is up is one more that its modal owner ignores.
    std::optional<Window> open(const QString& key, const QString& title) {
        std::optional<Window> found;
        waitUntil(
            [&] {
                weston.key(key);
                found = weston.waitForWindow(title, 1500,
                                             [this](const Window& w) { return isGameWindow(w); });
                return found.has_value();
            },
            WestonSession::kPatienceMs, 0);
        return found;
    }

    // Drags `window`, taken at `grip` from its top left, over the main window up to
    // kOverlap.
    void overlap(Window& window, QPoint grip) {
        const QPoint place = at(kOverlap) - QPoint(window.rect.width(), window.rect.height());
        ASSERT_TRUE(weston.drag(window, window.rect.topLeft() + grip, place + grip))
            << "'" << window.title.toStdString() << "' did not follow a drag";
        window.rect.moveTopLeft(place);
    }

    void overlap(Window& dialog) { overlap(dialog, QPoint(dialog.rect.width() / 2, kGripHeight)); }

    // A click on the main window, once the game has been sent it.
    void clickMain(QPoint onMain) {
        const size_t before = weston.gameClicks().size();
        weston.click(at(onMain));
        ASSERT_TRUE(waitUntil([&] { return weston.gameClicks().size() > before; },
                              WestonSession::kPatienceMs))
            << "the game was not sent the click";
        ASSERT_EQ(weston.gameClicks().back(), main.surface) << "the click missed the main window";
    }

    // Weston's stack, top first, for a failure's report.
    static std::string stackOf(const std::vector<Window>& stack) {
        QStringList titles;
        for (const Window& w : stack) titles << QLatin1Char('\'') + w.title + QLatin1Char('\'');
        return titles.join(QStringLiteral(", ")).toStdString();
    }

    ::testing::AssertionResult above(const Window& upper, const Window& lower) const {
        const auto stack = weston.windows();
        const auto depth = [&stack](const Window& w) {
            for (const Window& s : stack)
                if (s.pid == w.pid && s.surface == w.surface) return s.depth;
            return -1;
        };
        const int u = depth(upper), l = depth(lower);
        if (u >= 0 && l >= 0 && u < l) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "'" << upper.title.toStdString() << "' is not above '"
               << lower.title.toStdString() << "'; Weston's stack: " << stackOf(stack);
    }

    // A window opened between games: a click on the play control beside it leaves it on
    // top and starts no game.
    void clickBeside(const QString& key, const QString& title,
                     const std::function<void(const Window&)>& close) {
        SCOPED_TRACE(title.toStdString());
        auto dialog = open(key, title);
        ASSERT_TRUE(dialog) << "not shown";
        ASSERT_TRUE(above(*dialog, main)) << "not on top when shown";
        ASSERT_NO_FATAL_FAILURE(overlap(*dialog));
        ASSERT_NO_FATAL_FAILURE(clickMain(kPlayControl));
        EXPECT_TRUE(above(*dialog, main)) << "the click raised the main window over it";
        close(*dialog);
        ASSERT_TRUE(weston.waitForGone(*dialog, WestonSession::kPatienceMs)) << "not closed";
        EXPECT_TRUE(settled(kInfoLines) == idle.copy(kInfoLines))
            << "the click beside it started a game";
    }

    void cancel(const Window& window, const SettingsDialog& dialog) const {
        const int frame = (window.rect.width() - dialog.client.width()) / 2;
        const QPoint client(window.rect.left() + frame,
                            window.rect.bottom() + 1 - frame - dialog.client.height());
        weston.click(client + dialog.cancel);
    }

    // The computer's round played and the player's turn begun, read from the game's accessibility
    // events, which queue: a slow screenshot cannot miss the computer's turn, however short it is.
    bool waitForPlayersTurn() { return board.playersTurnWithin(WestonSession::kPatienceMs); }

    WestonSession weston;
    BoardEvents board;
    QString appDir;
    Window main;
    QImage idle;
};

// The middle of the about box's close button, in the box.
const QPoint kAboutButton(180, 172);

TEST_F(WestonStackingE2eTest, ADialogStaysAboveTheMainWindowClickedBesideIt) {
    for (const SettingsDialog& dialog : kSettingsDialogs)
        clickBeside(QString::fromLatin1(dialog.key), QString::fromLatin1(dialog.title),
                    [&](const Window& w) { cancel(w, dialog); });
    // Only its own button closes the about box; it has no frame.
    clickBeside(QStringLiteral("ctrl+a"), QStringLiteral("About ..."),
                [this](const Window& w) { weston.click(w.rect.topLeft() + kAboutButton); });
}

TEST_F(WestonStackingE2eTest, AClickRaisesTheMainWindowButNotOverTheQuitQuestion) {
    // With no box open, the click raises the main window over a window that came later,
    // and the play control starts a game.
    ASSERT_TRUE(weston.launchClient(QStringLiteral("weston-flower")));
    auto flower = weston.waitForWindow(QStringLiteral("Flower"), WestonSession::kPatienceMs,
                                       [this](const Window& w) { return !isGameWindow(w); });
    ASSERT_TRUE(flower) << "no weston-flower";
    ASSERT_TRUE(above(*flower, main));
    ASSERT_NO_FATAL_FAILURE(overlap(*flower, flower->rect.center() - flower->rect.topLeft()));
    ASSERT_NO_FATAL_FAILURE(clickMain(kPlayControl));
    EXPECT_TRUE(above(main, *flower));
    ASSERT_TRUE(waitForPlayersTurn()) << "the click started no game";

    // A board button clicked beside the quit question is not pressed.
    const QImage turn = settled(kInfoLines);
    auto box = open(QStringLiteral("F3"), kMainTitle);
    ASSERT_TRUE(box) << "no quit question";
    ASSERT_TRUE(above(*box, main));
    ASSERT_NO_FATAL_FAILURE(overlap(*box));
    ASSERT_NO_FATAL_FAILURE(clickMain(kMiddleButton));
    EXPECT_TRUE(above(*box, main)) << "the click raised the main window over the box";
    EXPECT_TRUE(above(main, *flower));
    weston.key(QStringLiteral("Escape"));  // No: the game goes on
    ASSERT_TRUE(weston.waitForGone(*box, WestonSession::kPatienceMs)) << "not answered";
    EXPECT_TRUE(settled(kInfoLines) == turn) << "the click beside the box pressed the button";
}

}  // namespace
