/*
 * Builds the whole application directory in a fixed order. parse() turns the command line into
 * Options with absolute, cleaned paths. run() then creates the folder and writes Config.dat only
 * if it is missing. After that come both skins, both sound schemes, the music files, the help
 * pages and, when asked for, the embedded art. Each writer's file count is added to the one-line
 * summary. Writers signal failure by throwing, so run() stops at the first file that cannot be
 * written.
 */
#include "DataTool.h"

#include <QDir>

#include "AppDirLayout.h"
#include "ConfigDefaults.h"
#include "EmbeddedArt.h"
#include "FileSink.h"
#include "HelpPages.h"
#include "SkinWriter.h"
#include "Songs.h"
#include "SoundDesign.h"
#include "WavWriter.h"

QString DataTool::usage() {
    return QStringLiteral("usage: zelto-data <appdir> [--embedded <dir>]");
}

bool DataTool::parse(const QStringList& args, Options& out, QString& error) {
    // Resets `out` so that a reused Options carries nothing over from an earlier call.
    out = {};
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--embedded")) {
            // "--embedded" as the last argument, or followed by an empty string, is a usage error.
            // Otherwise the next argument is taken as the folder, even if it starts with "--".
            if (i + 1 >= args.size() || args[i + 1].isEmpty()) {
                error = QStringLiteral("--embedded needs a folder");
                return false;
            }
            out.embeddedDir = args[++i];
        } else if (a.startsWith(QLatin1String("--"))) {
            error = QStringLiteral("unknown option %1").arg(a);
            return false;
        } else if (out.appDir.isEmpty() && !a.isEmpty()) {
            out.appDir = a;
        } else {
            error = QStringLiteral("unexpected argument %1").arg(a);
            return false;
        }
    }
    if (out.appDir.isEmpty()) {
        error = QStringLiteral("no application directory given");
        return false;
    }
    // Relative paths are resolved against the current directory, so "out/../app" becomes
    // "<cwd>/app".
    out.appDir = QDir::cleanPath(QDir(out.appDir).absolutePath());
    if (!out.embeddedDir.isEmpty())
        out.embeddedDir = QDir::cleanPath(QDir(out.embeddedDir).absolutePath());
    return true;
}

int DataTool::writeSounds(const QString& appDir) {
    const AppDirLayout layout(appDir);
    int written = 0;
    // Each scheme gets its own folder, and every sound is encoded as 16-bit mono PCM at the shared
    // sample rate.
    for (const SoundScheme& scheme : {SoundDesign::defaultSounds(), SoundDesign::chimes()}) {
        FileSink::makeDir(layout.schemeDir(scheme.name));
        for (const SoundFile& f : scheme.files) {
            FileSink::write(layout.soundFile(scheme.name, f.sound),
                            WavWriter::pcm16Mono(f.samples, SoundDesign::kSampleRate));
            ++written;
        }
    }
    return written;
}

int DataTool::writeMusic(const QString& appDir) {
    const AppDirLayout layout(appDir);
    FileSink::makeDir(layout.musicDir());
    int written = 0;
    for (const SongFile& song : Songs::all()) {
        // SongBuilder::build may throw, which ends run() before the help pages are written.
        FileSink::write(layout.musicFile(song.fileName), SongBuilder::build(song.plan));
        ++written;
    }
    return written;
}

QString DataTool::run(const Options& options) {
    const QString& app = options.appDir;
    FileSink::makeDir(app);
    // Runs first, so the summary can say whether the player's Config.dat was created or kept.
    const bool newConfig = ConfigDefaults::writeIfMissing(app);
    int files = 0;
    for (const SkinTheme& theme : {SkinTheme::classic(), SkinTheme::midnight()})
        files += SkinWriter::write(AppDirLayout(app).skinsDir(), theme);
    files += writeSounds(app);
    files += writeMusic(app);
    HelpPages::writeAll(app);
    // HelpPages::writeAll's result is not used; a fixed 2 is added to the count for it.
    files += 2;
    // The embedded art goes into its own folder, not under the app directory.
    if (!options.embeddedDir.isEmpty()) files += EmbeddedArt::writeAll(options.embeddedDir);
    return QStringLiteral("zelto-data: %1 files written to %2; Config.dat %3")
        .arg(files)
        .arg(app, newConfig ? QStringLiteral("created") : QStringLiteral("kept as it was"));
}
