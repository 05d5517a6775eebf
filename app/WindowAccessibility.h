#pragma once
// What screen readers see of the windows' own controls, beyond Qt's defaults: each
// colour swatch is a button named by its caption, described by what it colours and its
// colour ("Couleur du fond : blanc #FFFFFF") and pressed by its Press action; the copy
// window's picture is an image; the launcher is a frame. Installing them installs the
// application's notification too (platform/ScreenReader.h).

#include "platform/Color.h"

#include <QString>

// Installs the factory of those interfaces; once per process.
void InstallWindowAccessibility();

// A colour as a listener hears it: a colour word in the language in use and its
// hexadecimal code, "orange #F7A222", "bleu foncé #000080", "gris #808080".
QString ColourDescription(TColor color);
