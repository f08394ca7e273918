// The rules the settings dialogs share, pinned once for each of them: Ok stores the change
// in the dialog's own bytes of Config.dat and nowhere else, Cancel and the close box store
// nothing, an unreadable Config.dat lets nothing be written; and for the three selection
// dialogs, how the list is filled, chosen from and emptied again.
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "BoardGrid.h"
#include "ConfigTestDir.h"
#include "DialogDriver.h"
#include "FakeMusicPlayer.h"
#include "MediaFiles.h"
#include "ModalBoxCloser.h"
#include "RecordingWave.h"
#include "SkinMaker.h"
#include "UnitGeneral.h"
#include "UnitMusic.h"
#include "UnitSkin.h"
#include "UnitSounds.h"

namespace {

// Bytes [first, end) of the record.
using ByteRange = std::pair<int, int>;

// Where the fields the dialogs write sit in the record: nine button flags, the time,
// mistakes and alternate flags, the 4-byte delay and the sounds flag, then the three
// names of a length byte and 255 characters, the music flag between the first two.
constexpr int kSchemeFirst = 17;
// The scheme name takes bytes 17 to 272 (17 + 256), so the music flag follows it at 273, the music
// name starts at 274 and the skin name at 530 (274 + 256).
constexpr int kPlayMusic = 273;
constexpr int kMusicFirst = 274;
constexpr int kSkinFirst = 530;
// One length byte plus 255 characters.
constexpr int kNameSize = 256;

// Handles the event queue three times, so that the work a show or a selection posts, and what that
// work posts in turn, is done before the test checks anything.
void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// Gives the path of Click.wav in a scheme's folder under Sounds, which is what the recorded played
// files are compared against.
QString clickOf(const QString& appDir, const QString& scheme) {
    return appDir + QStringLiteral("/Sounds/") + scheme + QStringLiteral("/Click.wav");
}

// --- the four dialogs, each built over a test application folder ---

struct GeneralDialog {
    GeneralDialog(const QString& dir, RecordingWave& wave) : appDir(dir), form(wave, dir) {}

    // Bytes 0 to 16 hold the flags, time, mistakes, alternate flag, delay and sounds flag, and
    // byte 273 holds the music flag; every other byte must be unchanged after Ok.
    static std::vector<ByteRange> ownedBytes() {
        return {{0, kSchemeFirst}, {kPlayMusic, kPlayMusic + 1}};
    }

    // The settings the change starts from; the sounds stay off, so Ok is silent.
    static void prepare(ConfigRecord& rec) {
        rec.ButtonEnabled.fill(1);
        rec.Delay = 500;
        rec.MistakesAllowed = 2;
        rec.PlaySounds = 0;
        rec.PlayerTime = rec.AltSeqMode = rec.PlayMusic = 0;
    }
    // Needs no file in the folder: its change only sets controls.
    void provide() {}
    void change() {
        // Checks only the buttons numbered 8 and up; changed must mirror this, so its flags have
        // ones in their last two places only.
        for (int n : BoardGrid::buttons()) form.buttonCheckBox(n)->setChecked(n >= 8);
        for (const char* name : {"TimeCheckBox", "AltSeqModeCheckBox", "MusicCheckBox"})
            form.findChild<QCheckBox*>(QLatin1String(name))->setChecked(true);
        // These two values are the ones changed expects to find stored as MistakesAllowed and
        // Delay.
        form.findChild<QScrollBar*>(QStringLiteral("ScrollBar"))->setValue(6);
        form.findChild<QScrollBar*>(QStringLiteral("DelayScrollBar"))->setValue(800);
    }
    // Applies the same change to a record, so a test can build the expected bytes from it and
    // compare them with the file.
    static void changed(ConfigRecord& rec) {
        rec.ButtonEnabled = {0, 0, 0, 0, 0, 0, 0, 1, 1};
        rec.PlayerTime = rec.AltSeqMode = rec.PlayMusic = 1;
        rec.MistakesAllowed = 6;
        rec.Delay = 800;
    }
    // Ok clicks with the scheme stored, as the change keeps the sounds on.
    static QString okClickScheme(const ConfigRecord& stored) { return stored.SoundScheme.text(); }

    QString appDir;
    TFormGeneral form;
};

// What the three selection dialogs have in common around their own parts: the change is
// choosing a new entry, and Ok stores its name.
template <typename D>
struct SelectionDialogBase {
    explicit SelectionDialogBase(const QString& dir) : appDir(dir) {}

    // The default entry is the bare name; MusicDialog hides this with its own entry, and newChoice
    // calls D::entry so that the derived version is the one used.
    static QString entry(const QString& base) { return base; }
    static QString newChoice() { return D::entry(QStringLiteral("A new choice")); }
    static void prepare(ConfigRecord&) {}
    // Puts the new entry in the folder before the dialog is shown, so the listing includes it.
    void provide() { self().add(newChoice()); }
    void change() { choose(newChoice()); }
    // The stored name is the only part the change touches, so the expected record is the prepared
    // one with that name set.
    static void changed(ConfigRecord& rec) { D::stored(rec).setText(newChoice()); }
    // select asserts that exactly one item matches, so an entry that is missing or listed twice
    // fails the test here.
    void choose(const QString& name) {
        DialogDriver::select(self().list(), name);
        settle();
    }

    // The cast is sound only because each D derives from SelectionDialogBase<D>.
    D& self() { return static_cast<D&>(*this); }

    QString appDir;
};

struct SkinDialog : SelectionDialogBase<SkinDialog> {
    SkinDialog(const QString& dir, RecordingWave& wave)
        : SelectionDialogBase(dir), form(wave, dir) {}

    // Only the skin name's 256 bytes, from 530 to 785, may differ after Ok.
    static std::vector<ByteRange> ownedBytes() { return {{kSkinFirst, kSkinFirst + kNameSize}}; }
    static ShortString<255>& stored(ConfigRecord& rec) { return rec.SkinName; }
    // A stored name longer than the new one: its tail stays in the file.
    static void prepare(ConfigRecord& rec) {
        rec.SkinName.setText(QStringLiteral("A much longer old skin name than the new one"));
    }
    static QString okClickScheme(const ConfigRecord& stored) { return stored.SoundScheme.text(); }
    static QString goneMessage(const QString& name) {
        return QStringLiteral("The skin %1 no longer exists.").arg(name);
    }

    QString folder() const { return appDir + QStringLiteral("/Skins"); }
    void makeFolder() const { QDir().mkpath(folder()); }
    // Builds a skin with bmp pictures that the preview can show. addListed only creates the
    // folder, which is enough for the name to be listed but not previewed.
    void add(const QString& name) const { SkinMaker(folder(), name, QStringLiteral("bmp")); }
    void addListed(const QString& name) const { QDir().mkpath(folder() + '/' + name); }
    void remove(const QString& name) const { QDir(folder() + '/' + name).removeRecursively(); }
    QListWidget* list() const { return form.findChild<QListWidget*>(QStringLiteral("ListBox")); }

    // Every picture of the preview, and the mark beside Ok, hidden.
    int visiblePictures() const {
        int count = 0;
        for (const QLabel* label : form.findChildren<QLabel*>())
            if (label->objectName() != QStringLiteral("Label1") && label->isVisible()) ++count;
        return count;
    }
    void expectNothingChosen() const {
        EXPECT_FALSE(form.SomeSelected());
        EXPECT_EQ(visiblePictures(), 0);
    }
    // The name is not used: the check is that the preview shows 21 pictures once a skin is chosen.
    void preview(const QString&) const { EXPECT_EQ(visiblePictures(), 21); }

    TFormSkin form;
};

struct SoundsDialog : SelectionDialogBase<SoundsDialog> {
    SoundsDialog(const QString& dir, RecordingWave& wave)
        : SelectionDialogBase(dir), recorded(wave), form(wave, dir) {}

    static std::vector<ByteRange> ownedBytes() {
        // Only the scheme name's bytes, 17 to 272, may differ after Ok.
        return {{kSchemeFirst, kSchemeFirst + kNameSize}};
    }
    static ShortString<255>& stored(ConfigRecord& rec) { return rec.SoundScheme; }
    // Ok clicks with the scheme just chosen.
    static QString okClickScheme(const ConfigRecord&) { return newChoice(); }
    static QString goneMessage(const QString& name) {
        return QStringLiteral("The sounds %1 no longer exist.").arg(name);
    }

    QString folder() const { return appDir + QStringLiteral("/Sounds"); }
    void makeFolder() const { ASSERT_TRUE(MediaFiles::makeDir(folder())); }
    void add(const QString& name) const { ASSERT_TRUE(MediaFiles::makeDir(folder() + '/' + name)); }
    void addListed(const QString& name) const { add(name); }
    void remove(const QString& name) const {
        ASSERT_TRUE(QDir(folder() + '/' + name).removeRecursively());
    }
    QListWidget* list() const { return form.listBox(); }

    void expectNothingChosen() const {
        EXPECT_FALSE(form.SomeSelected());
        EXPECT_TRUE(form.selectedScheme().isEmpty());
        // With no scheme chosen, each preview button must be disabled.
        for (int n : BoardGrid::buttons()) EXPECT_FALSE(form.previewButton(n)->isEnabled()) << n;
    }
    void preview(const QString& name) const {
        // Previewing clicks button 2 and expects the last played file to be Sound2.wav in the
        // chosen scheme's folder.
        form.previewButton(2)->click();
        ASSERT_FALSE(recorded.files.isEmpty());
        EXPECT_EQ(recorded.files.last(), folder() + '/' + name + QStringLiteral("/Sound2.wav"));
    }

    RecordingWave& recorded;
    TFormSounds form;
};

struct MusicDialog : SelectionDialogBase<MusicDialog> {
    MusicDialog(const QString& dir, RecordingWave& wave)
        : SelectionDialogBase(dir), form(wave, dir, player()) {}

    static std::vector<ByteRange> ownedBytes() { return {{kMusicFirst, kMusicFirst + kNameSize}}; }
    static ShortString<255>& stored(ConfigRecord& rec) { return rec.MusicFile; }
    // Music entries are file names, so newChoice becomes "A new choice.mid".
    static QString entry(const QString& base) { return base + QStringLiteral(".mid"); }
    static QString okClickScheme(const ConfigRecord& stored) { return stored.SoundScheme.text(); }
    static QString goneMessage(const QString& name) {
        return QStringLiteral("The music %1 no longer exists.").arg(name);
    }

    // The form takes ownership of the player; fake is a non-owning pointer to it, valid only while
    // form lives.
    std::unique_ptr<MusicPlayer> player() {
        auto made = std::make_unique<FakeMusicPlayer>(&log);
        fake = made.get();
        return made;
    }

    QString folder() const { return appDir + QStringLiteral("/Music"); }
    void makeFolder() const { ASSERT_TRUE(MediaFiles::makeDir(folder())); }
    void add(const QString& name) const {
        // Writes a real MIDI file, since music entries are files, not folders.
        ASSERT_TRUE(MediaFiles::write(folder() + '/' + name, MediaFiles::midi(96)));
    }
    void addListed(const QString& name) const { add(name); }
    void remove(const QString& name) const { ASSERT_TRUE(QFile::remove(folder() + '/' + name)); }
    QListWidget* list() const { return form.fileListBox(); }

    void expectNothingChosen() const {
        EXPECT_TRUE(form.selectedMusic().isEmpty());
        EXPECT_FALSE(form.playButton()->isEnabled());
        EXPECT_FALSE(form.pauseButton()->isEnabled());
        EXPECT_FALSE(form.stopButton()->isEnabled());
        // With no music chosen, the player must not have been opened.
        EXPECT_FALSE(fake->isOpen());
    }
    // Play must hand the player the full path of the chosen file and start it.
    void preview(const QString& name) const {
        form.playButton()->click();
        EXPECT_TRUE(fake->playing);
        EXPECT_EQ(fake->fileName(), folder() + '/' + name);
    }

    std::vector<QString> log;
    FakeMusicPlayer* fake = nullptr;
    TFormMusic form;
};

// --- the fixture ---

template <typename T>
class SettingsDialogRules : public ::testing::Test {
protected:
    // app and wave are declared before dialog, so both exist when the dialog is built over the
    // folder; the record is then written with trailing bytes after it.
    SettingsDialogRules() : dialog(app.path(), wave) {
        app.write(ConfigTestDir::sample(), trailer);
    }
    ~SettingsDialogRules() override { form().hide(); }

    auto& form() { return dialog.form; }
    // Hiding first makes each call a fresh showing, even when the dialog is already visible, so it
    // goes through its showing steps again.
    void show() {
        form().hide();
        form().show();
        settle();
    }
    // The entry must exist before show, because showing reads the folder.
    void showAndChange() {
        dialog.provide();
        show();
        dialog.change();
    }
    QPushButton* ok() { return DialogDriver::ok(form()); }
    QPushButton* cancel() { return DialogDriver::cancel(form()); }
    // The click of Ok or Cancel with the sounds on, in the scheme named.
    QString click(const QString& scheme) const { return clickOf(app.path(), scheme); }

    ConfigTestDir app;
    // Bytes written after the record; the tests check that they survive a write.
    const QByteArray trailer = ConfigTestDir::noise(333, 7);
    RecordingWave wave;
    // Records the texts of the message boxes raised during a test; texts() gives them in order.
    ModalBoxCloser boxes;
    T dialog;
};

template <typename T>
class SelectionDialogRules : public SettingsDialogRules<T> {
protected:
    QStringList listed() const { return DialogDriver::listed(this->dialog.list()); }
    void expectListingWithNothingChosen() {
        EXPECT_TRUE(this->dialog.list()->selectedItems().isEmpty());
        EXPECT_FALSE(this->ok()->isEnabled());
        this->dialog.expectNothingChosen();
    }
};

using SettingsDialogs = ::testing::Types<GeneralDialog, SkinDialog, SoundsDialog, MusicDialog>;
using SelectionDialogs = ::testing::Types<SkinDialog, SoundsDialog, MusicDialog>;

// Lets gtest name each typed test after its dialog instead of a number.
class DialogName {
public:
    template <typename T>
    static std::string GetName(int) {
        if constexpr (std::is_same_v<T, GeneralDialog>) return "General";
        if constexpr (std::is_same_v<T, SkinDialog>) return "Skin";
        if constexpr (std::is_same_v<T, SoundsDialog>) return "Sounds";
        if constexpr (std::is_same_v<T, MusicDialog>) return "Music";
        return "Unknown";
    }
};

TYPED_TEST_SUITE(SettingsDialogRules, SettingsDialogs, DialogName);
TYPED_TEST_SUITE(SelectionDialogRules, SelectionDialogs, DialogName);

}  // namespace

// --- Ok, Cancel and the close box, in all four dialogs ---

// Noise in every other byte: tables, names, tails, reserved bytes and the bytes past the
// record must all survive.
TYPED_TEST(SettingsDialogRules, OkStoresTheChangeInItsOwnBytesOnly) {
    // A record decoded from noise has unusual bytes in every field, so any stray write shows up as
    // a difference.
    ConfigRecord rec = ConfigRecord::decode(ConfigTestDir::noise(kConfigRecordSize, 31));
    TypeParam::prepare(rec);
    this->app.write(rec, this->trailer);
    const QByteArray before = this->app.bytes();
    this->showAndChange();
    this->ok()->click();

    const QByteArray after = this->app.bytes();
    ASSERT_EQ(after.size(), before.size());
    const std::vector<ByteRange> owned = TypeParam::ownedBytes();
    // Compares the gaps between owned ranges, which must be sorted and must not overlap: for
    // General, [0,17) and [273,274) give an empty first gap, then bytes 17 to 272, then everything
    // from 274 on.
    int from = 0;
    for (const auto& [first, end] : owned) {
        EXPECT_EQ(after.mid(from, first - from), before.mid(from, first - from))
            << "bytes " << from << " to " << first;
        from = end;
    }
    // from now stands after the last owned range, so this covers the rest of the record and the
    // trailer.
    EXPECT_EQ(after.mid(from), before.mid(from)) << "incl. the bytes past the record";
    ConfigRecord expected = rec;
    TypeParam::changed(expected);
    // The owned bytes must also hold exactly the change, including what the record's encoding
    // keeps in each name's tail.
    EXPECT_EQ(after, expected.encode() + this->trailer);
    EXPECT_EQ(this->form().result(), QDialog::Accepted);
    EXPECT_FALSE(this->form().isVisible());
}

TYPED_TEST(SettingsDialogRules, OkWithSoundsOnClicksOnceAndCloses) {
    const ConfigRecord rec = ConfigTestDir::sample();
    this->showAndChange();
    this->ok()->click();
    // Exactly one file is played: the click of Ok in the scheme okClickScheme names.
    EXPECT_EQ(this->wave.files, QStringList{this->click(TypeParam::okClickScheme(rec))});
    EXPECT_TRUE(this->boxes.texts().isEmpty());
    EXPECT_EQ(this->form().result(), QDialog::Accepted);
    EXPECT_FALSE(this->form().isVisible());
    ConfigRecord expected = rec;
    TypeParam::changed(expected);
    EXPECT_EQ(this->app.read(), expected);
}

TYPED_TEST(SettingsDialogRules, CancelClicksWithTheStoredSchemeAndWritesNothing) {
    const QByteArray before = this->app.bytes();
    this->showAndChange();
    this->cancel()->click();
    // Even after a new scheme is chosen, Cancel clicks with the scheme from the stored sample
    // record.
    EXPECT_EQ(this->wave.files,
              QStringList{this->click(ConfigTestDir::sample().SoundScheme.text())});
    EXPECT_EQ(this->form().result(), QDialog::Rejected);
    EXPECT_FALSE(this->form().isVisible());
    EXPECT_EQ(this->app.bytes(), before);
}

TYPED_TEST(SettingsDialogRules, CloseBoxIsSilentAndWritesNothing) {
    const QByteArray before = this->app.bytes();
    this->showAndChange();
    // close() acts as the close box: no click is played and nothing is stored.
    this->form().close();
    EXPECT_FALSE(this->form().isVisible());
    EXPECT_TRUE(this->wave.files.isEmpty());
    EXPECT_EQ(this->app.bytes(), before);
}

// Without a record read there is nothing Ok could safely write back.
TYPED_TEST(SettingsDialogRules, UnreadableConfigShowsTheErrorAndNothingIsWritten) {
    // Removing the file makes the record unreadable when the dialog is next shown.
    ASSERT_TRUE(QFile::remove(this->app.configFile()));
    this->show();
    EXPECT_EQ(this->boxes.texts(), QStringList{QStringLiteral("File not found")});
    EXPECT_TRUE(this->form().isVisible());
    EXPECT_FALSE(this->ok()->isEnabled());
    // A disabled button ignores click(), so the handler is called directly to show that it still
    // writes nothing.
    this->form().ButtonOkClick();
    EXPECT_FALSE(QFile::exists(this->app.configFile()));
}

// --- the list of the three selection dialogs ---

TYPED_TEST(SelectionDialogRules, ShowingChoosesNothingNotEvenTheStoredEntry) {
    const QString old = TypeParam::entry(QStringLiteral("Old"));
    ConfigRecord rec = ConfigTestDir::sample();
    // The stored name matches a listed entry, yet showing must not select it.
    TypeParam::stored(rec).setText(old);
    this->app.write(rec);
    this->dialog.add(old);
    this->dialog.add(TypeParam::entry(QStringLiteral("New")));
    this->show();
    EXPECT_EQ(this->listed().size(), 2);
    this->expectListingWithNothingChosen();
}

TYPED_TEST(SelectionDialogRules, EveryShowingStartsWithNothingChosenAndRereadsTheFolder) {
    const QString alpha = TypeParam::entry(QStringLiteral("Alpha"));
    const QString beta = TypeParam::entry(QStringLiteral("Beta"));
    const QString gamma = TypeParam::entry(QStringLiteral("Gamma"));
    this->dialog.add(alpha);
    this->dialog.add(beta);
    this->show();
    this->dialog.choose(beta);
    this->dialog.preview(beta);
    // Closing and showing again must drop the choice and the preview made before.
    this->form().close();
    this->show();
    this->expectListingWithNothingChosen();

    this->dialog.choose(alpha);
    this->dialog.preview(alpha);
    this->ok()->click();
    ASSERT_FALSE(this->form().isVisible());
    // Added while the dialog is hidden, so it can appear only if the next showing reads the folder
    // again.
    this->dialog.addListed(gamma);
    this->show();
    this->expectListingWithNothingChosen();
    EXPECT_EQ(this->listed(), (QStringList{alpha, beta, gamma}));
}

TYPED_TEST(SelectionDialogRules, EmptyFolderLeavesOnlyCancel) {
    const QByteArray before = this->app.bytes();
    this->dialog.makeFolder();
    this->show();
    EXPECT_EQ(this->dialog.list()->count(), 0);
    this->expectListingWithNothingChosen();
    EXPECT_TRUE(this->cancel()->isEnabled());
    // With nothing chosen, Ok does nothing: the dialog stays open and the file is unchanged.
    this->ok()->click();
    EXPECT_TRUE(this->form().isVisible());
    EXPECT_EQ(this->app.bytes(), before);
}

TYPED_TEST(SelectionDialogRules, MissingFolderGivesAnEmptyList) {
    // No folder is created here, and a missing folder must raise no message box.
    this->show();
    EXPECT_TRUE(this->boxes.texts().isEmpty());
    EXPECT_EQ(this->dialog.list()->count(), 0);
    EXPECT_FALSE(this->ok()->isEnabled());
}

TYPED_TEST(SelectionDialogRules, ThreeHundredEntriesAreListedAndTheLastCanBeStored) {
    // Numbers are padded to three digits, as in "Entry 007", so the 300th name is "Entry 300" and
    // sits at index 299.
    const auto name = [](int i) {
        return TypeParam::entry(QStringLiteral("Entry %1").arg(i, 3, 10, QLatin1Char('0')));
    };
    // Only the last entry is fully made, since it is the only one chosen and previewed.
    for (int i = 1; i < 300; ++i) this->dialog.addListed(name(i));
    this->dialog.add(name(300));
    this->show();
    ASSERT_EQ(this->dialog.list()->count(), 300);
    EXPECT_EQ(this->dialog.list()->item(299)->text(), name(300));
    this->dialog.choose(name(300));
    EXPECT_TRUE(this->boxes.texts().isEmpty());
    this->dialog.preview(name(300));
    this->ok()->click();
    ConfigRecord stored = this->app.read();
    EXPECT_EQ(TypeParam::stored(stored).text(), name(300));
}

// Enter and Esc in the list neither store nor close: only the buttons and the close box
// leave the dialog.
TYPED_TEST(SelectionDialogRules, EnterAndEscInTheListNeverLeaveTheDialog) {
    const QString entry = TypeParam::entry(QStringLiteral("Bells"));
    this->dialog.add(entry);
    const QByteArray before = this->app.bytes();
    this->show();
    this->dialog.choose(entry);
    // Return, Enter and Escape are each sent to the list while an entry is chosen.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        QTest::keyClick(this->dialog.list(), key);
    EXPECT_TRUE(this->form().isVisible());
    EXPECT_TRUE(this->wave.files.isEmpty()) << "no click of Ok";
    EXPECT_EQ(this->app.bytes(), before);
}

TYPED_TEST(SelectionDialogRules, EntryRemovedAfterListingIsNotStored) {
    const QString gone = TypeParam::entry(QStringLiteral("Gone"));
    const QString kept = TypeParam::entry(QStringLiteral("Kept"));
    this->dialog.add(gone);
    this->dialog.add(kept);
    const QByteArray before = this->app.bytes();
    this->show();
    this->dialog.choose(gone);
    ASSERT_TRUE(this->ok()->isEnabled());
    // The entry is removed after it was listed and chosen, so Ok must find it gone when it checks.
    this->dialog.remove(gone);
    this->ok()->click();
    EXPECT_EQ(this->boxes.texts(), QStringList{TypeParam::goneMessage(gone)});
    EXPECT_TRUE(this->form().isVisible()) << "the player can choose again";
    // After the message the folder is read again, so only the remaining entry is listed and
    // nothing is chosen.
    EXPECT_EQ(this->listed(), QStringList{kept});
    this->expectListingWithNothingChosen();
    EXPECT_EQ(this->app.bytes(), before);
}

TYPED_TEST(SelectionDialogRules, UnreadableConfigEmptiesTheList) {
    const QString entry = TypeParam::entry(QStringLiteral("Mine"));
    this->dialog.add(entry);
    this->show();
    ASSERT_EQ(this->listed(), QStringList{entry});
    // The first showing filled the list; hiding before the record is removed lets the next showing
    // start fresh.
    this->form().hide();
    ASSERT_TRUE(QFile::remove(this->app.configFile()));
    this->show();
    EXPECT_EQ(this->boxes.texts(), QStringList{QStringLiteral("File not found")});
    EXPECT_EQ(this->dialog.list()->count(), 0);
    EXPECT_FALSE(this->ok()->isEnabled());
    // Called directly because the disabled button would ignore a click; the record must still not
    // be written.
    this->form().ButtonOkClick();
    EXPECT_FALSE(QFile::exists(this->app.configFile()));
}
