#pragma once
// The text that names an element under the pointer: its French name, symbol, atomic
// number and boiling temperature in kelvin and degrees Celsius, written the French way.

#include <QString>

// Index in the element table (atomic number minus one); an index outside it gives "".
QString ElementTooltip(int element);

// A number the French way: digits grouped by three with spaces, a decimal comma, and
// exactly `decimals` decimals ("5 656,85").
QString FrenchNumber(double value, int decimals);
