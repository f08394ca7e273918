// The device and the music player over a stand-in SDL_mixer: a device that goes away, an
// open that never finishes, and a piece that never advances.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include "EventWait.h"
#include "FakeMixer.h"
#include "MediaFiles.h"
#include "MixerDevice.h"
#include "MixerMusicPlayer.h"

namespace {
struct Watch : MixerDevice::Client {
    void deviceClosing() override { ++closings; }
    int closings = 0;
};

class FakeMixerTest : public ::testing::Test {
protected:
    FakeMixerTest() { FakeMixer::reset(); }
    ~FakeMixerTest() override { FakeMixer::reset(); }
};
}  // namespace

TEST_F(FakeMixerTest, ALostDeviceIsClosedAndItsClientsAreTold) {
    MixerDevice device(&FakeMixer::load);
    Watch watch;
    device.addClient(watch);
    ASSERT_TRUE(device.ensureOpen());
    EXPECT_FALSE(device.closeIfLost());
    FakeMixer::state().lost = true;
    EXPECT_TRUE(device.closeIfLost());
    EXPECT_FALSE(device.isOpen());
    EXPECT_EQ(watch.closings, 1);
    device.removeClient(watch);
}

// The window waits for a stuck open no longer than its patience; the open that finishes
// later still opens the device.
TEST_F(FakeMixerTest, AStuckOpenHoldsTheWindowUpOnlyForItsPatience) {
    FakeMixer::state().openHangs = true;
    MixerDevice device(&FakeMixer::load);
    device.setOpenPatience(100);
    QElapsedTimer waited;
    waited.start();
    EXPECT_FALSE(device.ensureOpen());
    EXPECT_TRUE(device.opening());
    EXPECT_FALSE(device.ensureOpen()) << "asked again: no second wait";
    EXPECT_LT(waited.elapsed(), 5000);
    FakeMixer::releaseOpen();
    EXPECT_TRUE(EventWait::until([&] { return device.isOpen(); }));
    EXPECT_EQ(FakeMixer::state().opens, 1);
}

// A looping piece over at once, loops and all, is let go with one notification and no
// second start: the game plays on without it.
TEST_F(FakeMixerTest, ALoopingPieceThatNeverAdvancesIsLetGo) {
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/Piece.mid");
    ASSERT_TRUE(MediaFiles::write(path, MediaFiles::midi(96)));
    MixerDevice device(&FakeMixer::load);
    int notes = 0;
    {
        MixerMusicPlayer player(device);
        player.setOnNotify([&] { ++notes; });
        player.setLooping(true);
        player.setFileName(path);
        player.open();
        player.play();
        EXPECT_TRUE(EventWait::until([&] { return !player.isOpen(); }));
        EXPECT_TRUE(EventWait::until([&] { return notes == 1; }));
        EXPECT_EQ(FakeMixer::state().musicPlays, 1);
        EXPECT_THROW(player.play(), GameError);
        EventWait::settle();
    }
    EXPECT_EQ(notes, 1);
    EXPECT_EQ(FakeMixer::state().piecesAlive, 0);
}
