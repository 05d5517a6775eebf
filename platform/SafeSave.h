#pragma once
// Saving a file so that a save reports success only when every byte of it is on disk.
//
// A regular file, or a name that is not there yet, is written whole into a temporary
// file beside it; every write, the final flush and the sync to disk are checked, and only
// then is the temporary file renamed over the target. On any failure the old file stays
// as it was and the temporary file is removed. A symbolic link is followed: the file it
// names is replaced and the link stays. A FIFO or a character device (a pipe, a terminal,
// /dev/stdout, /dev/null) is written directly, as a stream; a block device, a socket or
// a folder is refused.
//
// A failure carries the system's error number, so that each caller words the reason in
// its own language. While a save runs, the file-size limit's signal (SIGXFSZ) is ignored
// for the whole process: the write that crosses the limit then fails with EFBIG, like a
// full disk, instead of killing the program with the temporary file left behind. From the
// first save on, SIGTERM, SIGINT and SIGHUP remove the temporary files of the saves in
// progress before they do what they did before (see InstallSaveSignalCleanup). An
// encoder never learns of a failed write (its own message would go to stderr): the save
// reports it.

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QIODevice;
class QImage;
class TSaveDevice;

// Installs, for SIGTERM, SIGINT and SIGHUP, the handler that removes the temporary files
// of the saves in progress and then does what the signal did before: the program's own
// handler, or, where it had the default action, ends the program with status 128 + the
// signal's number, as a shell reports it. A signal the program ignores stays ignored.
// The first Open installs it; a program calls it first to have the same status from a
// signal at any moment. Installed once for the program's life.
void InstallSaveSignalCleanup();

// How a save ended.
struct TSaveResult {
    int Errno = 0;   // the system's error number of the failure; 0 when it has none
    QString Message; // a failure without an error number, in the words of whoever failed
    bool Ok() const { return Errno == 0 && Message.isEmpty(); }
    // The reason in English, the same in every locale: the system's text for Errno
    // ("No space left on device"), otherwise Message.
    QString Reason() const;
};

// Writes the whole content of a file into out. It returns false, with its own words in
// *message, when it fails by itself; a failed write of out is recorded by the save and
// need not be reported.
using TSaveEncoder = std::function<bool(QIODevice& out, QString* message)>;

// Encodes image in a format of QImageWriter ("BMP", "PNG"); quality -1 is the writer's
// default.
TSaveEncoder ImageEncoder(const QImage& image, const char* format, int quality = -1);
// Writes bytes made in memory beforehand (an SVG or PDF document).
TSaveEncoder BytesEncoder(const QByteArray& bytes);

// One save, in three steps, so that a caller can refuse a target before the work of
// making its content: Open, then Write, then Commit. A save that is not committed is
// abandoned when the object goes: its temporary file is removed. After a failure every
// later step returns the same failure.
class TSafeSave {
public:
    explicit TSafeSave(const QString& path);
    // A descriptor that is already open (the standard output), written as a stream and
    // left open.
    explicit TSafeSave(int descriptor);
    ~TSafeSave();
    TSafeSave(const TSafeSave&) = delete;
    TSafeSave& operator=(const TSafeSave&) = delete;

    // Checks the target and opens what is written: the temporary file beside it, or the
    // stream.
    TSaveResult Open();
    // Runs the encoder onto the opened target.
    TSaveResult Write(const TSaveEncoder& encode);
    // Writes what is still buffered; for a file, syncs it to disk and renames it over the
    // target.
    TSaveResult Commit();

    // Whether the target is written directly rather than replaced (known after Open).
    bool IsStream() const { return FStream; }

private:
    TSaveResult Fail(int error);
    TSaveResult Fail(const QString& message);
    TSaveResult OpenStream(const QByteArray& path);
    TSaveResult OpenTemporary(const QByteArray& final);
    void Abandon();

    QByteArray FPath;     // the target as given, in the file system's encoding
    QByteArray FFinal;    // the file the rename replaces
    QByteArray FTemporary; // the temporary file while it exists
    int FTemporarySlot = -1; // where the signal handler finds its name
    int FDescriptor = -1;
    bool FOwnDescriptor = false;
    bool FStream = false;
    bool FOpened = false;
    bool FCommitted = false;
    TSaveResult FFailure;
    std::unique_ptr<TSaveDevice> FDevice;
};

// The three steps at once, for a content at hand.
TSaveResult SaveFile(const QString& path, const TSaveEncoder& encode);
TSaveResult SaveImage(const QString& path, const QImage& image, const char* format, int quality = -1);
TSaveResult SaveBytes(const QString& path, const QByteArray& bytes);
