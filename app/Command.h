#pragma once
// The commands of the main window in one table: the hidden menu's entries and their
// keys, the controls and title icons that run them, the hints those show, the game
// state in which they answer and the session's handler. The menu, the controls, their
// pointers, what screen readers are told and the session all read it.
#include <array>
#include <cstddef>

class PrincipalSession;

struct Command {
    enum class Id {
        Play,
        Quit,
        Statistic,
        Exits,
        General,
        Skin,
        Sounds,
        Music,
        Index,
        About,
        Minimize
    };
    enum class Answers { BetweenGames, DuringAGame, Always };

    Id id;
    const char* menuEntry;  // the hidden menu's entry; null for the icon that has none
    int key;                // the entry's shortcut, key and modifiers; 0 for none
    int control;            // the control 1-8 that runs it; 0 for none
    int icon;               // the title icon 1-3 that runs it; 0 for none
    const char* hint;       // the tooltip and the name screen readers read
    Answers answers;
    void (PrincipalSession::*run)();

    bool responds(bool playing) const;

    static constexpr std::size_t kCount = std::size_t(Id::Minimize) + 1;

    // In the menu's order.
    static const std::array<Command, kCount>& all();
    static const Command& of(Id id);
    static const Command* forControl(int n);  // null outside 1-8
    static const Command* forIcon(int n);     // null outside 1-3
};
