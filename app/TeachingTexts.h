#pragma once
// What a screen reader hears of the teaching tools: the states at a temperature, a step
// of the timeline (the temperature's own words are the states' legend's, StateLegend.h).

#include "elements/StateOfMatter.h"
#include "elements/Timeline.h"
#include "picture/StateLegend.h"

#include <QString>

#include <array>

// How many elements are in each state: "84 solides, 2 liquides, 11 gazeux, 6 d'état
// inconnu"; a state no element is in is left out.
QString StateCountsText(const std::array<TState, ElementCount>& states);
// What a screen reader hears of a step of the timeline from `from` to `to`: "1808 : 45
// éléments connus ; ajoutés : bore, magnésium, calcium, baryum" ("retirés" for a step
// back; the caption alone when no element changed; past twelve names, the rest counted:
// "..., césium et 79 autres").
QString KnownInAnnouncement(const TValueArray& discovery, TKnownIn from, TKnownIn to);
// For speech: the minus sign U+2212 for each hyphen-minus, which speech reads as "moins".
QString Spoken(QString text);
