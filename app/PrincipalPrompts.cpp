/*
 * Shows the main window's boxes for both the game and the session through Qt message boxes, an
 * input dialog, the quit question and the records window. Boxes are parented to the main window,
 * except start-up ones and a skin error raised while the window is still hidden. saveRecord turns
 * a storage failure into a shown error and a result of 0.
 */
#include "PrincipalPrompts.h"

#include <QInputDialog>
#include <QMessageBox>

#include "ConfigFile.h"
#include "GameTitle.h"
#include "IoErrorBox.h"
#include "QuitQuestionBox.h"
#include "RecordStore.h"
#include "UnitTop10.h"

// Start-up's boxes come before the main window is shown, so they have no parent.
void PrincipalPrompts::showStartupMessage(StartupCheck::Step::Kind kind, const QString& text) {
    if (kind == StartupCheck::Step::Kind::Warning)
        QMessageBox::warning(nullptr, kGameTitle, text);
    else
        QMessageBox::critical(nullptr, kGameTitle, text);
}

void PrincipalPrompts::showStartupIoError(const GameError& error) {
    ::showIoError(nullptr, error);
}

// At start-up the window is not shown yet and there is nothing to keep a box above.
void PrincipalPrompts::showSkinError(const QString& text) {
    QMessageBox::critical(window_->isVisible() ? window_ : nullptr, QStringLiteral("Error"), text);
}

void PrincipalPrompts::showSettingsWarning(const QString& text) {
    QMessageBox::warning(window_, kGameTitle, text);
}

void PrincipalPrompts::showIoError(const GameError& error) {
    ::showIoError(window_, error);
}

void PrincipalPrompts::showGameOver() {
    QMessageBox::information(window_, kGameTitle, QStringLiteral("The game is over."));
}

QString PrincipalPrompts::askRecordName(const QString& offered) {
    bool ok = false;
    const QString answer =
        QInputDialog::getText(window_, QStringLiteral("Congratulations!"),
                              QStringLiteral("You made a new record !! Insert your name here:"),
                              QLineEdit::Normal, offered, &ok);
    // Cancelling gives back the offered name, not an empty one; with "Anonymous" offered, Cancel
    // yields "Anonymous".
    return ok ? answer : offered;
}

int PrincipalPrompts::saveRecord(ConfigRecord& record, int score, const QString& name) {
    try {
        // Whatever RecordStore::enter returns is passed on unchanged; only a GameError is turned
        // into 0, after its box has been shown.
        return RecordStore::enter(appDir_, record, score, name);
    } catch (const GameError& e) {
        ::showIoError(window_, e);
        return 0;
    }
}

void PrincipalPrompts::showRecords(int highlightRow) {
    // The row is set before exec, so the modal records window opens with that row highlighted.
    windows_.top10->setHighlightRow(highlightRow);
    windows_.top10->exec();
}

bool PrincipalPrompts::confirmQuit() {
    QuitQuestionBox box(kGameTitle, window_);
    return box.finishGame();
}

void PrincipalPrompts::showError(const QString& text) {
    QMessageBox::critical(window_, kGameTitle, text);
}
