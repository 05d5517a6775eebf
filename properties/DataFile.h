#pragma once
// A data file a user may name (the element data set, a table of values): the bounds on
// what reading one may cost, the same for every reader, its reading within them, and what
// kept it from being read.

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <cstdint>

// What one data file may cost. Debian's elements.xml has 209 KB and no entity; the
// bounds leave a wide margin around it and stop a small file that asks for gigabytes.
struct TDataFileBounds {
    // The file's size in bytes, checked before it is read and while it is read.
    static constexpr int64_t MaxBytes = 8'000'000;
    // One value as the file writes it, in characters, whitespace included.
    static constexpr int64_t MaxValueLength = 4096;
    // The text that entity references may produce in the whole file, in characters.
    static constexpr int64_t MaxEntityText = 1'000'000;
    // The text one entity reference may produce, in characters (nested ones included).
    static constexpr int MaxEntityExpansion = 4096;
    // In an XML file, what an XML reader spends time or memory on beyond the file's size:
    // elements within elements, the attributes of one element, the attributes that a
    // DTD's lists declare (the reader looks through them all, and adds their defaults, for
    // every element), and namespace declarations (it looks through them all for every
    // name).
    static constexpr int MaxDepth = 256;
    static constexpr int MaxAttributes = 128;
    static constexpr int MaxAttributeDeclarations = 8;
    static constexpr int MaxNamespaces = 64;
};

// Why a data file could not be read: the file, and the system's reason or the line of the
// fault, as the reader found it.
struct TDataFault {
    enum TKind {
        None,
        CannotRead,      // the system's reason in Errno and Reason
        NotAFile,        // the path names a Node that is not a regular file
        TooLarge,        // larger than TDataFileBounds::MaxBytes (Size, as far as it was read)
        Malformed,       // the reader's Reason at Line
        NotAList,        // the document starts with FirstElement, at Line
        ValueTooLong,    // a value at Line longer than TDataFileBounds::MaxValueLength
        TooMuchEntityText, // the entity reference at Line goes past TDataFileBounds::MaxEntityText
        TooDeep,         // the element at Line is nested deeper than TDataFileBounds::MaxDepth
        TooManyAttributes, // the element at Line goes past MaxAttributes
        TooManyAttributeDeclarations, // the DTD's attribute list at Line goes past MaxAttributeDeclarations
        TooManyNamespaces, // the namespace declaration at Line goes past MaxNamespaces
    };
    // What a path that is not a regular file names.
    enum TNode { Folder, Fifo, CharacterDevice, BlockDevice, Socket, OtherNode };

    TKind Kind = None;
    QString Path;
    int64_t Line = 0;
    int Errno = 0;        // CannotRead
    QString Reason;       // CannotRead: the system's text for Errno; Malformed: the reader's
    QString FirstElement; // NotAList: the name of the element the file starts with
    TNode Node = OtherNode;
    int64_t Size = 0;     // TooLarge

    // "cannot read 'F': R", "'F', line N: R", as the render tool prints it.
    QString English() const;
    // The same for the window, in the language in use: "Impossible de lire « F » : R",
    // "« F », ligne N : R" in French.
    QString Text() const;

    Q_DECLARE_TR_FUNCTIONS(TDataFault)
};

// A data file read whole, or the fault that stopped it.
struct TDataFileBytes {
    QByteArray Bytes;
    TDataFault Fault;
    bool Ok() const { return Fault.Kind == TDataFault::None; }
};

// Reads the file at path into memory. Only a regular file (after following links) is
// read: a FIFO, a device, a socket or a folder is refused before it is opened, so that
// nothing ever waits for a writer or a device; a file larger than MaxBytes is refused
// before it is read, and one that grows past it while it is read is refused as soon as it
// does. The bytes are those read in one pass: a file that changes meanwhile gives what
// was there as it was read, never more than the bound.
TDataFileBytes ReadDataFile(const QString& path);
