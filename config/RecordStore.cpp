#include "RecordStore.h"

#include "ConfigCheck.h"
#include "ConfigFile.h"
#include "RecordTable.h"

namespace RecordStore {

int enterInto(ConfigRecord& copy, const ConfigRecord* saved, int score, const QString& name) {
    ConfigRecord entered = copy;
    if (saved) RecordTable::mergeSaved(entered, *saved);
    const int rank = RecordTable::findRank(entered, score);
    if (rank == 0) return 0;
    RecordTable::insert(entered, rank, score, name);
    copy = entered;
    return rank;
}

int enter(const QString& appDir, ConfigRecord& copy, int score, const QString& name) {
    ConfigRecord onDisk;
    bool whole = true;
    try {
        ReadConfig(appDir, onDisk);
    } catch (const GameError&) {
        // Nothing on disk to keep; the write says why if it cannot repair the file.
        whole = false;
    }
    const int rank = enterInto(copy, whole ? &onDisk : nullptr, score, name);
    if (rank == 0) return 0;
    // After the range warning the damaged settings stay on disk as they were.
    if (whole && !ConfigCheck::problems(onDisk).isEmpty()) {
        RecordTable::copyTable(copy, onDisk);
        WriteConfig(appDir, onDisk);
    } else {
        WriteConfig(appDir, copy);
    }
    return rank;
}

}  // namespace RecordStore
