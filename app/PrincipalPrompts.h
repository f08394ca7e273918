#pragma once
// The boxes of the main window: what the rules of a game ask (game over, record name,
// records viewer, quit question, errors, storing a record) and those of its session.
#include <QString>

#include "GamePrompts.h"
#include "PrincipalWindows.h"
#include "SessionPrompts.h"

class QWidget;

class PrincipalPrompts : public GamePrompts, public SessionPrompts {
public:
    // The records are shown in `windows`' records window.
    PrincipalPrompts(QWidget* window, const QString& appDir, const PrincipalWindows& windows)
        : window_(window), appDir_(appDir), windows_(windows) {}

    void showGameOver() override;
    QString askRecordName(const QString& offered) override;
    int saveRecord(ConfigRecord& record, int score, const QString& name) override;
    void showRecords(int highlightRow) override;
    bool confirmQuit() override;
    void showError(const QString& text) override;

    void showStartupMessage(StartupCheck::Step::Kind kind, const QString& text) override;
    void showStartupIoError(const GameError& error) override;
    void showSkinError(const QString& text) override;
    void showSettingsWarning(const QString& text) override;
    void showIoError(const GameError& error) override;

private:
    QWidget* window_;
    const QString appDir_;
    const PrincipalWindows& windows_;
};
