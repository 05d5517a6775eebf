#pragma once
// What an XML document would cost an XML reader beyond its size, found on the document's
// own bytes before a reader parses any of it: the text its entity references produce,
// the attributes one element gets, its namespace declarations.

#include "properties/DataFile.h"

#include <QByteArray>

#include <cstdint>

// The first bound of TDataFileBounds the document goes past, and where; None within them.
struct TXmlPrescan {
    TDataFault::TKind Crossed = TDataFault::None;
    int64_t Line = 0; // from 1
};

// Looks at the document for what an XML reader (QXmlStreamReader, its entity expansion
// limit set to TDataFileBounds::MaxEntityExpansion) would spend on it:
// - TooMuchEntityText: the text that the references to the entities it declares
//   ("&name;", "%name;" for a parameter entity) expand into, nested ones included, each
//   counting at most MaxEntityExpansion characters, past MaxEntityText in all;
// - TooManyAttributeDeclarations: more than MaxAttributeDeclarations attributes declared
//   by the DTD's attribute lists, its own and those its parameter entities bring;
// - TooManyAttributes: more than MaxAttributes signs '=' between one '<' and the next
//   (every attribute of a tag has one);
// - TooManyNamespaces: more than MaxNamespaces "xmlns" in the document.
// Each count errs on the generous side (a reference or a sign within a comment counts
// too, an entity declared twice counts as the larger), never below what a reader meets.
// Documents in UTF-16 or UTF-32 are looked at in their UTF-8 form; any other encoding is
// taken as it is, as its markup is ASCII.
TXmlPrescan PrescanXml(const QByteArray& document);
