/*
 * Edits one category's top-ten table inside a ConfigRecord, whose ranks sit at consecutive indices
 * from recordIndex(1). findRank and insert work inside one record, and copyTable moves a table
 * between two records. mergeSaved rebuilds the table from a saved record and enters again, through
 * findRank and insertEntry, the local entries that the saved record lacks. The functions other
 * than categoryValid do nothing, or return 0, when the settings select no table.
 */
#include "RecordTable.h"

#include <array>
#include <vector>

#include "BoardGrid.h"
#include "ConfigCheck.h"

namespace RecordTable {
namespace {
struct Entry {
    std::int32_t score;
    ShortString<20> name;
};

// Enters a whole stored name, not its text, so the bytes past its length stay too.
void insertEntry(ConfigRecord& rec, int rank, const Entry& entry) {
    // With rank 3 entered, ranks 3..9 move to 4..10 and the old last rank is overwritten and lost.
    const int base = rec.recordIndex(1) - 1;  // so that base + r is rank r
    // From rank 9 upward so that nothing is overwritten before it has moved.
    for (int r = kRanks - 1; r >= rank; --r)
        rec.Top10Scores[base + r + 1] = rec.Top10Scores[base + r];
    for (int r = kRanks - 1; r >= rank; --r)
        rec.Top10Names[base + r + 1] = rec.Top10Names[base + r];
    rec.Top10Scores[base + rank] = entry.score;
    rec.Top10Names[base + rank] = entry.name;
}
}  // namespace

bool categoryValid(const ConfigRecord& rec) {
    const int c = rec.categoryButtons();
    return c >= ConfigCheck::kMinButtons && c <= BoardGrid::kButtons &&
           rec.MistakesAllowed <= ConfigCheck::kMaxMistakes;
}

int findRank(const ConfigRecord& rec, int score) {
    if (!categoryValid(rec)) return 0;
    // The test is strictly lower, so an equal score ranks below the stored one. With scores 500,
    // 400, 400, 300, a score of 400 gets rank 4.
    for (int rank = 1; rank <= kRanks; ++rank)
        if (rec.Top10Scores[rec.recordIndex(rank)] < score) return rank;
    return 0;
}

void insert(ConfigRecord& rec, int rank, int score, const QString& name) {
    if (!categoryValid(rec) || rank < 1 || rank > kRanks) return;
    // The name starts as the one stored at that rank, and setText then puts the new text into it.
    Entry entry{score, rec.Top10Names[rec.recordIndex(rank)]};
    entry.name.setText(name.left(kMaxNameLength));
    insertEntry(rec, rank, entry);
}

void copyTable(const ConfigRecord& from, ConfigRecord& to) {
    if (!categoryValid(from)) return;
    for (int rank = 1; rank <= kRanks; ++rank) {
        const int i = from.recordIndex(rank);
        to.Top10Scores[i] = from.Top10Scores[i];
        to.Top10Names[i] = from.Top10Names[i];
    }
}

void mergeSaved(ConfigRecord& rec, const ConfigRecord& saved) {
    if (!categoryValid(rec)) return;
    const int first = rec.recordIndex(1);
    std::array<bool, kRanks> matched{};
    std::vector<Entry> waiting;
    for (int r = 0; r < kRanks; ++r) {
        const int i = first + r;
        if (rec.Top10Scores[i] <= 0) continue;  // an empty rank
        bool found = false;
        for (int s = 0; s < kRanks && !found; ++s) {
            // Each saved rank can match only once, so two equal local entries need two equal saved
            // ones to both count as saved.
            found = !matched[s] && rec.Top10Scores[i] == saved.Top10Scores[first + s] &&
                    rec.Top10Names[i].text() == saved.Top10Names[first + s].text();
            if (found) matched[s] = true;
        }
        if (!found) waiting.push_back({rec.Top10Scores[i], rec.Top10Names[i]});
    }
    for (int r = 0; r < kRanks; ++r) {
        rec.Top10Scores[first + r] = saved.Top10Scores[first + r];
        rec.Top10Names[first + r] = saved.Top10Names[first + r];
    }
    // The entries go back in their old table order. An entry that now ranks below the last rank is
    // dropped.
    for (const Entry& entry : waiting) {
        const int rank = findRank(rec, entry.score);
        if (rank > 0) insertEntry(rec, rank, entry);
    }
}

}  // namespace RecordTable
