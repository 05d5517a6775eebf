// Depth order and face painting: the painter's method, farthest face first.
#include "picture/Painter.h"

#include "picture/ColorByValue.h"
#include "picture/Symbols.h"
#include "picture/ValuesDrawn.h"
#include "platform/Rounding.h"

#include <algorithm>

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

TColor BarFaceColor(const TPicture& picture, const TTrapezeInfo& face)
{
    if (picture.Options().ColorByValue)
        return ValueFaceColor(picture, face);
    // FaceColor's height rule marks the bars of height 1, which with the boiling
    // temperatures are exactly the elements without a value. A scale that starts at its
    // smallest value (the electron affinity, the year of discovery) sets that value at
    // height 1 too, and so do the elements known since antiquity: they have a value and
    // keep the colours of a bar.
    const TValueArray& values = picture.Values().Values;
    const bool hasValue = face.Element >= 0 && face.Element < int(values.size()) && values[face.Element];
    if (hasValue)
        return FaceColor(face, picture.FaceColors(), false);
    return FaceColor(face, picture.FaceColors());
}

void TFacesLayer::Draw(TPicture& picture, TCanvas* canvas) const
{
    // DrawHiddenLines picks the brush style here, but every face below sets its brush
    // colour, and on this canvas setting a brush colour makes the brush solid: the faces
    // are filled whatever DrawHiddenLines holds. The style set here reaches only what
    // follows an empty face list.
    canvas->SetBrushStyle(picture.DrawHiddenLines() ? TBrushStyle::bsSolid : TBrushStyle::bsClear);
    std::vector<const TTrapezeInfo*> painted;
    const TFaceList& faces = picture.Faces();
    const int theta = picture.Camera().Theta();
    const int phi = picture.Camera().Phi();
    const bool symbolsOnTops = !picture.Options().SymbolsFront;
    painted.reserve(faces.size());
    for (auto it = faces.rbegin(); it != faces.rend(); ++it) {
        const TTrapezeInfo& face = **it;
        const TColor fill = BarFaceColor(picture, face);
        canvas->SetBrushColor(fill);
        canvas->SetPenColor(clBlack);
        if (!FaceVisible(face.Kind, theta, phi))
            continue;
        canvas->Polygon(face.ScreenPoints, 4);
        painted.push_back(&face);
        if (face.Kind == TFaceKind::Haut && symbolsOnTops)
            DrawSymbol(picture, face, fill, canvas);
    }
    picture.SetPaintedFaces(std::move(painted));
}

void TFacesLayer::AddExtent(const TPicture& picture, const TFont& font, TExtentOf, TExtent& extent) const
{
    const int theta = picture.Camera().Theta();
    const int phi = picture.Camera().Phi();
    for (const auto& face : picture.Faces())
        if (FaceVisible(face->Kind, theta, phi))
            for (const TPoint3D& c : face->Corners)
                extent.Items.push_back({c});
    if (picture.Options().SymbolsFront)
        return;
    const TSymbolMetrics symbols(font, picture.Options());
    for (const auto& face : picture.Faces())
        if (face->Kind == TFaceKind::Haut && FaceVisible(face->Kind, theta, phi))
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
