// What the picture puts around the chart: the background, the frame, the caption, the
// value scale's title and the source line.
#include "picture/Decorations.h"

#include "language/Texts.h"
#include "picture/FontColorScope.h"
#include "picture/FontSizeScope.h"
#include "picture/TeachingNames.h"
#include "picture/ElementLooks.h"
#include "picture/ValuesDrawn.h"
#include "platform/Rounding.h"

#include <QCoreApplication>
#include <QFontMetrics>

#include <algorithm>

namespace {
// The caption's top-left corner; the value scale's title stands below it.
constexpr int CaptionLeft = 15;
constexpr int CaptionTop = 15;
constexpr int HeadingGap = 2; // pixels between the caption and the title, and below them
// The source line: smaller than the other texts, at the bottom left, this far from the
// bottom edge.
constexpr double SourceShrink = 0.8;
constexpr int SourceMargin = 8;

int ScaleTitleTop(const TPicture& picture, const TFont& font)
{
    return picture.Caption().isEmpty() ? CaptionTop
                                       : CaptionTop + QFontMetrics(font.QtFont()).height() + HeadingGap;
}

// The outermost ring of pixels of a w x h surface: from the bottom-left corner up the
// left edge and along the top in `first`, then down the right edge and back along the
// bottom in `second`.
void TraceRing(TCanvas* canvas, int w, int h, TColor first, TColor second)
{
    canvas->SetPenWidth(1);
    canvas->SetPenColor(first);
    canvas->MoveTo(0, h);
    canvas->LineTo(0, 0);
    canvas->LineTo(w - 1, 0);
    canvas->SetPenColor(second);
    canvas->LineTo(w - 1, h - 1);
    canvas->LineTo(0, h - 1);
}
} // namespace

void DrawBackground(const TPicture& picture, TCanvas* canvas)
{
    const TColor c = picture.Background();
    canvas->SetPenColor(c);
    canvas->SetPenStyle(TPenStyle::psSolid);
    canvas->SetBrushColor(c);
    canvas->FillRect({0, 0, picture.Width(), picture.Height()});
}

void DrawFrame(const TPicture& picture, TCanvas* canvas)
{
    // A sunken frame: shadow along the left and top edges, highlight along the right and
    // bottom edges.
    canvas->SetPenStyle(TPenStyle::psSolid);
    TraceRing(canvas, picture.Width(), picture.Height(), clBtnShadow, clBtnHighlight);
}

void EraseFrame(const TPicture& picture, TCanvas* canvas)
{
    // It sets no pen style of its own: every drawing routine leaves the pen solid.
    TraceRing(canvas, picture.Width(), picture.Height(), picture.Background(), picture.Background());
}

void DrawCaption(const TPicture& picture, TCanvas* canvas)
{
    const QString& caption = picture.Caption();
    if (caption.isEmpty())
        return;
    const TFontColorScope captionColour(canvas, picture.AxesColor());
    canvas->SetPenColor(picture.AxesColor());
    canvas->SetBrushStyle(TBrushStyle::bsClear);
    canvas->TextOut(CaptionLeft, CaptionTop, caption);
}

void TCaptionLayer::AddExtent(const TPicture& picture, const TFont& font, TExtentOf, TExtent& extent) const
{
    if (!picture.Caption().isEmpty())
        extent.KeepTop(CaptionTop + QFontMetrics(font.QtFont()).height() + HeadingGap);
}

void DrawScaleTitle(const TPicture& picture, TCanvas* canvas)
{
    const TFontColorScope colour(canvas, picture.AxesColor());
    canvas->SetBrushStyle(TBrushStyle::bsClear);
    canvas->TextOut(CaptionLeft, ScaleTitleTop(picture, canvas->Font()),
                    ValuesTitle(picture.Values(), picture.Options().Celsius));
}

int ScaleTitleBottom(const TPicture& picture, const TFont& font)
{
    return ScaleTitleTop(picture, font) + QFontMetrics(font.QtFont()).height() + HeadingGap;
}

namespace {
// The row where the notes start: under the value scale's title, or the caption, or at
// the caption's place.
int NotesTop(const TPicture& picture, const TFont& font)
{
    if (picture.Options().ValueScale)
        return ScaleTitleBottom(picture, font);
    return ScaleTitleTop(picture, font);
}
} // namespace

QStringList NoteLines(const TPicture& picture)
{
    QStringList lines;
    const TPictureOptions& o = picture.Options();
    if (o.KnownIn)
        lines << KnownInCaptionText(*o.KnownIn, picture.Looks().KnownCount);
    if (o.Highlight)
        lines << QCoreApplication::translate("Decorations", "Mis en évidence : %1").arg(SetNameText(*o.Highlight));
    return lines;
}

void DrawNotes(const TPicture& picture, TCanvas* canvas)
{
    const QStringList lines = NoteLines(picture);
    const TFontColorScope colour(canvas, picture.AxesColor());
    canvas->SetBrushStyle(TBrushStyle::bsClear);
    const int h = QFontMetrics(canvas->Font().QtFont()).height();
    int y = NotesTop(picture, canvas->Font());
    for (const QString& line : lines) {
        canvas->TextOut(CaptionLeft, y, line);
        y += h;
    }
}

int NotesBottom(const TPicture& picture, const TFont& font)
{
    const qsizetype n = NoteLines(picture).size();
    return NotesTop(picture, font) + int(n) * QFontMetrics(font.QtFont()).height() + (n > 0 ? HeadingGap : 0);
}

void TNotesLayer::AddExtent(const TPicture& picture, const TFont& font, TExtentOf, TExtent& extent) const
{
    if (!NoteLines(picture).isEmpty())
        extent.KeepTop(NotesBottom(picture, font));
}

int SourcePixels(const TFont& font)
{
    const int text = font.Height() > 0 ? font.Height() : QFontMetrics(font.QtFont()).height();
    return std::max(TPictureOptions::MinTextSize, RoundHalfEven(text * SourceShrink));
}

int SourceTop(const TPicture& picture, const TFont& font)
{
    if (!picture.Options().Source || picture.Values().Source.empty())
        return picture.Height();
    QFont small = font.QtFont();
    small.setPixelSize(SourcePixels(font));
    return picture.Height() - SourceMargin - QFontMetrics(small).height();
}

void DrawSource(const TPicture& picture, TCanvas* canvas)
{
    const int top = SourceTop(picture, canvas->Font());
    if (top == picture.Height())
        return;
    const TFontSizeScope small(canvas, SourcePixels(canvas->Font()));
    const TFontColorScope colour(canvas, picture.AxesColor());
    canvas->SetBrushStyle(TBrushStyle::bsClear);
    canvas->TextOut(CaptionLeft, top,
                    QCoreApplication::translate("Decorations", "Données : %1").arg(ElementsText(picture.Values().Source)));
}

void TSourceLayer::AddExtent(const TPicture& picture, const TFont& font, TExtentOf, TExtent& extent) const
{
    const int top = SourceTop(picture, font);
    if (top != picture.Height())
        extent.KeepBottom(top);
}
