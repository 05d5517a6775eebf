#pragma once
// Small helpers shared by the picture's tests, with no widget: a picture of a given size
// with its scene built, face colours easy to tell apart, the picture rendered into a
// bitmap, and counts of recorded operations.

#include "picture/Picture.h"

#include "elements/Elements.h"
#include "platform/Bitmap.h"
#include "tests/support/Pixels.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

// Five face colours that are easy to tell apart in a picture.
inline constexpr TFaceColors TestFaceColors = {.Haut = RGBColor(255, 200, 0),
                                               .Droite = RGBColor(0, 0, 200),
                                               .Devant = RGBColor(0, 160, 0),
                                               .NA = RGBColor(250, 0, 0),
                                               .Bas = RGBColor(128, 0, 128)};

// A picture of w x h pixels, heights normalised and the scene built by a first update, as
// a chart control of that size has it.
inline std::unique_ptr<TPicture> MakePicture(int w = 700, int h = 450, bool build = true)
{
    NormalizeHeights();
    auto p = std::make_unique<TPicture>();
    p->SetSize(w, h);
    p->Camera().MarkZoomChanged();
    if (build)
        p->UpdateGeometry();
    return p;
}

// The picture drawn into a new bitmap of its size, at the pixel ratio.
inline std::unique_ptr<TBitmap> RenderPicture(TPicture& picture, qreal ratio = 1)
{
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetPixelRatio(ratio);
    bitmap->SetSize(picture.Width(), picture.Height());
    picture.Draw(bitmap->Canvas());
    bitmap->Canvas()->EndPaint();
    return bitmap;
}

// Operations of one kind in a recording.
inline long CountOps(const std::vector<TCanvasOp>& ops, TCanvasOp::TKind kind)
{
    return std::count_if(ops.begin(), ops.end(), [kind](const TCanvasOp& op) { return op.Kind == kind; });
}

// The operations of one drawing of the picture on a recording bitmap canvas of its size.
inline std::vector<TCanvasOp> RecordDraw(TPicture& picture, TBitmap& bitmap)
{
    bitmap.SetSize(picture.Width(), picture.Height());
    bitmap.Canvas()->SetRecording(true);
    bitmap.Canvas()->ClearOps();
    picture.Draw(bitmap.Canvas());
    bitmap.Canvas()->SetRecording(false);
    return bitmap.Canvas()->Ops();
}

// Each element's top face by its symbol.
inline std::map<QString, const TTrapezeInfo*> TopsBySymbol(const TPicture& picture)
{
    std::map<QString, const TTrapezeInfo*> tops;
    for (const auto& f : picture.Faces())
        if (f->Kind == TFaceKind::Haut)
            tops[f->Symbol] = f.get();
    return tops;
}

// The view of a compass button: both angles, then the view centred.
inline void ShowView(TPicture& picture, int theta, int phi)
{
    picture.Camera().SetTheta(theta);
    picture.Camera().SetPhi(phi);
    picture.CentreView();
}
