#pragma once
// Says a text to whatever screen reader listens, without showing anything. From Qt 6.8
// through an announcement event; before it through a hidden object of the notification
// role that shows up with the text as its name, which Orca 43 speaks when it appears (it
// speaks a changed name only for the focused object).
#include <array>

#include <QString>

class QWidget;

class ScreenReaderAnnouncer {
public:
    explicit ScreenReaderAnnouncer(QWidget* window);

    void say(const QString& text);

private:
    QWidget* window_;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // A screen reader asks for the name after the event: each text keeps an object of its
    // own until a few later ones have been said.
    std::array<QWidget*, 8> notes_{};
    std::size_t next_ = 0;
#endif
};
