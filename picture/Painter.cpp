// Depth order and face painting: the painter's method, farthest face first.
#include "picture/Painter.h"

#include "picture/ColorByValue.h"
#include "picture/ElementLooks.h"
#include "picture/Symbols.h"
#include "picture/ValuesDrawn.h"
#include "platform/Rounding.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

void SortNearestFirst(TFaceList& faces, const TPoint3D& eye)
{
    if (faces.size() < 2)
        return;
    for (const auto& face : faces)
        face->Distance = HorizontalDistanceSq(face->Centre, eye);
    // CompareFaces rounds the difference, so it calls faces within 0.5 of each other
    // equal; that is no strict weak ordering and must not drive std::sort. Ordering by
    // the exact distance is one of the orders that CompareFaces accepts: no pair ends up
    // with the farther face first.
    std::sort(faces.begin(), faces.end(),
              [](const std::unique_ptr<TTrapezeInfo>& a, const std::unique_ptr<TTrapezeInfo>& b) {
                  return a->Distance < b->Distance;
              });
}

int CompareFaces(const TTrapezeInfo& A, const TTrapezeInfo& B) { return RoundHalfEven(A.Distance - B.Distance); }

bool FaceVisible(TFaceKind kind, int theta, int phi)
{
    const bool thetaLow = theta < 180;              // 0..179
    const bool thetaSide = theta < 90 || theta > 270; // 0..89 and 271..360
    const bool firstBand = phi < 90 || phi > 270;   // the eye on the near side
    switch (kind) {
    case TFaceKind::Sol: return phi < 180;
    case TFaceKind::Haut: return phi >= 180;
    // Between Phi 90 and 270 the eye lies on the other side of the scene, which mirrors
    // the wall rules.
    case TFaceKind::Devant: return firstBand ? thetaLow : !thetaLow;
    case TFaceKind::Derriere: return firstBand ? !thetaLow : thetaLow;
    case TFaceKind::Droite: return firstBand ? thetaSide : !thetaSide;
    case TFaceKind::Gauche: return firstBand ? !thetaSide : thetaSide;
    }
    return false;
}

TColor FaceColor(const TTrapezeInfo& face, const TFaceColors& colors)
{
    // A bar lower than one scene unit (no boiling temperature): all but its floor.
    return FaceColor(face, colors, face.Corners[0].Z < 1.0f && face.Corners[2].Z < 1.0f);
}

TColor FaceColor(const TTrapezeInfo& face, const TFaceColors& colors, bool withoutValue)
{
    // The rules in their order; a later rule that matches wins.
    TColor c = colors.Bas;
    switch (face.Kind) {
    case TFaceKind::Haut: c = colors.Haut; break;
    case TFaceKind::Droite:
    case TFaceKind::Gauche: c = colors.Droite; break;
    case TFaceKind::Devant:
    case TFaceKind::Derriere: c = colors.Devant; break;
    case TFaceKind::Sol: break;
    }
    if (withoutValue)
        c = colors.NA;
    if (face.Kind == TFaceKind::Sol)
        c = colors.Bas;
    return c;
}

namespace {
bool IsElement(int element) { return element >= 0 && element < ElementCount; }

// A face's colour before a highlight fades it.
TColor UnfadedFaceColor(const TPicture& picture, const TTrapezeInfo& face)
{
    // The tops and walls in the colour of their element's state; the floors keep theirs.
    const TElementLooks& looks = picture.Looks();
    if (looks.States && IsElement(face.Element) && face.Kind != TFaceKind::Sol)
        return BarShadeColor(StateColor(looks.State[size_t(face.Element)]), face.Kind);
    if (picture.Options().ColorByValue)
        return ValueFaceColor(picture, face);
    // FaceColor's height rule marks the bars of height 1, which with the boiling
    // temperatures are exactly the elements without a value. A scale that starts at its
    // smallest value (the electron affinity, the year of discovery) sets that value at
    // height 1 too, and so do the elements known since antiquity: they have a value and
    // keep the colours of a bar.
    const TValueArray& values = picture.Values().Values;
    const bool hasValue = IsElement(face.Element) && values[size_t(face.Element)];
    if (hasValue)
        return FaceColor(face, picture.FaceColors(), false);
    return FaceColor(face, picture.FaceColors());
}

bool Faded(const TPicture& picture, const TTrapezeInfo& face)
{
    return IsElement(face.Element) && picture.Looks().Faded[size_t(face.Element)];
}
} // namespace

TColor BarFaceColor(const TPicture& picture, const TTrapezeInfo& face)
{
    const TColor c = UnfadedFaceColor(picture, face);
    return Faded(picture, face) ? FadedColor(c, picture.Background()) : c;
}

TColor BarOutlineColor(const TPicture& picture, const TTrapezeInfo& face)
{
    return Faded(picture, face) ? FadedColor(clBlack, picture.Background()) : clBlack;
}

std::optional<double> PlaneZ(const TPicture& picture)
{
    const TValuesDrawn& values = picture.Values();
    if (!picture.Options().StateAt || values.StateChange == TStateChange::None)
        return std::nullopt;
    return ValueZ(values, *picture.Options().StateAt);
}

std::array<TPoint3D, 4> PlaneCorners(double z)
{
    return {MakePoint3D(0, 0, z), MakePoint3D(SceneWidth, 0, z), MakePoint3D(SceneWidth, SceneDepth, z),
            MakePoint3D(0, SceneDepth, z)};
}

namespace {
// Which faces, or parts of faces, a pass over the list paints: all of them, or those on
// one side of the plane at a height (scene Z).
enum class TSide { All, Below, Above };

// Whether any of the face lies on that side of the plane at `cut`: a wall that crosses
// the plane has a part on both sides; a top or a floor lies below the plane when it is
// at its height or under it.
bool HasPartOn(const TTrapezeInfo& face, TSide side, float cut)
{
    if (side == TSide::All)
        return true;
    const float bottom = face.Corners[0].Z, top = face.Corners[2].Z;
    const bool below = side == TSide::Below;
    if (top <= cut)
        return below;
    if (bottom >= cut)
        return !below;
    return true;
}

// Where the walls that cross the plane meet it on the screen, for the faces in the list's
// order: both passes split a wall at the same two points, projected once.
using TCutPoints = std::vector<std::optional<std::array<TPoint, 2>>>;

// The part of the face on that side of the plane at `cut`, projected, in *points; false
// when none of it lies there. A wall that crosses the plane is split at it.
bool PartOn(const TPicture& picture, const TTrapezeInfo& face, size_t index, TSide side, float cut,
            TCutPoints& cuts, TPoint* points)
{
    if (!HasPartOn(face, side, cut))
        return false;
    std::copy(face.ScreenPoints, face.ScreenPoints + 4, points);
    if (side == TSide::All || face.Corners[2].Z <= cut || face.Corners[0].Z >= cut)
        return true;
    // On a wall, corners 0 and 1 stand on the floor and 3 and 2 above them at the top:
    // the part below the plane has its corners 3 and 2 on it, the part above its 0 and 1.
    std::optional<std::array<TPoint, 2>>& known = cuts[index];
    if (!known) {
        TPoint3D c0 = face.Corners[0], c1 = face.Corners[1];
        c0.Z = c1.Z = cut;
        known = std::array<TPoint, 2>{picture.Project(c0), picture.Project(c1)};
    }
    const std::array<TPoint, 2>& at = *known;
    if (side == TSide::Below) {
        points[2] = at[1];
        points[3] = at[0];
    } else {
        points[0] = at[0];
        points[1] = at[1];
    }
    return true;
}

// The floor cell of an element not yet known: its outline alone.
void DrawUnknownCell(const TTrapezeInfo& floor, TCanvas* canvas)
{
    canvas->SetBrushStyle(TBrushStyle::bsClear);
    canvas->SetPenColor(UnknownCellColor);
    canvas->Polygon(floor.ScreenPoints, 4);
}

// One pass over the faces, farthest first: each visible face's part on `side`, with the
// symbol on a top; the faces painted (once, at their last part) go to `painted`.
void PaintPass(const TPicture& picture, TCanvas* canvas, TSide side, float cut, TCutPoints& cuts,
               std::vector<const TTrapezeInfo*>& painted)
{
    const TFaceList& faces = picture.Faces();
    const int theta = picture.Camera().Theta();
    const int phi = picture.Camera().Phi();
    const bool symbolsOnTops = !picture.Options().SymbolsFront;
    const TElementLooks& looks = picture.Looks();
    // The pass that paints the parts that the plane's far side does not: a face that has a
    // part there is painted last there.
    const bool eyeAbove = picture.Camera().SinPhi() < 0;
    const TSide last = eyeAbove ? TSide::Above : TSide::Below;
    // The canvas holds the colours of the last face met, painted or not, whenever it
    // draws and when the pass ends; a face that is not painted has its colours worked
    // out only when something is drawn after it.
    const TTrapezeInfo* unset = nullptr;
    const auto setColours = [&](const TTrapezeInfo& face) {
        const TColor fill = BarFaceColor(picture, face);
        canvas->SetBrushColor(fill);
        canvas->SetPenColor(BarOutlineColor(picture, face));
        unset = nullptr;
        return fill;
    };
    size_t index = faces.size();
    for (auto it = faces.rbegin(); it != faces.rend(); ++it) {
        const TTrapezeInfo& face = **it;
        --index;
        if (IsElement(face.Element) && !looks.Known[size_t(face.Element)]) {
            // Not yet discovered: no bar, no symbol, the outline of its floor cell, which
            // lies below any plane.
            if (face.Kind == TFaceKind::Sol && side != TSide::Above) {
                if (unset)
                    setColours(*unset);
                DrawUnknownCell(face, canvas);
            }
            continue;
        }
        unset = &face;
        if (!FaceVisible(face.Kind, theta, phi))
            continue;
        TPoint points[4];
        if (!PartOn(picture, face, index, side, cut, cuts, points))
            continue;
        const TColor fill = setColours(face);
        canvas->Polygon(points, 4);
        if (side == TSide::All || side == last || !HasPartOn(face, last, cut))
            painted.push_back(&face);
        if (face.Kind == TFaceKind::Haut && symbolsOnTops)
            DrawSymbol(picture, face, fill, canvas);
    }
    if (unset)
        setColours(*unset);
}

// The plane at `cut`, laid over what lies beyond it, with its edge.
void DrawPlane(const TPicture& picture, TCanvas* canvas, double cut)
{
    const std::array<TPoint3D, 4> corners = PlaneCorners(cut);
    TPoint quad[4];
    for (int i = 0; i < 4; ++i)
        quad[i] = picture.Project(corners[size_t(i)]);
    canvas->BlendPolygon(quad, 4, PlaneColor, PlaneOpacity);
    canvas->SetPenColor(PlaneEdgeColor);
    canvas->MoveTo(quad[3].X, quad[3].Y);
    for (const TPoint& p : quad)
        canvas->LineTo(p.X, p.Y);
}
} // namespace

void TFacesLayer::Draw(TPicture& picture, TCanvas* canvas) const
{
    // DrawHiddenLines picks the brush style here, but every face below sets its brush
    // colour, and on this canvas setting a brush colour makes the brush solid: the faces
    // are filled whatever DrawHiddenLines holds. The style set here reaches only what
    // follows an empty face list.
    canvas->SetBrushStyle(picture.DrawHiddenLines() ? TBrushStyle::bsSolid : TBrushStyle::bsClear);
    std::vector<const TTrapezeInfo*> painted;
    painted.reserve(picture.Faces().size());
    const std::optional<double> cut = PlaneZ(picture);
    TCutPoints cuts;
    if (!cut) {
        PaintPass(picture, canvas, TSide::All, 0, cuts, painted);
    } else {
        // The plane cuts the bars: what lies beyond it from the eye, the plane over it,
        // then what lies on the eye's side. Nothing beyond the plane can hide a thing on
        // the eye's side of it, so the painter's order holds within each side.
        const bool eyeAbove = picture.Camera().SinPhi() < 0;
        const float at = float(*cut);
        cuts.resize(picture.Faces().size());
        PaintPass(picture, canvas, eyeAbove ? TSide::Below : TSide::Above, at, cuts, painted);
        DrawPlane(picture, canvas, *cut);
        PaintPass(picture, canvas, eyeAbove ? TSide::Above : TSide::Below, at, cuts, painted);
    }
    picture.SetPaintedFaces(std::move(painted));
}

void TFacesLayer::AddExtent(const TPicture& picture, const TFont& font, TExtentOf, TExtent& extent) const
{
    const int theta = picture.Camera().Theta();
    const int phi = picture.Camera().Phi();
    const TElementLooks& looks = picture.Looks();
    // An element not yet known has its floor cell's outline alone.
    const auto drawn = [&](const TTrapezeInfo& face) {
        if (IsElement(face.Element) && !looks.Known[size_t(face.Element)])
            return face.Kind == TFaceKind::Sol;
        return FaceVisible(face.Kind, theta, phi);
    };
    for (const auto& face : picture.Faces())
        if (drawn(*face))
            for (const TPoint3D& c : face->Corners)
                extent.Items.push_back({c});
    if (const std::optional<double> cut = PlaneZ(picture))
        for (const TPoint3D& c : PlaneCorners(*cut))
            extent.Items.push_back({c});
    if (picture.Options().SymbolsFront)
        return;
    const TSymbolMetrics symbols(font, picture.Options());
    for (const auto& face : picture.Faces())
        if (face->Kind == TFaceKind::Haut && drawn(*face))
            extent.Items.push_back(symbols.ExtentItem(*face));
}

void DrawFaces(TPicture& picture, TCanvas* canvas)
{
    static const TFacesLayer faces;
    faces.Draw(picture, canvas);
    if (picture.Options().SymbolsFront) {
        static const TSymbolsFrontLayer front;
        front.Draw(picture, canvas);
    }
}
