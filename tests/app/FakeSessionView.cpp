/*
 * Records the main window's side of a session by writing one text line per call into a log vector
 * supplied at construction. That vector may be the board fake's `log`, so a single sequence shows
 * how session and board calls interleave. Nothing is answered or stored apart from the log. The
 * only behaviour is the optional `onWindow` hook, which `runWindow` calls before logging.
 */
#include "FakeSessionView.h"

#include "ConfigFile.h"
#include "SkinFolder.h"

namespace {
// Returns an empty name for a window value outside the six listed.
QString windowName(PrincipalView::Window window) {
    using W = PrincipalView::Window;
    switch (window) {
        case W::Logo:
            return QStringLiteral("Logo");
        case W::General:
            return QStringLiteral("General");
        case W::Skin:
            return QStringLiteral("Skin");
        case W::Sounds:
            return QStringLiteral("Sounds");
        case W::Music:
            return QStringLiteral("Music");
        case W::About:
            return QStringLiteral("About");
    }
    return QString();
}
}  // namespace

void FakeSessionView::runWindow(Window window) {
    // The hook runs before the entry is added, so anything it writes into a shared log, such as a
    // config write, appears before "window General".
    if (onWindow) onWindow(window);
    add(QStringLiteral("window ") + windowName(window));
}

void FakeSessionView::openPage(const QString& url) {
    add(QStringLiteral("page ") + url);
}

void FakeSessionView::centre() {
    add(QStringLiteral("centre"));
}

void FakeSessionView::applySkin(const SkinPictures& pictures) {
    // Only whether the picture set is complete is recorded. The pictures themselves are not kept.
    add(pictures.complete() ? QStringLiteral("skin complete") : QStringLiteral("skin broken"));
}

void FakeSessionView::setButtonVisible(int n, bool visible) {
    add(QStringLiteral("visible %1 %2").arg(n).arg(visible ? 1 : 0));
}

void FakeSessionView::ShowIconPicture(int n, Picture picture) {
    // Any picture other than Down is logged as "Up", e.g. "icon 2 Down".
    add(QStringLiteral("icon %1 %2").arg(n).arg(picture == Picture::Down ? "Down" : "Up"));
}

void FakeSessionView::minimize() {
    add(QStringLiteral("minimize"));
}

void FakeSessionView::endApplication() {
    add(QStringLiteral("end"));
}

void FakeSessionView::showStartupMessage(StartupCheck::Step::Kind kind, const QString& text) {
    // Every kind other than Warning is logged as "startup error".
    const bool warning = kind == StartupCheck::Step::Kind::Warning;
    add((warning ? QStringLiteral("startup warning ") : QStringLiteral("startup error ")) + text);
}

// Logs the error's own text after a fixed prefix, so tests can tell a startup I/O error from a
// later one ("io ").
void FakeSessionView::showStartupIoError(const GameError& error) {
    add(QStringLiteral("startup io ") + error.text());
}

void FakeSessionView::showSkinError(const QString& text) {
    add(QStringLiteral("skin error ") + text);
}

void FakeSessionView::showSettingsWarning(const QString& text) {
    add(QStringLiteral("settings warning ") + text);
}

void FakeSessionView::showIoError(const GameError& error) {
    add(QStringLiteral("io ") + error.text());
}
