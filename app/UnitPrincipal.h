#pragma once
// The main window: a borderless, skinned 456 x 352 board. It owns the pictures, the two
// game timers and the hidden menu, forwards every timer, mouse and key event to its
// session, and shows and asks what the session and the rules want shown and asked.
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include <QTimer>
#include <QWidget>

#include "BoardGrid.h"
#include "BoardView.h"
#include "Command.h"
#include "GameApplication.h"
#include "KeypadKeys.h"
#include "NumberedArray.h"
#include "PrincipalPrompts.h"
#include "PrincipalSession.h"
#include "PrincipalView.h"
#include "PrincipalWindows.h"
#include "ScreenReaderAnnouncer.h"
#include "SkinHolders.h"
#include "WindowDrag.h"

class QAction;
class QLabel;
class SkinImage;
class WaveOutput;
class MusicPlayer;
class TGoToWeb;

class TFormPrincipal : public QWidget,
                       public BoardView,
                       public PrincipalView,
                       public GameApplication::KeyClaim {
    Q_OBJECT
public:
    // `windows` are filled once they exist (the dialogs as this one's children); it opens
    // them from FormShow on.
    TFormPrincipal(WaveOutput& wave, std::unique_ptr<MusicPlayer> music, const QString& appDir,
                   const PrincipalWindows& windows, QWidget* parent = nullptr);
    ~TFormPrincipal() override;

    // The start-up steps; false when the program must end.
    bool FormShow();

    // Commands of the control panel, the title icons and the hidden menu (see Command).
    void PlayClick();
    void QuitClick();
    void GeneralClick();
    void SkinClick();
    void SoundsClick();
    void MusicClick();
    void StatisticClick();
    void IndexClick();
    void AboutClick();
    void ExitsClick();

    void ButtonDown(int n);
    void ButtonUp(int n);
    void ControlDown(int n);
    void ControlUp(int n);
    void IconDown(int n);
    void IconUp(int n);
    void ShowTimerTimer();
    void TimeTimerTimer();

    // Skin operations.
    void SetGraphicsPointers();
    void SetLabelPointers();
    void LoadGraphics();
    void SetInitialGraphics();

    GameRules& rules() { return session_.rules(); }
    const QString& appDir() const { return session_.appDir(); }
    QLabel* infoLabel(int line) const { return InfoLabels[line - 1]; }
    SkinImage* buttonImage(int n) const { return ButtonImages[n]; }
    SkinImage* controlImage(int n) const { return ControlImages[n]; }
    SkinImage* markImage(int n) const { return ErrorImages[n]; }
    QTimer& showTimer() { return ShowTimer; }
    QTimer& timeTimer() { return TimeTimer; }

    // BoardView
    void ShowButtonPicture(int n, Picture picture) override;
    void ShowControlPicture(int n, Picture picture) override;
    void ShowMark(int n, MarkKind kind) override;
    void HideMarks() override;
    void setInfoLine(int line, const QString& text) override;
    void announce(const QStringList& lines) override;
    void setGameMode(bool playing) override;
    void startShowTimer(int intervalMs) override;
    void stopShowTimer() override { ShowTimer.stop(); }
    void setTimeTimerInterval(int intervalMs) override { TimeTimer.setInterval(intervalMs); }
    void startTimeTimer() override { TimeTimer.start(); }
    void stopTimeTimer() override { TimeTimer.stop(); }

    // PrincipalView
    void runWindow(Window window) override;
    void openPage(const QString& url) override;
    void centre() override;
    void applySkin(const SkinPictures& pictures) override;
    void setButtonVisible(int n, bool visible) override;
    void ShowIconPicture(int n, Picture picture) override;
    void minimize() override { showMinimized(); }
    void endApplication() override;

    // The keypad digits play the board, also while a screen reader runs.
    bool claimsKey(const QKeyEvent& event) const override { return keys_.claims(event); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createComponents();
    void createBackground();
    void createMenu();
    void bindPresses();
    template <int N>
    void bindPress(SkinImage* image, const NumberedArray<SkinImage*, N>& family,
                   void (TFormPrincipal::*down)(int), void (TFormPrincipal::*up)(int), int n);
    void showWhatResponds();
    void styleInfoLines(const LabelStyle& style);

    std::unique_ptr<MusicPlayer> music_;
    PrincipalPrompts prompts_;
    PrincipalSession session_;
    const PrincipalWindows& windows_;
    std::unique_ptr<TGoToWeb> GoToWeb;

    SkinImage* Background = nullptr;
    BoardGrid::PerButton<SkinImage*> ButtonImages;
    NumberedArray<SkinImage*, 8> ControlImages;
    NumberedArray<SkinImage*, 3> IconImages;
    BoardGrid::PerButton<SkinImage*> ErrorImages;
    std::array<QLabel*, 5> InfoLabels{};
    SkinHolders Sources;  // the up and down pictures and the marks

    QTimer ShowTimer;
    QTimer TimeTimer;
    WindowDrag drag_{this};
    KeypadKeys keys_;
    ScreenReaderAnnouncer announcer_{this};
    std::vector<std::pair<const Command*, QAction*>> menu_;  // the hidden menu's entries
};
