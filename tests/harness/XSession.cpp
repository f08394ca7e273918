#include "XSession.h"

#include <QDir>
#include <QTemporaryDir>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "ProgramOutput.h"
#include "TreeCopy.h"
#include "Wait.h"

XSession::XSession() = default;

XSession::~XSession() {
    // The game ends before its application folder is removed.
    game_.stop();
    for (const QString& dir : tempDirs_) QDir(dir).removeRecursively();
}

QProcessEnvironment XSession::env() const {
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("DISPLAY"), display_);
    e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    e.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    e.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // A bus that answers at once that it is not there: with no address, D-Bus forks a
    // launcher from the game's accessibility bridge, and in a sanitizer build that
    // child can hang, holding up the game's first window for half a minute or more.
    e.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
             QStringLiteral("unix:path=/nonexistent/zelto-e2e-bus"));
    return e;
}

bool XSession::startServer() {
    // The server picks a free display itself and names it: two test programs that chose
    // the same number at once would end up sharing one server.
    server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (!server_.launch(
            QStringLiteral("Xvfb"),
            {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
             QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
             QStringLiteral("tcp"),
             // Without it the server resets when its last client leaves, and a game
             // started at that moment finds no display.
             QStringLiteral("-noreset")}))
        return false;
    const QString number = server_.firstLine(kPatienceMs);
    if (number.isEmpty()) return false;
    display_ = QStringLiteral(":") + number;
    return server_.waitWhileRunning(
        [this] { return run(QStringLiteral("xdpyinfo"), {}).has_value(); }, kPatienceMs, 100);
}

QString XSession::makeAppDir(const QString& sourceAppDir) {
    QTemporaryDir dir;
    dir.setAutoRemove(false);
    const QString path = dir.path() + QStringLiteral("/app dir");
    tempDirs_.append(dir.path());
    return copyTree(sourceAppDir, path) ? path : QString();
}

// Given up on, a busy machine's slow helper would be killed before its input went.
std::optional<QByteArray> XSession::run(const QString& program, const QStringList& args) const {
    return programOutput(env(), program, args, kPatienceMs);
}

QString XSession::xdotoolOutput(const QStringList& args) const {
    return QString::fromLocal8Bit(run(QStringLiteral("xdotool"), args).value_or(QByteArray()))
        .trimmed();
}

bool XSession::xdotool(const QStringList& args) const {
    return run(QStringLiteral("xdotool"), args).has_value();
}

QStringList XSession::findWindows(const QString& pattern) const {
    const QString out = xdotoolOutput({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                       QStringLiteral("--name"), pattern});
    return out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QRect XSession::windowGeometry(const QString& id) const {
    const QString out =
        xdotoolOutput({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id});
    QRect r;
    for (const QString& line : out.split(QLatin1Char('\n'))) {
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq < 0) continue;
        const QString key = line.left(eq);
        const int value = line.mid(eq + 1).toInt();
        if (key == QLatin1String("X")) r.moveLeft(value);
        if (key == QLatin1String("Y")) r.moveTop(value);
        if (key == QLatin1String("WIDTH")) r.setWidth(value);
        if (key == QLatin1String("HEIGHT")) r.setHeight(value);
    }
    return r;
}

namespace {
// A window gone before the question reached it is for the test's checks to report;
// Xlib's own handler would end the test program with the game still running.
int ignoreXError(Display*, XErrorEvent*) {
    return 0;
}

// One short-lived connection per question, so the test holds no X state of its own.
template <typename Use>
auto withDisplay(const QString& name, Use use) -> decltype(use(nullptr)) {
    XSetErrorHandler(ignoreXError);
    Display* display = XOpenDisplay(name.toLocal8Bit().constData());
    if (!display) return {};
    auto result = use(display);
    XCloseDisplay(display);
    return result;
}
}  // namespace

QString XSession::caption(const QString& id) const {
    return withDisplay(display_, [&](Display* display) {
        const Atom name = XInternAtom(display, "_NET_WM_NAME", False);
        const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        QString text;
        if (XGetWindowProperty(display, id.toULong(), name, 0, 1024, False, utf8, &type, &format,
                               &count, &after, &data) == Success &&
            data) {
            text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(count));
            XFree(data);
        }
        return text;
    });
}

bool XSession::closeByFrame(const QString& id) const {
    return withDisplay(display_, [&](Display* display) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = id.toULong();
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        const bool sent = XSendEvent(display, id.toULong(), False, NoEventMask, &event) != 0;
        XSync(display, False);
        return sent;
    });
}

std::optional<int> XSession::keyRepeatDelayMs(const QString& keysym) const {
    return withDisplay(display_, [&](Display* display) -> std::optional<int> {
        const KeySym sym = XStringToKeysym(keysym.toLatin1().constData());
        const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(display, sym);
        XKeyboardState state{};
        XGetKeyboardControl(display, &state);
        unsigned delay = 0, interval = 0;
        if (code == 0 || !state.global_auto_repeat ||
            !(state.auto_repeats[code / 8] & (1 << (code % 8))) ||
            !XkbGetAutoRepeatRate(display, XkbUseCoreKbd, &delay, &interval) || interval == 0)
            return std::nullopt;
        return int(delay);
    });
}

std::optional<QString> XSession::waitForWindow(const QString& pattern, int timeoutMs,
                                               const std::function<bool(const QString&)>& accept) {
    std::optional<QString> found;
    waitUntil(
        [&] {
            for (const QString& id : findWindows(pattern))
                if (!accept || accept(id)) {
                    found = id;
                    return true;
                }
            return false;
        },
        timeoutMs, 50);
    return found;
}

QImage XSession::screenshot() const {
    const auto png = run(QStringLiteral("import"),
                         {QStringLiteral("-display"), display_, QStringLiteral("-window"),
                          QStringLiteral("root"), QStringLiteral("png:-")});
    return png ? QImage::fromData(*png, "PNG") : QImage();
}

void XSession::focus(const QString& id) const {
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), id});
}

void XSession::key(const QString& keysym) const {
    xdotool({QStringLiteral("key"), keysym});
}
void XSession::keyDown(const QString& keysym) const {
    xdotool({QStringLiteral("keydown"), keysym});
}
void XSession::keyUp(const QString& keysym) const {
    xdotool({QStringLiteral("keyup"), keysym});
}

void XSession::type(const QString& text) const {
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
}

void XSession::click(QPoint screenPos, int button) const {
    mouseDown(screenPos, button);
    mouseUp(button);
}

void XSession::mouseDown(QPoint screenPos, int button) const {
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(screenPos.x()),
             QString::number(screenPos.y())});
    xdotool({QStringLiteral("mousedown"), QString::number(button)});
}

void XSession::mouseUp(int button) const {
    xdotool({QStringLiteral("mouseup"), QString::number(button)});
}
