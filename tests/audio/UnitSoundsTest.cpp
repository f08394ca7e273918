// The sound selection dialog: the scheme list, the nine previews and their keys, and
// scheme names in the code page. The rules all settings dialogs share are in
// SettingsDialogRulesTest.cpp.
#include <gtest/gtest.h>

#include <utility>

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "BoardGrid.h"
#include "ConfigTestDir.h"
#include "DialogDriver.h"
#include "MediaFiles.h"
#include "RecordingWave.h"
#include "UnitSounds.h"

namespace {

// SoundScheme is bytes 17 to 272 of the record: length byte and 255 characters.
constexpr int kSchemeFirst = 17;

// Fixture with no player. Previews go to the recording wave sink, whose list of requested paths
// the tests compare.
class SoundsDialogTest : public ::testing::Test {
protected:
    // Writes sounds on and scheme Old before any test shows the form. Tests needing other values
    // call configure again before showForm.
    SoundsDialogTest() : form(wave, dir.path()) { configure(1, QStringLiteral("Old")); }

    void configure(int playSounds, const QString& scheme) {
        ConfigRecord rec = ConfigTestDir::sample();
        rec.PlaySounds = std::uint8_t(playSounds);
        rec.SoundScheme.setText(scheme);
        dir.write(rec);
    }

    // A scheme is only a folder under Sounds; no wave files are created. The tests check only the
    // paths handed to wave.
    void scheme(const QString& name) const {
        ASSERT_TRUE(MediaFiles::makeDir(dir.path() + QStringLiteral("/Sounds/") + name));
    }

    void schemes(const QStringList& names) const {
        for (const QString& name : names) scheme(name);
    }

    // Hiding first makes each call a real new showing, so the scheme list is built afresh.
    void showForm() {
        form.hide();
        form.show();
    }

    QStringList listed() const { return DialogDriver::listed(list()); }
    void select(const QString& name) { DialogDriver::select(list(), name); }

    void typeInList(char c) { QTest::keyClick(list(), c); }

    // For example, path("Bells", "Sound7.wav") is the directory followed by
    // /Sounds/Bells/Sound7.wav.
    QString path(const QString& scheme, const QString& file) const {
        return dir.path() + QStringLiteral("/Sounds/") + scheme + QLatin1Char('/') + file;
    }

    // True only when all board buttons match enabled; it returns false at the first mismatch.
    bool previewsEnabled(bool enabled) const {
        for (int n : BoardGrid::buttons())
            if (form.previewButton(n)->isEnabled() != enabled) return false;
        return true;
    }

    QListWidget* list() const { return form.listBox(); }
    QPushButton* ok() const { return DialogDriver::ok(form); }
    QPushButton* cancel() const { return DialogDriver::cancel(form); }

    ConfigTestDir dir;
    RecordingWave wave;
    // Declared last so dir and wave exist before it is built and outlive it.
    TFormSounds form;
};

}  // namespace

// --- the window ---

TEST_F(SoundsDialogTest, WindowHasItsCaptionAndSize) {
    showForm();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Sounds Selection"));
    EXPECT_EQ(form.size(), QSize(230, 142));
}

TEST_F(SoundsDialogTest, PreviewButtonsAreLaidOutLikeTheBoard) {
    // Keypad layout: 7, 8, 9 on the top row at y 40 and 1, 2, 3 at y 80. Columns start at x 160,
    // 20 pixels apart, and each button is 17 by 17.
    const std::pair<int, QPoint> topLeft[] = {{7, {160, 40}}, {8, {180, 40}}, {9, {200, 40}},  //
                                              {4, {160, 60}}, {5, {180, 60}}, {6, {200, 60}},  //
                                              {1, {160, 80}}, {2, {180, 80}}, {3, {200, 80}}};
    for (const auto& [n, at] : topLeft) {
        QPushButton* b = form.previewButton(n);
        EXPECT_EQ(b->text(), QString::number(n));
        EXPECT_EQ(b->geometry(), QRect(at, QSize(17, 17))) << n;
    }
}

// --- the list of schemes ---

TEST_F(SoundsDialogTest, SchemeNameOutsideTheCodePageIsNotOffered) {
    // Klänge can be written in the code page and the other name cannot, so only Klänge is listed.
    schemes({QStringLiteral("Klänge"), QStringLiteral("音")});
    showForm();
    EXPECT_EQ(listed(), QStringList{QStringLiteral("Klänge")});
}

// --- choosing and previewing ---

TEST_F(SoundsDialogTest, OkAndPreviewsStayDisabledUntilASchemeIsChosen) {
    schemes({QStringLiteral("Old"), QStringLiteral("New")});
    showForm();
    EXPECT_FALSE(ok()->isEnabled());
    EXPECT_TRUE(previewsEnabled(false));
    select(QStringLiteral("New"));
    EXPECT_TRUE(ok()->isEnabled());
    EXPECT_TRUE(previewsEnabled(true));
    EXPECT_EQ(form.selectedScheme(), QStringLiteral("New"));
}

TEST_F(SoundsDialogTest, MouseClickOnAnEntryChoosesIt) {
    schemes({QStringLiteral("Old"), QStringLiteral("New")});
    showForm();
    QListWidgetItem* item = list()->findItems(QStringLiteral("Old"), Qt::MatchExactly).first();
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                      list()->visualItemRect(item).center());
    EXPECT_EQ(form.selectedScheme(), QStringLiteral("Old"));
    EXPECT_TRUE(ok()->isEnabled());
}

TEST_F(SoundsDialogTest, PreviewSevenPlaysSound7EvenWithSoundsOff) {
    // Sounds are off in the config, and Bells, not the stored Old, is chosen. The preview must
    // still play, from the chosen scheme.
    configure(0, QStringLiteral("Old"));
    schemes({QStringLiteral("Old"), QStringLiteral("Bells")});
    showForm();
    select(QStringLiteral("Bells"));
    form.previewButton(7)->click();
    EXPECT_EQ(wave.files, QStringList{path(QStringLiteral("Bells"), QStringLiteral("Sound7.wav"))});
}

TEST_F(SoundsDialogTest, EveryPreviewButtonPlaysItsOwnWave) {
    scheme(QStringLiteral("Bells"));
    showForm();
    select(QStringLiteral("Bells"));
    // Clicks and expected paths both follow BoardGrid::buttons(), so the order of the plays is
    // checked as well.
    for (int n : BoardGrid::buttons()) form.previewButton(n)->click();
    QStringList expected;
    for (int n : BoardGrid::buttons())
        expected << path(QStringLiteral("Bells"), QStringLiteral("Sound%1.wav").arg(n));
    EXPECT_EQ(wave.files, expected);
}

TEST_F(SoundsDialogTest, PreviewFollowsTheSchemeChosenLast) {
    schemes({QStringLiteral("Bells"), QStringLiteral("Drums")});
    showForm();
    select(QStringLiteral("Bells"));
    select(QStringLiteral("Drums"));
    // Only the last selection counts; nothing from Bells is played.
    form.previewButton(1)->click();
    EXPECT_EQ(wave.files, QStringList{path(QStringLiteral("Drums"), QStringLiteral("Sound1.wav"))});
}

TEST_F(SoundsDialogTest, DisabledPreviewButtonPlaysNothing) {
    scheme(QStringLiteral("Bells"));
    showForm();
    // No scheme is selected, so button 4 is disabled and a disabled QPushButton ignores click().
    form.previewButton(4)->click();
    EXPECT_TRUE(wave.files.isEmpty());
}

// --- keys typed in the list ---

TEST_F(SoundsDialogTest, TypingFivePreviewsSound5OfTheHighlightedScheme) {
    schemes({QStringLiteral("Bells"), QStringLiteral("Drums")});
    showForm();
    select(QStringLiteral("Drums"));
    // The typed digit picks the sound number, and the highlighted scheme picks the folder.
    typeInList('5');
    EXPECT_EQ(wave.files, QStringList{path(QStringLiteral("Drums"), QStringLiteral("Sound5.wav"))});
}

TEST_F(SoundsDialogTest, TypingZeroOrALetterPlaysNothing) {
    schemes({QStringLiteral("Bells"), QStringLiteral("Drums")});
    showForm();
    select(QStringLiteral("Drums"));
    // 0 names no board button, and letters are not digits, so none of the three keys plays.
    typeInList('0');
    typeInList('a');
    typeInList('x');
    EXPECT_TRUE(wave.files.isEmpty());
}

TEST_F(SoundsDialogTest, KeypadDigitPreviewsToo) {
    scheme(QStringLiteral("Bells"));
    showForm();
    select(QStringLiteral("Bells"));
    // Key_9 with KeypadModifier is treated like the digit 9 on the main keys.
    QTest::keyClick(list(), Qt::Key_9, Qt::KeypadModifier);
    EXPECT_EQ(wave.files, QStringList{path(QStringLiteral("Bells"), QStringLiteral("Sound9.wav"))});
}

TEST_F(SoundsDialogTest, DigitBeforeAnyChoiceNamesNoSchemeSoTheAlertSounds) {
    scheme(QStringLiteral("Bells"));
    showForm();
    typeInList('3');
    // The empty scheme name leaves a doubled slash, and that path is still handed to wave.
    EXPECT_EQ(wave.files, QStringList{dir.path() + QStringLiteral("/Sounds//Sound3.wav")});
}

TEST_F(SoundsDialogTest, TypedKeyStillReachesTheList) {
    schemes({QStringLiteral("Bells"), QStringLiteral("Drums")});
    showForm();
    select(QStringLiteral("Bells"));
    // The digit handling does not swallow other keys: 'd' reaches the list's keyboard search,
    // which moves the selection to Drums.
    typeInList('d');
    EXPECT_EQ(form.selectedScheme(), QStringLiteral("Drums")) << "the list's own search ran";
}

// --- Ok ---

TEST_F(SoundsDialogTest, SchemeNameWithAccentsIsStoredInTheCodePage) {
    scheme(QStringLiteral("Klänge"));
    showForm();
    select(QStringLiteral("Klänge"));
    ok()->click();
    // The length byte and the six characters of the name.
    const QByteArray stored = dir.bytes().mid(kSchemeFirst, 7);
    // Klänge has six characters and each is stored as one byte in the code page, so the length
    // byte is 6, not the seven bytes the name takes in UTF-8.
    EXPECT_EQ(stored, QByteArray("\x06Kl\xe4nge", 7));
}
