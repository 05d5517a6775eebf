#pragma once
// The colours of the windows' design data. A widget in a .ui file carries its colour as
// the string property "tcolor": a named colour (clBtnFace, clWhite, ...) or $00BBGGRR in
// hexadecimal. ApplyDesignColors gives each such widget, the root included, its colour
// through SetWidgetColor, so that scheme colours stay scheme colours.

#include "platform/Color.h"

#include <QString>

#include <optional>

class QWidget;

// The colour named by text, or nothing for a text that names none.
std::optional<TColor> ParseColor(const QString& text);
void ApplyDesignColors(QWidget* root);
