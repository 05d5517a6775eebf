// The element symbols on the tops: their size, where each one is written, their ink on
// coloured tops, and the symbols drawn in front of every face, each where its own element
// is seen, on a halo.
#include "graph3d/Graph3D.h"

#include "graph3d/Contrast.h"
#include "graph3d/FontColorScope.h"
#include "graph3d/SymbolPlacement.h"
#include "platform/GlyphCache.h"
#include "platform/Rounding.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// The canvas's font at the symbols' pixel size for the life of the scope; a size of 0
// leaves it as it is.
class TSymbolFontScope {
public:
    TSymbolFontScope(TCanvas* canvas, int size) : FCanvas(canvas), FHeight(canvas->Font().Height())
    {
        if (size > 0 && size != FHeight)
            canvas->Font().SetHeight(size);
    }
    ~TSymbolFontScope()
    {
        if (FCanvas->Font().Height() != FHeight)
            FCanvas->Font().SetHeight(FHeight);
    }
    TSymbolFontScope(const TSymbolFontScope&) = delete;
    TSymbolFontScope& operator=(const TSymbolFontScope&) = delete;

private:
    TCanvas* FCanvas;
    int FHeight;
};

// The pixels a text's glyphs cover as the canvas draws them on a plain image, from its
// top-left corner, grown by `halo`; its whole box when it has no glyph mask.
TRect InkBox(const TTextLayout& layout, int halo)
{
    TRect ink{0, 0, layout.Advance, layout.Height};
    if (layout.Mask && !layout.Mask->Runs.empty()) {
        const TGlyphMask& m = *layout.Mask;
        ink = {INT32_MAX, m.Top, INT32_MIN, m.Top + m.Rows()};
        for (const TGlyphMask::TRun& run : m.Runs) {
            ink.Left = std::min(ink.Left, run.X);
            ink.Right = std::max(ink.Right, run.X + run.Len);
        }
    }
    return {ink.Left - halo, ink.Top - halo, ink.Right + halo, ink.Bottom + halo};
}
} // namespace

bool TGraph3D::CentredSymbols() const { return FPictureOptions.SymbolPixels() > 0 || FPictureOptions.SymbolsFront; }

TPoint TGraph3D::SymbolCorner(const TTrapezeInfo& top, int advance, int height) const
{
    const TPoint* s = top.ScreenPoints;
    const double cx = (double(s[0].X) + s[1].X + s[2].X + s[3].X) * 0.25;
    const double cy = (double(s[0].Y) + s[1].Y + s[2].Y + s[3].Y) * 0.25;
    if (!CentredSymbols())
        return {SaturatingAdd(RoundHalfEven(cx), PlainSymbolDx), SaturatingAdd(RoundHalfEven(cy), PlainSymbolDy)};
    return {RoundHalfEven(cx - advance * 0.5), RoundHalfEven(cy - height * 0.5)};
}

void TGraph3D::StepSymbolSize(int steps)
{
    // Without a size of its own a symbol is drawn in the control's font (whose pixel size
    // is unset when it was given in points).
    int now = FPictureOptions.SymbolPixels() > 0 ? FPictureOptions.SymbolPixels() : Font()->Height();
    if (now <= 0)
        now = QFontMetrics(Font()->QtFont()).height();
    TPictureOptions options = FPictureOptions;
    options.SymbolSize = std::clamp(now + steps * SymbolSizeStep, TPictureOptions::MinSymbolSize,
                                    TPictureOptions::MaxSymbolSize);
    SetPictureOptions(options);
}

int TGraph3D::SymbolHalo(int fontHeight) { return 1 + fontHeight / 24; }

TColor TGraph3D::SymbolInk(TColor under, const TCanvas& canvas) const
{
    return FPictureOptions.ColorByValue ? ReadableInk(under) : canvas.Font().Color();
}

void TGraph3D::DrawSymbol(const TTrapezeInfo& top, TColor topColor, TCanvas* canvas)
{
    canvas->SetBrushStyle(TBrushStyle::bsClear);
    const TFontColorScope ink(canvas, SymbolInk(topColor, *canvas));
    if (!CentredSymbols()) {
        const TPoint p = SymbolCorner(top, 0, 0);
        canvas->TextOut(p.X, p.Y, top.Symbol);
        return;
    }
    const TSymbolFontScope font(canvas, FPictureOptions.SymbolPixels());
    const QFontMetrics metrics(canvas->Font().QtFont());
    const TPoint p = SymbolCorner(top, metrics.horizontalAdvance(top.Symbol), metrics.height());
    canvas->TextOut(p.X, p.Y, top.Symbol);
}

void TGraph3D::DrawSymbolsFront(TCanvas* canvas)
{
    // The legend is drawn later over the picture, in the canvas's font as it is now.
    std::vector<TRect> drawnOver;
    if (FPictureOptions.ColorByValue)
        drawnOver.push_back(LegendBounds(canvas->Font()));
    const TSymbolFontScope font(canvas, FPictureOptions.SymbolPixels());
    // A symbol with no free place at its size may take a smaller one, down to seven
    // tenths of it, and on a top that mostly shows down to the smallest size, so that the
    // top keeps it; a font given in points keeps its one size.
    const int own = canvas->Font().Height();
    std::vector<int> pixelSizes = {own};
    int anySymbol = 1;
    for (int tenths = 9; own > 0 && tenths > 0; --tenths) {
        const int px = std::max(TPictureOptions::MinSymbolSize, RoundHalfEven(own * tenths / 10.0));
        if (px < pixelSizes.back())
            pixelSizes.push_back(px);
        if (tenths >= 7)
            anySymbol = int(pixelSizes.size());
    }
    std::vector<QFont> fonts(pixelSizes.size(), canvas->Font().QtFont());
    std::vector<QString> fontKeys(pixelSizes.size());
    for (size_t s = 0; s < pixelSizes.size(); ++s) {
        if (s > 0)
            fonts[s].setPixelSize(pixelSizes[s]);
        fontKeys[s] = fonts[s].key();
    }
    // The tops nearest first, for the placement to serve in that order.
    std::vector<const TTrapezeInfo*> tops;
    std::vector<TSymbolRequest> requests;
    tops.reserve(FFaces.size() / 6);
    requests.reserve(FFaces.size() / 6);
    for (const auto& face : FFaces)
        if (face->Kind == TFaceKind::Haut) {
            tops.push_back(face.get());
            requests.push_back({face->Element, anySymbol, int(pixelSizes.size())});
        }
    const auto shapeOf = [&](size_t i, int s) {
        const TTextLayout layout = GlyphLayout(fonts[size_t(s)], fontKeys[size_t(s)], 1, tops[i]->Symbol);
        return TSymbolShape{SymbolCorner(*tops[i], layout.Advance, layout.Height),
                            InkBox(layout, SymbolHalo(pixelSizes[size_t(s)]))};
    };
    const TRect area = canvas->ClipRect();
    const std::vector<std::optional<TSymbolPlace>> places =
        PlaceSymbols(FPainted, area.Right, area.Bottom, requests, shapeOf, drawnOver);

    const TFaceColors colors = FHost ? FHost->FaceColors() : DefaultFaceColors;
    canvas->SetBrushStyle(TBrushStyle::bsClear);
    // Farthest first, as the faces. On bars coloured by value the halo takes the colour
    // of the face the symbol stands on, and the ink the one that reads on it; otherwise
    // the halo is the background.
    for (size_t i = places.size(); i-- > 0;) {
        if (!places[i])
            continue;
        const TSymbolPlace& p = *places[i];
        if (canvas->Font().Height() != pixelSizes[size_t(p.Size)])
            canvas->Font().SetHeight(pixelSizes[size_t(p.Size)]);
        const TColor under = FPictureOptions.ColorByValue ? BarFaceColor(*p.Under, colors) : Color();
        const TFontColorScope ink(canvas, SymbolInk(under, *canvas));
        canvas->TextOutHalo(p.Corner.X, p.Corner.Y, tops[i]->Symbol, under, SymbolHalo(canvas->Font().Height()));
    }
}
