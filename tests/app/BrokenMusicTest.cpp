// Pieces the synthesizer cannot play, and names that are no regular file: refused when
// opened, with the player's error text, at once and without a word on stderr; a game
// that starts with one plays on in silence.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <QTemporaryDir>

#include <SDL_mixer.h>
#include <sys/stat.h>
#include <unistd.h>

#include "EventWait.h"
#include "FakeGameView.h"
#include "GameRules.h"
#include "HangGuard.h"
#include "MediaFiles.h"
#include "MixCapture.h"
#include "MixerDevice.h"
#include "MixerMusicPlayer.h"
#include "StderrCapture.h"

namespace {

QByteArray be(quint32 v, int bytes) {
    QByteArray out;
    for (int i = bytes - 1; i >= 0; --i) out.append(char((v >> (8 * i)) & 0xff));
    return out;
}

QByteArray header(int format, int tracks, int division) {
    return "MThd" + be(6, 4) + be(format, 2) + be(tracks, 2) + be(division, 2);
}

QByteArray track(const QByteArray& hexEvents) {
    const QByteArray events = QByteArray::fromHex(hexEvents);
    return "MTrk" + be(events.size(), 4) + events;
}

QByteArray rmid(const QByteArray& smf) {
    auto le32 = [](quint32 v) {
        QByteArray out;
        for (int i = 0; i < 4; ++i) out.append(char((v >> (8 * i)) & 0xff));
        return out;
    };
    QByteArray data = "data" + le32(smf.size()) + smf;
    if (smf.size() % 2) data.append('\0');
    return "RIFF" + le32(4 + data.size()) + "RMID" + data;
}

struct Piece {
    const char* name;
    QByteArray bytes;
};

// Each of these, looped, kept the synthesizer inside SDL's audio callback for ever.
std::vector<Piece> unplayablePieces() {
    const QByteArray whole = MediaFiles::melody(2);
    const QByteArray tracks = whole.mid(14);
    return {
        {"cut in half", whole.left(whole.size() / 2)},
        {"header only", whole.left(14)},
        {"no tracks", header(0, 0, 96)},
        {"more tracks claimed", header(1, 2, 96) + tracks},
        {"end of track only", header(0, 1, 96) + track("00ff2f00")},
        {"SMPTE time", header(0, 1, 0xe728) + tracks},
        {"wrapped cut piece", rmid(whole.left(whole.size() / 2))},
        {"F7 escape", header(0, 1, 96) + track("00c000 00903c64 60f7024321 00803c40 00ff2f00")},
    };
}

QString refusal(const QString& path) {
    return QStringLiteral("The file ") + path +
           QStringLiteral(" cannot be played: it may be corrupt, or not a MIDI file.");
}

std::string openError(MixerMusicPlayer& player) {
    const HangGuard guard("opening " + player.fileName().toStdString());
    try {
        player.open();
    } catch (const GameError& e) {
        return e.text().toStdString();
    }
    return "<opened>";
}

class BrokenMusic : public ::testing::Test {
protected:
    BrokenMusic() { EXPECT_TRUE(device.ensureOpen()); }

    QString file(const QString& name, const QByteArray& bytes) {
        const QString path = dir.path() + QLatin1Char('/') + name;
        EXPECT_TRUE(MediaFiles::write(path, bytes));
        return path;
    }

    QTemporaryDir dir;
    MixerDevice device;
    MixerMusicPlayer player{device};
};

}  // namespace

TEST_F(BrokenMusic, PiecesTheSynthesizerCannotPlayAreRefusedWhenOpened) {
    const StderrCapture err;
    for (const Piece& piece : unplayablePieces()) {
        const QString path = file(QString::fromLatin1(piece.name) + ".mid", piece.bytes);
        player.setFileName(path);
        EXPECT_EQ(openError(player), refusal(path).toStdString()) << piece.name;
        EXPECT_FALSE(player.isOpen()) << piece.name;
    }
    EXPECT_EQ(err.text(), "");
}

// A FIFO would hold the open for ever, a device would be read without end.
TEST_F(BrokenMusic, NamesThatAreNoRegularFileAreRefusedUnread) {
    const QString fifo = dir.path() + QStringLiteral("/Fifo.mid");
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const QString zero = dir.path() + QStringLiteral("/Zero.mid");
    ASSERT_EQ(symlink("/dev/zero", zero.toLocal8Bit().constData()), 0);
    for (const QString& path : {fifo, zero, dir.path()}) {
        player.setFileName(path);
        EXPECT_EQ(openError(player), refusal(path).toStdString());
    }
}

// The wrapper is taken off: what is inside is heard, and ends like any piece.
TEST_F(BrokenMusic, AWrappedPieceIsHeardToItsEnd) {
    int notes = 0;
    player.setOnNotify([&] { ++notes; });
    player.setFileName(file(QStringLiteral("Wrapped.mid"), rmid(MediaFiles::midi(58))));
    const StderrCapture err;
    ASSERT_EQ(openError(player), "<opened>");
    MixCapture capture;
    player.play();
    EXPECT_TRUE(capture.waitFor(250));
    const std::vector<double> heard = capture.envelope();
    EXPECT_GT(*std::max_element(heard.begin(), heard.end()), 500.0)
        << "the wrapped piece is silent";
    EXPECT_TRUE(EventWait::until([&] { return notes == 1; }));
    EXPECT_EQ(err.text(), "");
}

// The piece that kept the synthesizer busy for ever: the start shows the player's error
// once, and the game, its sounds and the mixer go on.
TEST_F(BrokenMusic, AGameStartedWithAnUnplayablePieceGoesOnInSilence) {
    FakeGameView view;
    GameRules rules(view, view, view, player);
    ConfigRecord settings = ConfigRecord::defaults();
    settings.PlayMusic = 1;
    rules.setSettings(settings);
    const QString path = file(QStringLiteral("Loop.mid"), header(0, 1, 96) + track("00ff2f00"));
    player.setFileName(path);
    const StderrCapture err;
    {
        const HangGuard guard("the game start");
        rules.PlayClick();
    }
    EXPECT_EQ(view.errors.join(QLatin1Char('\n')).toStdString(), refusal(path).toStdString());
    EXPECT_TRUE(rules.Playing());
    for (int tick = 0; tick < 10 && !rules.PlayerTurn(); ++tick) rules.ShowTimerTimer();
    EXPECT_TRUE(rules.PlayerTurn());
    rules.MediaPlayerNotify();
    {
        const HangGuard guard("the mixer");
        MixCapture capture;
        EXPECT_TRUE(capture.waitFor(200));
        Mix_HaltChannel(-1);
    }
    EXPECT_FALSE(player.isOpen());
    EXPECT_EQ(err.text(), "");
}
