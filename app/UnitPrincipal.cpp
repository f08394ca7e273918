#include "UnitPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>

#include "BoardGrid.h"
#include "BoardLayout.h"
#include "CentreOnScreen.h"
#include "GameTitle.h"
#include "GoToWeb.h"
#include "MusicPlayer.h"
#include "PrincipalComponents.h"
#include "SkinImage.h"
#include "UnitAbout.h"
#include "UnitGeneral.h"
#include "UnitLogo.h"
#include "UnitMusic.h"
#include "UnitSkin.h"
#include "UnitSounds.h"

TFormPrincipal::TFormPrincipal(WaveOutput& wave, std::unique_ptr<MusicPlayer> music,
                               const QString& appDir, const PrincipalWindows& windows,
                               QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      music_(std::move(music)),
      prompts_(this, appDir, windows),
      session_(*this, *this, prompts_, prompts_, wave, *music_, appDir),
      windows_(windows),
      GoToWeb(std::make_unique<TGoToWeb>()) {
    setObjectName(QStringLiteral("FormPrincipal"));
    setWindowTitle(kGameTitle);
    setFixedSize(BoardLayout::kWindow);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    setFocusPolicy(Qt::StrongFocus);
    createComponents();
    SetGraphicsPointers();
    SetLabelPointers();
    styleInfoLines(LabelStyle{});
    bindPresses();
    createMenu();
    ShowTimer.setTimerType(Qt::PreciseTimer);
    TimeTimer.setTimerType(Qt::PreciseTimer);
    TimeTimer.setInterval(100);
    connect(&ShowTimer, &QTimer::timeout, this, &TFormPrincipal::ShowTimerTimer);
    connect(&TimeTimer, &QTimer::timeout, this, &TFormPrincipal::TimeTimerTimer);
    music_->setOnNotify([this] { session_.rules().MediaPlayerNotify(); });
}

TFormPrincipal::~TFormPrincipal() = default;

// ---- Components ----

// The background at the bottom, so a drag on any free spot moves the window.
void TFormPrincipal::createComponents() {
    createBackground();
    PrincipalComponents::create(this);
}

void TFormPrincipal::createBackground() {
    Background = new SkinImage(this);
    Background->setObjectName(QStringLiteral("Background"));
    Background->setGeometry(QRect(QPoint(0, 0), BoardLayout::kWindow));
    Background->onPress = [this](Qt::MouseButton, QPoint p) { drag_.press(p.x(), p.y()); };
    Background->onMove = [this](Qt::MouseButton, QPoint p) { drag_.move(p.x(), p.y()); };
    Background->onRelease = [this](Qt::MouseButton, QPoint) { drag_.release(); };
}

// The tables the game reaches its pictures through, by number.
void TFormPrincipal::SetGraphicsPointers() {
    auto find = [this](const QString& name) { return findChild<SkinImage*>(name); };
    for (int n : BoardGrid::buttons()) {
        ButtonImages[n] = find(QStringLiteral("Button%1Image").arg(n));
        ErrorImages[n] = find(QStringLiteral("Error%1Image").arg(n));
    }
    for (int n = 1; n <= 8; ++n) ControlImages[n] = find(QStringLiteral("Control%1Image").arg(n));
    for (int n = 1; n <= 3; ++n) IconImages[n] = find(QStringLiteral("Icon%1Image").arg(n));
}

// InfoLabels in the order of the lines' roles: turn status, score, sequence, mistakes,
// player clock.
void TFormPrincipal::SetLabelPointers() {
    for (int line = 1; line <= 5; ++line)
        InfoLabels[line - 1] = findChild<QLabel*>(PrincipalComponents::labelName(line));
}

void TFormPrincipal::bindPresses() {
    for (int n : BoardGrid::buttons())
        bindPress(ButtonImages[n], ButtonImages, &TFormPrincipal::ButtonDown,
                  &TFormPrincipal::ButtonUp, n);
    for (int n = 1; n <= 8; ++n)
        bindPress(ControlImages[n], ControlImages, &TFormPrincipal::ControlDown,
                  &TFormPrincipal::ControlUp, n);
    for (int n = 1; n <= 3; ++n)
        bindPress(IconImages[n], IconImages, &TFormPrincipal::IconDown, &TFormPrincipal::IconUp, n);
}

// Presses go to the pressed image; a release with the left button belongs to it too,
// while one with another button counts for whatever image of the family is under the
// pointer.
template <int N>
void TFormPrincipal::bindPress(SkinImage* image, const NumberedArray<SkinImage*, N>& family,
                               void (TFormPrincipal::*down)(int), void (TFormPrincipal::*up)(int),
                               int n) {
    image->onPress = [this, down, n](Qt::MouseButton, QPoint) { (this->*down)(n); };
    image->onRelease = [this, image, &family, up, n](Qt::MouseButton button, QPoint p) {
        if (button == Qt::LeftButton) {
            (this->*up)(n);
            return;
        }
        const QWidget* under = childAt(image->mapTo(this, p));
        for (int k = 1; k <= N; ++k)
            if (under && family[k] == under) (this->*up)(k);
    };
}

// The menu is never shown; its shortcuts act by the enabled state of their entries.
void TFormPrincipal::createMenu() {
    for (const Command& command : Command::all()) {
        if (!command.menuEntry) continue;
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(command.menuEntry));
        action->setShortcut(QKeySequence(command.key));
        action->setShortcutContext(Qt::WindowShortcut);
        action->setEnabled(command.responds(false));
        connect(action, &QAction::triggered, this, [this, id = command.id] { session_.run(id); });
        addAction(action);
        menu_.emplace_back(&command, action);
    }
}

// ---- Start-up and commands: the session decides ----

bool TFormPrincipal::FormShow() {
    return session_.FormShow();
}

void TFormPrincipal::PlayClick() {
    session_.run(Command::Id::Play);
}
void TFormPrincipal::QuitClick() {
    session_.run(Command::Id::Quit);
}
void TFormPrincipal::GeneralClick() {
    session_.run(Command::Id::General);
}
void TFormPrincipal::SkinClick() {
    session_.run(Command::Id::Skin);
}
void TFormPrincipal::SoundsClick() {
    session_.run(Command::Id::Sounds);
}
void TFormPrincipal::MusicClick() {
    session_.run(Command::Id::Music);
}
void TFormPrincipal::StatisticClick() {
    session_.run(Command::Id::Statistic);
}
void TFormPrincipal::IndexClick() {
    session_.run(Command::Id::Index);
}
void TFormPrincipal::AboutClick() {
    session_.run(Command::Id::About);
}
void TFormPrincipal::ExitsClick() {
    session_.run(Command::Id::Exits);
}

void TFormPrincipal::endApplication() {
    QApplication::quit();
}

void TFormPrincipal::closeEvent(QCloseEvent* event) {
    event->accept();
    endApplication();
}

// ---- PrincipalView ----

void TFormPrincipal::runWindow(Window window) {
    QDialog* const inOrderOfWindow[] = {windows_.logo,   windows_.general, windows_.skin,
                                        windows_.sounds, windows_.music,   windows_.about};
    inOrderOfWindow[static_cast<int>(window)]->exec();
}

void TFormPrincipal::openPage(const QString& url) {
    GoToWeb->setUrl(url);
    GoToWeb->Go();
}

void TFormPrincipal::centre() {
    centreOnScreen(this, size());  // borderless: its client size is its outer size
}

void TFormPrincipal::setButtonVisible(int n, bool visible) {
    ButtonImages[n]->setVisible(visible);
}

// ---- Board, controls and icons ----

void TFormPrincipal::ButtonDown(int n) {
    rules().ButtonDown(n);
    showWhatResponds();
}
void TFormPrincipal::ButtonUp(int n) {
    rules().ButtonUp(n);
    showWhatResponds();
}
void TFormPrincipal::ShowTimerTimer() {
    rules().ShowTimerTimer();
    showWhatResponds();
}
void TFormPrincipal::TimeTimerTimer() {
    rules().TimeTimerTimer();
    showWhatResponds();
}

// What answers a press now, for screen readers; the mouse pointer shows it to the eye.
void TFormPrincipal::showWhatResponds() {
    for (int n = 1; n <= 8; ++n) ControlImages[n]->setResponds(session_.controlResponds(n));
    for (int n : BoardGrid::buttons()) ButtonImages[n]->setResponds(rules().buttonResponds(n));
}

void TFormPrincipal::ControlDown(int n) {
    session_.ControlDown(n);
}
void TFormPrincipal::ControlUp(int n) {
    session_.ControlUp(n);
}
void TFormPrincipal::IconDown(int n) {
    session_.IconDown(n);
}
void TFormPrincipal::IconUp(int n) {
    session_.IconUp(n);
}

// A held key repeats its press; the rules let a repeat through only while the button
// shows its up picture, so a key held from the computer's turn into the player's turn
// presses once.
void TFormPrincipal::keyPressEvent(QKeyEvent* event) {
    if (const int n = keys_.press(*event)) ButtonDown(n);
    QWidget::keyPressEvent(event);
}

void TFormPrincipal::keyReleaseEvent(QKeyEvent* event) {
    if (const int n = keys_.release(*event)) ButtonUp(n);
    QWidget::keyReleaseEvent(event);
}

// ---- BoardView ----

void TFormPrincipal::setInfoLine(int line, const QString& text) {
    InfoLabels[line - 1]->setText(text);
}

// One utterance: Orca cuts off what it is saying for each new one.
void TFormPrincipal::announce(const QStringList& lines) {
    announcer_.say(lines.join(QLatin1Char('\n')));
}

void TFormPrincipal::setGameMode(bool playing) {
    session_.keepSoundReady(playing);
    for (const auto& [command, action] : menu_) action->setEnabled(command->responds(playing));
    for (int n = 1; n <= 8; ++n)
        ControlImages[n]->setCursor(PrincipalComponents::cursor(session_.controlResponds(n)));
    for (SkinImage* button : ButtonImages) button->setCursor(PrincipalComponents::cursor(playing));
    showWhatResponds();
}

void TFormPrincipal::startShowTimer(int intervalMs) {
    ShowTimer.setInterval(intervalMs);
    ShowTimer.start();
}

// ---- Skin ----

void TFormPrincipal::LoadGraphics() {
    session_.LoadGraphics();
}

void TFormPrincipal::SetInitialGraphics() {
    session_.SetInitialGraphics();
}

// Pictures that loaded before a failure take their place; the others keep theirs.
void TFormPrincipal::applySkin(const SkinPictures& pictures) {
    if (!pictures.Background.isNull()) Background->setPicture(pictures.Background);
    Sources.take(pictures);
    if (pictures.Labels) styleInfoLines(*pictures.Labels);
}

// Black plain text, whatever the desktop's colours, until a skin says otherwise.
void TFormPrincipal::styleInfoLines(const LabelStyle& style) {
    for (QLabel* label : InfoLabels) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, style.colour);
        label->setPalette(palette);
        QFont font = label->font();
        font.setBold(style.bold);
        font.setItalic(style.italic);
        label->setFont(font);
    }
}

void TFormPrincipal::ShowButtonPicture(int n, Picture picture) {
    ButtonImages[n]->setPicture(Sources.button(n, picture));
    ButtonImages[n]->setLit(picture == Picture::Down);
}

void TFormPrincipal::ShowControlPicture(int n, Picture picture) {
    ControlImages[n]->setPicture(Sources.control(n, picture));
}

void TFormPrincipal::ShowIconPicture(int n, Picture picture) {
    IconImages[n]->setPicture(Sources.icon(n, picture));
}

void TFormPrincipal::ShowMark(int n, MarkKind kind) {
    SkinImage* mark = ErrorImages[n];
    mark->setPicture(Sources.mark(kind));
    mark->show();
    mark->raise();
}

void TFormPrincipal::HideMarks() {
    for (SkinImage* mark : ErrorImages) mark->hide();
}
