// Saves that report success only when the whole file is on disk.
#include "platform/SafeSave.h"

#include <QFile>
#include <QIODevice>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <mutex>
#include <new>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The checked, buffered sink that encoders write into. The first failed write is kept and
// what comes after it is dropped, each write reported as taken: an encoder told of the
// failure would say so in its own words (libpng prints "libpng error: Write Error" on
// stderr by itself), where the save reports the system's reason once the encoder is done.
class TSaveDevice : public QIODevice {
public:
    static constexpr qsizetype BufferSize = 64 * 1024;

    explicit TSaveDevice(int descriptor) : FDescriptor(descriptor)
    {
        FBuffer.reserve(BufferSize);
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    int Error() const { return FError; }
    bool isSequential() const override { return true; }

    // Writes what is buffered; false with Error() set.
    bool Flush()
    {
        if (FError)
            return false;
        const bool ok = WriteAll(FBuffer.constData(), FBuffer.size());
        FBuffer.clear();
        return ok;
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }

    qint64 writeData(const char* data, qint64 size) override
    {
        if (FError)
            return size;
        if (FBuffer.size() + size > BufferSize && !Flush())
            return size;
        if (size >= BufferSize) {
            WriteAll(data, size);
            return size;
        }
        FBuffer.append(data, qsizetype(size));
        return size;
    }

private:
    // A write may take fewer bytes than asked (a file-size limit crossed inside it, a
    // signal): the rest is written again until it is all out or a write fails.
    bool WriteAll(const char* data, qint64 size)
    {
        while (size > 0) {
            const ssize_t n = ::write(FDescriptor, data, size_t(std::min<qint64>(size, qint64(1) << 30)));
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                FError = errno;
                setErrorString(QString::fromUtf8(strerrordesc_np(FError)));
                return false;
            }
            if (n == 0) {
                FError = EIO;
                return false;
            }
            data += n;
            size -= n;
        }
        return true;
    }

    int FDescriptor;
    int FError = 0;
    QByteArray FBuffer;
};

namespace {
// As the kernel's own limit on the links in one path.
constexpr int MaxLinks = 40;
// The temporary file's name keeps this much of the target's, so that it stays within
// the 255 bytes of a file name.
constexpr qsizetype MaxTemporaryStem = 200;

// The temporary files of the saves in progress, for the signal handler to remove: fixed
// slots of atomics and bytes, so that the handler needs no lock and no allocation.
constexpr int MaxTemporaries = 16;
struct TTemporarySlot {
    std::atomic<bool> Taken{false};
    std::atomic<bool> Named{false}; // Path holds the name
    char Path[PATH_MAX];
};
TTemporarySlot Temporaries[MaxTemporaries];

// A slot holding path, or -1 when none is free (the save then goes on without it).
int KeepTemporary(const QByteArray& path)
{
    if (path.size() >= PATH_MAX)
        return -1;
    for (int i = 0; i < MaxTemporaries; ++i) {
        bool free = false;
        if (Temporaries[i].Taken.compare_exchange_strong(free, true)) {
            std::memcpy(Temporaries[i].Path, path.constData(), size_t(path.size()) + 1);
            Temporaries[i].Named.store(true, std::memory_order_release);
            return i;
        }
    }
    return -1;
}

void ForgetTemporary(int slot)
{
    if (slot < 0)
        return;
    Temporaries[slot].Named.store(false, std::memory_order_release);
    Temporaries[slot].Taken.store(false, std::memory_order_release);
}

const int CleanupSignals[] = {SIGTERM, SIGINT, SIGHUP};
struct sigaction PreviousActions[std::size(CleanupSignals)];

// Removes the temporary files, then does what the signal did before: the handler the
// program had, or, for the default, ends the program with the status a shell gives a
// program that a signal ended (128 + its number). Only async-signal-safe calls.
void OnCleanupSignal(int signal, siginfo_t* info, void* context)
{
    const int saved = errno;
    for (TTemporarySlot& slot : Temporaries)
        if (slot.Named.load(std::memory_order_acquire))
            ::unlink(slot.Path);
    for (size_t i = 0; i < std::size(CleanupSignals); ++i) {
        if (CleanupSignals[i] != signal)
            continue;
        const struct sigaction& previous = PreviousActions[i];
        if (previous.sa_flags & SA_SIGINFO) {
            previous.sa_sigaction(signal, info, context);
        } else if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN) {
            previous.sa_handler(signal);
        } else {
            ::_exit(128 + signal);
        }
    }
    errno = saved;
}

void IgnoreFileSizeSignal()
{
    static const bool ignored = [] {
        struct sigaction current {};
        if (sigaction(SIGXFSZ, nullptr, &current) == 0 && !(current.sa_flags & SA_SIGINFO) &&
            current.sa_handler == SIG_DFL)
            std::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)ignored;
}

} // namespace

void InstallSaveSignalCleanup()
{
    static std::once_flag installed;
    std::call_once(installed, [] {
        for (size_t i = 0; i < std::size(CleanupSignals); ++i) {
            struct sigaction current {};
            if (sigaction(CleanupSignals[i], nullptr, &current) != 0)
                continue;
            // A signal the program was told to ignore (nohup) stays ignored.
            if (!(current.sa_flags & SA_SIGINFO) && current.sa_handler == SIG_IGN)
                continue;
            PreviousActions[i] = current;
            struct sigaction cleanup {};
            cleanup.sa_sigaction = OnCleanupSignal;
            cleanup.sa_flags = SA_SIGINFO | SA_RESTART;
            sigfillset(&cleanup.sa_mask);
            sigaction(CleanupSignals[i], &cleanup, nullptr);
        }
    });
}

namespace {
QByteArray Folder(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    if (slash == 0)
        return QByteArrayLiteral("/");
    return path.left(slash);
}

// The file a path finally names, through every symbolic link on the way; 0, or errno.
// A link that names nothing yet gives the name it points to, which the save creates.
int FollowLinks(QByteArray path, QByteArray* final)
{
    for (int hop = 0; hop <= MaxLinks; ++hop) {
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0) {
            if (errno != ENOENT)
                return errno;
            *final = path;
            return 0;
        }
        if (!S_ISLNK(st.st_mode)) {
            *final = path;
            return 0;
        }
        QByteArray target(qsizetype(st.st_size > 0 ? st.st_size : PATH_MAX) + 1, '\0');
        const ssize_t n = ::readlink(path.constData(), target.data(), size_t(target.size()));
        if (n < 0)
            return errno;
        target.truncate(qsizetype(n));
        if (target.startsWith('/'))
            path = target;
        else
            path = Folder(path) + '/' + target;
    }
    return ELOOP;
}

// Closes a descriptor; 0, or errno. On Linux the descriptor is gone even when close
// reports EINTR, and the data went to the file already.
int CloseDescriptor(int fd)
{
    if (::close(fd) != 0 && errno != EINTR)
        return errno;
    return 0;
}
} // namespace

QString TSaveResult::Reason() const
{
    if (Errno != 0) {
        // strerrordesc_np: the text of the C locale whatever the program's locale, and
        // safe to call from any thread.
        const char* text = strerrordesc_np(Errno);
        return text ? QString::fromUtf8(text) : QStringLiteral("error %1").arg(Errno);
    }
    return Message;
}

TSaveEncoder ImageEncoder(const QImage& image, const char* format, int quality)
{
    return [image, format, quality](QIODevice& out, QString* message) {
        QImageWriter writer(&out, format);
        if (quality >= 0)
            writer.setQuality(quality);
        if (writer.write(image))
            return true;
        *message = writer.errorString();
        return false;
    };
}

TSaveEncoder BytesEncoder(const QByteArray& bytes)
{
    return [bytes](QIODevice& out, QString*) { return out.write(bytes) == bytes.size(); };
}

TSafeSave::TSafeSave(const QString& path) : FPath(QFile::encodeName(path)) {}

TSafeSave::TSafeSave(int descriptor) : FDescriptor(descriptor), FStream(true) {}

TSafeSave::~TSafeSave()
{
    if (!FCommitted)
        Abandon();
}

TSaveResult TSafeSave::Fail(int error)
{
    if (FFailure.Ok())
        FFailure.Errno = error ? error : EIO;
    Abandon();
    return FFailure;
}

TSaveResult TSafeSave::Fail(const QString& message)
{
    if (FFailure.Ok())
        FFailure.Message = message;
    Abandon();
    return FFailure;
}

void TSafeSave::Abandon()
{
    FDevice.reset();
    if (FOwnDescriptor && FDescriptor >= 0)
        ::close(FDescriptor);
    FOwnDescriptor = false;
    FDescriptor = -1;
    if (!FTemporary.isEmpty())
        ::unlink(FTemporary.constData());
    FTemporary.clear();
    ForgetTemporary(FTemporarySlot);
    FTemporarySlot = -1;
}

TSaveResult TSafeSave::Open()
{
    if (!FFailure.Ok())
        return FFailure;
    if (FOpened)
        return {};
    IgnoreFileSizeSignal();
    InstallSaveSignalCleanup();
    FOpened = true;
    if (FStream) { // a descriptor given by the caller
        if (FDescriptor < 0)
            return Fail(EBADF);
        FDevice = std::make_unique<TSaveDevice>(FDescriptor);
        return {};
    }
    if (FPath.isEmpty())
        return Fail(ENOENT);

    struct stat st {};
    if (::stat(FPath.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return Fail(EISDIR);
        if (S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode))
            return OpenStream(FPath);
        if (!S_ISREG(st.st_mode))
            return Fail(QStringLiteral("not a regular file, FIFO or character device"));
    } else if (errno != ENOENT) {
        return Fail(errno);
    }

    QByteArray final;
    if (const int error = FollowLinks(FPath, &final))
        return Fail(error);
    return OpenTemporary(final);
}

TSaveResult TSafeSave::OpenStream(const QByteArray& path)
{
    FStream = true;
    int fd = -1;
    do
        fd = ::open(path.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    while (fd < 0 && errno == EINTR); // a FIFO waits for its reader
    if (fd < 0)
        return Fail(errno);
    FDescriptor = fd;
    FOwnDescriptor = true;
    FDevice = std::make_unique<TSaveDevice>(fd);
    return {};
}

TSaveResult TSafeSave::OpenTemporary(const QByteArray& final)
{
    struct stat old {};
    const bool exists = ::stat(final.constData(), &old) == 0;
    // An existing file that its owner made read-only is not replaced behind its back,
    // although the folder would allow the rename.
    if (exists && ::access(final.constData(), W_OK) != 0)
        return Fail(errno);

    const QByteArray folder = Folder(final);
    const QByteArray stem = final.mid(final.lastIndexOf('/') + 1).left(MaxTemporaryStem);
    int fd = -1;
    QByteArray temporary;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = folder + "/." + stem + '.' +
                    QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
        // Named for the signal handler before the file exists, so that no moment of it
        // escapes the handler; a name taken by another file is forgotten at once.
        FTemporarySlot = KeepTemporary(temporary);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            const int error = errno;
            ForgetTemporary(FTemporarySlot);
            FTemporarySlot = -1;
            if (error != EEXIST && error != EINTR)
                return Fail(error);
        }
    }
    if (fd < 0)
        return Fail(EEXIST);
    FTemporary = temporary;
    FDescriptor = fd;
    FOwnDescriptor = true;
    FFinal = final;
    // The replacement keeps the permissions of the file it replaces (a new file gets
    // those the umask leaves).
    if (exists)
        (void)::fchmod(fd, old.st_mode & 07777);
    FDevice = std::make_unique<TSaveDevice>(fd);
    return {};
}

TSaveResult TSafeSave::Write(const TSaveEncoder& encode)
{
    if (!FFailure.Ok())
        return FFailure;
    if (!FDevice)
        return Fail(EBADF);
    QString message;
    bool encoded = false;
    try {
        encoded = encode(*FDevice, &message);
    } catch (const std::bad_alloc&) {
        return Fail(ENOMEM);
    }
    if (FDevice->Error())
        return Fail(FDevice->Error());
    if (!encoded)
        return Fail(message.isEmpty() ? QStringLiteral("the content could not be encoded") : message);
    return {};
}

TSaveResult TSafeSave::Commit()
{
    if (!FFailure.Ok())
        return FFailure;
    if (!FDevice)
        return Fail(EBADF);
    if (!FDevice->Flush())
        return Fail(FDevice->Error());
    FDevice.reset();
    if (!FStream && ::fsync(FDescriptor) != 0)
        return Fail(errno);
    if (FOwnDescriptor) {
        const int fd = FDescriptor;
        FOwnDescriptor = false;
        FDescriptor = -1;
        if (const int error = CloseDescriptor(fd))
            return Fail(error);
    }
    if (!FStream) {
        if (::rename(FTemporary.constData(), FFinal.constData()) != 0)
            return Fail(errno);
        FTemporary.clear();
        ForgetTemporary(FTemporarySlot);
        FTemporarySlot = -1;
        // The new name on disk too; the file itself is complete whatever this gives.
        const int dir = ::open(Folder(FFinal).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            (void)::fsync(dir);
            ::close(dir);
        }
    }
    FCommitted = true;
    return {};
}

TSaveResult SaveFile(const QString& path, const TSaveEncoder& encode)
{
    TSafeSave save(path);
    TSaveResult r = save.Open();
    if (r.Ok())
        r = save.Write(encode);
    if (r.Ok())
        r = save.Commit();
    return r;
}

TSaveResult SaveImage(const QString& path, const QImage& image, const char* format, int quality)
{
    return SaveFile(path, ImageEncoder(image, format, quality));
}

TSaveResult SaveBytes(const QString& path, const QByteArray& bytes)
{
    return SaveFile(path, BytesEncoder(bytes));
}
