/*
 * Shows the text of a failed Config.dat transfer in a critical message box titled with the game's
 * name.
 */
#include "IoErrorBox.h"
#include "GameTitle.h"

#include <QMessageBox>

void showIoError(QWidget* parent, const GameError& error) {
    QMessageBox::critical(parent, kGameTitle, error.text());
}
