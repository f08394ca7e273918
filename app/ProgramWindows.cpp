/*
 * Creates and destroys the program's windows in a fixed order over the working directory. The
 * splash comes first, then the main window, then six dialogs owned by it. The set of opened
 * windows is filled last, and destroy runs in reverse, clearing that set first.
 */
#include "ProgramWindows.h"

#include <QDir>

#include "MusicPlayer.h"
#include "UnitAbout.h"
#include "UnitGeneral.h"
#include "UnitLogo.h"
#include "UnitMusic.h"
#include "UnitPrincipal.h"
#include "UnitSkin.h"
#include "UnitSounds.h"
#include "UnitTop10.h"

ProgramWindows::ProgramWindows() = default;

ProgramWindows::~ProgramWindows() {
    destroy();
}

void ProgramWindows::create(WaveOutput& wave, const MusicMaker& makeMusic, Splash splash) {
    // A second call to create first tears down the earlier windows.
    destroy();
    const QString appDir = QDir::currentPath();
    // The splash's timer counts from its creation.
    logo = std::make_unique<TFormLogo>(wave);
    // In the other mode the splash's timer handler runs at once, so its time is already up.
    if (splash == Splash::Timed)
        logo->showAtOnce();
    else
        logo->TimerTimer();
    // opened_ is still empty here; it is filled only once the dialogs exist.
    principal = std::make_unique<TFormPrincipal>(wave, makeMusic(), appDir, opened_);
    // The dialogs belong to the main window, so that a compositor keeps them above it.
    QWidget* owner = principal.get();
    general = std::make_unique<TFormGeneral>(wave, appDir, owner);
    skin = std::make_unique<TFormSkin>(wave, appDir, owner);
    sounds = std::make_unique<TFormSounds>(wave, appDir, owner);
    music = std::make_unique<TFormMusic>(wave, appDir, makeMusic(), owner);
    about = std::make_unique<TFormAbout>(wave, appDir, owner);
    top10 = std::make_unique<TFormTop10>(wave, appDir, owner);
    opened_ = {general.get(), skin.get(),  sounds.get(), music.get(),
               about.get(),   top10.get(), logo.get()};
}

void ProgramWindows::destroy() {
    // Cleared first, so it holds no pointers to windows that are being deleted.
    opened_ = {};
    logo.reset();
    top10.reset();
    about.reset();
    music.reset();
    sounds.reset();
    skin.reset();
    general.reset();
    principal.reset();
}
