#pragma once
// The reader of the Blue Obelisk element data set (elements.xml, CML), with
// QXmlStreamReader: the values of our 103 elements, matched by atomic number.

#include "properties/Properties.h"
#include "elements/ElementFacts.h"

#include <QString>

#include <array>

struct TElementData {
    // By property, in the order of Properties; boiling, which the file does not give
    // here, stays empty.
    std::array<TValueArray, PropertyCount> Values{};
    // The data set's own boiling points in kelvin (the boiling property is the built-in
    // table's), and each element's block and family; none where it gives none we can trust.
    TValueArray Boiling{};
    std::array<std::optional<TBlock>, ElementCount> Block{};
    std::array<std::optional<TFamily>, ElementCount> Family{};
    // What kept the file from being read; None when it was read.
    TDataFault Fault;
    // The fault in English, as the render tool prints it; empty when the file was read.
    QString Error;
    bool Ok() const { return Error.isEmpty(); }
};

// Reads the file at `path`. A file that cannot be read as a data file (ReadDataFile: not
// a regular file, larger than the bound), is not well-formed XML or is not an element list
// (its first element not <list>) is an error, and so is one that goes past a bound of
// TDataFileBounds (a value's length, the text of its entities, how deep its elements nest,
// their attributes, its namespaces); then no value is taken. Within a good file, data
// that cannot be trusted gives no value rather than a wrong one: an element's value that
// is not a finite number, is in another unit than the property's, is given twice, or is
// zero or less for a property positive by nature; every value of an atomic number that
// several atoms claim; a block or a family that is not one of ours, has a unit or is given
// twice. Atoms without a readable atomic number of 1 to 103 (the file's dummy, the heavier
// elements) are passed over.
TElementData ReadElementData(const QString& path);
