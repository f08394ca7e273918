// The main window's command table, row by row: which control, icon and key run which
// command, what its hint says and when it answers.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include <QKeyCombination>
#include <QString>

#include "Command.h"
#include "PrincipalSession.h"

namespace {

// Gives a command's menu entry, "none" for a missing command or "(no entry)" for a command without
// one, so a failure prints a readable name.
QString nameOf(const Command* command) {
    if (!command) return QStringLiteral("none");
    return QString::fromLatin1(command->menuEntry ? command->menuEntry : "(no entry)");
}

// Controls are numbered 1 to 8, each running the command at the same place in this list.
TEST(CommandTable, EachControlRunsItsCommand) {
    const char* const expected[] = {"Play",   "Quit",  "General",   "Skin",
                                    "Sounds", "Music", "Statistic", "Index"};
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(nameOf(Command::forControl(n)), QString::fromLatin1(expected[n - 1])) << n;
    // Numbers outside 1 to 8, zero and negatives included, give no command.
    for (int n : {0, 9, -1}) EXPECT_EQ(Command::forControl(n), nullptr) << n;
}

TEST(CommandTable, TheIconsRunAboutMinimizeAndExit) {
    EXPECT_EQ(Command::forIcon(1)->id, Command::Id::About);
    EXPECT_EQ(Command::forIcon(2)->id, Command::Id::Minimize);
    EXPECT_EQ(Command::forIcon(3)->id, Command::Id::Exits);
    // Icons are numbered 1 to 3, and numbers outside that give no command.
    for (int n : {0, 4, -1}) EXPECT_EQ(Command::forIcon(n), nullptr) << n;
}

TEST(CommandTable, TheMenuEntriesInTheirOrderWithTheirKeys) {
    const struct {
        const char* entry;
        int key;
    } expected[] = {{"Play", Qt::Key_F2},
                    {"Quit", Qt::Key_F3},
                    {"Statistic", Qt::Key_F8},
                    {"Exits", 0},
                    {"General", Qt::Key_F4},
                    {"Skin", Qt::Key_F5},
                    {"Sounds", Qt::Key_F6},
                    {"Music", Qt::Key_F7},
                    {"Index", (Qt::CTRL | Qt::Key_F1).toCombined()},
                    {"About", (Qt::CTRL | Qt::Key_A).toCombined()}};
    std::vector<const Command*> menu;
    // Only commands with a menu entry are kept, in the order of all(), and that order must match
    // the expected menu order.
    for (const Command& command : Command::all())
        if (command.menuEntry) menu.push_back(&command);
    ASSERT_EQ(menu.size(), std::size(expected));
    for (std::size_t i = 0; i < menu.size(); ++i) {
        EXPECT_STREQ(menu[i]->menuEntry, expected[i].entry) << i;
        EXPECT_EQ(menu[i]->key, expected[i].key) << expected[i].entry;
    }
    // Minimize is a command but has no menu entry of its own.
    EXPECT_EQ(Command::of(Command::Id::Minimize).menuEntry, nullptr) << "no entry of its own";
}

TEST(CommandTable, HintsOfTheControlsAndIcons) {
    const char* const controls[] = {
        "Begin a new game", "Abort current game", "Set game options",       "Select skin",
        "Select sounds",    "Select music",       "See Zelto 2000 Records", "Read help file"};
    for (int n = 1; n <= 8; ++n) EXPECT_STREQ(Command::forControl(n)->hint, controls[n - 1]) << n;
    const char* const icons[] = {"About ...", "Minimize", "Exit Zelto 2000"};
    for (int n = 1; n <= 3; ++n) EXPECT_STREQ(Command::forIcon(n)->hint, icons[n - 1]) << n;
}

// The argument tells whether a game is under way: Play and the four settings answer only between
// games, Quit only during one, and the other five in both cases.
TEST(CommandTable, PlayAndTheSettingsBetweenGamesQuitDuringOneTheRestAlways) {
    using Id = Command::Id;
    for (Id id : {Id::Play, Id::General, Id::Skin, Id::Sounds, Id::Music}) {
        EXPECT_TRUE(Command::of(id).responds(false)) << int(id);
        EXPECT_FALSE(Command::of(id).responds(true)) << int(id);
    }
    EXPECT_TRUE(Command::of(Id::Quit).responds(true));
    EXPECT_FALSE(Command::of(Id::Quit).responds(false));
    for (Id id : {Id::Statistic, Id::Exits, Id::Index, Id::About, Id::Minimize}) {
        EXPECT_TRUE(Command::of(id).responds(false)) << int(id);
        EXPECT_TRUE(Command::of(id).responds(true)) << int(id);
    }
}

TEST(CommandTable, EachCommandRunsItsSessionHandler) {
    using Id = Command::Id;
    using Handler = void (PrincipalSession::*)();
    const std::pair<Id, Handler> expected[] = {{Id::Play, &PrincipalSession::PlayClick},
                                               {Id::Quit, &PrincipalSession::QuitClick},
                                               {Id::Statistic, &PrincipalSession::StatisticClick},
                                               {Id::Exits, &PrincipalSession::ExitsClick},
                                               {Id::General, &PrincipalSession::GeneralClick},
                                               {Id::Skin, &PrincipalSession::SkinClick},
                                               {Id::Sounds, &PrincipalSession::SoundsClick},
                                               {Id::Music, &PrincipalSession::MusicClick},
                                               {Id::Index, &PrincipalSession::IndexClick},
                                               {Id::About, &PrincipalSession::AboutClick},
                                               {Id::Minimize, &PrincipalSession::minimize}};
    for (const auto& [id, handler] : expected) {
        // of(id) must return the row that carries that same id.
        EXPECT_EQ(Command::of(id).id, id) << int(id);
        // Each command's run member must point at the session handler listed for its id; Minimize
        // goes to minimize, not to a Click handler.
        EXPECT_TRUE(Command::of(id).run == handler) << int(id);
    }
}

}  // namespace
