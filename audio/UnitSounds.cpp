/*
 * Sound scheme selection dialog. It lists the subfolders of the sounds folder, one per scheme,
 * beside a grid of numbered buttons laid out like the board. Each button plays the chosen scheme's
 * sound for that board button. Choosing a scheme enables the previews, and it enables Ok if the
 * record was read. Ok checks that the folder still exists, stores the scheme name in the record
 * and writes the record.
 */
#include "UnitSounds.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "AppDirLayout.h"
#include "FilePath.h"
#include "FolderList.h"
#include "WaveOutput.h"

TFormSounds::TFormSounds(WaveOutput& wave, const QString& appDir, QWidget* parent)
    : SelectionDialog(wave, appDir, QStringLiteral("FormSounds"),
                      QStringLiteral("Sounds Selection"), parent) {
    list_->setObjectName(QStringLiteral("ListBox"));
    Bevel->setObjectName(QStringLiteral("Bevel1"));
    for (int n : BoardGrid::buttons()) {
        auto* button = new QPushButton(QString::number(n), this);
        button->setObjectName(QStringLiteral("Button%1").arg(n));
        // Laid out like the board.
        button->setGeometry(160 + 20 * BoardGrid::column(n), 40 + 20 * BoardGrid::row(n), 17, 17);
        connect(button, &QPushButton::clicked, this, [this, n] { ButtonClick(n); });
        Buttons[n] = button;
    }
    connect(list_, &QListWidget::itemSelectionChanged, this, &TFormSounds::ListBoxClick);
    connect(ButtonOk, &QPushButton::clicked, this, &TFormSounds::ButtonOkClick);
    connect(ButtonCancel, &QPushButton::clicked, this, &TFormSounds::ButtonCancelClick);
    list_->installEventFilter(this);
}

void TFormSounds::FormShow() {
    ButtonOk->setEnabled(false);
    setPreviewsEnabled(false);
    selected_.clear();
    // The blocker keeps clear() and the refill from firing ListBoxClick, so previews and Ok stay
    // disabled until the player chooses.
    const QSignalBlocker blocker(list_);
    list_->clear();
    if (!readRecordAndCentre()) return;
    list_->addItems(FolderList::subfolders(AppDirLayout(appDir()).soundsDir()));
    list_->setCurrentIndex(QModelIndex());
    list_->clearSelection();
}

bool TFormSounds::SomeSelected() const {
    return !list_->selectedItems().isEmpty();
}

void TFormSounds::ListBoxClick() {
    if (!SomeSelected()) return;
    ButtonOk->setEnabled(recordRead());
    setPreviewsEnabled(true);
    selected_ = list_->selectedItems().first()->text();
}

// Previews always sound, whatever the sounds setting says.
void TFormSounds::ButtonClick(int n) {
    // The path joins the selected scheme's folder with button n's sound. The previews are enabled
    // only after a selection, so selected_ is set here.
    wave().playFile(AppDirLayout(appDir()).soundFile(selected_, buttonSound(n)));
}

void TFormSounds::ButtonOkClick() {
    if (!recordRead() || selected_.isEmpty()) return;
    if (!FilePath::isDir(AppDirLayout(appDir()).schemeDir(selected_))) {
        reportGone(QStringLiteral("The sounds %1 no longer exist.").arg(selected_));
        // Nothing is playing here, so rebuilding the list without the vanished scheme is enough.
        FormShow();
        return;
    }
    editRecord().SoundScheme.setText(selected_);
    clickSound();  // already in the new scheme
    if (!writeRecord(record())) return;
    accept();
}

void TFormSounds::ButtonCancelClick() {
    clickSound();
    reject();
}

// Digits typed in the list preview that sound; the list still gets the key.
bool TFormSounds::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        // Example: typing "3" gives 51 - 48 = 3, which plays button 3 when BoardGrid::contains
        // accepts it. Text that is not exactly one character gives 0.
        const int n = text.size() == 1 ? text[0].unicode() - u'0' : 0;
        if (BoardGrid::contains(n)) ButtonClick(n);
    }
    return SelectionDialog::eventFilter(watched, event);
}

void TFormSounds::setPreviewsEnabled(bool enabled) {
    for (QPushButton* button : Buttons) button->setEnabled(enabled);
}
