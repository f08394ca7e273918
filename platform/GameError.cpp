/*
 * Builds GameError, giving what() and text() the same message.
 */
#include "GameError.h"

// what() gets toStdString's conversion; text() returns the QString as given.
GameError::GameError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
