// The main window's decisions without a window: start-up and its order, rereading the
// settings after a dialog, the skin fall-back and which controls respond.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include "ConfigFile.h"
#include "FakeGameView.h"
#include "FakeMusicPlayer.h"
#include "FakeSessionView.h"
#include "PrincipalSession.h"
#include "RecordingWave.h"

namespace {

using Window = PrincipalView::Window;

// Each test runs on a copy of the installed application folder in a temporary folder, with music
// off in the file; the fakes share `board.log`, so board, window and music entries land in one
// ordered log.
class PrincipalSessionTest : public ::testing::Test {
protected:
    PrincipalSessionTest() {
        const QString from = QStringLiteral(ZELTO_APPDIR);
        QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString target = temp.path() + path.mid(from.size());
            if (it.fileInfo().isDir())
                QDir().mkpath(target);
            else
                QFile::copy(path, target);
        }
        // The owner must be able to write the copied Config.dat, since the tests and the session
        // rewrite it.
        QFile::setPermissions(configFile(), QFile::permissions(configFile()) | QFile::WriteOwner);
        // The session finds its files through the working directory, as the program does.
        QDir::setCurrent(temp.path());
        // Music is turned off in the file before any test starts a session.
        ConfigRecord rec = onDisk();
        rec.PlayMusic = 0;
        write(rec);
    }

    QString configFile() const { return temp.path() + QStringLiteral("/Config.dat"); }
    ConfigRecord onDisk() const {
        ConfigRecord rec;
        ReadConfig(temp.path(), rec);
        return rec;
    }
    void write(const ConfigRecord& rec) const { WriteConfig(temp.path(), rec); }
    int at(const QString& entry) const { return board.indexOf(entry); }
    // Runs start-up, then clears the log and the recorded sounds so later counts cover only what
    // the test does.
    void startIdle() {
        ASSERT_TRUE(session.FormShow());
        board.clearLog();
        wave.files.clear();
    }

    QTemporaryDir temp;
    // The folder as the program reads it: the working directory, links resolved.
    const QString appDir = QDir(temp.path()).canonicalPath();
    RecordingWave wave;
    FakeGameView board;
    FakeMusicPlayer music{&board.log};
    FakeSessionView window{&board.log};
    // `board` and `window` each fill two of the session's roles.
    PrincipalSession session{board, window, board, window, wave, music, appDir};
};

// Without Config.dat start-up fails after the splash with only the missing-file message, and the
// file is not written back.
TEST_F(PrincipalSessionTest, WithoutConfigTheSplashComesFirstAndStartUpStops) {
    ASSERT_TRUE(QFile::remove(configFile()));
    EXPECT_FALSE(session.FormShow());
    const std::vector<QString> expected = {
        QStringLiteral("window Logo"),
        QStringLiteral("startup error The file ") + appDir +
            QStringLiteral("/Config.dat is missing. Without that file is impossible to start "
                           "the application")};
    EXPECT_EQ(board.log, expected);
    EXPECT_FALSE(QFile::exists(configFile()));
}

// Missing skin and sound names are replaced, skin first, before the window is centred and skinned;
// the file and the settings in force both get the default names, and button 5, flagged 0, is
// hidden.
TEST_F(PrincipalSessionTest, StartUpReplacesMissingNamesSkinFirstThenPlacesAndSkinsTheWindow) {
    ConfigRecord rec = onDisk();
    rec.SkinName.setText(QStringLiteral("Gone Skin"));
    rec.SoundScheme.setText(QStringLiteral("Gone Sounds"));
    rec.ButtonEnabled[4] = 0;
    write(rec);
    ASSERT_TRUE(session.FormShow());

    const int skinMessage =
        at(QStringLiteral("startup error The skin Gone Skin is missing. It "
                          "will be replaced for the default skin."));
    const int soundsMessage =
        at(QStringLiteral("startup error The sounds Gone Sounds are "
                          "missing. They will be replaced for the default "
                          "sounds."));
    EXPECT_LT(at(QStringLiteral("window Logo")), skinMessage);
    EXPECT_LT(skinMessage, soundsMessage);
    EXPECT_LT(soundsMessage, at(QStringLiteral("centre")));
    EXPECT_LT(at(QStringLiteral("centre")), at(QStringLiteral("skin complete")));
    EXPECT_LT(at(QStringLiteral("skin complete")), at(QStringLiteral("visible 5 0")));
    EXPECT_LT(at(QStringLiteral("icon 3 Up")), at(QStringLiteral("HideMarks")));
    EXPECT_EQ(board.log.back(), QStringLiteral("gameMode 0"));
    EXPECT_EQ(board.count(QStringLiteral("visible 1 1")), 1);

    ConfigRecord expected = rec;
    expected.SkinName.setText(QStringLiteral("Default Skin"));
    expected.SoundScheme.setText(QStringLiteral("Default Sounds"));
    EXPECT_TRUE(onDisk() == expected);
    EXPECT_TRUE(session.rules().settings() == expected);
    EXPECT_EQ(session.rules().PlayerName(), QStringLiteral("Anonymous"));
    EXPECT_EQ(music.fileName(), appDir + QStringLiteral("/Music/") + rec.MusicFile.text());
}

// Out-of-range values are warned about and played on a safe copy while the file keeps
// them; a file that cannot be read leaves the settings as they were.
TEST_F(PrincipalSessionTest, ADamagedFileAfterADialogIsWarnedAboutOrLeavesTheSettings) {
    // The dialog callbacks below rewrite the file while the dialog is open, so the session rereads
    // it when the dialog closes.
    startIdle();
    const ConfigRecord before = session.rules().settings();
    window.onWindow = [&](Window) {
        ConfigRecord rec = onDisk();
        rec.Delay = 5000;
        rec.ButtonEnabled.fill(0);
        write(rec);
    };
    session.GeneralClick();
    // The warning must be the entry right after the General window.
    const size_t warning = at(QStringLiteral("window General")) + 1;
    ASSERT_LT(warning, board.log.size());
    EXPECT_TRUE(board.log[warning].startsWith(QStringLiteral("settings warning ")));
    EXPECT_EQ(board.countStartingWith(QStringLiteral("settings warning ")), 1);
    // In memory the delay is brought into range as 1000, while the file keeps 5000.
    EXPECT_EQ(session.rules().settings().Delay, 1000);
    EXPECT_EQ(board.count(QStringLiteral("visible 9 1")), 1) << "all nine on when fewer than two";
    EXPECT_EQ(onDisk().Delay, 5000);

    // Cutting the file to 100 bytes makes the reread fail with only an I/O message; the settings
    // stay as they were, Delay still 1000.
    window.onWindow = [&](Window) { QFile(configFile()).resize(100); };
    board.clearLog();
    session.SoundsClick();
    const std::vector<QString> expected = {QStringLiteral("window Sounds"),
                                           QStringLiteral("io Read beyond end of file")};
    EXPECT_EQ(board.log, expected);
    EXPECT_EQ(session.rules().settings().Delay, 1000);
    EXPECT_TRUE(session.rules().settings().SoundScheme == before.SoundScheme);
}

// Only a flag of 1 is on: a stray 2 keeps its button off the board and out of the game,
// and the player time off, as the record table the settings select says.
TEST_F(PrincipalSessionTest, StrayFlagValuesAreOffForTheBoardTheGameAndTheTable) {
    // Three buttons are nonzero but only the two flagged 1 count, and PlayerTime 2 counts as 0;
    // the expected index is built with 2 and 0 accordingly.
    ConfigRecord rec = onDisk();
    rec.ButtonEnabled = {1, 1, 2, 0, 0, 0, 0, 0, 0};
    rec.PlayerTime = 2;
    write(rec);
    ASSERT_TRUE(session.FormShow());
    EXPECT_EQ(board.countStartingWith(QStringLiteral("startup warning ")), 1);
    EXPECT_EQ(board.count(QStringLiteral("visible 3 0")), 1);
    const ConfigRecord& inForce = session.rules().settings();
    EXPECT_FALSE(inForce.buttonEnabled(3));
    EXPECT_EQ(inForce.PlayerTime, 0);
    EXPECT_EQ(inForce.recordIndex(1), recordIndex(2, rec.MistakesAllowed, 0, rec.AltSeqMode, 1));
}

// A broken skin gives way to the default one in memory only; the skin dialog reloads
// only when the name it leaves in the file differs.
TEST_F(PrincipalSessionTest, TheSkinFallBackIsInMemoryAndOnlyANewNameReloads) {
    // Without Labels.txt the Midnight skin is broken, so start-up falls back to the default skin.
    ASSERT_TRUE(QFile::remove(temp.path() + QStringLiteral("/Skins/Midnight/Labels.txt")));
    ConfigRecord rec = onDisk();
    rec.SkinName.setText(QStringLiteral("Midnight"));
    write(rec);
    ASSERT_TRUE(session.FormShow());
    const int error =
        at(QStringLiteral("skin error Some file(s) of the skin are missing or "
                          "corrupted. It will be replaced for the default skin."));
    EXPECT_LT(at(QStringLiteral("skin broken")), error);
    EXPECT_LT(error, at(QStringLiteral("skin complete")));
    EXPECT_EQ(session.rules().settings().SkinName.text(), QStringLiteral("Default Skin"));
    EXPECT_EQ(onDisk().SkinName.text(), QStringLiteral("Midnight"));

    // The file now names the skin already in memory, so the skin dialog reloads nothing.
    rec.SkinName.setText(QStringLiteral("Default Skin"));
    write(rec);
    board.clearLog();
    session.SkinClick();
    EXPECT_EQ(board.countStartingWith(QStringLiteral("skin ")), 0) << "the same name again";

    // This time the dialog leaves "Midnight", a name differing from the one in memory, so the skin
    // reloads and breaks once more.
    window.onWindow = [&](Window) {
        rec.SkinName.setText(QStringLiteral("Midnight"));
        write(rec);
    };
    session.SkinClick();
    EXPECT_EQ(board.count(QStringLiteral("skin broken")), 1) << "a new name reloads";
    EXPECT_EQ(board.log.back(), QStringLiteral("HideMarks"));
}

// While idle the abort control does nothing, and controls 3 to 8 each click and open their window,
// the records or the help page; during a game only 2 and 7 act, and the title icons keep
// answering.
TEST_F(PrincipalSessionTest, ControlsRespondAndRunTheirCommandsOnlyInTheirGameState) {
    startIdle();
    session.ControlDown(2);
    session.ControlUp(2);
    for (int n = 3; n <= 8; ++n) {
        session.ControlDown(n);
        session.ControlUp(n);
    }
    EXPECT_EQ(board.countStartingWith(QStringLiteral("control 2")), 0);
    EXPECT_EQ(board.count(QStringLiteral("confirmQuit")), 0);
    EXPECT_EQ(wave.files.size(), 6) << "a click for each control that responds";
    for (const char* entry :
         {"window General", "window Skin", "window Sounds", "window Music", "showRecords 20"})
        EXPECT_EQ(board.count(QString::fromLatin1(entry)), 1) << entry;
    EXPECT_EQ(
        board.count(QStringLiteral("page ") + appDir + QStringLiteral("/Zelto 2000 Help.html")), 1);

    board.clearLog();
    session.ControlDown(1);
    session.ControlUp(1);
    ASSERT_TRUE(session.rules().Playing());
    // The pressed picture of control 1 is only restored after the game mode has switched.
    EXPECT_LT(at(QStringLiteral("gameMode 1")), at(QStringLiteral("control 1 Up")))
        << "the new-game control shows its pressed picture until the game has started";

    board.clearLog();
    for (int n : {1, 3, 4, 5, 6}) {
        session.ControlDown(n);
        session.ControlUp(n);
    }
    session.GeneralClick();
    session.PlayClick();
    EXPECT_EQ(board.countStartingWith(QStringLiteral("control ")), 0);
    EXPECT_EQ(board.countStartingWith(QStringLiteral("window ")), 0);
    session.ControlDown(7);
    session.ControlUp(7);
    // Answering No keeps the game, checked below with `Playing`.
    board.quitAnswer = false;
    session.ControlDown(2);
    session.ControlUp(2);
    EXPECT_EQ(board.count(QStringLiteral("showRecords 20")), 1);
    EXPECT_EQ(board.count(QStringLiteral("confirmQuit")), 1);
    EXPECT_TRUE(session.rules().Playing());

    session.IconUp(1);
    session.IconUp(3);
    EXPECT_LT(at(QStringLiteral("window About")), at(QStringLiteral("end")))
        << "the icons answer during a game";
}

}  // namespace
