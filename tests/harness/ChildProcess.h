#pragma once
// A program a test starts: a server, a client of one, or the game itself. It dies with
// the test program however that ends, and with its owner: asked to end, then killed.
// Its environment, folder and outputs are set up as for any QProcess before launch().
#include <functional>
#include <optional>

#include <QProcess>

class ChildProcess : public QProcess {
public:
    ChildProcess();
    ~ChildProcess() override;

    // Starts `program`, ending a run still going first; false when it did not start.
    bool launch(const QString& program, const QStringList& args = {}, int timeoutMs = 5000);
    bool running() const { return state() != NotRunning; }
    // Asks the program to end, and kills it when it has not ended within `graceMs`.
    void stop(int graceMs = 5000);
    // The program's exit code once it has ended, or nothing on time-out.
    std::optional<int> waitForExit(int timeoutMs);
    // Waits until `condition` holds; false at once when the program ends first.
    bool waitWhileRunning(const std::function<bool()>& condition, int timeoutMs,
                          int stepMs = 50) const;
    // The first line the program prints, such as the address it serves; empty when none
    // came within `timeoutMs`.
    QString firstLine(int timeoutMs);

    // Run in a child before it starts its program: it dies with the test.
    static void dieWithParent();

private:
    bool launched_ = false;
};
