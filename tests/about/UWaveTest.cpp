// The splash's wave component: what it runs before it plays, and the holder it owns.
#include <gtest/gtest.h>

#include "RecordingWave.h"
#include "UWave.h"

TEST(WavePlay, OnPlayRunsBeforeTheSoundEveryTime) {
    RecordingWave output;
    TWave wave(&output);
    wave.WaveData().SetData(4, "RIFF");
    TWave* sender = nullptr;
    wave.OnPlay = [&](TWave* s) {
        sender = s;
        output.log << "onplay";
    };
    wave.Play();
    wave.Play();
    EXPECT_EQ(sender, &wave);
    // Each Play runs OnPlay first, passing the wave itself, and only then does the output record
    // the sound, twice over for two calls.
    EXPECT_EQ(output.log, QStringList({"onplay", "memory", "onplay", "memory"}));
}

TEST(WavePlay, OnPlayRunsEvenWhenThereIsNothingToPlay) {
    RecordingWave output;
    TWave wave(&output);
    int calls = 0;
    wave.OnPlay = [&](TWave*) { ++calls; };
    wave.Play();
    EXPECT_EQ(calls, 1);
    // OnPlay still runs when the data is empty, but nothing reaches the output.
    EXPECT_TRUE(output.images.isEmpty());
}

TEST(WaveSetWaveData, CopiesIntoTheOwnedHolder) {
    TWave wave;
    TWaveData* owned = &wave.WaveData();
    TWaveData other;
    other.SetData(3, "abc");
    wave.setWaveData(&other);
    // Clearing the source after the copy must leave the wave's own holder untouched, and that
    // holder stays the same object.
    other.Clear();
    EXPECT_EQ(&wave.WaveData(), owned);
    EXPECT_EQ(wave.WaveData().bytes(), QByteArray("abc"));
    wave.setWaveData(nullptr);
    // A null source empties the owned holder.
    EXPECT_TRUE(wave.WaveData().isEmpty());
}
