#pragma once
// The words of the teaching tools: a temperature in both units, the title of the states'
// legend, what a screen reader hears of the states and of a step of the timeline.

#include "elements/StateOfMatter.h"
#include "elements/Timeline.h"

#include <QString>

#include <array>

// "298 K (25 °C)", or in degrees Celsius first: "25 °C (298 K)". The first as given, with
// every digit it has, the other rounded to the degree.
QString TemperatureText(double kelvin, bool celsius);
// "État à 298 K (25 °C)".
QString StateTitle(double kelvin, bool celsius);
// How many elements are in each state: "84 solides, 2 liquides, 11 gazeux, 6 d'état
// inconnu"; a state no element is in is left out.
QString StateCountsText(const std::array<TState, ElementCount>& states);
// What a screen reader hears of a step of the timeline from `from` to `to`: "1808 : 45
// éléments connus ; ajoutés : bore, magnésium, calcium, baryum" ("retirés" for a step
// back; the caption alone when no element changed).
QString KnownInAnnouncement(const TValueArray& discovery, TKnownIn from, TKnownIn to);
// For speech: the minus sign U+2212 for each hyphen-minus, which speech reads as "moins".
QString Spoken(QString text);
