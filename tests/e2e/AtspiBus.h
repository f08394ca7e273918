#pragma once
// A private session D-Bus with AT-SPI's accessibility bus on it, as on a desktop where a
// screen reader runs, and this test program's own AT-SPI client connected to it.
#include <QString>
#include <QTemporaryDir>

#include "ChildProcess.h"

class AtspiBus {
public:
    ~AtspiBus();

    // Starts both buses and connects the client; on failure error() says why.
    bool start(const QString& busLauncher);
    const QString& sessionAddress() const { return sessionAddress_; }
    const QString& error() const { return error_; }

    // Hands the client the AT-SPI events that have arrived.
    static void pump();

private:
    bool startSessionBus();
    bool startLauncher(const QString& busLauncher);
    QString accessibilityBusAddress(int timeoutMs) const;
    bool fail(const QString& why);

    QTemporaryDir runtimeDir_;
    ChildProcess sessionBus_;
    ChildProcess launcher_;
    QString sessionAddress_;
    QString error_;
    bool clientUp_ = false;
};
