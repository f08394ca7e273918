// The pictures and the jingle are linked into the program, and a missing one degrades.
#include <gtest/gtest.h>

#include <QFile>
#include <QtEndian>

#include "EmbeddedData.h"
#include "WaveData.h"

TEST(EmbeddedResources, AllFilesAreLinkedIn) {
    for (const char* name :
         {"Logo.jpg", "About.jpg", "AboutButtonUp.jpg", "AboutButtonDown.jpg", "LogoWave.dat"}) {
        EXPECT_TRUE(QFile::exists(EmbeddedData::path(name))) << name;
        EXPECT_FALSE(EmbeddedData::read(name).isEmpty()) << name;
    }
}

TEST(EmbeddedResources, PicturesDecodeAtTheirSizes) {
    EXPECT_EQ(EmbeddedData::picture("Logo.jpg", QSize(184, 86)).size(), QSize(184, 86));
    EXPECT_EQ(EmbeddedData::picture("About.jpg", QSize(362, 202)).size(), QSize(362, 202));
}

TEST(EmbeddedResources, JingleReadsThroughTheStoredForm) {
    // Read raw so that its leading length can be set against what readWave decodes.
    const QByteArray stored = EmbeddedData::read("LogoWave.dat");
    TWaveData data;
    ASSERT_TRUE(EmbeddedData::readWave("LogoWave.dat", data));
    // The stored form begins with the wave's byte count as a little-endian 32-bit number, and the
    // decoded data must be exactly that long.
    EXPECT_EQ(data.size(), qFromLittleEndian<qint32>(stored.constData()));
    EXPECT_TRUE(data.bytes().startsWith("RIFF"));
    // A RIFF wave carries its form type WAVE at bytes 8 to 11, after the 4-byte tag and the 4-byte
    // chunk size.
    EXPECT_EQ(data.bytes().mid(8, 4), QByteArray("WAVE"));
}

TEST(EmbeddedResources, MissingFilesGiveBlankAndSilent) {
    EXPECT_TRUE(EmbeddedData::read("Nothing.jpg").isEmpty());
    EXPECT_TRUE(EmbeddedData::picture("Nothing.jpg", QSize(10, 10)).isNull());
    TWaveData data;
    // Filled first, so the test shows that a failed read empties the holder instead of leaving the
    // old bytes.
    data.SetData(3, "old");
    EXPECT_FALSE(EmbeddedData::readWave("Nothing.dat", data));
    EXPECT_TRUE(data.isEmpty());
}

TEST(EmbeddedResources, NonPictureGivesBlank) {
    // A file that exists but is no image still gives a null picture.
    EXPECT_TRUE(EmbeddedData::picture("LogoWave.dat", QSize(10, 10)).isNull());
}
