#pragma once
// The program's application object. Qt's AT-SPI bridge holds every key back until the
// screen reader has declined it, and Orca takes the keypad digits as its review commands
// (the key events Qt passes on carry no Num Lock). The keys the active window claims go
// to it first and are never offered to the screen reader.
#include <QApplication>

class QKeyEvent;

class GameApplication : public QApplication {
public:
    // A window whose own keys a screen reader must not take while it is active.
    class KeyClaim {
    public:
        virtual bool claimsKey(const QKeyEvent& event) const = 0;

    protected:
        ~KeyClaim() = default;
    };

    GameApplication(int& argc, char** argv);

    // Before the application's event filters, where the bridge sits: it re-installs its
    // filter in front whenever a screen reader starts listening to another event.
    bool notify(QObject* receiver, QEvent* event) override;
};
