/*
 * Keeps a dialog's copy of the Config.dat record in step with the file. On each showing that is
 * not a restore, showEvent calls the subclass's FormShow, which calls readRecordAndCentre.
 * writeRecord works only after such a read has succeeded.
 */
#include "RecordDialog.h"

#include <QShowEvent>

#include "CentreOnScreen.h"
#include "ClickSound.h"
#include "ConfigFile.h"
#include "IoErrorBox.h"

RecordDialog::RecordDialog(WaveOutput& wave, const QString& appDir, QWidget* parent,
                           const QString& objectName, const QString& caption, QSize client)
    : FixedDialog(parent, objectName, caption, client), wave_(wave), appDir_(appDir) {}

void RecordDialog::showEvent(QShowEvent* event) {
    FixedDialog::showEvent(event);
    // Restoring a minimized window is no new showing.
    if (!event->spontaneous()) FormShow();
}

bool RecordDialog::readRecordAndCentre() {
    try {
        ReadConfig(appDir_, record_);
    } catch (const GameError& e) {
        // Without a record there is nothing Ok could safely write back.
        recordRead_ = false;
        showIoError(this, e);
        return false;
    }
    recordRead_ = true;
    // kFrame adds the border and caption to the client size, so the whole window is centred, not
    // only its client area.
    centreOnScreen(this, size() + kFrame);
    return true;
}

bool RecordDialog::writeRecord(const ConfigRecord& updated) {
    if (!recordRead_) return false;
    try {
        WriteConfig(appDir_, updated);
    } catch (const GameError& e) {
        showIoError(this, e);
        return false;
    }
    // The check skips copying the record onto itself when `updated` is the dialog's own copy.
    if (&updated != &record_) record_ = updated;
    return true;
}

void RecordDialog::clickSound() {
    playClick(wave_, record_, appDir_);
}
