#pragma once
// What the rules of a game ask of the player and of the world outside the board: the
// game-over box, the record name, the records viewer, the quit question, errors, and
// storing an entered record.
#include <QString>

struct ConfigRecord;

class GamePrompts {
public:
    virtual ~GamePrompts() = default;

    virtual void showGameOver() = 0;  // "The game is over."
    // The record name box; returns `offered` unchanged when cancelled.
    virtual QString askRecordName(const QString& offered) = 0;
    // Enters (score, name) into the table of `record`'s category as Config.dat holds it
    // and stores it there; `record` gets that table. Returns the rank entered, or 0 when
    // nothing was stored: the failure is shown, or the score no longer makes a record.
    virtual int saveRecord(ConfigRecord& record, int score, const QString& name) = 0;
    virtual void showRecords(int highlightRow) = 0;
    virtual bool confirmQuit() = 0;  // "Finish current game?": true unless No
    virtual void showError(const QString& text) = 0;
};
