/*
 * Maps a skin folder's files onto SkinPictures, for the main window, or SkinPreview, for the
 * dialog. loadSteps and checkSteps list each file name together with the image slot it fills and
 * the bound it is kept at. readPictures runs such a list in order and stops at the first failure,
 * so the count and the failed name blame exactly one file. load reads Labels.txt after every
 * picture has loaded; preview reads pictures only. Bounds are in window pixels and are multiplied
 * by the scale given at construction before PictureLoader reads the file.
 */
#include "SkinFolder.h"

#include <algorithm>

#include <QGuiApplication>

#include "AppDirLayout.h"
#include "BoardLayout.h"
#include "FilePath.h"
#include "PictureLoader.h"

namespace {

const QString kLabels = QStringLiteral("Labels.txt");

constexpr qreal kMaxScale = 4;

// Stretched pictures at their size in the main window and in the quarter-size preview;
// marks are drawn unscaled in their cell, so only that corner of them is ever seen.
PictureFit::Bound stretched(QSize shown) {
    return {shown, false};
}
PictureFit::Bound quartered(QSize shown) {
    // Only the size of the quartered rectangle is used, so placing it at the origin has no effect
    // on the bound.
    return {BoardLayout::quarter(QRect(QPoint(0, 0), shown), QPoint(0, 0)).size(), false};
}
// clip: marks are cut to their cell rather than scaled, since they are drawn unscaled.
const PictureFit::Bound kMarkCell{BoardLayout::kMark, true};

// Example: numbered("Button", 3, "Up", "bmp") gives "Button3Up.bmp".
QString numbered(const char* family, int n, const char* state, const QString& ext) {
    return QStringLiteral("%1%2%3.%4")
        .arg(QLatin1String(family))
        .arg(n)
        .arg(QLatin1String(state), ext);
}

}  // namespace

SkinFolder SkinFolder::named(const QString& appDir, const QString& skinName, qreal scale) {
    return SkinFolder(AppDirLayout(appDir).skinDir(skinName), scale);
}

qreal SkinFolder::screenScale() {
    const auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    // Without a GUI application the scale is 1. Otherwise it is clamped to 1..4, so 1.5 stays and
    // 0.75 becomes 1.
    return gui == nullptr ? 1.0 : std::clamp(gui->devicePixelRatio(), 1.0, kMaxScale);
}

QString SkinFolder::find(const QString& name) const {
    const QString path = FilePath::findNoCase(dir_, name);
    // A name that matches a directory counts as not found.
    return !path.isEmpty() && FilePath::isFile(path) ? path : QString();
}

QString SkinFolder::extension() const {
    // One extension serves every numbered picture, chosen by whether Background.bmp is present;
    // the marks are always .ico.
    return find(QStringLiteral("Background.bmp")).isEmpty() ? QStringLiteral("jpg")
                                                            : QStringLiteral("bmp");
}

SkinFolder::Steps SkinFolder::loadSteps(SkinPictures& out, const QString& ext) {
    const auto button = stretched(BoardLayout::kButton);
    const auto control = stretched(BoardLayout::kControl);
    const auto icon = stretched(BoardLayout::kIcon);
    // This order (background, button pairs, control pairs, icon pairs, marks) decides which file a
    // broken skin is blamed on.
    Steps steps{
        {QStringLiteral("Background.") + ext, &out.Background, stretched(BoardLayout::kWindow)}};
    for (int n : BoardGrid::buttons()) {
        steps.push_back({numbered("Button", n, "Up", ext), &out.Buttons[n].Up, button});
        steps.push_back({numbered("Button", n, "Down", ext), &out.Buttons[n].Down, button});
    }
    for (int n = 1; n <= 8; ++n) {
        steps.push_back({numbered("Control", n, "Up", ext), &out.Controls[n].Up, control});
        steps.push_back({numbered("Control", n, "Down", ext), &out.Controls[n].Down, control});
    }
    for (int n = 1; n <= 3; ++n) {
        steps.push_back({numbered("Icon", n, "Up", ext), &out.Icons[n].Up, icon});
        steps.push_back({numbered("Icon", n, "Down", ext), &out.Icons[n].Down, icon});
    }
    steps.push_back({QStringLiteral("WrongButton.ico"), &out.IconNo, kMarkCell});
    steps.push_back({QStringLiteral("RightButton.ico"), &out.IconYes, kMarkCell});
    steps.push_back({QStringLiteral("TimeOver.ico"), &out.IconTime, kMarkCell});
    return steps;
}

// The checked pictures all land in `checked` in turn, so at most one is held at a time.
SkinFolder::Steps SkinFolder::checkSteps(SkinPreview& out, QImage& checked, const QString& ext) {
    // The check lists the shown Up pictures first (background, buttons, icons, controls) and then
    // the Down pictures and marks, which all go into `checked`.
    const auto button = quartered(BoardLayout::kButton);
    const auto control = quartered(BoardLayout::kControl);
    const auto icon = quartered(BoardLayout::kIcon);
    Steps steps{
        {QStringLiteral("Background.") + ext, &out.Background, quartered(BoardLayout::kWindow)}};
    for (int n : BoardGrid::buttons())
        steps.push_back({numbered("Button", n, "Up", ext), &out.Buttons[n], button});
    for (int n = 1; n <= 3; ++n)
        steps.push_back({numbered("Icon", n, "Up", ext), &out.Icons[n], icon});
    for (int n = 1; n <= 8; ++n)
        steps.push_back({numbered("Control", n, "Up", ext), &out.Controls[n], control});
    for (int n : BoardGrid::buttons())
        steps.push_back({numbered("Button", n, "Down", ext), &checked, button});
    for (int n = 1; n <= 3; ++n)
        steps.push_back({numbered("Icon", n, "Down", ext), &checked, icon});
    for (int n = 1; n <= 8; ++n)
        steps.push_back({numbered("Control", n, "Down", ext), &checked, control});
    // The capital letters make no difference, because find ignores letter case.
    for (const char* mark : {"WrongButton.ICO", "RightButton.ICO", "TimeOver.ICO"})
        steps.push_back({QLatin1String(mark), &checked, kMarkCell});
    return steps;
}

QStringList SkinFolder::loadOrder(const QString& ext) {
    // The scratch slots are only needed to build the steps; no picture is read.
    SkinPictures scratch;
    QStringList names;
    for (const Step& step : loadSteps(scratch, ext)) names << step.name;
    // Labels.txt comes last, making 45 names.
    return names << kLabels;
}

QStringList SkinFolder::checkOrder(const QString& ext) {
    SkinPreview scratch;
    QImage checked;
    QStringList names;
    for (const Step& step : checkSteps(scratch, checked, ext)) names << step.name;
    return names;
}

QImage SkinFolder::picture(const QString& name, const PictureFit::Bound& bound,
                           QString* failure) const {
    const QString path = find(name);
    if (path.isEmpty()) {
        *failure = QStringLiteral("File not found");
        return QImage();
    }
    // The file found differs from the name asked for only in letter case, so its
    // extension names the same decoder.
    // A stretched picture is drawn over scale x scale device pixels per window pixel;
    // an unscaled one shows its own pixels.
    PictureFit::Bound kept = bound;
    // Example: a 64 x 64 bound at scale 1.5 keeps the picture at 96 x 96. A clipped mark keeps its
    // cell size, because it shows its own pixels.
    if (!bound.clip) kept.size = PictureFit::scaled(bound.size, scale_);
    return PictureLoader::load(path, kept, failure);
}

int SkinFolder::readPictures(const Steps& steps, QString& failedFile, QString& failure) const {
    int passed = 0;
    for (const Step& step : steps) {
        // The check's shared slot is emptied first: two checked pictures are never both held.
        *step.target = QImage();
        QImage image = picture(step.name, step.bound, &failure);
        if (image.isNull()) {
            failedFile = step.name;
            // picture has already written the reason into `failure`; `passed` counts only the
            // files before this one.
            return passed;
        }
        *step.target = std::move(image);
        ++passed;
    }
    // If every step passed, no reason is left over from an earlier call.
    failure.clear();
    return passed;
}

SkinPictures SkinFolder::load() const {
    SkinPictures out;
    const Steps steps = loadSteps(out, extension());
    out.loaded = readPictures(steps, out.failedFile, out.failure);
    // Labels.txt is read only after every picture has loaded, keeping the blame order.
    if (!out.complete()) return out;
    const QString path = find(kLabels);
    // This reason applies when Labels.txt is absent, since read is then never called.
    QString why = QStringLiteral("File not found");
    if (!path.isEmpty()) out.Labels = LabelStyle::read(path, &why);
    // An empty Labels, whether the file was missing or failed to read, blames Labels.txt.
    if (!out.Labels) {
        out.failedFile = kLabels;
        out.failure = why;
        return out;
    }
    // Labels.txt counts as the 45th file.
    ++out.loaded;
    return out;
}

SkinPreview SkinFolder::preview() const {
    SkinPreview out;
    // `checked` lives only for this call, so the checked pictures are dropped once the preview
    // returns.
    QImage checked;
    const Steps steps = checkSteps(out, checked, extension());
    out.loaded = readPictures(steps, out.failedFile, out.failure);
    return out;
}
