// Finding a record's rank and entering it into its category's table.
#include <gtest/gtest.h>

#include "RecordTable.h"

namespace {
// Five buttons, 3 mistakes, no player time, normal mode.
ConfigRecord fiveButtons() {
    ConfigRecord rec;
    // recordIndex maps a rank to a slot of the shared score and name arrays and picks the table
    // from these fields, so the helpers below all reach this record's category.
    rec.ButtonEnabled = {1, 1, 1, 1, 1, 0, 0, 0, 0};
    rec.MistakesAllowed = 3;
    return rec;
}

// Ranks past the end of the list keep whatever the record already held, and each name is P
// followed by its rank.
void fill(ConfigRecord& rec, std::initializer_list<int> scores) {
    int rank = 1;
    for (int score : scores) {
        rec.Top10Scores[rec.recordIndex(rank)] = score;
        rec.Top10Names[rec.recordIndex(rank)].setText(QStringLiteral("P%1").arg(rank));
        ++rank;
    }
}

int scoreAt(const ConfigRecord& rec, int rank) {
    return rec.Top10Scores[rec.recordIndex(rank)];
}
QString nameAt(const ConfigRecord& rec, int rank) {
    return rec.Top10Names[rec.recordIndex(rank)].text();
}
}  // namespace

TEST(RecordTableRank, EmptyTableGivesRankOneToAnyPositiveScore) {
    const ConfigRecord rec = fiveButtons();
    EXPECT_EQ(RecordTable::findRank(rec, 1), 1);
    // A score of 0 never ranks, so an entry must beat the stored score, which is 0 in an empty
    // slot.
    EXPECT_EQ(RecordTable::findRank(rec, 0), 0);
}

TEST(RecordTableRank, EqualScoreRanksBelowTheStoredOne) {
    ConfigRecord rec = fiveButtons();
    fill(rec, {50, 40, 30, 20, 10});
    // 30 ties the 30 at rank 3 and goes below it to 4, while 31 beats it and takes 3.
    EXPECT_EQ(RecordTable::findRank(rec, 30), 4);
    EXPECT_EQ(RecordTable::findRank(rec, 31), 3);
}

TEST(RecordTableRank, EqualToRankTenMakesNoRecord) {
    ConfigRecord rec = fiveButtons();
    fill(rec, {100, 90, 80, 70, 60, 50, 40, 30, 20, 10});
    // In a full table, a tie with rank 10 gives 0 because no place is left below it, while 11
    // beats rank 10 and takes it.
    EXPECT_EQ(RecordTable::findRank(rec, 10), 0);
    EXPECT_EQ(RecordTable::findRank(rec, 11), 10);
}

TEST(RecordTableRank, InvalidCategoryNeverRanks) {
    ConfigRecord rec = fiveButtons();
    // A single enabled button, or 10 mistakes, names no table, so even 1000 gets rank 0.
    rec.ButtonEnabled = {1, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(RecordTable::findRank(rec, 1000), 0);
    rec = fiveButtons();
    rec.MistakesAllowed = 10;
    EXPECT_EQ(RecordTable::findRank(rec, 1000), 0);
}

TEST(RecordTableInsert, TieWithRankThreeEntersAtFourAndShiftsTheRest) {
    ConfigRecord rec = fiveButtons();
    fill(rec, {50, 40, 30, 20, 10, 9, 8, 7, 6, 5});
    const int rank = RecordTable::findRank(rec, 30);
    ASSERT_EQ(rank, 4);
    // Ranks 4 to 9 move down one, rank 10's 5 falls off and the new entry fills 4, as the expected
    // list traces.
    RecordTable::insert(rec, rank, 30, QStringLiteral("New"));
    const int expected[] = {50, 40, 30, 30, 20, 10, 9, 8, 7, 6};
    for (int r = 1; r <= 10; ++r) EXPECT_EQ(scoreAt(rec, r), expected[r - 1]) << "rank " << r;
    EXPECT_EQ(nameAt(rec, 3), QStringLiteral("P3"));
    EXPECT_EQ(nameAt(rec, 4), QStringLiteral("New"));
    EXPECT_EQ(nameAt(rec, 5), QStringLiteral("P4"));
    EXPECT_EQ(nameAt(rec, 10), QStringLiteral("P9"));
}

TEST(RecordTableInsert, EntryAtRankTenReplacesOnlyRankTen) {
    ConfigRecord rec = fiveButtons();
    fill(rec, {100, 90, 80, 70, 60, 50, 40, 30, 20, 10});
    // Only rank 10's entry of 10 is dropped; rank 9 keeps its score and name.
    RecordTable::insert(rec, 10, 15, QStringLiteral("Last"));
    EXPECT_EQ(scoreAt(rec, 9), 20);
    EXPECT_EQ(nameAt(rec, 9), QStringLiteral("P9"));
    EXPECT_EQ(scoreAt(rec, 10), 15);
    EXPECT_EQ(nameAt(rec, 10), QStringLiteral("Last"));
}

TEST(RecordTableInsert, NameIsCutToTwentyCharacters) {
    ConfigRecord rec = fiveButtons();
    RecordTable::insert(rec, 1, 5, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"));
    // Of 25 characters, the first 20 are kept.
    EXPECT_EQ(nameAt(rec, 1), QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
}

TEST(RecordTableInsert, OtherCategoriesAreUntouched) {
    ConfigRecord rec = fiveButtons();
    const ConfigRecord before = rec;
    RecordTable::insert(rec, 1, 5, QStringLiteral("Me"));
    const int first = rec.recordIndex(1);
    for (int i = 0; i < kTop10Entries; ++i) {
        // Slots first to first + kRanks − 1 are this category's table; every other slot must match
        // the copy taken before.
        if (i >= first && i < first + kRanks) continue;
        ASSERT_EQ(rec.Top10Scores[i], before.Top10Scores[i]) << i;
        ASSERT_EQ(rec.Top10Names[i], before.Top10Names[i]) << i;
    }
}

// Another copy of the game saved P3 meanwhile; this copy holds "Wait", whose save
// failed. Both survive, an entry both hold counts once, and the waiting one goes below
// the saved entries of equal score.
TEST(RecordTableMerge, EntriesOfEitherSideSurviveOnce) {
    ConfigRecord saved = fiveButtons();
    fill(saved, {50, 30, 10});
    saved.Top10Scores[0] = 99;  // another category's table is not this merge's business
    ConfigRecord mine = fiveButtons();
    fill(mine, {50, 30});
    RecordTable::insert(mine, 3, 30, QStringLiteral("Wait"));
    // P1 at 50 and P2 at 30 are in both and appear once; Wait at 30 sits below P2 and above P3 at
    // 10.
    RecordTable::mergeSaved(mine, saved);
    const int scores[] = {50, 30, 30, 10, 0};
    const QString names[] = {QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("Wait"),
                             QStringLiteral("P3")};
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(scoreAt(mine, r), scores[r - 1]) << "rank " << r;
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(nameAt(mine, r), names[r - 1]) << "rank " << r;
    // The 99 in saved's slot 0 is not copied, so slot 0 lies outside this table.
    EXPECT_EQ(mine.Top10Scores[0], 0);

    // An entry the saved table pushed out by higher scores stays out.
    ConfigRecord old = fiveButtons();
    fill(old, {5});
    fill(saved, {100, 90, 80, 70, 60, 50, 40, 30, 20, 10});
    // The 5 is lower than all ten saved scores and drops out, which leaves 100 at rank 1 down to
    // 10 at rank 10.
    RecordTable::mergeSaved(old, saved);
    for (int r = 1; r <= 10; ++r) EXPECT_EQ(scoreAt(old, r), 110 - 10 * r) << "rank " << r;
}
