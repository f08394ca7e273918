/*
 * Announces the sound through OnPlay, when set, before starting it.
 */
#include "UWave.h"

void TWave::Play() {
    if (OnPlay) OnPlay(this);
    data_.Play();
}
