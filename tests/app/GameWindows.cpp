/*
 * Copies the installed application folder into a private folder, opens it to other users and makes
 * it the working directory, so the game finds its files there as it does at start-up. `start`
 * builds the windows through the inherited `create`, with the recording wave, silent music and a
 * splash whose time is already up, then runs `FormShow`. Everything after that drives the main
 * window through `principal`: `startGame` clicks Play and ticks playback to the player's turn, and
 * `loseWithScore` plays whole rounds before a wrong press. `start` must come first, since every
 * player step goes through `principal` and its rules.
 */
#include "GameWindows.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "BoardGrid.h"
#include "ConfigFile.h"
#include "SilentMusic.h"
#include "UnitPrincipal.h"

namespace {

// Each entry's target is `to` plus its path relative to `from`, e.g. from "/a" the file
// "/a/Skins/x.bmp" goes to `to` + "/Skins/x.bmp"; `QFile::copy` leaves a file already at the
// target untouched.
void copyTree(const QString& from, const QString& to) {
    QDir().mkpath(to);
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + path.mid(from.size());
        if (it.fileInfo().isDir())
            QDir().mkpath(target);
        else
            QFile::copy(path, target);
    }
}

// Every folder below the temporary folder down to `dir` searchable by others, so a test that acts
// as an unprivileged user can still reach Config.dat.
void openPathToOthers(const QString& dir) {
    // The loop walks up one parent at a time and stops at the temporary folder or outside it, e.g.
    // with "/tmp" and "/tmp/x/app" it changes "/tmp/x/app" and "/tmp/x" but not "/tmp" itself.
    const QString stop = QDir::tempPath();
    for (QString path = dir; path.size() > stop.size() && path.startsWith(stop);
         path = QFileInfo(path).path())
        QFile::setPermissions(
            path, QFile::permissions(path) | QFileDevice::ExeOther | QFileDevice::ReadOther);
}

}  // namespace

GameWindows::GameWindows(const QString& appDir) : appDir_(appDir) {
    copyTree(QStringLiteral(ZELTO_APPDIR), appDir_);
    openPathToOthers(appDir_);
    // Besides searchable folders, Config.dat itself must be readable by others for the
    // unprivileged test.
    QFile::setPermissions(configFile(), QFile::permissions(configFile()) | QFileDevice::ReadOther);
    // Relative paths the game opens now resolve inside the copy.
    QDir::setCurrent(appDir_);
}

// The windows go before the wave they play on.
GameWindows::~GameWindows() {
    destroy();
}

QString GameWindows::configFile() const {
    return appDir_ + QStringLiteral("/Config.dat");
}

void GameWindows::writeQuickRules() const {
    // Starts from the file's current record, so the fields not set below, such as names and the
    // record tables, stay as they are.
    ConfigRecord rec = readConfig();
    rec.ButtonEnabled.fill(1);
    rec.MistakesAllowed = 0;
    rec.PlayerTime = 0;
    rec.AltSeqMode = 0;
    rec.PlayMusic = 0;
    rec.Delay = 100;
    WriteConfig(appDir_, rec);
}

ConfigRecord GameWindows::readConfig() const {
    return ConfigRecord::decode(configBytes());
}

QByteArray GameWindows::configBytes() const {
    QFile file(configFile());
    // A missing or unreadable file gives an empty array, which `readConfig` then decodes as it
    // stands.
    if (!file.open(QIODevice::ReadOnly)) return QByteArray();
    return file.readAll();
}

bool GameWindows::start() {
    // The splash's time is up: it closes as soon as it shows.
    create(
        wave, [] { return std::make_unique<SilentMusic>(); }, Splash::TimeUp);
    // Returns false when the start-up checks decide the game must end, e.g. without Config.dat.
    return principal->FormShow();
}

void GameWindows::startGame() {
    principal->PlayClick();
    runPlaybackToPlayerTurn();
}

void GameWindows::loseWithScore(int score) {
    startGame();
    GameRules& rules = principal->rules();
    // Round r presses the first r steps of the sequence, e.g. a score of 2 presses step 1, then
    // steps 1 and 2, each round followed by the computer's playback.
    for (int round = 1; round <= score; ++round) {
        for (int step = 1; step <= round; ++step) press(rules.sequenceAt(step));
        runPlaybackToPlayerTurn();
    }
    // The game ends here only when no mistake is allowed, as `writeQuickRules` sets.
    press(wrongButtonFor(rules.sequenceAt(1)));
}

void GameWindows::runPlaybackToPlayerTurn() {
    GameRules& rules = principal->rules();
    // The cap of 10000 ticks keeps a game that never reaches the player's turn from hanging the
    // test; the loop also stops once the game is over.
    for (int tick = 0; tick < 10000 && rules.Playing() && !rules.PlayerTurn(); ++tick)
        principal->ShowTimerTimer();
}

void GameWindows::press(int n) {
    principal->ButtonDown(n);
    principal->ButtonUp(n);
}

// The first enabled board button other than `due`; with none, `due` itself comes back and the
// press is not wrong.
int GameWindows::wrongButtonFor(int due) const {
    for (int n : BoardGrid::buttons())
        if (n != due && principal->rules().settings().buttonEnabled(n)) return n;
    return due;
}
