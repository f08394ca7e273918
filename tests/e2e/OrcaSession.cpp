/*
 * Runs Orca against the test's private session bus and X display, in a temporary home of its own
 * holding its configuration, data, cache, runtime folder and preferences. start() writes two
 * helpers there: a Python startup module that makes Orca's log line-buffered and a pgrep stub
 * placed first on PATH. It then launches Orca with a debug log and waits until the log shows that
 * it speaks. spoken() parses the whole log on every call, and waitToSay() polls it for a
 * substring.
 */
#include "OrcaSession.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {
// Orca opens its debug log without a line buffer; started through this, it writes each
// line at once, so a wait on what it said ends when it says it.
const char* const kLineBufferedLog = R"(import builtins
_open = builtins.open
def _line_buffered(file, mode="r", buffering=-1, *args, **kwargs):
    if buffering == -1 and "w" in mode and str(file).endswith(".log"):
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)
builtins.open = _line_buffered
)";
// Orca refuses to start beside any other Orca of the same user, even one on another
// desktop's buses; it asks pgrep, which here knows of none.
const char* const kNoOtherOrca = "#!/bin/sh\nexit 1\n";

// False when the file cannot be opened, written, or made executable; only the owner's execute bit
// is added.
bool writeFile(const QString& path, const char* text, bool executable = false) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text) < 0) return false;
    f.close();
    return !executable || f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}
}  // namespace

QString OrcaSession::program() {
    return QStandardPaths::findExecutable(QStringLiteral("orca"));
}

bool OrcaSession::fail(const QString& why) {
    // Keeps the reason for error() and returns false, so each failing step ends with a single
    // return.
    error_ = why;
    return false;
}

bool OrcaSession::start(const QString& sessionBus, const QString& display, int timeoutMs) {
    // Invalid when the temporary folder could not be created.
    if (!home_.isValid()) return fail(QStringLiteral("no temporary folder"));
    const QDir home(home_.path());
    for (const char* sub : {"config", "data", "cache", "run", "bin", "python", "prefs"})
        if (!home.mkpath(QString::fromLatin1(sub))) return fail(QStringLiteral("no folders"));
    // A runtime folder must be accessible to its owner only.
    QFile::setPermissions(home.filePath(QStringLiteral("run")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Python imports sitecustomize from any folder on PYTHONPATH at start-up, which is how the
    // line-buffering patch reaches Orca.
    if (!writeFile(home.filePath(QStringLiteral("python/sitecustomize.py")), kLineBufferedLog) ||
        !writeFile(home.filePath(QStringLiteral("bin/pgrep")), kNoOtherOrca, true))
        return fail(QStringLiteral("could not write Orca's helpers"));
    logPath_ = home.filePath(QStringLiteral("orca-debug.log"));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Without an inherited accessibility bus address, Orca looks the bus up through this session
    // bus, the one the game uses.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), sessionBus);
    env.insert(QStringLiteral("DISPLAY"), display);
    // Removed so Orca uses the X display set just above.
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("run")));
    env.insert(QStringLiteral("PYTHONPATH"), home.filePath(QStringLiteral("python")));
    // The stub folder comes first so its pgrep shadows the system one.
    env.insert(QStringLiteral("PATH"), home.filePath(QStringLiteral("bin")) + QLatin1Char(':') +
                                           env.value(QStringLiteral("PATH")));
    // No speech server is started and nothing is heard; the log records every utterance.
    env.insert(QStringLiteral("SPEECHD_ADDRESS"),
               QStringLiteral("unix_socket:") + home.filePath(QStringLiteral("run/none")));
    env.insert(QStringLiteral("SPEECHD_CMD"), QStringLiteral("/bin/false"));

    orca_.setProcessEnvironment(env);
    // Both output channels go to one file, read back when Orca never reports that it runs.
    orca_.setProcessChannelMode(QProcess::MergedChannels);
    orca_.setStandardOutputFile(home.filePath(QStringLiteral("orca-output.txt")));
    if (!orca_.launch(program(),
                      {QStringLiteral("--user-prefs"), home.filePath(QStringLiteral("prefs")),
                       QStringLiteral("--debug-file"), logPath_},
                      10000))
        return fail(QStringLiteral("orca did not start"));
    if (!waitToSay(QStringLiteral("Screen reader on."), timeoutMs)) {
        // The failure message carries Orca's own output so the cause shows in the test log.
        QFile out(home.filePath(QStringLiteral("orca-output.txt")));
        out.open(QIODevice::ReadOnly);
        return fail(QStringLiteral("Orca never said it runs: ") +
                    QString::fromLocal8Bit(out.readAll()));
    }
    return true;
}

QStringList OrcaSession::spoken() const {
    QFile log(logPath_);
    // Before Orca has written its log there is nothing to report.
    if (!log.open(QIODevice::ReadOnly)) return {};
    // "SPEECH OUTPUT: 'text'{voice}"; an utterance of several lines goes on in indented
    // lines of the log.
    static const QRegularExpression entry(
        QStringLiteral("SPEECH OUTPUT: '((?:[^\\n]|\\n {18})*?)' ?\\{"));
    // An utterance runs lazily up to a quote, an optional space and a brace; a newline followed by
    // exactly 18 spaces continues it, and here becomes a plain newline: "Score: 1", newline, 18
    // spaces, "PC turn" reads as two lines.
    static const QRegularExpression indent(QStringLiteral("\\n {18}"));
    QStringList out;
    // The whole log is read again on each call, so each poll costs more as the log grows.
    const QString text = QString::fromUtf8(log.readAll());
    for (auto match = entry.globalMatch(text); match.hasNext();)
        out << match.next().captured(1).replace(indent, QStringLiteral("\n"));
    return out;
}

bool OrcaSession::waitToSay(const QString& text, int timeoutMs) const {
    return orca_.waitWhileRunning(
        [&] {
            const QStringList lines = spoken();
            // A substring is enough: "Zelto 2000" also matches a line saying "Zelto 2000 Records".
            return std::ranges::any_of(lines,
                                       [&](const QString& line) { return line.contains(text); });
        },
        timeoutMs);
}
