#pragma once
// A named pipe (FIFO) for a test to give as a file, with a writer that appears only after a
// while: a reader that opened it and waits for a writer is let go then, with an empty
// file, rather than hanging the test for good.

#include <QString>
#include <QFile>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class TFifo {
public:
    // Makes the FIFO at path; from `after` on, opens it for writing and closes it again
    // whenever someone waits on it for reading.
    explicit TFifo(const QString& path, std::chrono::milliseconds after = std::chrono::seconds(3))
        : FPath(QFile::encodeName(path))
    {
        FMade = ::mkfifo(FPath.constData(), 0600) == 0;
        FWriter = std::thread([this, after] {
            const auto start = std::chrono::steady_clock::now();
            while (!FStop) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                if (std::chrono::steady_clock::now() - start < after)
                    continue;
                // Without a reader a non-blocking open fails at once (ENXIO).
                const int fd = ::open(FPath.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0)
                    ::close(fd);
            }
        });
    }
    ~TFifo()
    {
        FStop = true;
        FWriter.join();
        ::unlink(FPath.constData());
    }
    TFifo(const TFifo&) = delete;
    TFifo& operator=(const TFifo&) = delete;

    bool Made() const { return FMade; }

private:
    QByteArray FPath;
    bool FMade = false;
    std::atomic<bool> FStop{false};
    std::thread FWriter;
};
