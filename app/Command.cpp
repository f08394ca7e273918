/*
 * Keeps the command table as one constexpr array in Id order; a compile-time check of that order
 * lets of() index the array directly. forControl and forIcon scan for the row whose control or
 * icon number equals n. responds compares a row's answers against whether a game is running.
 */
#include "Command.h"

#include <QKeyCombination>

#include "PrincipalSession.h"

namespace {
using Id = Command::Id;
using Answers = Command::Answers;
using S = PrincipalSession;

// Both are zero: kNoKey marks a row without a shortcut, kNone a row without a control or title
// icon.
constexpr int kNoKey = 0;
constexpr int kNone = 0;

// Each row gives the id, menu entry, key, control, icon, hint, answers and handler. For example,
// Exits has no key and no control but runs from title icon 3. Index packs Ctrl and F1 into a
// single int.
constexpr std::array<Command, Command::kCount> kCommands = {{
    {Id::Play, "Play", Qt::Key_F2, 1, kNone, "Begin a new game", Answers::BetweenGames,
     &S::PlayClick},
    {Id::Quit, "Quit", Qt::Key_F3, 2, kNone, "Abort current game", Answers::DuringAGame,
     &S::QuitClick},
    {Id::Statistic, "Statistic", Qt::Key_F8, 7, kNone, "See Zelto 2000 Records", Answers::Always,
     &S::StatisticClick},
    {Id::Exits, "Exits", kNoKey, kNone, 3, "Exit Zelto 2000", Answers::Always, &S::ExitsClick},
    {Id::General, "General", Qt::Key_F4, 3, kNone, "Set game options", Answers::BetweenGames,
     &S::GeneralClick},
    {Id::Skin, "Skin", Qt::Key_F5, 4, kNone, "Select skin", Answers::BetweenGames, &S::SkinClick},
    {Id::Sounds, "Sounds", Qt::Key_F6, 5, kNone, "Select sounds", Answers::BetweenGames,
     &S::SoundsClick},
    {Id::Music, "Music", Qt::Key_F7, 6, kNone, "Select music", Answers::BetweenGames,
     &S::MusicClick},
    {Id::Index, "Index", (Qt::CTRL | Qt::Key_F1).toCombined(), 8, kNone, "Read help file",
     Answers::Always, &S::IndexClick},
    {Id::About, "About", (Qt::CTRL | Qt::Key_A).toCombined(), kNone, 1, "About ...",
     Answers::Always, &S::AboutClick},
    {Id::Minimize, nullptr, kNoKey, kNone, 2, "Minimize", Answers::Always, &S::minimize},
}};

// Command::of finds a row by its place.
constexpr bool inIdOrder() {
    for (std::size_t i = 0; i < kCommands.size(); ++i)
        if (static_cast<std::size_t>(kCommands[i].id) != i) return false;
    return true;
}
// Reordering the rows or the enumerators breaks the build here instead of making of() return the
// wrong command.
static_assert(inIdOrder());

// The command a control or title icon (`slot`) numbered n runs.
const Command* runBy(int Command::*slot, int n) {
    // Zero is refused first; otherwise every row without such a control or icon would match.
    if (n == kNone) return nullptr;
    for (const Command& command : kCommands)
        if (command.*slot == n) return &command;
    return nullptr;
}
}  // namespace

bool Command::responds(bool playing) const {
    switch (answers) {
        case Answers::BetweenGames:
            return !playing;
        case Answers::DuringAGame:
            return playing;
        // Always falls through to true, as would any other value.
        case Answers::Always:
            break;
    }
    return true;
}

const std::array<Command, Command::kCount>& Command::all() {
    return kCommands;
}

const Command& Command::of(Id id) {
    // No range check is made; id must be one of the enumerators.
    return kCommands[static_cast<std::size_t>(id)];
}

const Command* Command::forControl(int n) {
    return runBy(&Command::control, n);
}

const Command* Command::forIcon(int n) {
    return runBy(&Command::icon, n);
}
