/*
 * Makes screen readers speak a text without showing anything. On Qt 6.8 and later it posts an
 * announcement event for the window. On older Qt it keeps a ring of eight hidden 1 x 1 child
 * widgets whose accessible interface has the notification role. Each say() names the next widget
 * with the text and shows it, and hides the one shown before.
 */
#include "ScreenReaderAnnouncer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

ScreenReaderAnnouncer::ScreenReaderAnnouncer(QWidget* window) : window_(window) {}

void ScreenReaderAnnouncer::say(const QString& text) {
    QAccessibleAnnouncementEvent event(window_, text);
    QAccessible::updateAccessibility(&event);
}

#else

namespace {
const QString kNoteName = QStringLiteral("Announcement");

QAccessibleInterface* notificationFor(const QString& className, QObject* object) {
    // Null leaves every other object to Qt's usual accessibility handling, so only these note
    // widgets get the notification role.
    if (className != QLatin1String("QWidget") || object->objectName() != kNoteName) return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
}
}  // namespace

ScreenReaderAnnouncer::ScreenReaderAnnouncer(QWidget* window) : window_(window) {
    // The function-local static runs the lambda once per process, so the factory is installed only
    // once however many announcers are made.
    static const bool installed = [] {
        QAccessible::installFactory(&notificationFor);
        return true;
    }();
    (void)installed;
    for (QWidget*& note : notes_) {
        note = new QWidget(window_);
        note->setObjectName(kNoteName);
        note->setGeometry(0, 0, 1, 1);  // paints nothing: no background of its own
        note->setAttribute(Qt::WA_TransparentForMouseEvents);
        note->hide();
    }
}

void ScreenReaderAnnouncer::say(const QString& text) {
    // Example with eight notes and next_ = 0: notes_[7] is hidden, notes_[0] is shown, and next_
    // becomes 1. Adding size() before subtracting keeps the unsigned index from wrapping below
    // zero.
    notes_[(next_ + notes_.size() - 1) % notes_.size()]->hide();
    QWidget* note = notes_[next_];
    next_ = (next_ + 1) % notes_.size();
    note->setAccessibleName(text);
    note->show();
}

#endif
