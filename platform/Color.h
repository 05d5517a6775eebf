#pragma once
// Desktop colours: a plain colour is $00BBGGRR (red in the low byte); a value with the
// high bit set names a colour of the desktop scheme by the index in its low byte.

#include <cstdint>

class QColor;
class QWidget;

using TColor = uint32_t;

inline constexpr TColor clBlack = 0x00000000;
inline constexpr TColor clWhite = 0x00FFFFFF;
inline constexpr TColor clRed = 0x000000FF;
inline constexpr TColor clBlue = 0x00FF0000;
inline constexpr TColor clSilver = 0x00C0C0C0;
inline constexpr TColor clWindow = 0x80000005;
inline constexpr TColor clWindowText = 0x80000008;
inline constexpr TColor clBtnFace = 0x8000000F;
inline constexpr TColor clBtnShadow = 0x80000010;
inline constexpr TColor clBtnHighlight = 0x80000014;

constexpr TColor RGBColor(int r, int g, int b)
{
    return TColor(r & 0xFF) | (TColor(g & 0xFF) << 8) | (TColor(b & 0xFF) << 16);
}
constexpr int RedOf(TColor c) { return int(c & 0xFF); }
constexpr int GreenOf(TColor c) { return int((c >> 8) & 0xFF); }
constexpr int BlueOf(TColor c) { return int((c >> 16) & 0xFF); }
constexpr bool IsSchemeColor(TColor c) { return (c & 0x80000000u) != 0; }

// The colour as it is drawn now: a scheme colour is resolved through the application
// palette (window -> Base, window text -> Text, button face -> Button, button shadow ->
// Dark, button highlight -> Light).
QColor ToQColor(TColor c);
// The plain colour of an opaque QColor.
TColor FromQColor(const QColor& c);

// Gives a widget a background colour and remembers the TColor value itself, so that a
// scheme colour stays a scheme colour when a child control reads it back.
void SetWidgetColor(QWidget* w, TColor c);
// The colour given by SetWidgetColor, or the widget's palette window colour.
TColor WidgetColor(const QWidget* w);
