#pragma once
// The legend of the states of matter: its title names the temperature in both units
// ("État à 298 K (25 °C)"), then a swatch and a name for each state, on a panel of the
// background colour at the picture's right edge.

#include "picture/Layer.h"

#include <QString>

// "298 K (25 °C)", or in degrees Celsius first: "25 °C (298 K)". The first as given, with
// every digit it has, the other rounded to the degree.
QString TemperatureText(double kelvin, bool celsius);
// "État à 298 K (25 °C)".
QString StateTitle(double kelvin, bool celsius);

// Where the legend stands when drawn in this font; empty while the states are not drawn
// or it cannot fit.
TRect StateLegendBounds(const TPicture& picture, const TFont& font);

class TStateLegendLayer : public TLayer {
public:
    TStage Stage() const override { return TStage::Front; }
    void Draw(TPicture& picture, TCanvas* canvas) const override;
    // The picture's width left to the others: up to the panel's left.
    void AddExtent(const TPicture& picture, const TFont& font, TExtentOf which, TExtent& extent) const override;
};
