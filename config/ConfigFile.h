#pragma once
// Reading and writing the one record of Config.dat in the application directory.
// The file is opened for reading and writing, never created or truncated.
#include <QString>

#include "ConfigRecord.h"
#include "GameError.h"

// Reads the first 80788 bytes into `rec`; throws GameError. `rec` is only
// changed when the whole record was read.
void ReadConfig(const QString& appDir, ConfigRecord& rec);

// Writes `rec` over the first 80788 bytes and flushes it to disk before returning;
// bytes past the record are left alone. Throws GameError.
void WriteConfig(const QString& appDir, const ConfigRecord& rec);
