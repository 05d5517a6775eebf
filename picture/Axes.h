#pragma once
// The five axis lines: the axes X, Y and Z from the scene's origin, each with its label
// at its far end, and the far edges of the floor along X and Y. Which lie behind the bars
// follows from the eye; the picture draws those dashed before the faces and the others
// solid after them, and a drag shows all five solid in place of the picture.

#include "picture/Layer.h"

#include <array>

enum TAxisLine { AxisX, AxisY, AxisZ, EdgeX, EdgeY };

// Whether each of the five lines (X, Y, Z, edge X, edge Y) lies behind the bars.
std::array<bool, 5> AxesBehind(const TPicture& picture);
// One line with its label, on canvas: in the axes colour, or in the background colour to
// erase it. The label is written in the line's colour; the pen keeps it and the brush is
// left clear.
void DrawAxisLine(const TPicture& picture, TAxisLine line, bool useAxesColor, TPenStyle style, TCanvas* canvas);
// The five lines, solid, in the axes colour or in the background colour to erase them.
void DrawAxesPreview(const TPicture& picture, bool useAxesColor, TCanvas* canvas);

// The lines behind the bars, dashed (before the faces), or those in front, solid.
class TAxesLayer : public TLayer {
public:
    explicit TAxesLayer(bool behind) : FBehind(behind) {}
    TStage Stage() const override { return FBehind ? TStage::Behind : TStage::Front; }
    void Draw(TPicture& picture, TCanvas* canvas) const override;
    // Each line's two ends and its label's box beside the far one.
    void AddExtent(const TPicture& picture, const TFont& font, TExtentOf which, TExtent& extent) const override;

private:
    bool FBehind;
};
