#pragma once
// The text that names an element under the pointer: its French name, symbol, atomic
// number and boiling temperature in kelvin and degrees Celsius, written the French way.

#include <QString>

// Index in the element table (atomic number minus one); an index outside it gives "".
QString ElementTooltip(int element);
// The same facts on one line, as a screen reader reads them: "Hélium (He), numéro
// atomique 2, 4,22 K (\u2212268,93 °C)", or "..., température inconnue". Negative
// temperatures take the minus sign U+2212, which speech reads as "moins".
QString ElementSpokenName(int element);

// A number the French way, as QLocale(QLocale::French) writes it: digits grouped by three
// with narrow no-break spaces (U+202F), a decimal comma, and exactly `decimals` decimals
// ("5\u202F656,85"). A negative value that rounds to zero reads as zero.
QString FrenchNumber(double value, int decimals);
