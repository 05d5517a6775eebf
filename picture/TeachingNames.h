#pragma once
// The teaching tools' names in the language in use: the states of matter, the sets of
// elements, the moments of the timeline. The elements module keeps them in French; these
// read them through the translation, the French bytes unchanged.

#include "elements/ElementSet.h"
#include "elements/StateOfMatter.h"
#include "elements/Timeline.h"

#include <QString>

// "solide", "gazeux", "état inconnu".
QString StateText(TState state);
// "groupe 3", "bloc d", "gaz nobles"; with capital "Groupe 3", "Bloc d", "Gaz nobles".
QString SetNameText(const TElementSet& set, bool capital = false);
// "1961", "Antiquité".
QString KnownInText(TKnownIn when);
// "1961 : 83 éléments connus", "Antiquité : 1 élément connu".
QString KnownInCaptionText(TKnownIn when, int count);
