#pragma once
// Storing a record at the end of a game: the new entry goes into Config.dat without
// losing one saved meanwhile by another copy of the game, nor one whose save failed.
#include <QString>

#include "ConfigRecord.h"

namespace RecordStore {
// Enters (score, name) into the table of `copy`'s category, first merged with the table
// `saved` holds there when there is one (RecordTable::mergeSaved). Returns the rank
// entered, 0 when the score makes no record there; `copy` is left alone then.
int enterInto(ConfigRecord& copy, const ConfigRecord* saved, int score, const QString& name);

// enterInto with the record Config.dat holds now, then writes the file: `copy` whole,
// or only that table when the file's settings are out of range. A file that cannot be
// read whole gets `copy` whole. `copy` keeps the entry also when the write throws
// GameError.
int enter(const QString& appDir, ConfigRecord& copy, int score, const QString& name);
}  // namespace RecordStore
