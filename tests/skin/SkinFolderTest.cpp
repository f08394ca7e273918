// One skin folder: extension choice, case-blind names, load order and where a broken
// skin stops.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "BoardGrid.h"
#include "JpegEncoder.h"
#include "SkinFolder.h"
#include "SkinMaker.h"

namespace {

// Each test gets a fresh temporary directory, and every skin it builds lives in its Skins
// subfolder under the name given, with pictures of the given extension.
class SkinFolderFixture : public ::testing::Test {
protected:
    QString skins() const { return tmp.path() + QStringLiteral("/Skins"); }
    SkinMaker make(const QString& ext, const QString& name = QStringLiteral("Test")) const {
        return SkinMaker(skins(), name, ext);
    }
    // The width SkinMaker gives the named file, used to tell which file ended up in which slot.
    static int width(const QString& file, const QString& ext) {
        return SkinMaker::widthOf(file, ext);
    }
    // At this scale no test picture is shown smaller than it is, so widths name the files.
    static SkinFolder whole(const QString& dir) { return SkinFolder(dir, 8); }
    QTemporaryDir tmp;
};

// Checks each picture slot against the width SkinMaker gives the file meant for it, so a file
// loaded into the wrong slot shows up as a width mismatch. Buttons follow BoardGrid::buttons(),
// controls run 1 to 8 and icons 1 to 3.
void expectAllPictures(const SkinPictures& p, const QString& ext) {
    EXPECT_EQ(p.Background.width(), SkinMaker::widthOf("Background." + ext, ext));
    for (int n : BoardGrid::buttons()) {
        EXPECT_EQ(p.Buttons[n].Up.width(),
                  SkinMaker::widthOf(QString("Button%1Up.%2").arg(n).arg(ext), ext));
        EXPECT_EQ(p.Buttons[n].Down.width(),
                  SkinMaker::widthOf(QString("Button%1Down.%2").arg(n).arg(ext), ext));
    }
    for (int n = 1; n <= 8; ++n) {
        EXPECT_EQ(p.Controls[n].Up.width(),
                  SkinMaker::widthOf(QString("Control%1Up.%2").arg(n).arg(ext), ext));
        EXPECT_EQ(p.Controls[n].Down.width(),
                  SkinMaker::widthOf(QString("Control%1Down.%2").arg(n).arg(ext), ext));
    }
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(p.Icons[n].Up.width(),
                  SkinMaker::widthOf(QString("Icon%1Up.%2").arg(n).arg(ext), ext));
        EXPECT_EQ(p.Icons[n].Down.width(),
                  SkinMaker::widthOf(QString("Icon%1Down.%2").arg(n).arg(ext), ext));
    }
    // The three marks are checked only for their fixed 32 by 32 size, not by file width.
    EXPECT_EQ(p.IconNo.size(), QSize(32, 32));
    EXPECT_EQ(p.IconYes.size(), QSize(32, 32));
    EXPECT_EQ(p.IconTime.size(), QSize(32, 32));
}

}  // namespace

// The load order is SkinMaker's picture list with Labels.txt last. Background comes first, so
// Button1Up is at index 1. The marks are spelled with a lower-case .ico here, unlike the check
// order.
TEST(SkinFolderOrder, LoadOrderIsBackgroundButtonsControlsIconsMarksLabels) {
    QStringList expected = SkinMaker::pictureNames(QStringLiteral("bmp"));
    expected << QStringLiteral("Labels.txt");
    EXPECT_EQ(SkinFolder::loadOrder(QStringLiteral("bmp")), expected);
    EXPECT_EQ(SkinFolder::loadOrder(QStringLiteral("jpg")).size(), SkinFolder::kFileCount);
    EXPECT_EQ(SkinFolder::loadOrder(QStringLiteral("jpg"))[1], QStringLiteral("Button1Up.jpg"));
    EXPECT_EQ(SkinFolder::loadOrder(QStringLiteral("jpg"))[41], QStringLiteral("WrongButton.ico"));
}

// The 44 check entries run as follows: Background at 0, Button1Up to Button9Up at 1 to 9, Icon Up
// pictures at 10 to 12, Control Up pictures at 13 to 20, the same Down pictures at 21 to 40, and
// the three marks at 41 to 43 spelled .ICO. Labels.txt is left out.
TEST(SkinFolderOrder, CheckOrderIsPreviewThenDownPicturesThenMarks) {
    const QStringList order = SkinFolder::checkOrder(QStringLiteral("jpg"));
    ASSERT_EQ(order.size(), SkinFolder::kCheckCount);
    EXPECT_EQ(order[0], QStringLiteral("Background.jpg"));
    EXPECT_EQ(order[1], QStringLiteral("Button1Up.jpg"));
    EXPECT_EQ(order[9], QStringLiteral("Button9Up.jpg"));
    EXPECT_EQ(order[10], QStringLiteral("Icon1Up.jpg"));
    EXPECT_EQ(order[13], QStringLiteral("Control1Up.jpg"));
    EXPECT_EQ(order[20], QStringLiteral("Control8Up.jpg"));
    EXPECT_EQ(order[21], QStringLiteral("Button1Down.jpg"));
    EXPECT_EQ(order[30], QStringLiteral("Icon1Down.jpg"));
    EXPECT_EQ(order[33], QStringLiteral("Control1Down.jpg"));
    EXPECT_EQ(order[40], QStringLiteral("Control8Down.jpg"));
    EXPECT_EQ(order.mid(41), QStringList({"WrongButton.ICO", "RightButton.ICO", "TimeOver.ICO"}));
    EXPECT_FALSE(order.contains(QStringLiteral("Labels.txt")));
}

// A named skin is the folder Skins/<name> under the application directory.
TEST(SkinFolderPath, NamedSkinLivesUnderSkins) {
    EXPECT_EQ(SkinFolder::named("/app", "Default Skin").dir(),
              QStringLiteral("/app/Skins/Default Skin"));
}

// The extension is bmp only while a file named Background.bmp exists, in any letter case. A
// directory of that name, a folder with no such file, or a folder that does not exist all give
// jpg.
TEST_F(SkinFolderFixture, ExtensionIsBmpOnlyWhenBackgroundBmpIsAFile) {
    const SkinMaker bmp = make("bmp", "B");
    EXPECT_EQ(SkinFolder(bmp.dir()).extension(), QStringLiteral("bmp"));
    const SkinMaker jpg = make("jpg", "J");
    EXPECT_EQ(SkinFolder(jpg.dir()).extension(), QStringLiteral("jpg"));
    bmp.rename("Background.bmp", "BACKGROUND.BMP");
    EXPECT_EQ(SkinFolder(bmp.dir()).extension(), QStringLiteral("bmp"));
    bmp.remove("BACKGROUND.BMP");
    EXPECT_EQ(SkinFolder(bmp.dir()).extension(), QStringLiteral("jpg"));
    QDir().mkpath(bmp.path("background.bmp"));
    EXPECT_EQ(SkinFolder(bmp.dir()).extension(), QStringLiteral("jpg"));
    EXPECT_EQ(SkinFolder(skins() + "/Missing").extension(), QStringLiteral("jpg"));
}

// Both extensions load all kFileCount files. The Labels.txt that SkinMaker writes gives red, bold
// and italic.
TEST_F(SkinFolderFixture, CompleteSkinsLoadEveryFileIntoItsPlace) {
    for (const QString& ext : {QStringLiteral("bmp"), QStringLiteral("jpg")}) {
        const SkinPictures p = whole(make(ext, ext).dir()).load();
        EXPECT_TRUE(p.complete()) << p.failedFile.toStdString() << ": " << p.failure.toStdString();
        EXPECT_EQ(p.loaded, SkinFolder::kFileCount);
        expectAllPictures(p, ext);
        ASSERT_TRUE(p.Labels.has_value());
        EXPECT_EQ(p.Labels->colour, QColor(255, 0, 0));
        EXPECT_TRUE(p.Labels->bold);
        EXPECT_TRUE(p.Labels->italic);
    }
}

// The folder's extension is bmp, so Control3Down.bmp is looked for and the jpg file next to it is
// ignored. loaded equals that file's index in the load order, because it counts the files loaded
// before the failure.
TEST_F(SkinFolderFixture, BmpSkinWithOneJpgFileFailsAtExactlyThatFile) {
    const SkinMaker skin = make("bmp");
    skin.remove("Control3Down.bmp");
    skin.writePicture("Control3Down.jpg", 30);
    const SkinPictures p = SkinFolder(skin.dir()).load();
    EXPECT_EQ(p.failedFile, QStringLiteral("Control3Down.bmp"));
    EXPECT_EQ(p.loaded, SkinFolder::loadOrder("bmp").indexOf("Control3Down.bmp"));
    // Everything before it is loaded, nothing after it.
    EXPECT_FALSE(p.Background.isNull());
    EXPECT_FALSE(p.Buttons[9].Down.isNull());
    EXPECT_FALSE(p.Controls[2].Down.isNull());
    EXPECT_FALSE(p.Controls[3].Up.isNull());
    EXPECT_TRUE(p.Controls[3].Down.isNull());
    EXPECT_TRUE(p.Controls[4].Up.isNull());
    EXPECT_TRUE(p.Icons[1].Up.isNull());
    EXPECT_TRUE(p.IconTime.isNull());
    EXPECT_FALSE(p.Labels.has_value());
}

// A bmp background makes the whole skin bmp, so the very next file, Button1Up.bmp, is missing and
// loaded stops at 1.
TEST_F(SkinFolderFixture, BackgroundBmpWithJpgPicturesFailsAtButton1Up) {
    const SkinMaker skin = make("jpg");
    skin.writePicture("Background.bmp", 10);
    const SkinPictures p = SkinFolder(skin.dir()).load();
    EXPECT_EQ(p.failedFile, QStringLiteral("Button1Up.bmp"));
    EXPECT_EQ(p.loaded, 1);
    EXPECT_EQ(p.Background.width(), 10);
}

// With no background the extension falls back to jpg, and the missing Background.jpg fails at
// index 0 with the message File not found.
TEST_F(SkinFolderFixture, NoBackgroundAtAllFailsAtTheFirstPicture) {
    const SkinMaker skin = make("jpg");
    skin.remove("Background.jpg");
    const SkinPictures p = SkinFolder(skin.dir()).load();
    EXPECT_EQ(p.failedFile, QStringLiteral("Background.jpg"));
    EXPECT_EQ(p.failure, QStringLiteral("File not found"));
    EXPECT_EQ(p.loaded, 0);
    EXPECT_TRUE(p.Background.isNull());
}

// A file is judged by its contents as well as its name. JPEG bytes under a .bmp name fail, as do a
// jpg cut short and an .ico holding text.
TEST_F(SkinFolderFixture, PictureThatDoesNotDecodeAsItsExtensionFails) {
    const SkinMaker skin = make("bmp");
    skin.writeBytes("Button5Up.bmp", JpegEncoder::solid(8, 8, 0, JpegEncoder::Space::Rgb));
    EXPECT_EQ(SkinFolder(skin.dir()).load().failedFile, QStringLiteral("Button5Up.bmp"));

    const SkinMaker jpg = make("jpg", "Cut");
    // chopped(20) drops the last 20 bytes, so the JPEG is cut off before its end.
    jpg.writeBytes("Icon2Down.jpg", jpg.bytes("Icon2Down.jpg").chopped(20));
    const SkinPictures p = SkinFolder(jpg.dir()).load();
    EXPECT_EQ(p.failedFile, QStringLiteral("Icon2Down.jpg"));
    EXPECT_FALSE(p.failure.isEmpty());

    const SkinMaker marks = make("jpg", "Marks");
    marks.writeBytes("RightButton.ico", "not an icon");
    EXPECT_EQ(SkinFolder(marks.dir()).load().failedFile, QStringLiteral("RightButton.ico"));
}

// Labels.txt is the last file in the load order, so its failure leaves every picture loaded and
// loaded at kFileCount - 1. A two-byte file fails the same way as a missing one.
TEST_F(SkinFolderFixture, MissingOrShortLabelsFileFailsLast) {
    const SkinMaker skin = make("bmp");
    skin.remove("Labels.txt");
    SkinPictures p = whole(skin.dir()).load();
    EXPECT_EQ(p.failedFile, QStringLiteral("Labels.txt"));
    EXPECT_EQ(p.loaded, SkinFolder::kFileCount - 1);
    expectAllPictures(p, "bmp");
    EXPECT_FALSE(p.Labels.has_value());

    skin.writeBytes("Labels.txt", "PB");
    p = whole(skin.dir()).load();
    EXPECT_EQ(p.failedFile, QStringLiteral("Labels.txt"));
    EXPECT_EQ(p.loaded, SkinFolder::kFileCount - 1);
    EXPECT_FALSE(p.Labels.has_value());
}

// Even-indexed names become all upper case and odd-indexed ones all lower case. Both load and
// preview must still find every file.
TEST_F(SkinFolderFixture, FileNamesMatchInAnyLetterCase) {
    const SkinMaker skin = make("bmp");
    QStringList names = SkinMaker::pictureNames("bmp") << QStringLiteral("Labels.txt");
    for (qsizetype i = 0; i < names.size(); ++i)
        skin.rename(names[i], i % 2 == 0 ? names[i].toUpper() : names[i].toLower());
    const SkinPictures p = whole(skin.dir()).load();
    EXPECT_TRUE(p.complete()) << p.failedFile.toStdString();
    expectAllPictures(p, "bmp");
    EXPECT_TRUE(SkinFolder(skin.dir()).preview().complete());
}

// find matches the name case-blind but keeps the extension, so a search for timeover.bmp does not
// find the .ico file.
TEST_F(SkinFolderFixture, TimeOverIcoInEitherSpellingIsTheSameFile) {
    const SkinMaker skin = make("jpg");
    skin.rename("TimeOver.ico", "TimeOver.ICO");
    EXPECT_TRUE(SkinFolder(skin.dir()).load().complete());
    EXPECT_TRUE(SkinFolder(skin.dir()).preview().complete());
    skin.rename("TimeOver.ICO", "TimeOver.ico");
    EXPECT_TRUE(SkinFolder(skin.dir()).load().complete());
    EXPECT_TRUE(SkinFolder(skin.dir()).preview().complete());
    EXPECT_FALSE(SkinFolder(skin.dir()).find("timeover.ico").isEmpty());
    EXPECT_TRUE(SkinFolder(skin.dir()).find("timeover.bmp").isEmpty());
}

// Labels.txt is removed, yet the preview is complete because it reads only the kCheckCount files
// of the check order.
TEST_F(SkinFolderFixture, PreviewHoldsTheUpPicturesOfACompleteSkin) {
    const SkinMaker skin = make("bmp");
    skin.remove("Labels.txt");  // not part of the check
    const SkinPreview p = whole(skin.dir()).preview();
    EXPECT_TRUE(p.complete()) << p.failedFile.toStdString();
    EXPECT_EQ(p.loaded, SkinFolder::kCheckCount);
    EXPECT_EQ(p.Background.width(), width("Background.bmp", "bmp"));
    for (int n : BoardGrid::buttons())
        EXPECT_EQ(p.Buttons[n].width(), width(QString("Button%1Up.bmp").arg(n), "bmp"));
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(p.Icons[n].width(), width(QString("Icon%1Up.bmp").arg(n), "bmp"));
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(p.Controls[n].width(), width(QString("Control%1Up.bmp").arg(n), "bmp"));
}

// Camera-size files cost what the window shows of them, times the screen's scale.
TEST_F(SkinFolderFixture, PicturesAreKeptAtTheSizeTheyAreShownAt) {
    // Four 1000 by 800 JPEGs are scaled to the size they are shown at: 456 by 352 for the
    // background, 64 by 64 for a button, 64 by 32 for a control and 32 by 32 for an icon. The
    // preview shows a quarter of that, for example 456/4 = 114 and 352/4 = 88. Both sizes are
    // multiplied by the scale passed in.
    const SkinMaker skin = make("jpg");
    QImage big(1000, 800, QImage::Format_RGB32);
    big.fill(qRgb(200, 100, 50));
    for (const char* name : {"Background.jpg", "Button5Up.jpg", "Control2Up.jpg", "Icon3Up.jpg"})
        skin.writeBytes(name, SkinMaker::encode(big, "jpg"));
    // A 64 by 64 mark is still kept at 32 by 32 at either scale.
    skin.writeBytes("WrongButton.ico", SkinMaker::encode(big.copy(0, 0, 64, 64), "ico"));
    for (const qreal scale : {1.0, 2.0}) {
        const SkinPictures p = SkinFolder(skin.dir(), scale).load();
        ASSERT_TRUE(p.complete()) << p.failedFile.toStdString();
        EXPECT_EQ(p.Background.size(), QSize(456, 352) * scale);
        EXPECT_EQ(p.Buttons[5].Up.size(), QSize(64, 64) * scale);
        EXPECT_EQ(p.Controls[2].Up.size(), QSize(64, 32) * scale);
        EXPECT_EQ(p.Icons[3].Up.size(), QSize(32, 32) * scale);
        // Marks are drawn unscaled: the cell is all that is ever seen of them.
        EXPECT_EQ(p.IconNo.size(), QSize(32, 32));
        const SkinPreview q = SkinFolder(skin.dir(), scale).preview();
        ASSERT_TRUE(q.complete()) << q.failedFile.toStdString();
        EXPECT_EQ(q.Background.size(), QSize(114, 88) * scale);
        EXPECT_EQ(q.Buttons[5].size(), QSize(16, 16) * scale);
        EXPECT_EQ(q.Controls[2].size(), QSize(16, 8) * scale);
        EXPECT_EQ(q.Icons[3].size(), QSize(8, 8) * scale);
    }
}

// Button4Down sits at check index 24 (Button1Down is at 21), so loaded is kPreviewCount + 3 = 24.
// After Control2Up is removed as well, the check stops earlier, at index 14.
TEST_F(SkinFolderFixture, PreviewStopsAtTheFirstBrokenFileInCheckOrder) {
    const SkinMaker skin = make("bmp");
    skin.remove("Button4Down.bmp");
    SkinPreview p = SkinFolder(skin.dir()).preview();
    EXPECT_EQ(p.failedFile, QStringLiteral("Button4Down.bmp"));
    EXPECT_EQ(p.loaded, SkinFolder::kPreviewCount + 3);
    EXPECT_FALSE(p.Controls[8].isNull());

    skin.remove("Control2Up.bmp");
    p = SkinFolder(skin.dir()).preview();
    EXPECT_EQ(p.failedFile, QStringLiteral("Control2Up.bmp"));
    EXPECT_EQ(p.loaded, 14);
    EXPECT_FALSE(p.Controls[1].isNull());
    EXPECT_TRUE(p.Controls[2].isNull());

    // A missing mark is reported in the .ICO spelling of the check order.
    const SkinMaker marks = make("jpg", "Marks");
    marks.remove("WrongButton.ico");
    EXPECT_EQ(SkinFolder(marks.dir()).preview().failedFile, QStringLiteral("WrongButton.ICO"));
}
