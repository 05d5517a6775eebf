// Reading a data file within its bounds, and the words for what stopped it.
#include "properties/DataFile.h"

#include "language/Numbers.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Reads a whole regular file into memory under a size bound, and turns whatever stopped it into a
// sentence. ReadDataFile checks the path, opens it, checks the opened file again and lets ReadAll
// collect the bytes. A refusal at any step comes back as a TDataFileBytes with empty Bytes and a
// filled Fault, built by the small functions ahead of it. English() and Text() later choose the
// words from the fault's Kind and the fields set for that kind.
constexpr int64_t ReadChunk = 64 * 1024;

// Bytes stays empty, and Ok() is false as long as the fault's Kind is not None.
TDataFileBytes Fault(TDataFault fault)
{
    TDataFileBytes file;
    file.Fault = std::move(fault);
    return file;
}

// The error arrives as a value copied from errno at the call, so nothing done here can change it.
TDataFileBytes CannotRead(const QString& path, int error)
{
    TDataFault fault;
    fault.Kind = TDataFault::CannotRead;
    fault.Path = path;
    fault.Errno = error;
    // strerrordesc_np: the C locale's text whatever the process's locale, from any thread.
    const char* text = strerrordesc_np(error);
    // The description is null for a number the C library does not know; the reason then reads like
    // "error 9999".
    fault.Reason = text ? QString::fromUtf8(text) : QStringLiteral("error %1").arg(error);
    return Fault(std::move(fault));
}

// The size is the one stat gave, or MaxBytes + 1 when the file outgrew the bound during reading.
TDataFileBytes TooLarge(const QString& path, int64_t size)
{
    TDataFault fault;
    fault.Kind = TDataFault::TooLarge;
    fault.Path = path;
    fault.Size = size;
    return Fault(std::move(fault));
}

// The fault for a path that names something other than a regular file; none for one.
std::optional<TDataFileBytes> NotARegularFile(const QString& path, mode_t mode)
{
    if (S_ISREG(mode))
        return std::nullopt;
    TDataFault fault;
    fault.Kind = TDataFault::NotAFile;
    fault.Path = path;
    fault.Node = S_ISDIR(mode)    ? TDataFault::Folder
                 : S_ISFIFO(mode) ? TDataFault::Fifo
                 : S_ISCHR(mode)  ? TDataFault::CharacterDevice
                 : S_ISBLK(mode)  ? TDataFault::BlockDevice
                 : S_ISSOCK(mode) ? TDataFault::Socket
                                  : TDataFault::OtherNode;
    return Fault(std::move(fault));
}

// The bytes of an open regular file, up to one more than the bound; 0, or errno.
int ReadAll(int fd, QByteArray* bytes)
{
    for (;;) {
        const qsizetype at = bytes->size();
        // The extra byte tells a full file from one that is too large. At exactly 8'000'000 bytes
        // there is room for 1 more: read returns 0 and the file is accepted. If a byte does
        // arrive, the size is 8'000'001, the loop stops, and ReadDataFile refuses the file.
        const int64_t room = TDataFileBounds::MaxBytes + 1 - at;
        if (room <= 0)
            return 0;
        // Memory grows with what is read, at most 64 KB ahead of it. With full reads, the 123rd
        // asks for only the 4'609 bytes left up to 8'000'001.
        bytes->resize(at + qsizetype(std::min(room, ReadChunk)));
        const ssize_t n = ::read(fd, bytes->data() + at, size_t(bytes->size() - at));
        if (n < 0) {
            // Drops the space that received nothing, so that a retry after a signal reads at the
            // same offset.
            bytes->resize(at);
            if (errno == EINTR)
                continue;
            return errno;
        }
        // A short read is not the end: if 1'000 bytes arrive of 65'536 asked for, 1'000 are kept
        // and the loop goes on. Only a read of 0 bytes ends the file.
        bytes->resize(at + qsizetype(n));
        if (n == 0)
            return 0;
    }
}

// The system's reason for the faults a user meets, in the language in use; the system's
// own text for the others.
QString ReasonText(const TDataFault& f)
{
    // Chosen by the error number, since Reason holds the C locale's text and cannot be translated
    // here.
    switch (f.Errno) {
    case ENOENT: return TDataFault::tr("le fichier n'existe pas");
    case EACCES:
    case EPERM: return TDataFault::tr("vous n'avez pas le droit de le lire");
    case ENOTDIR: return TDataFault::tr("un élément du chemin n'est pas un dossier");
    case ELOOP: return TDataFault::tr("trop de liens symboliques");
    case ENAMETOOLONG: return TDataFault::tr("le nom est trop long");
    case EIO: return TDataFault::tr("erreur de lecture du disque");
    case ENOMEM: return TDataFault::tr("il n'y a pas assez de mémoire");
    default: return f.Reason;
    }
}

// The words follow "it is" in English(), hence the article in each.
const char* EnglishNode(TDataFault::TNode node)
{
    switch (node) {
    case TDataFault::Folder: return "a folder";
    case TDataFault::Fifo: return "a FIFO";
    case TDataFault::CharacterDevice: return "a character device";
    case TDataFault::BlockDevice: return "a block device";
    case TDataFault::Socket: return "a socket";
    case TDataFault::OtherNode: break;
    }
    return "something";
}

// What the path names instead of a file, in the language in use.
QString NodeText(TDataFault::TNode node)
{
    switch (node) {
    case TDataFault::Folder: return TDataFault::tr("c'est un dossier, pas un fichier ordinaire");
    case TDataFault::Fifo: return TDataFault::tr("c'est un tube nommé (FIFO), pas un fichier ordinaire");
    case TDataFault::CharacterDevice:
        return TDataFault::tr("c'est un périphérique en mode caractère, pas un fichier ordinaire");
    case TDataFault::BlockDevice: return TDataFault::tr("c'est un périphérique en mode bloc, pas un fichier ordinaire");
    case TDataFault::Socket: return TDataFault::tr("c'est une socket, pas un fichier ordinaire");
    case TDataFault::OtherNode: break;
    }
    return TDataFault::tr("ce n'est pas un fichier ordinaire");
}
} // namespace

TDataFileBytes ReadDataFile(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty())
        return CannotRead(path, ENOENT);
    // What the name finally names is looked at before it is opened: opening a FIFO waits
    // for a writer, and opening a device may act on it.
    struct stat st {};
    // stat follows links: a link to a regular file is accepted, one to a folder is refused as a
    // folder, and a dangling one gives ENOENT.
    if (::stat(name.constData(), &st) != 0)
        return CannotRead(path, errno);
    if (std::optional<TDataFileBytes> refused = NotARegularFile(path, st.st_mode))
        return std::move(*refused);
    // Comes after the type check, because st_size tells a length in bytes only for a regular file
    // here. Exactly 8'000'000 bytes still passes.
    if (st.st_size > TDataFileBounds::MaxBytes)
        return TooLarge(path, st.st_size);

    // Without waiting, should the name have been replaced by a FIFO since: what was opened
    // is looked at again.
    int fd = -1;
    // O_NOCTTY keeps a terminal from becoming the process's controlling one, and O_CLOEXEC keeps
    // the descriptor out of programs started later. An open interrupted by a signal is tried
    // again.
    do
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return CannotRead(path, errno);
    TDataFileBytes file;
    int error = 0;
    // fstat describes the opened file itself, whatever the name points to by now. The size is not
    // compared again here; ReadAll's bound covers a file that has grown.
    if (::fstat(fd, &st) != 0) {
        // Kept aside because close may overwrite errno.
        error = errno;
    } else if (std::optional<TDataFileBytes> refused = NotARegularFile(path, st.st_mode)) {
        ::close(fd);
        // This path leaves early, so it closes the descriptor itself; the other two share the
        // close below.
        return std::move(*refused);
    } else {
        error = ReadAll(fd, &file.Bytes);
    }
    ::close(fd);
    // Bytes read before the error are dropped with `file`: a caller never gets part of a file as
    // if it were whole.
    if (error)
        return CannotRead(path, error);
    if (file.Bytes.size() > TDataFileBounds::MaxBytes)
        return TooLarge(path, file.Bytes.size());
    return file;
}

QString TDataFault::English() const
{
    const QString file = QLatin1Char('\'') + Path + QLatin1Char('\'');
    // arg() works on the literal alone, before the path is joined to it, so a "%1" within a path
    // stays as it is. The prefix is built for every kind but used only by those that carry a line.
    const QString at = file + QStringLiteral(", line %1: ").arg(Line);
    switch (Kind) {
    case None: break;
    case CannotRead: return QStringLiteral("cannot read ") + file + QStringLiteral(": ") + Reason;
    case NotAFile:
        return QStringLiteral("cannot read ") + file + QStringLiteral(": it is %1, not a regular file")
                                                      .arg(QLatin1String(EnglishNode(Node)));
    case TooLarge:
        return QStringLiteral("cannot read ") + file +
               QStringLiteral(": the file is larger than the %1 bytes a data file may have")
                   .arg(TDataFileBounds::MaxBytes);
    case Malformed: return at + Reason;
    case NotAList:
        return at + QStringLiteral("not an element list: its first element is <%1>, not <list>").arg(FirstElement);
    case ValueTooLong:
        return at + QStringLiteral("a value longer than %1 characters").arg(TDataFileBounds::MaxValueLength);
    case TooMuchEntityText:
        return at + QStringLiteral("its entities would produce more than %1 characters of text")
                        .arg(TDataFileBounds::MaxEntityText);
    case TooDeep:
        return at + QStringLiteral("elements nested more than %1 deep").arg(TDataFileBounds::MaxDepth);
    case TooManyAttributes:
        return at + QStringLiteral("more than %1 attributes for an element").arg(TDataFileBounds::MaxAttributes);
    case TooManyAttributeDeclarations:
        return at + QStringLiteral("its DTD declares more than %1 attributes")
                        .arg(TDataFileBounds::MaxAttributeDeclarations);
    case TooManyNamespaces:
        return at + QStringLiteral("more than %1 namespace declarations").arg(TDataFileBounds::MaxNamespaces);
    }
    // Reached for None, which has no sentence.
    return QString();
}

QString TDataFault::Text() const
{
    // Whole sentences, so that a translation may order its words as its language does.
    const auto cannot = [this](const QString& reason) {
        // Both texts go in with a single arg() call: chained calls would take a "%2" in the path
        // for the place of the reason.
        return tr("Impossible de lire « %1 » : %2").arg(Path, reason);
    };
    // The line becomes a string first, so that this too is one arg() call over strings.
    const auto at = [this](const QString& reason) {
        return tr("« %1 », ligne %2 : %3").arg(Path, QString::number(Line), reason);
    };
    switch (Kind) {
    case None: break;
    case CannotRead: return cannot(ReasonText(*this));
    case NotAFile: return cannot(NodeText(Node));
    case TooLarge:
        return cannot(tr("le fichier dépasse les %1 octets permis pour des données")
                          .arg(IntegerText(TDataFileBounds::MaxBytes)));
    // The reader's own message, passed on as it came.
    case Malformed: return at(Reason);
    case NotAList:
        return at(tr("ce n'est pas une liste d'éléments (elle commence par <%1> au lieu de <list>)").arg(FirstElement));
    case ValueTooLong:
        return at(tr("une valeur de plus de %1 caractères").arg(IntegerText(TDataFileBounds::MaxValueLength)));
    case TooMuchEntityText:
        return at(tr("ses entités produiraient plus de %1 caractères de texte")
                      .arg(IntegerText(TDataFileBounds::MaxEntityText)));
    case TooDeep: return at(tr("des éléments imbriqués sur plus de %1 niveaux").arg(TDataFileBounds::MaxDepth));
    case TooManyAttributes:
        return at(tr("plus de %1 attributs pour un élément").arg(TDataFileBounds::MaxAttributes));
    case TooManyAttributeDeclarations:
        return at(tr("sa DTD déclare plus de %1 attributs").arg(TDataFileBounds::MaxAttributeDeclarations));
    case TooManyNamespaces:
        return at(tr("plus de %1 déclarations d'espace de noms").arg(TDataFileBounds::MaxNamespaces));
    }
    return QString();
}
