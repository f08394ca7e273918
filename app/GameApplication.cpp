/*
 * Changes the delivery of spontaneous key presses and releases only. When the active window
 * implements KeyClaim and claims the key, a fresh copy of the event is delivered in its place, and
 * the copy's accepted state is written back to the original. Other events and synthesized keys
 * pass straight through.
 */
#include "GameApplication.h"

#include <QKeyEvent>
#include <QWidget>

GameApplication::GameApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GameApplication::notify(QObject* receiver, QEvent* event) {
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (!key || !event->spontaneous()) return QApplication::notify(receiver, event);
    // A dynamic cast is needed because windows without KeyClaim yield null and keep the normal
    // path.
    const auto* claim = dynamic_cast<const KeyClaim*>(activeWindow());
    const auto* sent = static_cast<QKeyEvent*>(event);
    if (!claim || !claim->claimsKey(*sent)) return QApplication::notify(receiver, event);
    // The bridge passes a key that was not sent by the window system straight on.
    QKeyEvent copy(sent->type(), sent->key(), sent->modifiers(), sent->nativeScanCode(),
                   sent->nativeVirtualKey(), sent->nativeModifiers(), sent->text(),
                   sent->isAutoRepeat(), sent->count(), sent->device());
    const bool handled = QApplication::notify(receiver, &copy);
    // Copying acceptance back lets the original event's sender see whether the key was handled.
    event->setAccepted(copy.isAccepted());
    return handled;
}
