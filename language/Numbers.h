#pragma once
// Numbers as a person reads them, in the conventions of the language in use (TextLocale):
// "5 930" and "2,36" in French, "5,930" and "2.36" in English. Never for what another
// program reads.

#include <QString>
#include <QtGlobal>

// `value` with exactly `decimals` decimals, or with the shortest decimals that read back
// as the value for QLocale::FloatingPointShortest; its digits grouped by three unless
// `grouped` is false (a year: "1869"). A negative value that rounds to zero reads as zero.
QString NumberText(double value, int decimals, bool grouped = true);
// A whole number, grouped ("8 000 000").
QString IntegerText(qint64 value);
