#pragma once
// What the chart reads from the window that holds it: the five face colours at every
// paint of the faces, and the live-redraw switch at every drag move.

#include "platform/Color.h"

struct TFaceColors {
    TColor Haut;    // tops
    TColor Droite;  // walls "droite" and "gauche"
    TColor Devant;  // walls "devant" and "derriere"
    TColor NA;      // bars of the elements without a boiling temperature
    TColor Bas;     // floors
};

// The graph window's initial swatch colours, used when no window hosts the chart.
inline constexpr TFaceColors DefaultFaceColors = {
    RGBColor(247, 162, 34), RGBColor(79, 150, 202), RGBColor(80, 171, 201), clRed,
    RGBColor(0, 255, 128)};

class IGraph3DHost {
public:
    virtual ~IGraph3DHost() = default;
    virtual TFaceColors FaceColors() const = 0;
    // True when the chart is to be redrawn in full at every drag move.
    virtual bool LiveRedraw() const = 0;
};
