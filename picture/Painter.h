#pragma once
// Depth order and face painting, the painter's method: the faces sorted by their distance
// from the eye and painted farthest first, each in the colour its rules give it; the
// layer of the faces, which also writes the symbols on the tops it paints.

#include "picture/ColorRoles.h"
#include "picture/Layer.h"
#include "picture/TrapezeInfo.h"

#include <array>
#include <optional>

// Sorts the faces by their squared horizontal distance from the eye, nearest first (each
// face's Distance is written first).
void SortNearestFirst(TFaceList& faces, const TPoint3D& eye);
// Negative when A comes first; differences of 0.5 or less count as equal.
int CompareFaces(const TTrapezeInfo& A, const TTrapezeInfo& B);
// Whether a face of this kind is painted at these angles (whole degrees).
bool FaceVisible(TFaceKind kind, int theta, int phi);
// The fill colour of a face by the colour rules, in their order; a bar lower than one
// scene unit counts as one without a value.
TColor FaceColor(const TTrapezeInfo& face, const TFaceColors& colors);
TColor FaceColor(const TTrapezeInfo& face, const TFaceColors& colors, bool withoutValue);
// The fill colour the faces' layer gives a face in the picture's face colours: by value
// when the bars are coloured by value, otherwise FaceColor's, where an element with a
// value is never one without, whatever its height.
// The state of matter's colours, then a highlight's fading, where those options are on.
TColor BarFaceColor(const TPicture& picture, const TTrapezeInfo& face);
// The face's outline: black, faded with its colour where a highlight fades it.
TColor BarOutlineColor(const TPicture& picture, const TTrapezeInfo& face);

// The scene's floor, which a plane at a temperature spans: X 0..SceneWidth, Y 0..SceneDepth.
inline constexpr double SceneWidth = 100;
inline constexpr double SceneDepth = 50;
// The scene Z of the plane at the options' temperature: its line on the value scale; none
// unless the states are drawn on the chart of a change of state's temperatures.
std::optional<double> PlaneZ(const TPicture& picture);
// The corners of the plane at scene height z, around the floor.
std::array<TPoint3D, 4> PlaneCorners(double z);

// The visible faces, farthest first, outlined in black; with the symbols on their tops
// unless the symbols stand in front. It records the faces it paints in the picture. An
// element not yet known (the timeline) has only the outline of its floor cell. While a
// plane at a temperature cuts the bars, it paints what lies beyond the plane, the plane
// (translucent, with its edge), then what lies on the eye's side, each wall that crosses
// the plane split at it.
class TFacesLayer : public TLayer {
public:
    TStage Stage() const override { return TStage::Faces; }
    void Draw(TPicture& picture, TCanvas* canvas) const override;
    // The corners of the visible faces, and the symbols on their tops.
    void AddExtent(const TPicture& picture, const TFont& font, TExtentOf which, TExtent& extent) const override;
};

// The faces' layer, then the symbols in front when they stand there: the faces as the
// picture draws them, for the steps that draw them on their own.
void DrawFaces(TPicture& picture, TCanvas* canvas);
