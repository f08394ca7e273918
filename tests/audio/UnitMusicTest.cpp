// The music selection dialog with a scripted player: the list of MIDI files, the states
// of Play, Pause and Stop, the preview closed on leaving, and the player's errors. The
// rules all settings dialogs share are in SettingsDialogRulesTest.cpp.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <QFrame>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "ConfigTestDir.h"
#include "DialogDriver.h"
#include "FakeMusicPlayer.h"
#include "MediaFiles.h"
#include "ModalBoxCloser.h"
#include "RecordingWave.h"
#include "UnitMusic.h"

namespace {

const QString kCannotPlay = QStringLiteral("The file cannot be played.");

class MusicDialogTest : public ::testing::Test {
protected:
    // makePlayer runs inside the member initializer, so fake already points at the player the form
    // owns. configure(1) then writes a record with sounds on, scheme Chimes and music Default
    // Music.MID before any showing reads it.
    MusicDialogTest() : form(wave, dir.path(), makePlayer()) { configure(1); }

    // Ownership goes to the form and only a raw pointer stays in fake. That pointer is usable only
    // while form keeps this player.
    std::unique_ptr<MusicPlayer> makePlayer() {
        auto player = std::make_unique<FakeMusicPlayer>(&log);
        fake = player.get();
        return player;
    }

    // Starts from the sample record and overrides just the fields these tests care about, so every
    // other field keeps its sample value.
    void configure(int playSounds) {
        ConfigRecord rec = ConfigTestDir::sample();
        rec.PlaySounds = std::uint8_t(playSounds);
        rec.SoundScheme.setText(QStringLiteral("Chimes"));
        rec.MusicFile.setText(QStringLiteral("Default Music.MID"));
        dir.write(rec);
    }

    // ASSERT_TRUE in a void helper returns only from the helper. A failed write marks the test
    // failed, but the caller goes on.
    void music(const QString& name) const {
        ASSERT_TRUE(MediaFiles::write(musicPath(name), MediaFiles::midi(96)));
    }

    void musics(const QStringList& names) const {
        for (const QString& name : names) music(name);
    }

    // For example, musicPath("Tune.mid") gives the temporary directory followed by
    // /Music/Tune.mid, the same path the log records for the player.
    QString musicPath(const QString& name) const {
        return dir.path() + QStringLiteral("/Music/") + name;
    }

    // Hiding first makes each call a real new showing even when the form is already visible, so
    // its show-time setup runs again. Clearing the log afterwards leaves operations() only what
    // happens once the dialog is up.
    void showForm() {
        form.hide();
        form.show();
        log.clear();
    }

    // A piece the player refuses to open, chosen in a fresh showing.
    void selectBrokenPiece() {
        music(QStringLiteral("Broken.mid"));
        // Set before the selection, so the open that select() triggers is the one that fails with
        // this text.
        fake->openError = kCannotPlay;
        showForm();
        select(QStringLiteral("Broken.mid"));
    }

    QStringList listed() const { return DialogDriver::listed(list()); }
    void select(const QString& name) { DialogDriver::select(list(), name); }

    // Which of Play, Pause and Stop are enabled, as "PPS" with '-' for disabled.
    QString buttons() const {
        QString out;
        // The order is Play, Pause, Stop. With only Play enabled the result is "P--"; while
        // playing it is "-PS".
        out += form.playButton()->isEnabled() ? QLatin1Char('P') : QLatin1Char('-');
        out += form.pauseButton()->isEnabled() ? QLatin1Char('P') : QLatin1Char('-');
        out += form.stopButton()->isEnabled() ? QLatin1Char('S') : QLatin1Char('-');
        return out;
    }

    // The player operations since the dialog was shown, without the file names.
    std::vector<QString> operations() const {
        std::vector<QString> out;
        // Entries starting "music file " record the path handed to the player. Dropping them
        // leaves only operation entries such as "music open", in the form ops() builds.
        for (const QString& entry : log)
            if (!entry.startsWith(QStringLiteral("music file "))) out.push_back(entry);
        return out;
    }

    // Prefixes each name with "music ". For example, ops({"open", "play"}) gives {"music open",
    // "music play"}, directly comparable with operations().
    static std::vector<QString> ops(std::initializer_list<const char*> names) {
        std::vector<QString> out;
        for (const char* name : names)
            out.push_back(QStringLiteral("music ") + QLatin1String(name));
        return out;
    }

    QListWidget* list() const { return form.fileListBox(); }
    QPushButton* ok() const { return DialogDriver::ok(form); }
    QPushButton* cancel() const { return DialogDriver::cancel(form); }

    // The fake player appends one string per call here. Tests clear it to start a fresh window of
    // observation.
    std::vector<QString> log;
    ConfigTestDir dir;
    RecordingWave wave;
    FakeMusicPlayer* fake = nullptr;
    // Declared last, so it is built after log, dir, wave and fake exist and destroyed first, while
    // log and wave are still alive for its teardown.
    TFormMusic form;
};

}  // namespace

// --- the window ---

TEST_F(MusicDialogTest, WindowHasItsCaptionSizeAndButtons) {
    showForm();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Music Selection"));
    EXPECT_EQ(form.size(), QSize(230, 142));
    EXPECT_EQ(form.playButton()->text(), QStringLiteral("Play"));
    EXPECT_EQ(form.pauseButton()->text(), QStringLiteral("Pause"));
    EXPECT_EQ(form.stopButton()->text(), QStringLiteral("Stop"));
}

// --- the list of files ---

TEST_F(MusicDialogTest, MidFilesInAnyLetterCaseAreListedOthersNot) {
    // Expected are only names ending in .mid in any letter case. .midi, .txt, a bare "mid",
    // .mid.bak and a folder named Folder.mid are all left out, and the expected order ignores case
    // (b, c, then D).
    musics({QStringLiteral("Default Music.MID"), QStringLiteral("b.mid"), QStringLiteral("c.Mid"),
            QStringLiteral("d.midi"), QStringLiteral("e.txt"), QStringLiteral("mid"),
            QStringLiteral("f.mid.bak")});
    ASSERT_TRUE(MediaFiles::makeDir(musicPath(QStringLiteral("Folder.mid"))));
    showForm();
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("b.mid"), QStringLiteral("c.Mid"),
                                     QStringLiteral("Default Music.MID")}));
}

TEST_F(MusicDialogTest, ShowingLeavesThePlayerAlone) {
    music(QStringLiteral("Default Music.MID"));
    showForm();
    // The configured Default Music.MID exists, yet showing sends nothing to the player. Only a
    // choice in the list does.
    EXPECT_TRUE(operations().empty()) << "the player is not touched";
}

// --- Play, Pause and Stop ---

TEST_F(MusicDialogTest, SelectingAFileEnablesOkAndPlayAndOpensIt) {
    music(QStringLiteral("Tune.mid"));
    showForm();
    select(QStringLiteral("Tune.mid"));
    EXPECT_TRUE(ok()->isEnabled());
    EXPECT_EQ(buttons(), QStringLiteral("P--"));
    EXPECT_EQ(form.selectedMusic(), QStringLiteral("Tune.mid"));
    // Compares the raw log, file entry included, so the exact path is checked along with its
    // order: the file is set first, then opened, and nothing is played.
    EXPECT_EQ(log, (std::vector<QString>{
                       QStringLiteral("music file ") + musicPath(QStringLiteral("Tune.mid")),
                       QStringLiteral("music open")}));
    EXPECT_TRUE(fake->isOpen());
}

TEST_F(MusicDialogTest, PlayPauseAndStopSwitchTheButtonsAndDriveThePlayer) {
    music(QStringLiteral("Tune.mid"));
    showForm();
    select(QStringLiteral("Tune.mid"));
    // Each step clicks one button and names the enabled set expected afterwards. The clicked
    // button's text labels any failing step.
    const struct {
        QPushButton* button;
        const char* enabledAfter;
    } steps[] = {{form.playButton(), "-PS"},
                 {form.pauseButton(), "P-S"},
                 {form.playButton(), "-PS"},
                 {form.stopButton(), "P--"},
                 {form.playButton(), "-PS"}};
    for (const auto& step : steps) {
        step.button->click();
        EXPECT_EQ(buttons(), QLatin1String(step.enabledAfter)) << step.button->text().toStdString();
    }
    // Stop rewinds, so the last Play starts the piece again.
    EXPECT_EQ(operations(), ops({"open", "play", "pause", "play", "stop", "rewind", "play"}));
    EXPECT_TRUE(fake->playing);
}

TEST_F(MusicDialogTest, SelectingASecondFileReopensWithoutPlaying) {
    musics({QStringLiteral("One.mid"), QStringLiteral("Two.mid")});
    showForm();
    select(QStringLiteral("One.mid"));
    form.playButton()->click();
    // Cleared once the first piece is playing, so only the switch to the second file is checked.
    log.clear();
    select(QStringLiteral("Two.mid"));
    EXPECT_EQ(buttons(), QStringLiteral("P--"));
    EXPECT_EQ(fake->fileName(), musicPath(QStringLiteral("Two.mid")));
    // The playing piece is closed without a separate stop, and the new one is only opened.
    EXPECT_EQ(operations(), ops({"close", "open"}));
    EXPECT_FALSE(fake->playing) << "the first piece stopped, the second is not played";
}

TEST_F(MusicDialogTest, DoubleClickOnAnEntryPlaysIt) {
    musics({QStringLiteral("One.mid"), QStringLiteral("Two.mid")});
    showForm();
    QListWidgetItem* item = list()->findItems(QStringLiteral("Two.mid"), Qt::MatchExactly).first();
    const QPoint at = list()->visualItemRect(item).center();
    // The single click selects Two.mid, which opens it. The double click at the same point then
    // plays it.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(form.selectedMusic(), QStringLiteral("Two.mid"));
    // Only one open: the double click on the already selected item does not reopen the file.
    EXPECT_EQ(operations(), ops({"open", "play"}));
    EXPECT_EQ(buttons(), QStringLiteral("-PS"));
}

TEST_F(MusicDialogTest, DoubleClickWithNothingSelectedDoesNothing) {
    music(QStringLiteral("One.mid"));
    showForm();
    // Calls the slot directly because with nothing selected there is no item to click. Neither
    // open nor play follows, and all three buttons stay disabled.
    form.FileListBoxDblClick();
    EXPECT_TRUE(operations().empty());
    EXPECT_EQ(buttons(), QStringLiteral("---"));
}

TEST_F(MusicDialogTest, CharacterTypedInTheListPlaysTheSelectedFile) {
    music(QStringLiteral("One.mid"));
    showForm();
    select(QStringLiteral("One.mid"));
    // Any character plays when a file is selected; 'z' has no meaning of its own.
    QTest::keyClick(list(), 'z');
    EXPECT_EQ(operations(), ops({"open", "play"}));
    EXPECT_EQ(buttons(), QStringLiteral("-PS"));
}

// Enter and Esc are characters too: they play.
TEST_F(MusicDialogTest, EnterAndEscInTheListPlay) {
    music(QStringLiteral("One.mid"));
    showForm();
    select(QStringLiteral("One.mid"));
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        form.stopButton()->click();
        log.clear();
        // Stop before each key puts Play back to enabled. Clearing the log hides Stop's own
        // operations, so each key must yield exactly one play.
        QTest::keyClick(list(), key);
        EXPECT_EQ(operations(), ops({"play"})) << key;
    }
    EXPECT_EQ(form.findChild<QFrame*>(QStringLiteral("Bevel"))->frameShadow(), QFrame::Plain);
}

TEST_F(MusicDialogTest, CharacterTypedBeforeAnyChoicePlaysNothing) {
    music(QStringLiteral("One.mid"));
    showForm();
    // Without a selection the typed character has nothing to play and the player is untouched.
    QTest::keyClick(list(), 'z');
    EXPECT_TRUE(operations().empty());
}

// --- Ok, Cancel and closing ---

// Every way out stops the preview and lets the device go.
TEST_F(MusicDialogTest, OkCancelAndTheCloseBoxStopAndCloseThePreview) {
    musics({QStringLiteral("Default Music.MID"), QStringLiteral("Jazz.mid")});
    // All three exits run in turn on the same form. Each pass starts with a new showing, and the
    // exit's name labels any failure.
    const std::pair<const char*, std::function<void()>> exits[] = {
        {"Ok", [this] { ok()->click(); }},
        {"Cancel", [this] { cancel()->click(); }},
        {"close box", [this] { form.close(); }},
    };
    for (const auto& [name, leave] : exits) {
        showForm();
        select(QStringLiteral("Jazz.mid"));
        form.playButton()->click();
        leave();
        // After the play, each exit adds stop then close, and the device is no longer open.
        EXPECT_EQ(operations(), ops({"open", "play", "stop", "close"})) << name;
        EXPECT_FALSE(fake->isOpen()) << name;
    }
}

TEST_F(MusicDialogTest, CancelBeforeAnyChoiceLeavesThePlayerAlone) {
    music(QStringLiteral("Jazz.mid"));
    showForm();
    // Nothing was opened, so leaving sends neither stop nor close.
    cancel()->click();
    EXPECT_TRUE(operations().empty());
}

// --- failures ---

TEST_F(MusicDialogTest, FailedOpenShowsItsErrorOnceAndClosingShowsNoSecond) {
    ModalBoxCloser closer;
    selectBrokenPiece();
    ASSERT_EQ(closer.texts(), QStringList{kCannotPlay});
    EXPECT_EQ(closer.boxes.first().icon, QMessageBox::Critical);
    EXPECT_EQ(closer.boxes.first().title, QStringLiteral("Zelto 2000"));
    // The buttons were switched before the open was tried, so the failure still leaves Play
    // enabled.
    EXPECT_EQ(buttons(), QStringLiteral("P--")) << "switched before the open";
    cancel()->click();
    // Cancel after the failed open raises no second box: there is no open device to stop or close.
    EXPECT_EQ(closer.boxes.size(), 1);
    EXPECT_FALSE(form.isVisible());
}

// Play and Stop each report the closed device once; the buttons stay as they were.
TEST_F(MusicDialogTest, PlayAndStopAfterAFailedOpenEachReportNoMciDeviceOpen) {
    ModalBoxCloser closer;
    selectBrokenPiece();
    // The failed open left no device, so Play can only report that no MCI device is open.
    form.playButton()->click();
    EXPECT_EQ(closer.texts(), (QStringList{kCannotPlay, QStringLiteral("No MCI device open")}));
    form.stopButton()->click();
    EXPECT_EQ(closer.texts(), (QStringList{kCannotPlay, QStringLiteral("No MCI device open"),
                                           QStringLiteral("No MCI device open")}));
    // Neither report changes the buttons; they still show "P--".
    EXPECT_EQ(buttons(), QStringLiteral("P--"));
}

TEST_F(MusicDialogTest, OkAfterAFailedOpenStoresTheChoiceWithoutASecondError) {
    ModalBoxCloser closer;
    selectBrokenPiece();
    // Ok still stores the choice in Config.dat although the piece could not be played.
    ok()->click();
    EXPECT_EQ(closer.boxes.size(), 1);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // Read back from the file on disk, not from the dialog.
    EXPECT_EQ(dir.read().MusicFile.text(), QStringLiteral("Broken.mid"));
}

// --- every showing starts afresh ---

TEST_F(MusicDialogTest, SecondShowingAfterCancelCanStillPreview) {
    music(QStringLiteral("One.mid"));
    showForm();
    select(QStringLiteral("One.mid"));
    // Cancel closes the first showing's device, so the second showing must open the file again.
    cancel()->click();
    showForm();
    select(QStringLiteral("One.mid"));
    form.playButton()->click();
    // The log was cleared by the second showForm, so only the second showing's open and play
    // appear.
    EXPECT_EQ(operations(), ops({"open", "play"}));
    EXPECT_TRUE(fake->playing);
}
