/*
 * Holds one libatspi listener, registered once for each requested event kind, with record() as its
 * callback. record() copies an event's kind, source path, sender bus name and first detail into
 * events_ in order, then frees the event. listening() is true only when every kind registered
 * without error. The destructor deregisters just the kinds in kinds_, which are those that did
 * register.
 */
#include "AtspiEventLog.h"

AtspiEventLog::AtspiEventLog(std::initializer_list<const char*> kinds) {
    listener_ = atspi_event_listener_new(&AtspiEventLog::record, this, nullptr);
    listening_ = true;
    for (const char* kind : kinds) {
        GError* error = nullptr;
        const bool registered = atspi_event_listener_register(listener_, kind, &error);
        if (error) g_error_free(error);
        if (registered) kinds_ << QString::fromLatin1(kind);
        listening_ = listening_ && registered && !error;
    }
}

AtspiEventLog::~AtspiEventLog() {
    for (const QString& kind : kinds_)
        atspi_event_listener_deregister(listener_, kind.toLatin1().constData(), nullptr);
    g_object_unref(listener_);
}

void AtspiEventLog::record(AtspiEvent* event, void* log) {
    Event entry;
    entry.kind = QString::fromUtf8(event->type);
    if (event->source) {
        const AtspiObject* object = ATSPI_OBJECT(event->source);
        entry.source = QString::fromUtf8(object->path);
        if (object->app) entry.sender = QString::fromUtf8(object->app->bus_name);
    }
    entry.detail = event->detail1;
    static_cast<AtspiEventLog*>(log)->events_.push_back(entry);
    g_boxed_free(ATSPI_TYPE_EVENT, event);
}
