#pragma once
// The text that names an element under the pointer: its French name, symbol, atomic
// number and the value of the property the bars stand for, written the French way.

#include "elements/ElementValues.h"

#include <QString>
#include <QStringList>

class TPicture;

// Kelvin minus this gives degrees Celsius.
inline constexpr double CelsiusOffset = 273.15;

// Index in the element table (atomic number minus one); an index outside it gives "".
// With the boiling temperature in kelvin and degrees Celsius.
QString ElementTooltip(int element);
// The same with the element's value of `values` (ElementValueText) on its second line,
// and its value of the colours' property, when the colours stand for another one, on a
// third.
QString ElementTooltip(int element, const TElementValues& values, const TElementValues* colours = nullptr);

// The same facts on one line, as a screen reader reads them: "Hélium (He), numéro
// atomique 2, 4,22 K (\u2212268,93 °C)", or "..., température inconnue" for boiling; for
// another property its value named ("..., Électronégativité : 2,36"). Negative numbers
// take the minus sign U+2212, which speech reads as "moins".
// With `colours`, the property the colours stand for, its value named after the first.
QString ElementSpokenName(int element, const TElementValues& values, const TElementValues* colours = nullptr);
QString ElementSpokenName(int element);

// What the teaching tools of a picture say of the element, one phrase each, lower case:
// its state ("solide à 298 K", "liquide à 25 °C" in degrees Celsius), that it was not yet
// known ("découvert après 1800", "découvert après l'Antiquité"); empty while they are off.
QStringList ElementLooksPhrases(int element, const TPicture& picture);
// The tooltip and the spoken name of the picture's values, with those phrases: on lines of
// their own, each with a capital, in the tooltip; after a comma each when spoken
// ("Fer (Fe), numéro atomique 26, ..., solide à 298 K").
QString ElementTooltip(int element, const TPicture& picture, const TElementValues* colours = nullptr);
QString ElementSpokenName(int element, const TPicture& picture, const TElementValues* colours = nullptr);

// The element's value of `values`, named: "Électronégativité : 2,36", "Température de
// fusion : 3 695 K (3 421,85 °C)", "Année de découverte : 1869"; a value that stands for a
// text gives that text ("Année de découverte : connu depuis l'Antiquité"), a value with a
// note the note after it ("Affinité électronique : 0 eV (anion instable)"); no value gives
// NoValueText, or the name and "valeur inconnue", with "(pas de mesure dans les données)"
// where the data set gave its placeholder. The number as the data gives it: every digit
// it has, none added. "" for an index outside the table.
QString ElementValueText(int element, const TElementValues& values);

// A number the French way, as QLocale(QLocale::French) writes it: digits grouped by three
// with narrow no-break spaces (U+202F), a decimal comma, and exactly `decimals` decimals
// ("5\u202F656,85"). A negative value that rounds to zero reads as zero.
QString FrenchNumber(double value, int decimals);
// The same for a number of that kind: a year without grouping ("1869").
QString FrenchNumber(double value, int decimals, TValueKind kind);
