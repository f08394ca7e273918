/*
 * Runs the real game in a private X server with a copied app folder whose Config.dat carries the
 * rules of each test. SetUp starts the shared buses, the X server and the app folder; startGame
 * launches the game, picks its main window by size, follows its board on the accessibility bus and
 * waits for a settled picture. Keys go to the game through xdotool, boxes are found as other
 * windows by title, and screenshots of the window frame are compared with the idle board.
 */
#include "GameFixture.h"

#include <QFile>
#include <QStringList>

#include "AppDirConfig.h"
#include "BoardGrid.h"
#include "SettledPicture.h"

namespace {
// Board buttons 1..9 as on the keypad: 7 8 9 on top.
const QPoint kButtonPos[] = {{32, 224},  {112, 224}, {192, 224}, {32, 144}, {112, 144},
                             {192, 144}, {32, 64},   {112, 64},  {192, 64}};

// An unreadable or missing file gives an empty array, which differs from any real config.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The rim of a button face: the mistake and time marks sit in its middle.
bool onRim(int dx, int dy) {
    // The sampled face runs from 4 to 56 in steps of 4: 14 by 14 points, of which the 8 by 8
    // between 16 and 44 are skipped, leaving 132 rim points.
    return dx < 16 || dx >= 48 || dy < 16 || dy >= 48;
}
}  // namespace

const QString GameFixture::kMainTitle = QStringLiteral("^Zelto 2000$");

void GameFixture::SetUp() {
    const QString busError = BoardEvents::startBus();
    ASSERT_TRUE(busError.isEmpty()) << busError.toStdString();
    ASSERT_TRUE(x.startServer()) << "Xvfb did not start";
    // Sets the bus address in the game's environment, so it must come before the game is launched.
    BoardEvents::reach(x);
    appDir = x.makeAppDir(QStringLiteral(ZELTO_APPDIR));
    ASSERT_FALSE(appDir.isEmpty());
}

void GameFixture::setRules(const Rules& rules) {
    ASSERT_TRUE(editAppDirConfig(appDir, [&](ConfigRecord& rec) {
        // The count is narrowed to a byte, so only 0 to 255 are kept as given.
        rec.MistakesAllowed = static_cast<std::uint8_t>(rules.mistakes);
        rec.Delay = rules.delay;
        rec.PlayerTime = rules.playerTime ? 1 : 0;
        rec.PlayMusic = 0;
    }));
}

void GameFixture::startGame() {
    ASSERT_TRUE(x.launchGame(QStringLiteral(ZELTO_BINARY), appDir));
    const auto main = x.waitForWindow(kMainTitle, XSession::kPatienceMs, [this](const QString& id) {
        // The game-over and quit boxes share the main title, so the size picks the main window.
        return x.windowGeometry(id).size() == QSize(456, 352);
    });
    ASSERT_TRUE(main) << "no main window";
    window = *main;
    // Screen coordinates: boardShot crops the screenshot to this rectangle.
    frame = x.windowGeometry(window);
    x.focus(window);
    ASSERT_TRUE(board.follow(x.game().processId(), XSession::kPatienceMs))
        << "the board never showed up on the accessibility bus";
    ASSERT_TRUE(waitForSettledPicture([this] { return boardShot(); }, idle))
        << "the main window never finished painting";
}

void GameFixture::newGame() {
    // Skipped before F2 so that start-up events or those of a previous game are not read as this
    // game's playback.
    board.skipToNow();
    x.key(QStringLiteral("F2"));
}

QByteArray GameFixture::config() const {
    return readFile(appDir + QStringLiteral("/Config.dat"));
}

std::vector<int> GameFixture::changedButtons(const QImage& shot) const {
    std::vector<int> changed;
    // A shot of another size reports no changed button.
    if (shot.size() != idle.size()) return changed;
    for (int n : BoardGrid::buttons()) {
        const QPoint o = kButtonPos[BoardGrid::index(n)];
        int differing = 0;
        for (int dy = 4; dy < 60; dy += 4)
            for (int dx = 4; dx < 60; dx += 4)
                if (onRim(dx, dy) &&
                    shot.pixel(o.x() + dx, o.y() + dy) != idle.pixel(o.x() + dx, o.y() + dy))
                    ++differing;
        // A button counts as lit when more than 30 of its 132 rim points differ, about a quarter
        // of the rim.
        if (differing > 30) changed.push_back(n);
    }
    return changed;
}

std::vector<int> GameFixture::watchPlayback(int length) {
    // Each step may take up to 2.5 s more: three steps allow kPatienceMs plus 7500 ms.
    return board.playback(XSession::kPatienceMs + 2500 * length);
}

void GameFixture::pressAll(const std::vector<int>& steps) const {
    QStringList args = {QStringLiteral("key")};
    // One xdotool call, for example "key KP_7 KP_3" for steps 7 and 3.
    for (int step : steps) args << QStringLiteral("KP_%1").arg(step);
    x.xdotool(args);
}

int GameFixture::pressAllHolding(const std::vector<int>& steps, int holdMs) const {
    QStringList args;
    int held = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        const QString key = QStringLiteral("KP_%1").arg(steps[i]);
        // The last step and any step followed by the same button are tapped: for 5, 5, 2 the first
        // 5 is tapped, the second 5 held, 2 tapped, and 1 is returned.
        if (i + 1 < steps.size() && steps[i + 1] != steps[i]) {
            args << QStringLiteral("keydown") << key << QStringLiteral("sleep")
                 << QString::number(holdMs / 1000.0) << QStringLiteral("keyup") << key;
            ++held;
        } else {
            args << QStringLiteral("key") << key;
        }
    }
    x.xdotool(args);
    return held;
}

std::optional<QString> GameFixture::waitForBox(const QString& titlePattern, int timeoutMs) {
    auto box = x.waitForWindow(titlePattern, timeoutMs,
                               [this](const QString& id) { return id != window; });
    if (box) x.focus(*box);
    return box;
}

bool GameFixture::waitForBoxGone(const QString& id, int timeoutMs) const {
    return waitUntil(
        [&] {
            const QStringList all = x.findWindows(QStringLiteral(".*"));
            // Gone once no window of any title has that id.
            return !all.contains(id);
        },
        timeoutMs);
}

void GameFixture::finishGameOver() {
    const auto over = waitForBox(kMainTitle);
    ASSERT_TRUE(over) << "no game-over box";
    x.key(QStringLiteral("Return"));
    ASSERT_TRUE(waitForBoxGone(*over));
    const auto nameBox = waitForBox(QStringLiteral("^Congratulations!$"));
    ASSERT_TRUE(nameBox) << "no record name box";
    x.key(QStringLiteral("Escape"));  // cancel keeps the offered name
    const auto viewer = waitForBox(QStringLiteral("^Zelto 2000 Records$"));
    ASSERT_TRUE(viewer) << "no records viewer";
    x.key(QStringLiteral("Return"));
    ASSERT_TRUE(waitForBoxGone(*viewer));
    // Focus goes back so later keypad keys reach the board.
    x.focus(window);
}

QPoint GameFixture::at(const QString& win, QPoint client) const {
    // The window's top-left on screen plus the client point.
    return x.windowGeometry(win).topLeft() + client;
}
