#pragma once
// The board as a screen reader hears it: the buttons the game lights and whether the
// board takes presses, from the AT-SPI events the game sends. The events queue on the
// bus, so a test that falls behind on a busy machine still reads every flash, in order,
// however short it was.
#include <functional>
#include <map>
#include <set>
#include <vector>

#include <QString>

#include "AtspiBus.h"
#include "AtspiEventLog.h"
#include "AtspiNode.h"

class BoardEvents {
public:
    // The test program's buses and its listener, started once: the game asks at start-up
    // who listens. An error message when they could not start, empty otherwise.
    static QString startBus();
    static const AtspiBus& bus() { return *bus_; }
    // What a game needs to talk to the buses, as environment variables.
    template <typename Session>
    static void reach(Session& session) {
        session.game().setEnv(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus_->sessionAddress());
        session.game().setEnv(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"),
                              QStringLiteral("1"));
    }
    // Ends the buses once the last test is done.
    static void stopBus();

    // Follows the game of process `pid` from its start: false when its nine board buttons
    // do not show up on the bus within `timeoutMs`.
    bool follow(qint64 pid, int timeoutMs);
    const AtspiNode& application() const { return app_; }

    // Passes over everything the game has sent until now.
    void skipToNow();
    // The buttons lit by the computer from here to the player's turn, or to the time-out.
    std::vector<int> playback(int timeoutMs);
    // Whether the computer plays its round and hands the board over within `timeoutMs`.
    bool playersTurnWithin(int timeoutMs);
    // Whether the computer lights a button, from here, within `ms`.
    bool flashWithin(int ms);
    // Whether button `n` is lit, by the computer or a press, from here within `timeoutMs`.
    bool litWithin(int n, int timeoutMs);

private:
    struct Step {
        int lit = 0;        // a board button lit by the computer
        bool turn = false;  // the board began to take presses
        int pressed = 0;    // a board button lit by a press
    };
    // Reads the next event of this game, if one has arrived.
    bool next(Step& step);
    // Adds the buttons lit from here to `lit`; true when the player's turn came.
    bool playbackTo(std::vector<int>& lit, int timeoutMs);
    bool waitFor(const std::function<bool()>& condition, int timeoutMs);

    static AtspiBus* bus_;
    static AtspiEventLog* log_;

    AtspiNode app_;
    QString sender_;
    std::map<QString, int> board_;  // event source to board number
    std::set<int> responding_;
    std::size_t heard_ = 0;
};
