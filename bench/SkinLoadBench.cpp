// How long reading a whole skin takes (all 45 files), for the BMP and the JPEG skin, and
// for a skin of camera-size pictures what it costs in time and resident memory.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "SkinFolder.h"

namespace {

// A /proc/self/status field in MB.
double statusMb(const char* field) {
    // The kernel reports these fields in kB, as in "VmRSS:   123456 kB": stod skips the spaces and
    // stops before "kB", and dividing by 1024 gives MB. A missing field gives 0.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::stod(line.substr(line.find(':') + 1)) / 1024;
    return 0;
}

// Starts the peak resident size afresh at the current one.
void resetPeak() {
    // Writing 5 to clear_refs makes Linux reset VmHWM to the current resident size.
    std::ofstream("/proc/self/clear_refs") << "5";
}

// 41 pictures of 4000 x 3000 with detail a camera would give, three marks, Labels.txt.
bool writeCameraSkin(const QString& dir) {
    // The photo is drawn once and saved as JPEG, and every other picture is a copy of that file.
    QImage photo(4000, 3000, QImage::Format_RGB32);
    QPainter painter(&photo);
    // The multipliers scatter 400 rectangles of varied size and colour, so the JPEG has detail to
    // compress rather than a flat field.
    for (int i = 0; i < 400; ++i)
        painter.fillRect((i * 7919) % 4000, (i * 104729) % 3000, 40 + i % 300, 30 + i % 200,
                         QColor::fromHsv((i * 37) % 360, 80 + i % 170, 60 + i % 190));
    painter.end();
    const QString first = dir + QStringLiteral("/Background.jpg");
    if (!photo.save(first, "JPG", 90)) return false;
    // Every name in the loader's order for "jpg" gets an icon, the label text or a copy of the
    // photo.
    const QStringList names = SkinFolder::loadOrder(QStringLiteral("jpg"));
    QImage mark(32, 32, QImage::Format_ARGB32);
    mark.fill(Qt::red);
    for (const QString& name : names) {
        const QString path = dir + QLatin1Char('/') + name;
        if (name.endsWith(QLatin1String(".ico"))) {
            if (!mark.save(path, "ICO")) return false;
        } else if (name == QLatin1String("Labels.txt")) {
            QFile labels(path);
            if (!labels.open(QIODevice::WriteOnly) || labels.write("ABI") != 3) return false;
        } else if (path != first && !QFile::copy(first, path)) {
            return false;
        }
    }
    return true;
}

int cameraSkin() {
    QTemporaryDir tmp;
    const QString dir = tmp.path() + QStringLiteral("/Skins/Camera");
    if (!QDir().mkpath(dir) || !writeCameraSkin(dir)) {
        std::fprintf(stderr, "could not write the camera-size skin\n");
        return 1;
    }
    const SkinFolder folder = SkinFolder::named(tmp.path(), QStringLiteral("Camera"));
    // The baseline is read before the peak reset, so both held and peak figures are growth over
    // it.
    const double before = statusMb("VmRSS");
    resetPeak();
    QElapsedTimer clock;
    clock.start();
    SkinPictures held = folder.load();
    const double firstMs = clock.nsecsElapsed() / 1e6;
    // heldMb stays resident with `held`; the peak also includes whatever was freed before load
    // returned.
    const double heldMb = statusMb("VmRSS") - before, loadPeakMb = statusMb("VmHWM") - before;
    if (!held.complete()) {
        std::fprintf(stderr, "camera skin: %s failed: %s\n", qPrintable(held.failedFile),
                     qPrintable(held.failure));
        return 1;
    }
    // The preview is measured against the skin already held, so its figures leave the loaded
    // pictures out.
    const double withSkin = statusMb("VmRSS");
    resetPeak();
    const SkinPreview preview = folder.preview();
    const double previewHeldMb = statusMb("VmRSS") - withSkin;
    const double previewPeakMb = statusMb("VmHWM") - withSkin;
    std::vector<double> ms{firstMs};
    // Each `again` is freed at the end of its iteration, so the four extra loads do not pile up in
    // memory.
    for (int run = 0; run < 4; ++run) {
        clock.start();
        const SkinPictures again = folder.load();
        ms.push_back(clock.nsecsElapsed() / 1e6);
    }
    // Five sorted times: index 2 is the median and the last is the worst.
    std::sort(ms.begin(), ms.end());
    std::printf(
        "camera skin (41 JPEGs of 4000 x 3000): load median %.0f ms, worst %.0f ms; "
        "+%.0f MB held, +%.0f MB peak; preview +%.0f MB held, +%.0f MB peak\n",
        ms[ms.size() / 2], ms.back(), heldMb, loadPeakMb, previewHeldMb, previewPeakMb);
    std::printf("ROW|Skin load, 41 camera-size JPEGs|%.0f ms median, %.0f ms worst|< 2500 ms\n",
                ms[ms.size() / 2], ms.back());
    std::printf(
        "ROW|Resident memory of a camera-size skin|+%.0f MB held, +%.0f MB peak|"
        "follows the window\n",
        heldMb, loadPeakMb);
    std::printf(
        "ROW|Its preview in the skin dialog|+%.0f MB held, +%.0f MB peak|"
        "follows the window\n",
        previewHeldMb, previewPeakMb);
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    // The offscreen platform lets QGuiApplication and QImage run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString appDir =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(ZELTO_APPDIR);
    for (const QString& skin : {QStringLiteral("Default Skin"), QStringLiteral("Midnight")}) {
        const SkinFolder folder = SkinFolder::named(appDir, skin);
        std::vector<double> ms;
        // Twenty-one sorted runs put the median at index 10.
        for (int run = 0; run < 21; ++run) {
            QElapsedTimer clock;
            clock.start();
            const SkinPictures pictures = folder.load();
            ms.push_back(clock.nsecsElapsed() / 1e6);
            // An incomplete load ends the benchmark with status 1 before the camera skin runs.
            if (!pictures.complete()) {
                std::fprintf(stderr, "%s: %s failed\n", qPrintable(skin),
                             qPrintable(pictures.failedFile));
                return 1;
            }
        }
        std::sort(ms.begin(), ms.end());
        std::printf("skin load \"%s\" (%s, 45 files): median %.2f ms, worst %.2f ms over 21 runs\n",
                    qPrintable(skin), qPrintable(folder.extension()), ms[ms.size() / 2], ms.back());
        std::printf("ROW|Skin load, %s (%s)|%.1f ms median, %.1f ms worst|-\n", qPrintable(skin),
                    qPrintable(folder.extension().toUpper()), ms[ms.size() / 2], ms.back());
    }
    // The exit status comes from the camera-size skin alone.
    return cameraSkin();
}
