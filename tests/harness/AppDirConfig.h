#pragma once
// The settings a test gives the game: changed in the Config.dat of its copied
// application folder before the game starts.
#include <functional>

#include <QString>

#include "ConfigRecord.h"

// Changes the record in place; the bytes after it stay as they are. False when the file
// could not be read whole or written back.
bool editAppDirConfig(const QString& appDir, const std::function<void(ConfigRecord&)>& change);
