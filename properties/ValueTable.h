#pragma once
// A table of values of one's own (what the class measured, a textbook's table), in CSV or
// TSV: a header row, then one row per element, its symbol or atomic number first and its
// values after it; each column a property named by its header.

#include "elements/ElementValues.h"
#include "properties/DataFile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <string>
#include <vector>

// How the fields of a table are separated, as the header row shows it: a tab, else a
// semicolon (a French spreadsheet's export, whose numbers take a decimal comma), else a
// comma.
enum class TTableDialect { Comma, Tab, Semicolon };

// One column of a table: a property, as a chart draws it.
struct TTableColumn {
    // ASCII, as the command line takes it: the header's name without its accents, in
    // lower case, every other run of characters a hyphen ("Densité (g/cm3)": "densite").
    std::string Name;
    // Name and Unit from the header ("Densité", "g/cm3"); a unit "K" makes it a
    // temperature in kelvin; FromZero and not Signed unless a value is negative; Source the
    // file's name.
    TElementValues Values;
};

// What a table may hold beyond what any data file may cost (TDataFileBounds: its size, and
// a field as long as a value may be): the columns of its properties, each one an entry of
// the chart's menu and its values for 103 elements.
struct TTableBounds {
    static constexpr int MaxColumns = 64;
};

// Why a table could not be read, where its text is at fault.
struct TTableFault {
    enum TKind {
        None,
        File,             // the file could not be read at all: why in FileFault
        Utf16,            // the file is UTF-16 text (a spreadsheet's "Unicode text")
        NotUtf8,          // the field at Line, Column is not UTF-8
        NoHeader,         // the file holds no row at all
        MissingHeader,    // the first row holds a number (Field) at Column: values, not names
        NoColumns,        // the header names no property after its first column
        UnnamedColumn,    // the header's Column is empty
        DuplicateColumn,  // the header's Column has the command-line name (Field) of OtherColumn
        ReservedName,     // the header's Column is named (Field) like a property of the data set
        TooManyColumns,   // the header has more than TTableBounds::MaxColumns properties
        FieldTooLong,     // the field at Line, Column is longer than TDataFileBounds::MaxValueLength
        UnclosedQuote,    // the quoted field at Line, Column has no closing quote
        StrayQuote,       // a quote within the field at Line, Column, which is not quoted
        RaggedRow,        // the row at Line has Count fields where the header has Expected
        UnknownElement,   // Field at Line, column 1, names none of the 103 elements
        DuplicateElement, // the element (Field) at Line was given on OtherLine already
        NotANumber,       // Field at Line, Column is not a number
    };
    TKind Kind = None;
    QString Path;
    int64_t Line = 0;
    int Column = 0;
    QString Field;
    int64_t OtherLine = 0;
    int OtherColumn = 0;
    int Count = 0, Expected = 0;
    TDataFault FileFault; // File

    // "'F', line 3, column 2: 'abc' is not a number", as the render tool prints it.
    QString English() const;
    // The same for the window, in the language in use: "« F », ligne 3, colonne 2 :
    // « abc » n'est pas un nombre" in French.
    QString Text() const;

    Q_DECLARE_TR_FUNCTIONS(TTableFault)
};

struct TValueTable {
    TTableDialect Dialect = TTableDialect::Comma;
    // In the order of the header; empty when the table could not be read.
    std::vector<TTableColumn> Columns;
    TTableFault Fault;
    bool Ok() const { return Fault.Kind == TTableFault::None; }
};

// The names a table's column may not take: those of the data set's properties and
// "value", which --color-by keeps for the bars' own property.
bool IsReservedPropertyName(const std::string& name);

// Whether a file named so is a table rather than an element data set: its name ends in
// ".csv", ".tsv" or ".txt" (a spreadsheet's text export), in any case.
bool IsValueTablePath(const QString& path);

// Reads the text of a table that came from `path` (which names it in faults and as the
// values' source). UTF-8, with or without a byte-order mark; lines end in LF, CR LF or
// CR; a field may be quoted ("..." with "" for a quote), and spaces around a field are
// not part of it. A row whose fields are all empty is passed over; an empty value is no
// value for that element. A number is written with a point, or in the tab and semicolon
// dialects also with a decimal comma and with its thousands apart by spaces ("1 234,5"),
// and may have an exponent ("1,5e-3"); nothing that is not a finite number is taken. Any
// fault stops the reading: no column is taken from a table with one.
TValueTable ParseValueTable(const QByteArray& bytes, const QString& path);
// Reads the table in the file at path, within the bounds of every data file (a regular
// file only, of a bounded size; ReadDataFile), then as ParseValueTable.
TValueTable ReadValueTable(const QString& path);
