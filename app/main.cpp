// Zelto 2000: creates the windows in their fixed order and runs the game.
#include <QApplication>

#include "GameTitle.h"
#include "KeypadKeys.h"
#include "MixerDevice.h"
#include "MixerMusicPlayer.h"
#include "MixerWaveOutput.h"
#include "ProgramWindows.h"
#include "UnitPrincipal.h"

int main(int argc, char* argv[]) {
    GameApplication app(argc, argv);
    QApplication::setApplicationName(kGameTitle);
    // The Wayland app id, which a desktop matches against its desktop entries.
    QGuiApplication::setDesktopFileName(QStringLiteral("zelto2000"));
    QApplication::setQuitOnLastWindowClosed(false);
    KeypadKeys::askForPressOnlyRepeats();

    MixerDevice device;
    MixerWaveOutput wave(device);
    // The splash is on the screen before the other windows are made. The sound device
    // opens behind it and the jingle starts once it is ready.
    ProgramWindows windows;
    windows.create(wave, [&device] { return std::make_unique<MixerMusicPlayer>(device); });
    TFormPrincipal& principal = *windows.principal;

    if (!principal.FormShow()) return 0;
    principal.show();
    principal.activateWindow();
    return QApplication::exec();
}
