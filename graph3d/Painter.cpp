// Depth order and face painting: the painter's method, farthest face first.
#include "graph3d/Graph3D.h"
#include "graph3d/ValuesDrawn.h"

#include "platform/Rounding.h"

#include <algorithm>

void TGraph3D::SortFaces()
{
    ++FCounts.SortFaces;
    if (FFaces.size() < 2)
        return;
    for (const auto& face : FFaces)
        face->Distance = HorizontalDistanceSq(face->Centre, FEye);
    // CompareFaces rounds the difference, so it calls faces within 0.5 of each other
    // equal; that is no strict weak ordering and must not drive std::sort. Ordering by
    // the exact distance is one of the orders that CompareFaces accepts: no pair ends up
    // with the farther face first.
    std::sort(FFaces.begin(), FFaces.end(),
              [](const std::unique_ptr<TTrapezeInfo>& a, const std::unique_ptr<TTrapezeInfo>& b) {
                  return a->Distance < b->Distance;
              });
}

int TGraph3D::CompareFaces(const TTrapezeInfo& A, const TTrapezeInfo& B)
{
    return RoundHalfEven(A.Distance - B.Distance);
}

bool TGraph3D::FaceVisible(TFaceKind kind, int theta, int phi)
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

TColor TGraph3D::FaceColor(const TTrapezeInfo& face, const TFaceColors& colors)
{
    // A bar lower than one scene unit (no boiling temperature): all but its floor.
    return FaceColor(face, colors, face.Corners[0].Z < 1.0f && face.Corners[2].Z < 1.0f);
}

TColor TGraph3D::FaceColor(const TTrapezeInfo& face, const TFaceColors& colors, bool withoutValue)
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

TColor TGraph3D::BarFaceColor(const TTrapezeInfo& face, const TFaceColors& colors) const
{
    if (FPictureOptions.ColorByValue)
        return ValueFaceColor(face, colors);
    // FaceColor's height rule marks the bars of height 1, which with the boiling
    // temperatures are exactly the elements without a value. A scale that starts at its
    // smallest value (the electron affinity, the year of discovery) sets that value at
    // height 1 too, and so do the elements known since antiquity: they have a value and
    // keep the colours of a bar.
    const TValueArray& values = ValuesDrawn().Values;
    const bool hasValue = face.Element >= 0 && face.Element < int(values.size()) && values[face.Element];
    if (hasValue)
        return FaceColor(face, colors, false);
    return FaceColor(face, colors);
}

void TGraph3D::DrawFaces(TCanvas* canvas)
{
    // DrawHiddenLines picks the brush style here, but every face below sets its brush
    // colour, and on this canvas setting a brush colour makes the brush solid: the faces
    // are filled whatever DrawHiddenLines holds. The style set here reaches only what
    // follows an empty face list.
    canvas->SetBrushStyle(FDrawHiddenLines ? TBrushStyle::bsSolid : TBrushStyle::bsClear);
    FPainted.clear();
    if (FFaces.empty())
        return;
    const TFaceColors colors = FHost ? FHost->FaceColors() : DefaultFaceColors;
    const int theta = Theta();
    const int phi = Phi();
    for (auto it = FFaces.rbegin(); it != FFaces.rend(); ++it) {
        const TTrapezeInfo& face = **it;
        const TColor fill = BarFaceColor(face, colors);
        canvas->SetBrushColor(fill);
        canvas->SetPenColor(clBlack);
        if (!FaceVisible(face.Kind, theta, phi))
            continue;
        canvas->Polygon(face.ScreenPoints, 4);
        FPainted.push_back(&face);
        if (face.Kind == TFaceKind::Haut && !FPictureOptions.SymbolsFront)
            DrawSymbol(face, fill, canvas);
    }
    if (FPictureOptions.SymbolsFront)
        DrawSymbolsFront(canvas);
}
