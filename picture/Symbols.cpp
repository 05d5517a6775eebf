// The element symbols on the tops: their size, where each one is written, and the
// symbols drawn in front of every face on a halo of the background colour.
#include "picture/Symbols.h"

#include "picture/FontSizeScope.h"
#include "platform/Rounding.h"

bool CentredSymbols(const TPictureOptions& options) { return options.SymbolPixels() > 0 || options.SymbolsFront; }

int SymbolHalo(int fontHeight) { return 1 + fontHeight / 24; }

QFont SymbolFont(const TFont& font, const TPictureOptions& options)
{
    QFont f = font.QtFont();
    if (options.SymbolPixels() > 0)
        f.setPixelSize(options.SymbolPixels());
    return f;
}

TSymbolBox SymbolBox(const TPictureOptions& options, int advance, int height)
{
    if (!CentredSymbols(options))
        return {PlainSymbolDx, PlainSymbolDy};
    return {-(advance * 0.5), -(height * 0.5)};
}

TPoint SymbolCorner(const TPictureOptions& options, const TTrapezeInfo& top, int advance, int height)
{
    const TPoint* s = top.ScreenPoints;
    const double cx = (double(s[0].X) + s[1].X + s[2].X + s[3].X) * 0.25;
    const double cy = (double(s[0].Y) + s[1].Y + s[2].Y + s[3].Y) * 0.25;
    const TSymbolBox box = SymbolBox(options, advance, height);
    if (!CentredSymbols(options))
        return {SaturatingAdd(RoundHalfEven(cx), int(box.Left)), SaturatingAdd(RoundHalfEven(cy), int(box.Top))};
    return {RoundHalfEven(cx + box.Left), RoundHalfEven(cy + box.Top)};
}

TSymbolMetrics::TSymbolMetrics(const TFont& font, const TPictureOptions& options)
    : FOptions(options), FFont(SymbolFont(font, options)), FMetrics(FFont),
      FHalo(options.SymbolsFront ? SymbolHalo(FFont.pixelSize()) : 0)
{
}

TExtentItem TSymbolMetrics::ExtentItem(const TTrapezeInfo& top) const
{
    const int w = FMetrics.horizontalAdvance(top.Symbol), h = FMetrics.height();
    const TSymbolBox box = SymbolBox(FOptions, w, h);
    return {top.Centre, box.Left - FHalo - 1, box.Top - FHalo - 1, box.Left + w + FHalo + 1, box.Top + h + FHalo + 1};
}

void DrawSymbol(const TPicture& picture, const TTrapezeInfo& top, TCanvas* canvas)
{
    const TPictureOptions& options = picture.Options();
    canvas->SetBrushStyle(TBrushStyle::bsClear);
    if (!CentredSymbols(options)) {
        const TPoint p = SymbolCorner(options, top, 0, 0);
        canvas->TextOut(p.X, p.Y, top.Symbol);
        return;
    }
    const TFontSizeScope font(canvas, options.SymbolPixels());
    const QFontMetrics metrics(canvas->Font().QtFont());
    const TPoint p = SymbolCorner(options, top, metrics.horizontalAdvance(top.Symbol), metrics.height());
    canvas->TextOut(p.X, p.Y, top.Symbol);
}

void TSymbolsFrontLayer::Draw(TPicture& picture, TCanvas* canvas) const
{
    const TPictureOptions& options = picture.Options();
    const TFontSizeScope font(canvas, options.SymbolPixels());
    const QFontMetrics metrics(canvas->Font().QtFont());
    const int halo = SymbolHalo(canvas->Font().Height());
    canvas->SetBrushStyle(TBrushStyle::bsClear);
    // In painting order, so that where two symbols meet the nearer one is read.
    const TFaceList& faces = picture.Faces();
    for (auto it = faces.rbegin(); it != faces.rend(); ++it) {
        const TTrapezeInfo& face = **it;
        if (face.Kind != TFaceKind::Haut)
            continue;
        const TPoint p = SymbolCorner(options, face, metrics.horizontalAdvance(face.Symbol), metrics.height());
        canvas->TextOutHalo(p.X, p.Y, face.Symbol, picture.Background(), halo);
    }
}

void TSymbolsFrontLayer::AddExtent(const TPicture& picture, const TFont& font, TExtentOf, TExtent& extent) const
{
    // Every top's, seen or not: a symbol in front is drawn over the bars that hide its top.
    const TSymbolMetrics symbols(font, picture.Options());
    for (const auto& face : picture.Faces())
        if (face->Kind == TFaceKind::Haut)
            extent.Items.push_back(symbols.ExtentItem(*face));
}
