// MIDI pieces replay only where the sound output is built.
#include <gtest/gtest.h>

#include "FuzzReplay.h"

extern "C" int zeltoFuzzMusicPiece(const std::uint8_t*, std::size_t);

TEST(FuzzRegression, MusicPieceSurvivesEveryKnownFile) {
    FuzzReplay::replay(QStringLiteral("MusicPiece"), zeltoFuzzMusicPiece);
}
