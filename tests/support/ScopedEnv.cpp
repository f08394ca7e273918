/*
 * Saves each variable's earlier state before setting it, and the destructor restores them newest
 * first, so a name set twice ends at its first value.
 */
#include "ScopedEnv.h"

#include <QtGlobal>

void ScopedEnv::set(const char* name, const QString& value) {
    saved_.append({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
    qputenv(name, value.toLocal8Bit());
}

ScopedEnv::~ScopedEnv() {
    for (auto it = saved_.crbegin(); it != saved_.crend(); ++it) {
        if (it->wasSet)
            qputenv(it->name.constData(), it->value);
        else
            qunsetenv(it->name.constData());
    }
}
