// The element symbols on the tops: their size, where each one is written, and the
// symbols drawn in front of every face on a halo of the background colour.
#include "graph3d/Graph3D.h"

#include "platform/Rounding.h"

#include <QFontMetrics>

#include <algorithm>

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

void TGraph3D::DrawSymbol(const TTrapezeInfo& top, TCanvas* canvas)
{
    canvas->SetBrushStyle(TBrushStyle::bsClear);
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
    const TSymbolFontScope font(canvas, FPictureOptions.SymbolPixels());
    const QFontMetrics metrics(canvas->Font().QtFont());
    const int halo = SymbolHalo(canvas->Font().Height());
    canvas->SetBrushStyle(TBrushStyle::bsClear);
    // In painting order, so that where two symbols meet the nearer one is read.
    for (auto it = FFaces.rbegin(); it != FFaces.rend(); ++it) {
        const TTrapezeInfo& face = **it;
        if (face.Kind != TFaceKind::Haut)
            continue;
        const TPoint p = SymbolCorner(face, metrics.horizontalAdvance(face.Symbol), metrics.height());
        canvas->TextOutHalo(p.X, p.Y, face.Symbol, Color(), halo);
    }
}
