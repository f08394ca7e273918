#pragma once
// The screen reader Orca on a test's private buses and X server, with default settings in
// a folder of its own, and what it says, read from its debug log ("SPEECH OUTPUT").
#include <QStringList>
#include <QTemporaryDir>

#include "ChildProcess.h"

class OrcaSession {
public:
    ~OrcaSession() { stop(); }

    // The orca program, or empty where it is not installed.
    static QString program();

    // Starts Orca and waits until it has said that it runs; on failure error() says why.
    bool start(const QString& sessionBus, const QString& display, int timeoutMs);
    const QString& error() const { return error_; }
    // Ends Orca; its log is then complete.
    void stop() { orca_.stop(10000); }

    // Everything Orca has said so far, in order.
    QStringList spoken() const;
    // Waits until Orca has said a line that contains `text`; false on time-out.
    bool waitToSay(const QString& text, int timeoutMs) const;

private:
    bool fail(const QString& why);

    QTemporaryDir home_;
    ChildProcess orca_;
    QString logPath_;
    QString error_;
};
