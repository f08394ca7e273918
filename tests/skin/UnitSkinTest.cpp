// The skin selection dialog on the offscreen platform: list, preview and check. The
// rules all settings dialogs share are in tests/audio/SettingsDialogRulesTest.cpp.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include "BoardGrid.h"
#include "ConfigTestDir.h"
#include "ModalBoxCloser.h"
#include "RecordingWave.h"
#include "SkinMaker.h"
#include "UnitSkin.h"

namespace {

// The exact text of the box the dialog raises when a selected skin fails its check.
const QString kBrokenSkin = QStringLiteral(
    "Some file(s) of this skin are missing or corrupted. Check the existence and format of all "
    "images. Read the help HTML file for a full list of files needed.");

// The object names of the 21 preview labels in check order, with the background label spelled
// BackGround.
QStringList previewNames() {
    QStringList names{QStringLiteral("BackGround")};
    for (int n : BoardGrid::buttons()) names << QStringLiteral("Button%1").arg(n);
    for (int n = 1; n <= 3; ++n) names << QStringLiteral("Icon%1").arg(n);
    for (int n = 1; n <= 8; ++n) names << QStringLiteral("Control%1").arg(n);
    return names;
}

// Members are built in the order they are declared. The dialog comes last because its constructor
// takes wave and app.path(), and those must already exist.
class SkinDialog : public ::testing::Test {
protected:
    // The trailer is written after the record so that tests can check Config.dat is left byte for
    // byte unchanged.
    SkinDialog() : dialog(wave, app.path()) {
        QDir().mkpath(skins());
        record = ConfigTestDir::sample();
        app.write(record, trailer);
    }
    ~SkinDialog() override { dialog.hide(); }

    QString skins() const { return app.path() + QStringLiteral("/Skins"); }
    SkinMaker skin(const QString& name, const QString& ext = QStringLiteral("bmp")) const {
        return SkinMaker(skins(), name, ext);
    }
    void folder(const QString& name) const { QDir().mkpath(skins() + "/" + name); }

    QListWidget* list() const { return dialog.findChild<QListWidget*>("ListBox"); }
    QPushButton* ok() const { return dialog.findChild<QPushButton*>("ButtonOk"); }
    QPushButton* cancel() const { return dialog.findChild<QPushButton*>("ButtonCancel"); }
    QLabel* image(const QString& name) const { return dialog.findChild<QLabel*>(name); }

    // Runs the event loop a few times so that work queued by showing the dialog or changing the
    // selection is done before the assertions.
    static void settle() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
    void open() {
        dialog.show();
        settle();
    }
    QStringList entries() const {
        QStringList out;
        for (int i = 0; i < list()->count(); ++i) out << list()->item(i)->text();
        return out;
    }
    // Fails the test unless exactly one entry matches the name exactly.
    void select(const QString& name) {
        const QList<QListWidgetItem*> found = list()->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        list()->setCurrentItem(found.first());
        settle();
    }
    int visiblePreviews() const {
        int count = 0;
        for (const QString& name : previewNames()) count += image(name)->isVisible() ? 1 : 0;
        return count;
    }
    // The listing state: nothing selected, Ok disabled and no preview label visible.
    void expectListing() const {
        EXPECT_TRUE(list()->selectedItems().isEmpty());
        EXPECT_FALSE(ok()->isEnabled());
        EXPECT_EQ(visiblePreviews(), 0);
    }

    ConfigTestDir app;
    ConfigRecord record;
    const QByteArray trailer = ConfigTestDir::noise(37);
    RecordingWave wave;
    ModalBoxCloser boxes;
    TFormSkin dialog;
};

}  // namespace

// The preview frame is 114 by 88, a quarter of the main window's 456 by 352 background, and each
// button preview is 16 by 16.
TEST_F(SkinDialog, LayoutMatchesTheQuarterScaleMainWindow) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Skin Selection"));
    EXPECT_EQ(dialog.size(), QSize(273, 159));
    EXPECT_EQ(list()->geometry(), QRect(6, 8, 138, 112));
    EXPECT_EQ(ok()->geometry(), QRect(114, 128, 72, 25));
    EXPECT_EQ(ok()->text(), QStringLiteral("Ok"));
    EXPECT_EQ(cancel()->geometry(), QRect(194, 128, 72, 25));
    EXPECT_EQ(cancel()->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(image("Label1")->text(), QStringLiteral("Preview :"));
    const auto* bevel = dialog.findChild<QFrame*>("Bevel");
    ASSERT_NE(bevel, nullptr);
    EXPECT_EQ(bevel->geometry(), QRect(152, 32, 114, 88));
    EXPECT_EQ(bevel->frameShadow(), QFrame::Raised);
    EXPECT_EQ(image("BackGround")->geometry(), QRect(152, 32, 114, 88));
    EXPECT_EQ(image("Button7")->geometry(), QRect(160, 48, 16, 16));
    EXPECT_EQ(image("Button5")->geometry(), QRect(180, 68, 16, 16));
    EXPECT_EQ(image("Button3")->geometry(), QRect(200, 88, 16, 16));
    EXPECT_EQ(image("Icon1")->geometry(), QRect(152, 32, 8, 8));
    EXPECT_EQ(image("Icon2")->geometry(), QRect(250, 32, 8, 8));
    EXPECT_EQ(image("Icon3")->geometry(), QRect(258, 32, 8, 8));
    EXPECT_EQ(image("Control1")->geometry(), QRect(228, 78, 16, 8));
    EXPECT_EQ(image("Control4")->geometry(), QRect(246, 88, 16, 8));
    EXPECT_EQ(image("Control8")->geometry(), QRect(246, 108, 16, 8));
    EXPECT_EQ(image("ImageControl")->geometry(), QRect(48, 128, 17, 17));
}

// Six folders are made. The hidden one and the plain file are left out, and abc and ABC show up as
// a single entry whose case is not checked. The result is sorted case-blind: abc, Alpha, beta,
// Zeta.
TEST_F(SkinDialog, ShowListsVisibleFoldersCaseBlindSortedOnceWithNothingSelected) {
    for (const char* name : {"beta", "Alpha", ".hidden", "abc", "ABC", "Zeta"}) folder(name);
    QFile file(skins() + "/afile");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    open();
    const QStringList shown = entries();
    ASSERT_EQ(shown.size(), 4) << shown.join('|').toStdString();
    EXPECT_EQ(shown[0].toLower(), QStringLiteral("abc"));
    EXPECT_EQ(shown.mid(1), QStringList({"Alpha", "beta", "Zeta"}));
    expectListing();
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_FALSE(image("ImageControl")->isVisible());
}

// A complete skin shows all 21 previews, each with a picture, raises no box and enables Ok.
TEST_F(SkinDialog, CompleteSkinShowsAllPreviewsAndEnablesOk) {
    skin("Blue");
    open();
    select("Blue");
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_TRUE(ok()->isEnabled());
    EXPECT_EQ(visiblePreviews(), 21);
    for (const QString& name : previewNames())
        EXPECT_FALSE(image(name)->pixmap().isNull()) << name.toStdString();
    EXPECT_FALSE(image("ImageControl")->isVisible());
}

// Labels.txt is not part of the check, so a skin without it can still be chosen.
TEST_F(SkinDialog, SkinWithoutLabelsFilePassesTheCheck) {
    skin("NoLabels", "jpg").remove("Labels.txt");
    open();
    select("NoLabels");
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_TRUE(ok()->isEnabled());
}

// A failed check raises a single critical Error box and returns to the listing. The list itself
// stays the same, Config.dat is unchanged and no sound is played.
TEST_F(SkinDialog, MissingDownPictureGivesTheMessageAndReturnsToListing) {
    skin("Good");
    skin("Broken").remove("Control6Down.bmp");
    open();
    select("Broken");
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("Error"));
    EXPECT_EQ(boxes.boxes[0].text, kBrokenSkin);
    EXPECT_EQ(boxes.boxes[0].icon, QMessageBox::Critical);
    expectListing();
    EXPECT_EQ(entries(), QStringList({"Broken", "Good"}));
    EXPECT_EQ(app.bytes(), record.encode() + trailer);
    EXPECT_TRUE(wave.files.isEmpty());
}

// A failing check stops at its file: the pictures it did not reach keep what they showed.
TEST_F(SkinDialog, PicturesAFailingCheckDidNotReachKeepWhatTheyShowed) {
    skin("A Good");
    skin("B Broken").remove("Icon2Up.bmp");
    open();
    select("A Good");
    // Both skins look alike: the pictures are told apart by the copy each label holds.
    const qint64 goodControl = image("Control1")->pixmap().cacheKey();
    const qint64 goodButton = image("Button1")->pixmap().cacheKey();
    ASSERT_FALSE(image("Control1")->pixmap().isNull());
    select("B Broken");
    EXPECT_EQ(boxes.texts(), QStringList({kBrokenSkin}));
    EXPECT_EQ(image("Control1")->pixmap().cacheKey(), goodControl) << "not reached";
    EXPECT_NE(image("Button1")->pixmap().cacheKey(), goodButton) << "reached before the failure";
}

// Moving the current item with the keyboard runs the same check as setCurrentItem does.
TEST_F(SkinDialog, KeyboardSelectionRunsTheCheckToo) {
    skin("A Good");
    skin("B Broken").remove("Background.bmp");
    open();
    list()->setFocus();
    const auto press = [&](Qt::Key key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(list(), &event);
        settle();
    };
    // With nothing current, the first key press selects the first entry.
    press(Qt::Key_Down);
    ASSERT_EQ(list()->selectedItems().size(), 1);
    EXPECT_EQ(list()->selectedItems()[0]->text(), QStringLiteral("A Good"));
    EXPECT_TRUE(ok()->isEnabled());
    EXPECT_EQ(visiblePreviews(), 21);
    EXPECT_TRUE(boxes.boxes.isEmpty());
    press(Qt::Key_Down);
    EXPECT_EQ(boxes.texts(), QStringList({kBrokenSkin}));
    expectListing();
}

// Sixty folders make the list scroll. After hiding and showing again, the scroll bar is back at 0,
// row 0 is at the top and nothing is selected.
TEST_F(SkinDialog, ReshowingStartsTheListAtItsTop) {
    for (int i = 0; i < 60; ++i) folder(QStringLiteral("Skin %1").arg(i, 2, 10, QChar('0')));
    open();
    QScrollBar* bar = list()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    list()->scrollToBottom();
    settle();
    ASSERT_EQ(bar->value(), bar->maximum());
    dialog.hide();
    open();
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(list()->indexAt(QPoint(1, 1)).row(), 0);
    expectListing();
}
