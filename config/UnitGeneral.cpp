/*
 * Builds and runs the game-settings dialog. The constructor lays out nine button check boxes in
 * keypad order, two scroll bars with their value labels, four option boxes, and Ok and Cancel,
 * then sets the tab order and accessible names. Each showing disables Ok and reads the record;
 * only when the read succeeds does it enable Ok again and fill the controls. Ok requires at least
 * kMinButtons ticked boxes, copies the record, overwrites the shown fields with storeControls and
 * writes the record whole. The dialog closes only after that write succeeds. Cancel plays the
 * click and rejects.
 */
#include "UnitGeneral.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>

#include "ConfigCheck.h"
#include "GameTitle.h"

namespace {
QLabel* leftLabel(QWidget* parent, const QString& name, const QRect& geometry,
                  const QString& text = QString()) {
    return FixedDialog::plainLabel(parent, name, geometry, Qt::AlignLeft | Qt::AlignTop, text);
}

QFrame* frame(QWidget* parent, const QString& name, const QRect& geometry, bool raised) {
    return FixedDialog::bevel(parent, name, geometry, raised ? QFrame::Panel : QFrame::Box,
                              raised ? QFrame::Raised : QFrame::Sunken);
}

QScrollBar* makeScrollBar(QWidget* parent, const QString& name, const QRect& geometry, int min,
                          int max, int single, int page) {
    auto* bar = FixedDialog::placed(new QScrollBar(Qt::Horizontal, parent), name, geometry);
    bar->setRange(min, max);
    bar->setSingleStep(single);
    bar->setPageStep(page);
    // The bar starts at the low end; fillControls sets the record's value at each showing.
    bar->setValue(min);
    // Only Tab moves focus to the bar; clicking it does not.
    bar->setFocusPolicy(Qt::TabFocus);
    return bar;
}

std::uint8_t flag(bool on) {
    // A ticked box is stored as 1 and an unticked one as 0, the only values this dialog writes to
    // these flags.
    return on ? 1 : 0;
}

// The label names its input for screen readers, without the colon it ends in on screen.
void nameBy(QLabel* label, QWidget* input) {
    label->setBuddy(input);
    QString name = label->text();
    // "Mistakes allowed :" loses its colon here, and trimmed() then removes the trailing space,
    // giving "Mistakes allowed".
    if (name.endsWith(QLatin1Char(':'))) name.chop(1);
    input->setAccessibleName(name.trimmed());
}
}  // namespace

TFormGeneral::TFormGeneral(WaveOutput& wave, const QString& appDir, QWidget* parent)
    : RecordDialog(wave, appDir, parent, QStringLiteral("FormGeneral"),
                   QStringLiteral("Game Configuration"), QSize(kClientWidth, kClientHeight)) {
    Bevel2 = frame(this, QStringLiteral("Bevel2"), QRect(6, 8, 241, 154), false);
    leftLabel(this, QStringLiteral("Label1"), QRect(16, 20, 89, 17),
              QStringLiteral("Buttons enabled"));
    // Bevel4 frames the check-box square: the boxes span x 33..82 and y 47..96, inside the frame's
    // 26..85 and 42..101.
    Bevel4 = frame(this, QStringLiteral("Bevel4"), QRect(26, 42, 59, 59), true);
    createButtonBoxes();
    createScrollBars();
    createOptions();

    ButtonOk = FixedDialog::placed(new QPushButton(QStringLiteral("Ok"), this),
                                   QStringLiteral("ButtonOk"), QRect(95, 171, 72, 25));
    ButtonCancel = FixedDialog::placed(new QPushButton(QStringLiteral("Cancel"), this),
                                       QStringLiteral("ButtonCancel"), QRect(175, 171, 72, 25));
    connect(ButtonOk, &QPushButton::clicked, this, &TFormGeneral::ButtonOkClick);
    connect(ButtonCancel, &QPushButton::clicked, this, &TFormGeneral::ButtonCancelClick);
    // Both calls run after every control exists: they use the control pointers, and nameInputs
    // also looks up labels by object name.
    arrangeTabOrder();
    nameInputs();
}

// The check boxes have no caption: each is named after the board button it stands for,
// under the label of the square they form.
void TFormGeneral::nameInputs() {
    // Label1 is created in the constructor before this runs; findChild finds it by object name.
    const QString caption = findChild<QLabel*>(QStringLiteral("Label1"))->text();
    for (int n : BoardGrid::buttons()) {
        // For example, the box of button 7 is announced as "Button 7" with the description
        // "Buttons enabled".
        created_[n]->setAccessibleName(QStringLiteral("Button %1").arg(n));
        created_[n]->setAccessibleDescription(caption);
    }
    nameBy(findChild<QLabel*>(QStringLiteral("Label2")), ScrollBar);
    nameBy(findChild<QLabel*>(QStringLiteral("Label3")), DelayScrollBar);
}

// Laid out like the board: 7 8 9 on top, 1 2 3 at the bottom.
void TFormGeneral::createButtonBoxes() {
    for (int n : BoardGrid::buttons()) {
        // Button 7 has column 0 and row 0, so it sits at (33, 47); button 3 has column 2 and row
        // 2, so it sits at (65, 79).
        created_[n] = FixedDialog::placed(
            new QCheckBox(this), QStringLiteral("CheckBox%1").arg(n),
            QRect(33 + 16 * BoardGrid::column(n), 47 + 16 * BoardGrid::row(n), 17, 17));
    }
}

void TFormGeneral::createScrollBars() {
    leftLabel(this, QStringLiteral("Label2"), QRect(118, 20, 100, 17),
              QStringLiteral("Mistakes allowed :"));
    Bevel1 = frame(this, QStringLiteral("Bevel1"), QRect(218, 18, 19, 17), false);
    MistakesLabel = leftLabel(this, QStringLiteral("MistakesLabel"), QRect(224, 20, 13, 15));
    // Mistakes run from 0 to kMaxMistakes, one per arrow click and five per page.
    ScrollBar = makeScrollBar(this, QStringLiteral("ScrollBar"), QRect(118, 39, 119, 14), 0,
                              ConfigCheck::kMaxMistakes, 1, 5);

    leftLabel(this, QStringLiteral("Label3"), QRect(118, 67, 100, 17),
              QStringLiteral("Interval time :"));
    Bevel3 = frame(this, QStringLiteral("Bevel3"), QRect(200, 65, 37, 17), false);
    DelayLabel = leftLabel(this, QStringLiteral("DelayLabel"), QRect(199, 67, 38, 14));
    DelayLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The interval runs from kMinDelay to kMaxDelay, 100 per arrow click and 500 per page.
    DelayScrollBar = makeScrollBar(this, QStringLiteral("DelayScrollBar"), QRect(118, 86, 119, 14),
                                   ConfigCheck::kMinDelay, ConfigCheck::kMaxDelay, 100, 500);

    connect(ScrollBar, &QScrollBar::valueChanged, this, &TFormGeneral::ScrollBarChange);
    connect(DelayScrollBar, &QScrollBar::valueChanged, this, &TFormGeneral::DelayScrollBarChange);
    // Both handlers are called directly once, because setValue(min) ran before the connections
    // were made, so no signal has filled the labels yet.
    ScrollBarChange();
    DelayScrollBarChange();
}

void TFormGeneral::createOptions() {
    AltSeqModeCheckBox =
        FixedDialog::placed(new QCheckBox(QStringLiteral("Alt. seq. mode"), this),
                            QStringLiteral("AltSeqModeCheckBox"), QRect(16, 113, 89, 17));
    TimeCheckBox = FixedDialog::placed(new QCheckBox(QStringLiteral("Player time enabled"), this),
                                       QStringLiteral("TimeCheckBox"), QRect(124, 113, 115, 17));
    SoundsCheckBox = FixedDialog::placed(new QCheckBox(QStringLiteral("Play sounds"), this),
                                         QStringLiteral("SoundsCheckBox"), QRect(16, 137, 81, 17));
    MusicCheckBox = FixedDialog::placed(new QCheckBox(QStringLiteral("Play ingame music"), this),
                                        QStringLiteral("MusicCheckBox"), QRect(124, 137, 113, 17));
}

void TFormGeneral::arrangeTabOrder() {
    // Tab goes through the nine boxes in created_'s order, then through the other controls in the
    // order listed.
    QList<QWidget*> order(created_.begin(), created_.end());
    order << TimeCheckBox << ScrollBar << ButtonOk << ButtonCancel << SoundsCheckBox
          << MusicCheckBox << AltSeqModeCheckBox << DelayScrollBar;
    // Each call links one widget to the next, which chains the whole list.
    for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

QCheckBox* TFormGeneral::buttonCheckBox(int n) const {
    return created_[n];
}

void TFormGeneral::SetCheckBoxPointers() {
    // CheckBoxes is the table that fillControls reads; it is reloaded from created_ at every
    // showing.
    CheckBoxes = created_;
}

void TFormGeneral::FormShow() {
    SetCheckBoxPointers();
    // Off while the error box of an unreadable record shows, and after it.
    ButtonOk->setEnabled(false);
    // On a failed read, the error box has already been shown, and the controls keep what they held
    // before.
    if (!readRecordAndCentre()) return;
    ButtonOk->setEnabled(true);
    fillControls();
}

// Only a flag of 1 is ticked, as only 1 is on for the board and the record tables.
void TFormGeneral::fillControls() {
    const ConfigRecord& rec = record();
    for (int n : BoardGrid::buttons()) CheckBoxes[n]->setChecked(rec.buttonEnabled(n));
    TimeCheckBox->setChecked(rec.timeOn());
    ScrollBar->setValue(rec.MistakesAllowed);
    // setValue emits no valueChanged when the bar already holds that value, so the label is
    // refreshed directly.
    ScrollBarChange();
    SoundsCheckBox->setChecked(rec.soundsOn());
    MusicCheckBox->setChecked(rec.musicOn());
    AltSeqModeCheckBox->setChecked(rec.altSeqOn());
    // setValue clamps an out-of-range delay to the nearest end, and Ok stores that.
    DelayScrollBar->setValue(rec.Delay);
    DelayScrollBarChange();
}

void TFormGeneral::ScrollBarChange() {
    MistakesLabel->setText(QString::number(ScrollBar->value()));
}

void TFormGeneral::DelayScrollBarChange() {
    DelayLabel->setText(QString::number(DelayScrollBar->value()));
}

int TFormGeneral::tickedCount() const {
    int count = 0;
    // The count uses created_, the boxes as built, rather than CheckBoxes.
    for (const QCheckBox* box : created_) count += box->isChecked() ? 1 : 0;
    return count;
}

void TFormGeneral::storeControls(ConfigRecord& rec) const {
    for (int n : BoardGrid::buttons())
        rec.ButtonEnabled[BoardGrid::index(n)] = flag(created_[n]->isChecked());
    rec.PlayerTime = flag(TimeCheckBox->isChecked());
    rec.MistakesAllowed = std::uint8_t(ScrollBar->value());
    rec.Delay = DelayScrollBar->value();
    rec.PlaySounds = flag(SoundsCheckBox->isChecked());
    rec.PlayMusic = flag(MusicCheckBox->isChecked());
    rec.AltSeqMode = flag(AltSeqModeCheckBox->isChecked());
}

void TFormGeneral::ButtonOkClick() {
    // Ok is also disabled in this state, so this check only guards a direct call.
    if (!recordRead()) return;
    // With one box ticked, the warning shows, nothing is written and the dialog stays open.
    if (tickedCount() < ConfigCheck::kMinButtons) {
        QMessageBox::warning(
            this, kGameTitle,
            QStringLiteral("The number of buttons enabled must be higher than 1."));
        return;
    }
    // Until it is on disk the copy keeps the settings as read: Cancel clicks by those.
    ConfigRecord updated = record();
    storeControls(updated);
    // If the write fails, its error box has been shown and the dialog stays open with the controls
    // as the user set them.
    if (!writeRecord(updated)) return;
    // The click comes after the write because writeRecord has replaced the copy, so the newly
    // chosen sound setting decides whether it plays.
    clickSound();
    accept();
}

void TFormGeneral::ButtonCancelClick() {
    clickSound();
    reject();
}
