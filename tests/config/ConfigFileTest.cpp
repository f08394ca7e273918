// Reading and writing Config.dat: whole-record transfers, the bytes around the record,
// and the text shown for every way the file can fail.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include <QDir>
#include <QFile>

#include "ConfigFile.h"
#include "ConfigFileOps.h"
#include "ConfigTestDir.h"

namespace {

// Puts the real system calls back when a test ends, however it ends.
class OpsOverride {
public:
    // install returns the table it replaces, kept here and put back by the destructor.
    explicit OpsOverride(const ConfigFileOps& ops) : previous_(ConfigFileOps::install(ops)) {}
    ~OpsOverride() { ConfigFileOps::install(previous_); }

private:
    ConfigFileOps previous_;
};

// Turns a thrown GameError into its text, or returns "no error", so tests can compare plain
// strings.
QString readError(const QString& appDir, ConfigRecord& rec) {
    try {
        ReadConfig(appDir, rec);
    } catch (const GameError& e) {
        return e.text();
    }
    return QStringLiteral("no error");
}

QString writeError(const QString& appDir, const ConfigRecord& rec) {
    try {
        WriteConfig(appDir, rec);
    } catch (const GameError& e) {
        return e.text();
    }
    return QStringLiteral("no error");
}

// Differs from both the sample and a default record, so any change by a failed read is visible.
ConfigRecord sentinel() {
    ConfigRecord rec = ConfigTestDir::sample();
    rec.Delay = 777;
    rec.Top10Scores[5] = 5;
    return rec;
}

// Root opens read-only files for writing anyway, so the child drops to "nobody".
void dropRoot() {
    // Nothing to drop without root. If dropping fails, _exit(3) makes EXPECT_EXIT see code 3
    // instead of 0.
    if (geteuid() != 0) return;
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
}

// Test doubles for the system calls; each counts its calls.
int gCalls = 0;

// The first call stores at most 1000 bytes. Every later call returns 0: no progress and no error
// code.
ssize_t pwriteHalfThenNothing(int fd, const void* buf, size_t count, off_t offset) {
    if (gCalls++ == 0) return ::pwrite(fd, buf, std::min<size_t>(count, 1000), offset);
    return 0;
}

ssize_t pwriteDeviceError(int, const void*, size_t, off_t) {
    errno = EIO;
    return -1;
}

// Even-numbered calls fail with EINTR, and odd ones write at most 4096 bytes. The caller must
// retry both interruptions and short writes.
ssize_t pwriteInterruptedAndChunked(int fd, const void* buf, size_t count, off_t offset) {
    if (gCalls++ % 2 == 0) {
        errno = EINTR;
        return -1;
    }
    return ::pwrite(fd, buf, std::min<size_t>(count, 4096), offset);
}

// The read counterpart: even-numbered calls fail with EINTR, and odd ones read at most 3000 bytes.
ssize_t preadInterruptedAndChunked(int fd, void* buf, size_t count, off_t offset) {
    if (gCalls++ % 2 == 0) {
        errno = EINTR;
        return -1;
    }
    return ::pread(fd, buf, std::min<size_t>(count, 3000), offset);
}

ssize_t preadDeviceError(int, void*, size_t, off_t) {
    errno = EIO;
    return -1;
}

// A file system without reservation (ext2) whose disk has room for 1000 more bytes.
int fallocateUnsupported(int, int, off_t, off_t) {
    // Makes the write path work without reservation.
    errno = EOPNOTSUPP;
    return -1;
}

// Stores up to 1000 bytes on the first call, then fails every later call with ENOSPC.
ssize_t pwriteRoomFor1000(int fd, const void* buf, size_t count, off_t offset) {
    if (gCalls++ == 0) return ::pwrite(fd, buf, std::min<size_t>(count, 1000), offset);
    errno = ENOSPC;
    return -1;
}

int fsyncDeviceError(int) {
    errno = EIO;
    return -1;
}

int fsyncInterruptedOnce(int fd) {
    // Only the first fsync is interrupted; the retry reaches the real call.
    if (gCalls++ == 0) {
        errno = EINTR;
        return -1;
    }
    return ::fsync(fd);
}

}  // namespace

TEST(ConfigFileTransfer, ReadModifyWriteChangesOnlyTheChangedBytes) {
    ConfigTestDir dir;
    const QByteArray original = ConfigTestDir::noise(kConfigRecordSize, 12);
    const QByteArray trailer("bytes past the record stay as they are");
    // The file is one record plus a trailer, so both the record bytes and what lies past them can
    // be checked.
    dir.writeBytes(original + trailer);

    ConfigRecord rec;
    ReadConfig(dir.path(), rec);
    // Delay occupies bytes 12 to 15, so only those four bytes may differ after the round trip.
    rec.Delay = 0x0A0B0C0D;
    WriteConfig(dir.path(), rec);

    const QByteArray after = dir.bytes();
    ASSERT_EQ(after.size(), original.size() + trailer.size());
    EXPECT_EQ(after.mid(kConfigRecordSize), trailer);
    for (int i = 0; i < kConfigRecordSize; ++i) {
        if (i >= 12 && i < 16) continue;
        ASSERT_EQ(after[i], original[i]) << "byte " << i;
    }
    // 0x0A0B0C0D is stored lowest byte first, as 0D 0C 0B 0A.
    EXPECT_EQ(after.mid(12, 4), QByteArray("\x0D\x0C\x0B\x0A"));
}

TEST(ConfigFileErrors, MissingFileIsFileNotFoundAndIsNeverCreated) {
    ConfigTestDir dir;
    ConfigRecord rec = sentinel();
    // The failed read leaves the record as the sentinel, and the failed write does not create the
    // file.
    EXPECT_EQ(readError(dir.path(), rec), QStringLiteral("File not found"));
    EXPECT_EQ(rec, sentinel());
    EXPECT_EQ(writeError(dir.path(), rec), QStringLiteral("File not found"));
    EXPECT_FALSE(QFile::exists(dir.configFile()));
}

TEST(ConfigFileErrors, AppDirThatIsAFileIsFileNotFound) {
    ConfigTestDir dir;
    dir.write(ConfigRecord());
    ConfigRecord rec;
    // Config.dat itself is given as the application directory, so the path continues through a
    // file and is still reported as File not found.
    EXPECT_EQ(readError(dir.configFile(), rec), QStringLiteral("File not found"));
}

TEST(ConfigFileErrors, OverlongNameIsInvalidFilename) {
    ConfigTestDir dir;
    ConfigRecord rec;
    // A 300-character name component and a path with an embedded NUL are both reported as Invalid
    // filename.
    const QString tooLong = dir.path() + QLatin1Char('/') + QString(300, QLatin1Char('x'));
    EXPECT_EQ(readError(tooLong, rec), QStringLiteral("Invalid filename"));
    EXPECT_EQ(readError(dir.path() + QChar(0) + QStringLiteral("x"), rec),
              QStringLiteral("Invalid filename"));
}

TEST(ConfigFileErrors, ShortFileIsReadBeyondEndAndLeavesTheRecordAlone) {
    ConfigTestDir dir;
    // An empty file, 100 bytes and one byte short all fail the same way. The record staying the
    // sentinel shows no partial copy reaches the caller.
    for (int size : {0, 100, kConfigRecordSize - 1}) {
        dir.writeBytes(ConfigTestDir::noise(size));
        ConfigRecord rec = sentinel();
        EXPECT_EQ(readError(dir.path(), rec), QStringLiteral("Read beyond end of file"))
            << "size " << size;
        EXPECT_EQ(rec, sentinel()) << "size " << size;
    }
}

TEST(ConfigFileErrors, FolderNamedConfigDatIsAccessDenied) {
    ConfigTestDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Config.dat")));
    ConfigRecord rec = sentinel();
    // A directory in place of the file is denied for both reading and writing.
    EXPECT_EQ(readError(dir.path(), rec), QStringLiteral("File access denied"));
    EXPECT_EQ(rec, sentinel());
    EXPECT_EQ(writeError(dir.path(), rec), QStringLiteral("File access denied"));
}

TEST(ConfigFileErrors, ReadOnlyFileIsAccessDeniedForReadingAndWriting) {
    ConfigTestDir dir;
    dir.write(sentinel());
    ASSERT_EQ(::chmod(QFile::encodeName(dir.configFile()).constData(), 0444), 0);
    const QString appDir = dir.path();
    // Runs in a child process so dropping root does not affect the other tests. The child prints
    // both texts to stderr for the matcher, and it exits 0 only if the failed read left rec at its
    // default value.
    EXPECT_EXIT(
        {
            dropRoot();
            ConfigRecord rec;
            std::fprintf(stderr, "read: %s\n", qPrintable(readError(appDir, rec)));
            std::fprintf(stderr, "write: %s\n", qPrintable(writeError(appDir, rec)));
            _exit(rec == ConfigRecord() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "read: File access denied\nwrite: File access denied");
    // Back in the parent, the read-only file still holds the sentinel.
    EXPECT_EQ(dir.read(), sentinel());
}

TEST(ConfigFileErrors, WriteThatStoresLessThanAskedIsDiskFull) {
    ConfigTestDir dir;
    dir.write(ConfigRecord());
    gCalls = 0;
    OpsOverride ops({::pread, pwriteHalfThenNothing, ::fsync});
    // After the first 1000 bytes the next write makes no progress, and that is reported as Disk
    // full.
    EXPECT_EQ(writeError(dir.path(), sentinel()), QStringLiteral("Disk full"));
    // The file is neither truncated nor grown by the failed write.
    EXPECT_EQ(dir.bytes().size(), kConfigRecordSize);
}

// Without reservation a shortage must still come before the first changed byte, so a
// record never keeps its score without its name; a short file keeps its length.
TEST(ConfigFileErrors, FullDiskWithoutReservationChangesNoByte) {
    ConfigTestDir dir;
    const QByteArray original = ConfigTestDir::noise(kConfigRecordSize, 15);
    // Runs with a full-length file and a file one byte short. In both cases the shortage after
    // 1000 bytes must leave every byte and the length as they were.
    for (const QByteArray& before : {original, original.left(kConfigRecordSize - 1)}) {
        dir.writeBytes(before);
        gCalls = 0;
        OpsOverride ops({::pread, pwriteRoomFor1000, ::fsync, fallocateUnsupported});
        EXPECT_EQ(writeError(dir.path(), sentinel()), QStringLiteral("Disk full"));
        EXPECT_EQ(dir.bytes(), before) << before.size();
    }
    dir.writeBytes(original.left(kConfigRecordSize - 1));
    OpsOverride ops({::pread, ::pwrite, ::fsync, fallocateUnsupported});
    // With real writes, the short file is grown to a full record and reads back as the sentinel.
    EXPECT_EQ(writeError(dir.path(), sentinel()), QStringLiteral("no error"));
    EXPECT_EQ(dir.read(), sentinel()) << "with room the save goes through, and repairs";
}

TEST(ConfigFileErrors, OtherFailuresCarryTheSystemCode) {
    ConfigTestDir dir;
    dir.write(ConfigRecord());
    {
        OpsOverride ops({::pread, pwriteDeviceError, ::fsync});
        // Codes without a text of their own show as "I/O error" followed by the number.
        EXPECT_EQ(writeError(dir.path(), sentinel()), QStringLiteral("I/O error %1").arg(EIO));
    }
    {
        OpsOverride ops({preadDeviceError, ::pwrite, ::fsync});
        ConfigRecord rec = sentinel();
        EXPECT_EQ(readError(dir.path(), rec), QStringLiteral("I/O error %1").arg(EIO));
        // The failed read leaves the caller's record unchanged.
        EXPECT_EQ(rec, sentinel());
    }
}

TEST(ConfigFileErrors, FailedFlushIsAnError) {
    ConfigTestDir dir;
    dir.write(ConfigRecord());
    OpsOverride ops({::pread, ::pwrite, fsyncDeviceError});
    // The write itself succeeds, but the failed fsync still makes the save fail.
    EXPECT_EQ(writeError(dir.path(), sentinel()), QStringLiteral("I/O error %1").arg(EIO));
}

TEST(ConfigFileRetries, InterruptedAndPartialWritesAreCompleted) {
    ConfigTestDir dir;
    dir.write(ConfigRecord());
    gCalls = 0;
    // Writes are interrupted on every other call and cut to 4096 bytes, and fsync is interrupted
    // once. The record must still land byte for byte.
    OpsOverride ops({::pread, pwriteInterruptedAndChunked, fsyncInterruptedOnce});
    const ConfigRecord rec = ConfigRecord::decode(ConfigTestDir::noise(kConfigRecordSize, 13));
    WriteConfig(dir.path(), rec);
    EXPECT_EQ(dir.bytes(), rec.encode());
    // More than two calls per whole 4096-byte chunk shows that both the interruptions and the
    // chunking were retried.
    EXPECT_GT(gCalls, 2 * (kConfigRecordSize / 4096));
}

TEST(ConfigFileRetries, InterruptedAndPartialReadsAreCompleted) {
    ConfigTestDir dir;
    const QByteArray original = ConfigTestDir::noise(kConfigRecordSize, 14);
    dir.writeBytes(original);
    gCalls = 0;
    OpsOverride ops({preadInterruptedAndChunked, ::pwrite, ::fsync});
    ConfigRecord rec;
    // Half the reads are interrupted and the rest return at most 3000 bytes, yet the full record
    // is assembled.
    ReadConfig(dir.path(), rec);
    EXPECT_EQ(rec.encode(), original);
}

TEST(ConfigFileErrorText, EachSystemErrorMapsToItsText) {
    const QString notFound = QStringLiteral("File not found");
    const QString denied = QStringLiteral("File access denied");
    // ENOENT and ENOTDIR give the same text; the application directory being a file relies on the
    // second.
    EXPECT_EQ(ConfigFileOps::errorText(ENOENT), notFound);
    EXPECT_EQ(ConfigFileOps::errorText(ENOTDIR), notFound);
    for (int err : {EACCES, EPERM, EROFS, EISDIR, ETXTBSY})
        EXPECT_EQ(ConfigFileOps::errorText(err), denied) << err;
    EXPECT_EQ(ConfigFileOps::errorText(EMFILE), QStringLiteral("Too many open files"));
    EXPECT_EQ(ConfigFileOps::errorText(ENFILE), QStringLiteral("Too many open files"));
    EXPECT_EQ(ConfigFileOps::errorText(ENAMETOOLONG), QStringLiteral("Invalid filename"));
    EXPECT_EQ(ConfigFileOps::errorText(ENOSPC), QStringLiteral("Disk full"));
    EXPECT_EQ(ConfigFileOps::errorText(EDQUOT), QStringLiteral("Disk full"));
    // Codes not listed fall back to "I/O error" and the code's number, here EIO and EFBIG.
    EXPECT_EQ(ConfigFileOps::errorText(EIO), QStringLiteral("I/O error 5"));
    EXPECT_EQ(ConfigFileOps::errorText(EFBIG), QStringLiteral("I/O error 27"));
}
