#pragma once
// The windows the main window opens: the splash, the settings dialogs, the about box and
// the records. The splash comes before it; the others after it, as its children (see
// ProgramWindows).
class TFormGeneral;
class TFormSkin;
class TFormSounds;
class TFormMusic;
class TFormAbout;
class TFormTop10;
class TFormLogo;

struct PrincipalWindows {
    TFormGeneral* general = nullptr;
    TFormSkin* skin = nullptr;
    TFormSounds* sounds = nullptr;
    TFormMusic* music = nullptr;
    TFormAbout* about = nullptr;
    TFormTop10* top10 = nullptr;
    TFormLogo* logo = nullptr;
};
