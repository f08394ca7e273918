// The game configuration dialog: filling the controls from Config.dat, storing them on
// Ok, the two-button rule, the click sounds and the failures of the file. The rules all
// settings dialogs share are in tests/audio/SettingsDialogRulesTest.cpp.
#include <gtest/gtest.h>

#include <utility>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "BoardGrid.h"
#include "ConfigFileOps.h"
#include "ConfigTestDir.h"
#include "ModalBoxCloser.h"
#include "RecordingWave.h"
#include "UnitGeneral.h"

namespace {

class GeneralTest : public ::testing::Test {
protected:
    // The form is built from the wave and the directory path, both declared and constructed before
    // it.
    GeneralTest() : form(wave, dir.path()) {}

    // Writing the file before the hide and show makes the fresh showing read exactly this record.
    void showWith(const ConfigRecord& rec) {
        dir.write(rec);
        form.hide();
        form.show();
    }

    template <typename W = QWidget>
    W* child(const QString& name) const {
        // A missing widget fails the test with its object name, and the pointer returned is then
        // null.
        W* w = form.findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }

    QCheckBox* box(const char* name) const { return child<QCheckBox>(QLatin1String(name)); }
    QScrollBar* bar(const char* name) const { return child<QScrollBar>(QLatin1String(name)); }
    QString labelText(const char* name) const { return child<QLabel>(QLatin1String(name))->text(); }

    // All nine are unticked first, so the list is the whole ticked set; an empty list leaves none
    // ticked.
    void tickOnly(std::initializer_list<int> buttons) {
        for (int n : BoardGrid::buttons()) form.buttonCheckBox(n)->setChecked(false);
        for (int n : buttons) form.buttonCheckBox(n)->setChecked(true);
    }

    // This is the click path the tests expect with the sample record's sound scheme.
    QString clickPath() const {
        return dir.path() + QStringLiteral("/Sounds/Default Sounds/Click.wav");
    }

    ConfigTestDir dir;
    RecordingWave wave;
    TFormGeneral form;
};

// The next widget the Tab key reaches; labels and frames are in the chain but take no focus.
QWidget* nextTabStop(QWidget* from) {
    QWidget* w = from->nextInFocusChain();
    while (w != from && !(w->focusPolicy() & Qt::TabFocus)) w = w->nextInFocusChain();
    return w;
}

ssize_t pwriteNoSpace(int, const void*, size_t, off_t) {
    errno = ENOSPC;
    return -1;
}

}  // namespace

TEST_F(GeneralTest, WindowHasItsSizeAndCaption) {
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Game Configuration"));
    EXPECT_EQ(form.size(), QSize(254, 203));
}

TEST_F(GeneralTest, CheckBoxesAreLaidOutLikeTheBoard) {
    // The layout is like a numeric keypad, with 7 8 9 on top; each box is 17 pixels square on a
    // 16-pixel pitch, so neighbours share one pixel, and all nine sit inside Bevel4.
    const std::pair<int, QPoint> topLeft[] = {{7, {33, 47}}, {8, {49, 47}}, {9, {65, 47}},  //
                                              {4, {33, 63}}, {5, {49, 63}}, {6, {65, 63}},  //
                                              {1, {33, 79}}, {2, {49, 79}}, {3, {65, 79}}};
    for (const auto& [n, at] : topLeft) {
        QCheckBox* cb = child<QCheckBox>(QStringLiteral("CheckBox%1").arg(n));
        ASSERT_EQ(cb, form.buttonCheckBox(n));
        EXPECT_EQ(cb->geometry(), QRect(at, QSize(17, 17))) << n;
        EXPECT_TRUE(cb->text().isEmpty());
    }
}

TEST_F(GeneralTest, ControlsCarryTheirTextsAndPlaces) {
    EXPECT_EQ(labelText("Label1"), QStringLiteral("Buttons enabled"));
    EXPECT_EQ(labelText("Label2"), QStringLiteral("Mistakes allowed :"));
    EXPECT_EQ(labelText("Label3"), QStringLiteral("Interval time :"));
    EXPECT_EQ(box("AltSeqModeCheckBox")->text(), QStringLiteral("Alt. seq. mode"));
    EXPECT_EQ(box("TimeCheckBox")->text(), QStringLiteral("Player time enabled"));
    EXPECT_EQ(box("SoundsCheckBox")->text(), QStringLiteral("Play sounds"));
    EXPECT_EQ(box("MusicCheckBox")->text(), QStringLiteral("Play ingame music"));
    EXPECT_EQ(box("MusicCheckBox")->geometry(), QRect(124, 137, 113, 17));
    EXPECT_EQ(child<QPushButton>(QStringLiteral("ButtonOk"))->text(), QStringLiteral("Ok"));
    EXPECT_EQ(child<QPushButton>(QStringLiteral("ButtonOk"))->geometry(), QRect(95, 171, 72, 25));
    EXPECT_EQ(child<QPushButton>(QStringLiteral("ButtonCancel"))->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(child(QStringLiteral("ButtonCancel"))->geometry(), QRect(175, 171, 72, 25));
    EXPECT_EQ(bar("ScrollBar")->geometry(), QRect(118, 39, 119, 14));
    EXPECT_EQ(bar("DelayScrollBar")->geometry(), QRect(118, 86, 119, 14));
    EXPECT_EQ(child(QStringLiteral("Bevel4"))->geometry(), QRect(26, 42, 59, 59));
    EXPECT_EQ(child(QStringLiteral("MistakesLabel"))->geometry(), QRect(224, 20, 13, 15));
    EXPECT_EQ(child(QStringLiteral("DelayLabel"))->geometry(), QRect(199, 67, 38, 14));
}

TEST_F(GeneralTest, ScrollBarsHaveTheirRangesAndSteps) {
    QScrollBar* mistakes = bar("ScrollBar");
    EXPECT_EQ(mistakes->minimum(), 0);
    EXPECT_EQ(mistakes->maximum(), 9);
    EXPECT_EQ(mistakes->singleStep(), 1);
    EXPECT_EQ(mistakes->pageStep(), 5);
    QScrollBar* delay = bar("DelayScrollBar");
    // The interval runs from 100 to 1000 in steps of 100 and starts at 100 before any record is
    // read.
    EXPECT_EQ(delay->minimum(), 100);
    EXPECT_EQ(delay->maximum(), 1000);
    EXPECT_EQ(delay->singleStep(), 100);
    EXPECT_EQ(delay->pageStep(), 500);
    EXPECT_EQ(delay->value(), 100);
}

TEST_F(GeneralTest, TabOrderFollowsTheTable) {
    const QStringList order = {
        "CheckBox1",          "CheckBox2",     "CheckBox3",    "CheckBox4",      "CheckBox5",
        "CheckBox6",          "CheckBox7",     "CheckBox8",    "CheckBox9",      "TimeCheckBox",
        "ScrollBar",          "ButtonOk",      "ButtonCancel", "SoundsCheckBox", "MusicCheckBox",
        "AltSeqModeCheckBox", "DelayScrollBar"};
    // Each neighbouring pair is checked once; the step from DelayScrollBar back round to the start
    // is not checked.
    for (qsizetype i = 1; i < order.size(); ++i)
        EXPECT_EQ(nextTabStop(child(order[i - 1])), child(order[i])) << order[i - 1].toStdString();
}

// A screen reader names every input by what the dialog shows with it, the first one
// the focus lands on included; nothing on screen changes.
TEST_F(GeneralTest, EveryInputIsNamedByItsLabel) {
    auto name = [](QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    };
    QWidget* first = nextTabStop(&form);
    QWidget* w = first;
    // The walk stops when it reaches the first stop again, so every tab stop is visited once.
    do {
        EXPECT_FALSE(name(w).isEmpty()) << w->objectName().toStdString();
        w = nextTabStop(w);
    } while (w != first);
    EXPECT_EQ(first, form.buttonCheckBox(1));
    for (int n : BoardGrid::buttons()) {
        EXPECT_EQ(name(form.buttonCheckBox(n)), QStringLiteral("Button %1").arg(n));
        // The check boxes carry no text, so the name Button n cannot come from their caption.
        EXPECT_TRUE(form.buttonCheckBox(n)->text().isEmpty());
    }
    EXPECT_EQ(name(bar("ScrollBar")), QStringLiteral("Mistakes allowed"));
    EXPECT_EQ(name(bar("DelayScrollBar")), QStringLiteral("Interval time"));
    // The buddy link ties the Mistakes allowed label to its scroll bar.
    EXPECT_EQ(child<QLabel>(QStringLiteral("Label2"))->buddy(), bar("ScrollBar"));
}

TEST_F(GeneralTest, ShowingFillsEveryControlFromTheFile) {
    ConfigRecord rec = ConfigTestDir::sample();
    rec.ButtonEnabled = {1, 0, 1, 0, 1, 0, 1, 0, 0};
    rec.PlayerTime = 1;
    rec.MistakesAllowed = 7;
    rec.AltSeqMode = 1;
    rec.Delay = 350;
    rec.PlaySounds = 0;
    rec.PlayMusic = 1;
    showWith(rec);
    for (int n : BoardGrid::buttons())
        EXPECT_EQ(form.buttonCheckBox(n)->isChecked(), rec.ButtonEnabled[BoardGrid::index(n)] == 1)
            << n;
    EXPECT_TRUE(box("TimeCheckBox")->isChecked());
    EXPECT_TRUE(box("AltSeqModeCheckBox")->isChecked());
    EXPECT_FALSE(box("SoundsCheckBox")->isChecked());
    EXPECT_TRUE(box("MusicCheckBox")->isChecked());
    EXPECT_EQ(bar("ScrollBar")->value(), 7);
    EXPECT_EQ(labelText("MistakesLabel"), QStringLiteral("7"));
    EXPECT_EQ(bar("DelayScrollBar")->value(), 350);
    EXPECT_EQ(labelText("DelayLabel"), QStringLiteral("350"));

    // Only 1 is on, as for the board: a stray 2 shows unticked.
    rec.ButtonEnabled[0] = 2;
    // The chained assignment sets all four flags to the stray 2.
    rec.PlayerTime = rec.AltSeqMode = rec.PlaySounds = rec.PlayMusic = 2;
    showWith(rec);
    EXPECT_FALSE(form.buttonCheckBox(1)->isChecked());
    for (const char* name :
         {"TimeCheckBox", "AltSeqModeCheckBox", "SoundsCheckBox", "MusicCheckBox"})
        EXPECT_FALSE(box(name)->isChecked()) << name;
}

TEST_F(GeneralTest, LabelsFollowEveryScrollBarChange) {
    showWith(ConfigTestDir::sample());
    bar("ScrollBar")->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(labelText("MistakesLabel"), QStringLiteral("9"));
    bar("DelayScrollBar")->setValue(100);
    bar("DelayScrollBar")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // From 100, one single step adds 100 to give 200, and a page step then adds 500 to give 700.
    EXPECT_EQ(labelText("DelayLabel"), QStringLiteral("200"));
    bar("DelayScrollBar")->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(labelText("DelayLabel"), QStringLiteral("700"));
    bar("DelayScrollBar")->setValue(433);
    // 433 is off the 100 grid, yet setValue keeps it and the label shows it as is.
    EXPECT_EQ(labelText("DelayLabel"), QStringLiteral("433"));
}

TEST_F(GeneralTest, OutOfRangeValuesTakeTheNearestEndAndOkStoresThat) {
    ConfigRecord rec = ConfigTestDir::sample();
    rec.Delay = 50;
    rec.MistakesAllowed = 40;
    showWith(rec);
    // A delay of 50 is raised to the lower end of 100 and 40 mistakes are lowered to 9; Ok stores
    // these ends, not the file's values.
    EXPECT_EQ(labelText("DelayLabel"), QStringLiteral("100"));
    EXPECT_EQ(labelText("MistakesLabel"), QStringLiteral("9"));
    form.ButtonOkClick();
    EXPECT_EQ(dir.read().Delay, 100);
    EXPECT_EQ(dir.read().MistakesAllowed, 9);

    rec.Delay = 5000;
    showWith(rec);
    // 5000 is lowered to the upper end of 1000.
    EXPECT_EQ(labelText("DelayLabel"), QStringLiteral("1000"));
    form.ButtonOkClick();
    EXPECT_EQ(dir.read().Delay, 1000);
}

TEST_F(GeneralTest, OkWithoutChangesStillRewritesTheWholeRecord) {
    const ConfigRecord rec = ConfigTestDir::sample();
    showWith(rec);
    // Changed behind the dialog's back: Ok writes its own copy over it.
    ConfigRecord meanwhile = rec;
    meanwhile.Top10Scores[0] = 42;
    dir.write(meanwhile);
    form.ButtonOkClick();
    // The 42 in slot 0 is gone, because the whole copy from the showing, score tables included,
    // went back to the file.
    EXPECT_EQ(dir.read(), rec);
}

TEST_F(GeneralTest, OneTickedButtonIsRefusedWithAWarning) {
    const ConfigRecord rec = ConfigTestDir::sample();
    showWith(rec);
    tickOnly({5});
    {
        ModalBoxCloser closer;
        form.ButtonOkClick();
        ASSERT_EQ(closer.boxes.size(), 1);
        EXPECT_EQ(closer.boxes[0].text,
                  QStringLiteral("The number of buttons enabled must be higher than 1."));
        EXPECT_EQ(closer.boxes[0].icon, QMessageBox::Warning);
    }
    // The refusal keeps the dialog open with the tick as it was, plays no click and writes
    // nothing.
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.buttonCheckBox(5)->isChecked());
    EXPECT_TRUE(wave.files.isEmpty());
    EXPECT_EQ(dir.read(), rec);

    tickOnly({5, 6});
    // Two ticked buttons are enough: Ok closes the dialog and stores both.
    form.ButtonOkClick();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(dir.read().enabledCount(), 2);
}

TEST_F(GeneralTest, NoTickedButtonIsRefusedToo) {
    showWith(ConfigTestDir::sample());
    tickOnly({});
    ModalBoxCloser closer;
    form.ButtonOkClick();
    // Zero ticked buttons gives the same single warning, and the dialog stays open.
    EXPECT_EQ(closer.boxes.size(), 1);
    EXPECT_TRUE(form.isVisible());
}

TEST_F(GeneralTest, OkClicksOnlyWhenSoundsAreNowOn) {
    ConfigRecord rec = ConfigTestDir::sample();
    rec.PlaySounds = 0;
    showWith(rec);
    box("SoundsCheckBox")->setChecked(true);
    // The click follows the box as it now stands, which here is off turned on.
    form.ButtonOkClick();
    EXPECT_EQ(wave.files, QStringList{clickPath()});

    wave.files.clear();
    showWith(ConfigTestDir::sample());
    box("SoundsCheckBox")->setChecked(false);
    // Turned off, the box gives no click, and the 0 is stored.
    form.ButtonOkClick();
    EXPECT_TRUE(wave.files.isEmpty());
    EXPECT_EQ(dir.read().PlaySounds, 0);
}

// The box ticked or unticked before Cancel does not count: it is never stored.
TEST_F(GeneralTest, CancelClicksOnlyWhenSoundsWereOn) {
    const ConfigRecord rec = ConfigTestDir::sample();
    showWith(rec);
    box("SoundsCheckBox")->setChecked(false);
    bar("ScrollBar")->setValue(0);
    form.ButtonCancelClick();
    // The stored 1 decides, so the click plays although the box was unticked.
    EXPECT_EQ(wave.files, QStringList{clickPath()});

    wave.files.clear();
    ConfigRecord silent = rec;
    silent.PlaySounds = 0;
    showWith(silent);
    box("SoundsCheckBox")->setChecked(true);
    // The stored 0 decides, so there is no click despite the tick.
    form.ButtonCancelClick();
    EXPECT_TRUE(wave.files.isEmpty());
}

// No default and no cancel button: Enter in a check box and Esc leave the dialog open
// and store nothing; Enter presses Ok only where Ok has the focus.
TEST_F(GeneralTest, EnterAndEscOnlyReachAFocusedButton) {
    const ConfigRecord rec = ConfigTestDir::sample();
    showWith(rec);
    bar("ScrollBar")->setValue(1);
    // sendEvent delivers each key straight to the given widget whatever has the focus, so each
    // press reaches exactly that control.
    const auto press = [](QWidget* to, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(to, &event);
    };
    press(box("TimeCheckBox"), Qt::Key_Return, Qt::NoModifier);
    press(box("TimeCheckBox"), Qt::Key_Enter, Qt::KeypadModifier);
    press(bar("ScrollBar"), Qt::Key_Escape, Qt::NoModifier);
    EXPECT_TRUE(form.isVisible());
    // The file still holds the original record although the scroll bar now shows 1.
    EXPECT_EQ(dir.read(), rec);

    press(child<QPushButton>(QStringLiteral("ButtonOk")), Qt::Key_Return, Qt::NoModifier);
    EXPECT_FALSE(form.isVisible());
    // Only the Return sent to Ok closes the dialog and stores the 1.
    EXPECT_EQ(dir.read().MistakesAllowed, 1);
}

TEST_F(GeneralTest, EveryShowingStartsAgainFromTheFile) {
    showWith(ConfigTestDir::sample());
    bar("ScrollBar")->setValue(8);
    form.ButtonCancelClick();
    form.show();
    // Cancel hid the dialog, so this show is a new showing that rereads the file's 3 over the 8.
    EXPECT_EQ(bar("ScrollBar")->value(), 3);
}

TEST_F(GeneralTest, FailedWriteShowsTheErrorAndKeepsTheDialogOpen) {
    const ConfigRecord rec = ConfigTestDir::sample();
    showWith(rec);
    bar("ScrollBar")->setValue(1);
    const ConfigFileOps previous = ConfigFileOps::install(
        {ConfigFileOps::system().pread, pwriteNoSpace, ConfigFileOps::system().fsync});
    ModalBoxCloser closer;
    form.ButtonOkClick();
    // The real ops return before the checks, so the retry below writes for real.
    ConfigFileOps::install(previous);
    EXPECT_EQ(closer.texts(), QStringList{QStringLiteral("Disk full")});
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(wave.files.isEmpty());
    // The choice of 1 survives the failure, ready to be stored again.
    EXPECT_EQ(bar("ScrollBar")->value(), 1);
    EXPECT_EQ(dir.read(), rec);

    // Once the disk has room again, the same choices are stored.
    form.ButtonOkClick();
    EXPECT_EQ(dir.read().MistakesAllowed, 1);
}

// A later showing that reads the file makes Ok usable again.
TEST_F(GeneralTest, FailedReadDisablesOkUntilTheFileIsReadAgain) {
    // Without the file the showing fails to read and produces the one error box.
    QFile::remove(dir.configFile());
    {
        ModalBoxCloser closer;
        form.show();
        ASSERT_EQ(closer.boxes.size(), 1);
    }
    // Ok stays disabled while no record has been read, so nothing can be written over the missing
    // file.
    EXPECT_FALSE(child(QStringLiteral("ButtonOk"))->isEnabled());
    showWith(ConfigTestDir::sample());
    EXPECT_TRUE(child(QStringLiteral("ButtonOk"))->isEnabled());
}
