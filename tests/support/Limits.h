#pragma once
// What a nearly full or read-only disk does to a save, made on purpose: a file-size
// limit for the test's own process, and a small tmpfs of its own (root only).

#include <QProcess>
#include <QString>
#include <QStringList>

#include <sys/resource.h>
#include <unistd.h>

// A file-size limit for this process while the object lives, as `ulimit -f` sets one for
// a shell: a write past it fails with EFBIG (the save ignores the limit's signal).
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &FOld);
        rlimit limit = FOld;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TFileSizeLimit() { setrlimit(RLIMIT_FSIZE, &FOld); }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    rlimit FOld{};
};

// A tmpfs of `size` (mount's notation, "256k") mounted on the folder `path` while the
// object lives. Mounting needs root and a system that allows it: Mounted() says whether
// it worked.
class TScratchDisk {
public:
    TScratchDisk(const QString& path, const QString& size) : FPath(path)
    {
        FMounted = ::geteuid() == 0 &&
                   QProcess::execute(QStringLiteral("mount"),
                                     {"-t", "tmpfs", "-o", "size=" + size, "tmpfs", path}) == 0;
    }
    ~TScratchDisk()
    {
        if (FMounted)
            QProcess::execute(QStringLiteral("umount"), {FPath});
    }
    TScratchDisk(const TScratchDisk&) = delete;
    TScratchDisk& operator=(const TScratchDisk&) = delete;

    bool Mounted() const { return FMounted; }
    // Fills every byte that is left with a file named "fill".
    bool Fill() const
    {
        return QProcess::execute(QStringLiteral("/bin/sh"),
                                 {"-c", "cat /dev/zero > \"$0/fill\" 2>/dev/null; test -s \"$0/fill\"", FPath}) == 0;
    }
    bool MakeReadOnly() const
    {
        return QProcess::execute(QStringLiteral("mount"), {"-o", "remount,ro", FPath}) == 0;
    }

private:
    QString FPath;
    bool FMounted = false;
};
