#pragma once
// The AT-SPI events of some kinds, as a screen reader hears them: their kind, sender and
// source object and first detail, in order of arrival. AtspiBus::pump() brings in what
// has arrived. One log of several kinds keeps their order among each other.
#include <initializer_list>
#include <vector>

#include <atspi/atspi.h>

#include <QString>
#include <QStringList>

class AtspiEventLog {
public:
    struct Event {
        QString kind;    // as registered, such as "object:state-changed:checked"
        QString sender;  // the application's bus name: AtspiNode::busName()
        QString source;  // AtspiNode::path() of the object
        int detail = 0;  // for a state change: 1 set, 0 cleared
    };

    // `kinds` as libatspi spells them, such as "object:state-changed:checked".
    explicit AtspiEventLog(std::initializer_list<const char*> kinds);
    explicit AtspiEventLog(const char* kind) : AtspiEventLog({kind}) {}
    ~AtspiEventLog();
    AtspiEventLog(const AtspiEventLog&) = delete;
    AtspiEventLog& operator=(const AtspiEventLog&) = delete;

    bool listening() const { return listening_; }
    const std::vector<Event>& events() const { return events_; }

private:
    static void record(AtspiEvent* event, void* log);

    AtspiEventListener* listener_ = nullptr;
    QStringList kinds_;
    bool listening_ = false;
    std::vector<Event> events_;
};
