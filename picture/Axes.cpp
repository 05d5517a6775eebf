// The five axis lines: which lie behind the bars, each line with its label, and the
// preview that a drag shows in place of the picture.
#include "picture/Axes.h"

#include "picture/FontColorScope.h"
#include "platform/Rounding.h"

#include <QCoreApplication>
#include <QFontMetrics>

namespace {
// A line from one scene point to another, with the label (if any) written at its far end,
// LabelDx pixels to the right.
struct TLineDef {
    TPoint3D From, To;
    const QString& (TPicture::*Label)() const;
    int LabelDx;
};
const TLineDef Lines[5] = {
    {MakePoint3D(0, 0, 0), MakePoint3D(110, 0, 0), &TPicture::LabelX, 0},
    {MakePoint3D(0, 0, 0), MakePoint3D(0, 55, 0), &TPicture::LabelY, 0},
    {MakePoint3D(0, 0, 0), MakePoint3D(0, 0, 110), &TPicture::LabelZ, 5},
    {MakePoint3D(0, 50, 0), MakePoint3D(100, 50, 0), nullptr, 0},
    {MakePoint3D(100, 0, 0), MakePoint3D(100, 50, 0), nullptr, 0},
};
// The line's label as it is drawn: its name in the language in use.
QString LabelText(const TPicture& picture, const TLineDef& d)
{
    return QCoreApplication::translate("Axes", (picture.*d.Label)().toUtf8().constData());
}
} // namespace

std::array<bool, 5> AxesBehind(const TPicture& picture)
{
    // A line lies behind when the scene centre is strictly nearer to the eye than the
    // line's reference point. The far X edge takes its reference at Y = 100, not at 50.
    const TPoint3D centre = picture.Centre();
    const TPoint3D eye = picture.Camera().Eye();
    const TPoint3D refs[5] = {
        MakePoint3D(centre.X, 0, 0), MakePoint3D(0, centre.Y, 0), MakePoint3D(0, 0, centre.Z),
        MakePoint3D(centre.X, 100, 0), MakePoint3D(100, centre.Y, 0)};
    const float dC = HorizontalDistanceSq(centre, eye);
    std::array<bool, 5> behind{};
    for (int i = 0; i < 5; ++i)
        behind[i] = dC < HorizontalDistanceSq(refs[i], eye);
    return behind;
}

void DrawAxisLine(const TPicture& picture, TAxisLine line, bool useAxesColor, TPenStyle style, TCanvas* canvas)
{
    const TLineDef& d = Lines[line];
    const TColor c = useAxesColor ? picture.AxesColor() : picture.Background();
    // The label is written in the line's colour; the pen keeps it and the brush stays
    // clear afterwards.
    const TFontColorScope labelColour(canvas, c);
    canvas->SetPenColor(c);
    canvas->SetPenStyle(style);
    canvas->SetBrushStyle(TBrushStyle::bsClear);
    const TPoint a = picture.Project(d.From);
    const TPoint b = picture.Project(d.To);
    canvas->MoveTo(a.X, a.Y);
    canvas->LineTo(b.X, b.Y);
    if (d.Label)
        canvas->TextOut(SaturatingAdd(b.X, d.LabelDx), b.Y, LabelText(picture, d));
    canvas->SetPenStyle(TPenStyle::psSolid);
}

void DrawAxesPreview(const TPicture& picture, bool useAxesColor, TCanvas* canvas)
{
    for (const TAxisLine line : {AxisX, AxisY, AxisZ, EdgeX, EdgeY})
        DrawAxisLine(picture, line, useAxesColor, TPenStyle::psSolid, canvas);
}

void TAxesLayer::Draw(TPicture& picture, TCanvas* canvas) const
{
    const std::array<bool, 5> behind = AxesBehind(picture);
    for (int i = 0; i < 5; ++i)
        if (behind[i] == FBehind)
            DrawAxisLine(picture, TAxisLine(i), true, FBehind ? TPenStyle::psDash : TPenStyle::psSolid, canvas);
}

void TAxesLayer::AddExtent(const TPicture& picture, const TFont& font, TExtentOf, TExtent& extent) const
{
    // The label's text box, one pixel larger for the rounding of its corner.
    const QFontMetrics labels(font.QtFont());
    const std::array<bool, 5> behind = AxesBehind(picture);
    for (int i = 0; i < 5; ++i) {
        if (behind[i] != FBehind)
            continue;
        const TLineDef& d = Lines[i];
        extent.Items.push_back({d.From});
        extent.Items.push_back({d.To});
        if (d.Label)
            extent.Items.push_back({d.To, d.LabelDx - 1.0, -1.0,
                                    d.LabelDx + labels.horizontalAdvance(LabelText(picture, d)) + 1.0,
                                    double(labels.height()) + 1});
    }
}
