#pragma once
// The eight windows of the game, made in the program's order over the application
// folder, the working directory the game starts in: the splash first, shown at once so
// the player never waits for the others, then the main window and its dialogs.
#include <functional>
#include <memory>

#include "PrincipalWindows.h"

class MusicPlayer;
class WaveOutput;
class TFormPrincipal;

class ProgramWindows {
public:
    using MusicMaker = std::function<std::unique_ptr<MusicPlayer>()>;
    // TimeUp: the splash closes as soon as the main window shows it.
    enum class Splash { Timed, TimeUp };

    ProgramWindows();
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    // Destroys the windows made before, if any. The main window and the music dialog
    // each get a player of their own.
    void create(WaveOutput& wave, const MusicMaker& makeMusic, Splash splash = Splash::Timed);
    // The dialogs first: they are the main window's children, which it would delete.
    void destroy();

    std::unique_ptr<TFormPrincipal> principal;
    std::unique_ptr<TFormGeneral> general;
    std::unique_ptr<TFormSkin> skin;
    std::unique_ptr<TFormSounds> sounds;
    std::unique_ptr<TFormMusic> music;
    std::unique_ptr<TFormAbout> about;
    std::unique_ptr<TFormTop10> top10;
    std::unique_ptr<TFormLogo> logo;

private:
    PrincipalWindows opened_;  // what the main window opens, filled once they exist
};
