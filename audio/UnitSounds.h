#pragma once
// "Sounds Selection": the sound schemes under Sounds, nine preview buttons laid out
// like the board, and Ok to store the chosen scheme in Config.dat.
#include "BoardGrid.h"
#include "SelectionDialog.h"

class QKeyEvent;

class TFormSounds : public SelectionDialog {
    Q_OBJECT
public:
    TFormSounds(WaveOutput& wave, const QString& appDir, QWidget* parent = nullptr);

    void FormShow() override;
    void ListBoxClick();
    void ButtonClick(int n);  // preview button n, for board button n
    void ButtonOkClick();
    void ButtonCancelClick();
    bool SomeSelected() const;

    QListWidget* listBox() const { return list_; }
    QPushButton* previewButton(int n) const { return Buttons[n]; }
    const QString& selectedScheme() const { return selected_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setPreviewsEnabled(bool enabled);

    BoardGrid::PerButton<QPushButton*> Buttons;
    QString selected_;
};
