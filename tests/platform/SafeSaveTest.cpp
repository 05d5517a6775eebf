// The checked save: a write that fails anywhere leaves the old file as it was and no
// temporary file; a save succeeds only with the whole content on disk.
#include "platform/SafeSave.h"

#include "tests/support/Limits.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>

#include <sys/stat.h>
#include <unistd.h>

namespace {
QByteArray Payload(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7919 + i / 251) & 0xFF);
    return bytes;
}

QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList Entries(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

// Encoders that write the payload in one piece, and in rows of 900 bytes as the BMP
// writer does.
TSaveEncoder InRows(const QByteArray& bytes)
{
    return [bytes](QIODevice& out, QString*) {
        for (qsizetype at = 0; at < bytes.size(); at += 900)
            if (out.write(bytes.mid(at, 900)) < 0)
                return false;
        return true;
    };
}
} // namespace

TEST(SafeSave, AWriteCutAtAnyPointKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture.bin"));
    const QByteArray old = "the old picture";
    const QByteArray payload = Payload(3 * 64 * 1024 + 5000);
    const struct {
        const char* Name;
        TSaveEncoder Encode;
    } encoders[] = {{"one piece", BytesEncoder(payload)}, {"rows", InRows(payload)}};
    const qint64 cuts[] = {payload.size() - 1, 64 * 1024, 64 * 1024 - 1, payload.size() / 2, 1, 0};
    for (const auto& e : encoders) {
        for (qint64 cut : cuts) {
            SCOPED_TRACE(std::string(e.Name) + ", cut at " + std::to_string(cut));
            ASSERT_TRUE(SaveBytes(path, old).Ok());
            TSaveResult r;
            {
                TFileSizeLimit limit{rlim_t(cut)};
                r = SaveFile(path, e.Encode);
            }
            EXPECT_EQ(r.Errno, EFBIG);
            EXPECT_EQ(r.Reason(), QStringLiteral("File too large"));
            EXPECT_EQ(FileBytes(path), old);
            EXPECT_EQ(Entries(dir.path()), QStringList{"picture.bin"});
        }
        // Room for every byte, and not one more: the whole file.
        TFileSizeLimit limit{rlim_t(payload.size())};
        const TSaveResult r = SaveFile(path, e.Encode);
        EXPECT_TRUE(r.Ok()) << e.Name << ": " << r.Reason().toStdString();
        EXPECT_EQ(FileBytes(path), payload) << e.Name;
        EXPECT_EQ(Entries(dir.path()), QStringList{"picture.bin"});
    }
}

// An encoder that fails by itself, and a save given up before its commit, leave the old
// file and nothing else.
TEST(SafeSave, AFailedOrAbandonedSaveLeavesNothingBehind)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture.bin"));
    ASSERT_TRUE(SaveBytes(path, "old").Ok());

    const TSaveResult failed = SaveFile(path, [](QIODevice& out, QString* message) {
        out.write(Payload(100000));
        *message = QStringLiteral("the encoder gave up");
        return false;
    });
    EXPECT_EQ(failed.Errno, 0);
    EXPECT_EQ(failed.Reason(), QStringLiteral("the encoder gave up"));
    EXPECT_EQ(FileBytes(path), QByteArray("old"));
    EXPECT_EQ(Entries(dir.path()), QStringList{"picture.bin"});

    {
        TSafeSave save(path);
        ASSERT_TRUE(save.Open().Ok());
        ASSERT_TRUE(save.Write(BytesEncoder(Payload(1000))).Ok());
        EXPECT_EQ(Entries(dir.path()).size(), 2) << "the temporary file beside the target";
    }
    EXPECT_EQ(FileBytes(path), QByteArray("old"));
    EXPECT_EQ(Entries(dir.path()), QStringList{"picture.bin"});

    // Opening refuses a target that cannot be written before any content is made.
    const struct {
        QString Path;
        int Errno;
    } refused[] = {{dir.filePath(QStringLiteral("missing/a.bin")), ENOENT},
                   {dir.path(), EISDIR},
                   {path + QStringLiteral("/a.bin"), ENOTDIR},
                   {QString(), ENOENT}};
    for (const auto& c : refused) {
        TSafeSave save(c.Path);
        EXPECT_EQ(save.Open().Errno, c.Errno) << c.Path.toStdString();
        EXPECT_EQ(save.Commit().Errno, c.Errno) << "a failure stays";
    }
    EXPECT_EQ(Entries(dir.path()), QStringList{"picture.bin"});
}

// The replacement keeps the permissions of the file it replaces.
TEST(SafeSave, TheReplacementKeepsThePermissions)
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("picture.bin")));
    ASSERT_TRUE(SaveBytes(QFile::decodeName(path), "old").Ok());
    ASSERT_EQ(::chmod(path.constData(), 0640), 0);
    ASSERT_TRUE(SaveBytes(QFile::decodeName(path), "new").Ok());
    struct stat st {};
    ASSERT_EQ(::stat(path.constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// A file its owner made read-only is not replaced, although its folder would allow it
// (root may write anything, so this needs another user).
TEST(SafeSave, AReadOnlyFileIsNotReplaced)
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("picture.bin")));
    ASSERT_TRUE(SaveBytes(QFile::decodeName(path), "new").Ok());
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may replace a read-only file";
    ASSERT_EQ(::chmod(path.constData(), 0444), 0);
    EXPECT_EQ(SaveBytes(QFile::decodeName(path), "newer").Errno, EACCES);
    EXPECT_EQ(FileBytes(QFile::decodeName(path)), QByteArray("new"));
}

// SIGTERM, SIGINT or SIGHUP while a save runs (its temporary file just made, the encoder
// writing, everything written but not committed), in a program with the default actions:
// the temporary file is removed, the old file stays, and the program ends with status
// 128 + the signal's number.
TEST(SafeSave, ASignalAtAnyMomentOfASaveLeavesNoTemporaryFile)
{
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        for (const char* moment : {"open", "write", "written"}) {
            SCOPED_TRACE(std::string(strsignal(signal)) + " at " + moment);
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("old.bin"));
            ASSERT_TRUE(SaveBytes(path, "the old file").Ok());
            QProcess child;
            child.start(QStringLiteral(G3D_SAVE_UNDER_SIGNAL), {path, QString::fromLatin1(moment)});
            ASSERT_TRUE(child.waitForStarted());
            while (!child.canReadLine() && child.waitForReadyRead(30000)) {
            }
            ASSERT_EQ(child.readLine(), "ready\n") << child.readAllStandardError().toStdString();
            EXPECT_EQ(Entries(dir.path()).size(), 2) << "the temporary file beside the old one";
            ::kill(pid_t(child.processId()), signal);
            ASSERT_TRUE(child.waitForFinished(30000));
            EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(child.exitCode(), 128 + signal);
            EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("old.bin")});
            EXPECT_EQ(FileBytes(path), "the old file");
        }
    }
}
