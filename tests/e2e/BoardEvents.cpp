/*
 * Keeps one accessibility bus and one event log for the whole test program, started on first use
 * and ended by a global gtest environment after the last test. Each BoardEvents follows one game:
 * follow() finds its nine board buttons and maps their object paths to numbers, and next() reads
 * the shared log from its own position, keeping only that game's board events. Enabled-state
 * changes track which buttons take presses and mark the start of the player's turn; checked-state
 * changes become buttons lit by the computer or by a press. The waiting methods poll next() every
 * few milliseconds, pumping the bus before each check.
 */
#include "BoardEvents.h"

#include <gtest/gtest.h>

#include "BoardGrid.h"
#include "Wait.h"

namespace {
const QString kChecked = QStringLiteral("object:state-changed:checked");
const QString kEnabled = QStringLiteral("object:state-changed:enabled");
constexpr int kPollMs = 5;

// The buses outlive every test of the program; they end with it.
class BusEnvironment : public ::testing::Environment {
public:
    // Deletes the shared log and bus once all tests have run, so no fixture has to own them.
    void TearDown() override { BoardEvents::stopBus(); }
};
[[maybe_unused]] ::testing::Environment* const busEnvironment =
    ::testing::AddGlobalTestEnvironment(new BusEnvironment);
}  // namespace

AtspiBus* BoardEvents::bus_ = nullptr;
AtspiEventLog* BoardEvents::log_ = nullptr;

// Only the first call starts anything; later calls report the state of the same bus and listener
// again.
QString BoardEvents::startBus() {
    if (!bus_) {
        bus_ = new AtspiBus;
        // The listener is made only when the bus launcher started.
        if (bus_->start(QStringLiteral(ATSPI_BUS_LAUNCHER)))
            log_ =
                new AtspiEventLog({"object:state-changed:checked", "object:state-changed:enabled"});
    }
    if (!bus_->error().isEmpty()) return bus_->error();
    if (!log_->listening()) return QStringLiteral("no AT-SPI listener");
    return QString();
}

void BoardEvents::stopBus() {
    // The listener goes before the bus it listens on.
    delete log_;
    log_ = nullptr;
    delete bus_;
    bus_ = nullptr;
}

bool BoardEvents::waitFor(const std::function<bool()>& condition, int timeoutMs) {
    return waitUntil(
        [&] {
            // Pumping first hands queued events to the log before the condition reads it.
            AtspiBus::pump();
            return condition();
        },
        timeoutMs, kPollMs);
}

bool BoardEvents::follow(qint64 pid, int timeoutMs) {
    board_.clear();
    responding_.clear();
    // What came before this game came from another one.
    heard_ = log_->events().size();
    return waitFor(
        [&] {
            // Looked up again on each poll, since the game may not be on the bus yet; the map is
            // rebuilt from scratch so a partial search leaves nothing behind.
            app_ = AtspiNode::application(pid);
            if (app_.isNull()) return false;
            sender_ = app_.busName();
            board_.clear();
            for (const AtspiNode& node : app_.descendants())
                for (int n : BoardGrid::buttons())
                    if (node.role() == ATSPI_ROLE_PUSH_BUTTON &&
                        node.name() == QStringLiteral("Button %1").arg(n))
                        board_[node.path()] = n;
            // Nine distinct paths, one per board button; two nodes with one path count once.
            return board_.size() == 9;
        },
        timeoutMs);
}

bool BoardEvents::next(Step& step) {
    // The position moves past every event read, including skipped ones, so each event is seen
    // once.
    while (heard_ < log_->events().size()) {
        const AtspiEventLog::Event event = log_->events()[heard_++];
        const auto button = board_.find(event.source);
        // Events from other applications or from objects that are not board buttons are dropped.
        if (event.sender != sender_ || button == board_.end()) continue;
        const int n = button->second;
        step = {};
        if (event.kind == kEnabled) {
            const bool before = !responding_.empty();
            if (event.detail == 1)
                responding_.insert(n);
            else
                responding_.erase(n);
            // A turn starts only when the set goes from empty to non-empty: with all buttons
            // disabled, the first "enabled, 1" gives turn true and the other eight give false.
            step.turn = !before && !responding_.empty();
            return true;
        }
        // An unchecked button yields no step; the loop goes on to the next event.
        if (event.kind == kChecked && event.detail == 1) {
            // A press lights its button while the board takes presses; the computer
            // lights them while it does not.
            (responding_.empty() ? step.lit : step.pressed) = n;
            return true;
        }
    }
    return false;
}

void BoardEvents::skipToNow() {
    // The game answers after it has sent everything before the question.
    (void)app_.children();
    // Delivers the events that arrived before the reply, so the loop below drains all of them.
    AtspiBus::pump();
    Step step;
    while (next(step)) {
    }
}

bool BoardEvents::playbackTo(std::vector<int>& lit, int timeoutMs) {
    return waitFor(
        [&] {
            Step step;
            while (next(step)) {
                if (step.lit) lit.push_back(step.lit);
                // A turn with nothing lit yet, such as the board enabling before the first flash,
                // does not end the wait.
                if (step.turn && !lit.empty()) return true;
            }
            return false;
        },
        timeoutMs);
}

std::vector<int> BoardEvents::playback(int timeoutMs) {
    std::vector<int> lit;
    // On time-out the buttons collected so far are returned, so a short list shows how far the
    // playback got.
    playbackTo(lit, timeoutMs);
    return lit;
}

bool BoardEvents::playersTurnWithin(int timeoutMs) {
    std::vector<int> lit;
    return playbackTo(lit, timeoutMs);
}

bool BoardEvents::flashWithin(int ms) {
    return waitFor(
        [&] {
            Step step;
            while (next(step))
                if (step.lit) return true;
            return false;
        },
        ms);
}

bool BoardEvents::litWithin(int n, int timeoutMs) {
    return waitFor(
        [&] {
            Step step;
            while (next(step))
                if (step.lit == n || step.pressed == n) return true;
            return false;
        },
        timeoutMs);
}
