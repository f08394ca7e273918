// Long waves on the one voice: decoded off the interface thread and cut, so a press never
// waits for them and what stays decoded is bounded; a newer request always wins.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <SDL_mixer.h>

#include "EventWait.h"
#include "HangGuard.h"
#include "MediaFiles.h"
#include "MixerDevice.h"
#include "MixerWaveOutput.h"
#include "WaveImage.h"

namespace {

using Last = MixerWaveOutput::Last;

constexpr int kLongRate = 8000;
// 16-bit stereo at the dummy device's 44.1 kHz.
constexpr qint64 kDecodedPerSecond = 44100 * 4;

// 8-bit mono at 8 kHz, as the ten-minute wave that froze the window.
QByteArray longWave(int seconds, int tone = 50) {
    QByteArray samples(qsizetype{seconds} * kLongRate, Qt::Uninitialized);
    for (qsizetype i = 0; i < samples.size(); ++i) samples[i] = char(128 + (i * tone % 64) - 32);
    QByteArray out = MediaFiles::wave(0, kLongRate);
    qToLittleEndian(quint32(kLongRate), out.data() + 28);  // bytes a second
    qToLittleEndian(quint16(1), out.data() + 32);          // a frame's bytes
    qToLittleEndian(quint16(8), out.data() + 34);          // bits
    qToLittleEndian(quint32(samples.size()), out.data() + 40);
    qToLittleEndian(quint32(36 + samples.size()), out.data() + 4);
    return out + samples;
}

class LongWaveTest : public ::testing::Test {
protected:
    LongWaveTest() { EXPECT_TRUE(device.ensureOpen()); }
    ~LongWaveTest() override { release(); }

    QString file(const QString& name, const QByteArray& bytes) {
        const QString path = dir.path() + QLatin1Char('/') + name;
        EXPECT_TRUE(MediaFiles::write(path, bytes));
        return path;
    }

    // The stand-in decoder: an 8 kHz wave waits until the test lets it go.
    Mix_Chunk* decode(const QByteArray& image) {
        if (image.size() >= 28 && qFromLittleEndian<quint32>(image.constData() + 24) == kLongRate) {
            std::unique_lock lock(mutex);
            ++waiting;
            changed.notify_all();
            changed.wait(lock, [this] { return released; });
        }
        return MixerWaveOutput::decodeImage(device.library(), image);
    }

    void release() {
        const std::lock_guard lock(mutex);
        released = true;
        changed.notify_all();
    }

    void shut() {
        const std::lock_guard lock(mutex);
        released = false;
        waiting = 0;
    }

    bool parked() {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(10), [this] { return waiting > 0; });
    }

    // A press that waited for the decode would never return: the latch is still shut.
    void press(const QString& path) {
        const HangGuard guard("play() of a wave decoding on the worker", 10000);
        wave.playFile(path);
    }

    void expectChannelPlaysLast() const {
        ASSERT_NE(wave.lastChunk(), nullptr);
        EXPECT_EQ(Mix_Playing(MixerDevice::kVoiceChannel), 1);
        EXPECT_EQ(Mix_GetChunk(MixerDevice::kVoiceChannel), wave.lastChunk());
    }

    std::mutex mutex;
    std::condition_variable changed;
    int waiting = 0;
    bool released = false;
    QTemporaryDir dir;
    MixerDevice device;
    MixerWaveOutput wave{device, [this](const QByteArray& image) { return decode(image); }};
};

}  // namespace

// Ten minutes at 8 kHz: the press returns while the worker decodes, stops the sound that
// played, and the wave starts when decoded, cut to its first seconds.
TEST_F(LongWaveTest, PressReturnsWhileTheWaveDecodesAndItPlaysCutWhenReady) {
    wave.playFile(file(QStringLiteral("Click.wav"), MediaFiles::wave(44100)));
    ASSERT_EQ(Mix_Playing(MixerDevice::kVoiceChannel), 1);
    const qint64 click = wave.lastChunk()->alen;
    press(file(QStringLiteral("Long.wav"), longWave(600)));
    EXPECT_EQ(wave.last(), Last::Decoding);
    EXPECT_EQ(Mix_Playing(MixerDevice::kVoiceChannel), 0) << "the request stops what played";
    ASSERT_TRUE(parked()) << "decoded on the worker";
    release();
    ASSERT_TRUE(EventWait::until([this] { return wave.last() == Last::File; }));
    expectChannelPlaysLast();
    const qint64 bound = WaveImage::kMaxSeconds * kDecodedPerSecond;
    EXPECT_LE(qint64(wave.lastChunk()->alen), bound);
    EXPECT_GT(qint64(wave.lastChunk()->alen), bound * 9 / 10);
    EXPECT_EQ(wave.cachedBytes(), click + qint64(wave.lastChunk()->alen)) << "nothing else held";
}

// A short sound asked meanwhile plays at once; the long decode, finishing later, is kept
// for the next press but never replaces it. Of two long waves asked in turn, the
// second plays.
TEST_F(LongWaveTest, NewerRequestsWinOverADecodeThatFinishesLater) {
    const QString first = file(QStringLiteral("First.wav"), longWave(600));
    press(first);
    ASSERT_TRUE(parked());
    wave.playFile(file(QStringLiteral("Sound1.wav"), MediaFiles::wave(44100)));
    ASSERT_EQ(wave.last(), Last::File) << "not delayed by the decode";
    const Mix_Chunk* shortSound = wave.lastChunk();
    release();
    ASSERT_TRUE(EventWait::until([this] { return wave.cachedWaves() == 2; }));
    EventWait::settle();
    EXPECT_EQ(wave.lastChunk(), shortSound);
    expectChannelPlaysLast();

    wave.playFile(first);
    EXPECT_EQ(wave.last(), Last::File) << "kept: the next press plays it at once";
    expectChannelPlaysLast();

    shut();
    press(file(QStringLiteral("Third.wav"), longWave(600, 20)));
    ASSERT_TRUE(parked());
    press(file(QStringLiteral("Second.wav"), longWave(5, 30)));
    release();
    ASSERT_TRUE(
        EventWait::until([this] { return wave.cachedWaves() == 4 && wave.last() == Last::File; }));
    EventWait::settle();
    EXPECT_EQ(wave.last(), Last::File);
    EXPECT_NEAR(double(wave.lastChunk()->alen) / kDecodedPerSecond, 5.0, 0.1) << "the second";
    expectChannelPlaysLast();
}

// Long waves that lie about their length play what they hold; one no decoder can play
// beeps at once, as any broken file does; an embedded long image is cut too.
TEST_F(LongWaveTest, CutAndBrokenLongWavesFallBackAsShortOnesDo) {
    release();
    const QByteArray whole = longWave(600);
    wave.playFile(file(QStringLiteral("Cut.wav"), whole.left(44 + 20 * kLongRate)));
    ASSERT_TRUE(EventWait::until([this] { return wave.last() != Last::Decoding; }));
    EXPECT_EQ(wave.last(), Last::File);
    EXPECT_NEAR(double(wave.lastChunk()->alen) / kDecodedPerSecond, 20.0, 0.5);

    QByteArray noChannels = whole;
    noChannels[22] = 0;
    QByteArray noFormat = whole;
    noFormat.replace(12, 4, "junk");
    for (const QByteArray& broken : {noChannels, noFormat}) {
        wave.playMemory(MediaFiles::wave(1000));
        wave.playFile(file(QStringLiteral("Broken.wav"), broken));
        EXPECT_EQ(wave.last(), Last::Beep);
        wave.playMemory(broken);
        EXPECT_EQ(wave.last(), Last::Silence);
    }

    wave.playMemory(whole);
    ASSERT_EQ(wave.last(), Last::Memory);
    EXPECT_LE(qint64(wave.lastChunk()->alen), WaveImage::kMaxSeconds * kDecodedPerSecond);
}

// Many long waves: the least recently played are dropped, the one playing never.
TEST_F(LongWaveTest, DecodedWavesKeptAreBounded) {
    release();
    for (int i = 0; i < 8; ++i) {
        wave.playFile(file(QStringLiteral("Long%1.wav").arg(i), longWave(40, 10 + i)));
        ASSERT_TRUE(EventWait::until([this] { return wave.last() == Last::File; })) << i;
        EXPECT_LE(wave.cachedBytes(), MixerWaveOutput::kCacheBytes) << i;
        expectChannelPlaysLast();
    }
    EXPECT_LT(wave.cachedWaves(), 8);
}

// A device that closes while a decode runs waits for it and frees its chunk; the result
// delivered afterwards plays nothing.
TEST_F(LongWaveTest, DeviceClosingDuringADecodeDropsIt) {
    press(file(QStringLiteral("Long.wav"), longWave(600)));
    ASSERT_TRUE(parked());
    release();
    ASSERT_TRUE(device.rest());
    EXPECT_EQ(wave.cachedWaves(), 0);
    EventWait::settle();
    EXPECT_EQ(wave.lastChunk(), nullptr);
    EXPECT_EQ(wave.cachedWaves(), 0);
}

TEST(WaveImageCut, KeepsTheFirstSecondsOfALongWaveAndAShortOneWhole) {
    const QByteArray shortWave = MediaFiles::wave(22050);
    EXPECT_EQ(WaveImage::clamped(shortWave), shortWave);
    const QByteArray cut = WaveImage::clamped(longWave(600));
    EXPECT_EQ(cut.size(), 44 + WaveImage::kMaxSeconds * kLongRate);
    EXPECT_EQ(cut.mid(44, 1000), longWave(600).mid(44, 1000));
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/Long.wav");
    ASSERT_TRUE(MediaFiles::write(path, longWave(600)));
    EXPECT_EQ(WaveImage::fromFile(path), cut);
    const WaveImage::Shape shape = WaveImage::shapeOf(path);
    EXPECT_EQ(shape.bytes, cut.size());
    EXPECT_DOUBLE_EQ(shape.seconds, WaveImage::kMaxSeconds);
}
