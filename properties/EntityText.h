#pragma once
// The text that an XML document's entity references would produce, counted on the
// document itself before an XML reader expands any of them.

#include <QByteArray>

#include <cstdint>

// Where the references of a document first go past `limit` characters of text in all, or
// none.
struct TEntityTextCount {
    bool Exceeded = false;
    int64_t Line = 0; // the line of the reference that goes past the limit (from 1)
};

// Counts, for every reference to an entity that the document declares ("&name;", or
// "%name;" for a parameter entity), the text it expands into, nested references
// included; each reference counts at most `perReference` characters, the most an XML
// reader set to that expansion limit accepts from one. The count errs on the generous
// side (a reference inside a comment counts too), never below what a reader produces.
// Documents in UTF-16 or UTF-32 are counted on their UTF-8 form; any other encoding
// is taken as it is, as its markup is ASCII.
TEntityTextCount CountEntityText(const QByteArray& document, int64_t limit, int perReference);
