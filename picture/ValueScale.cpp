// The value scale: a grid on the two back walls of the view, a line at every round value
// of the bars' scale, each labelled beyond a wall's outer edge, where no bar stands.
#include "picture/ValueScale.h"

#include "picture/ColorByValue.h"
#include "picture/StateLegend.h"
#include "picture/Decorations.h"
#include "picture/FontColorScope.h"
#include "picture/Painter.h"
#include "platform/Rounding.h"

#include <QColor>
#include <QFontMetrics>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>

namespace {
constexpr int PictureMargin = 2; // pixels kept between a label and the picture's edge
constexpr int FaceClearance = 1; // pixels kept between a label and any face
constexpr double FloorX = 100;   // the floor's extent in scene units
constexpr double FloorY = 50;

// Whether the box, grown by FaceClearance on every side, and the convex polygon share
// any area: no axis of the box and no edge normal of the polygon separates them.
bool Overlaps(const TRect& box, const TPoint* poly, int n)
{
    const double l = double(box.Left) - FaceClearance, r = double(box.Right) + FaceClearance;
    const double t = double(box.Top) - FaceClearance, b = double(box.Bottom) + FaceClearance;
    double minX = std::numeric_limits<double>::max(), maxX = -minX, minY = minX, maxY = -minX;
    for (int i = 0; i < n; ++i) {
        minX = std::min(minX, double(poly[i].X));
        maxX = std::max(maxX, double(poly[i].X));
        minY = std::min(minY, double(poly[i].Y));
        maxY = std::max(maxY, double(poly[i].Y));
    }
    if (maxX <= l || minX >= r || maxY <= t || minY >= b)
        return false;
    const double corners[4][2] = {{l, t}, {r, t}, {r, b}, {l, b}};
    for (int i = 0; i < n; ++i) {
        const TPoint& p = poly[i];
        const TPoint& q = poly[(i + 1) % n];
        const double nx = -(double(q.Y) - p.Y), ny = double(q.X) - p.X;
        if (nx == 0 && ny == 0)
            continue;
        double polyMin = std::numeric_limits<double>::max(), polyMax = -polyMin;
        for (int j = 0; j < n; ++j) {
            const double d = nx * poly[j].X + ny * poly[j].Y;
            polyMin = std::min(polyMin, d);
            polyMax = std::max(polyMax, d);
        }
        double boxMin = std::numeric_limits<double>::max(), boxMax = -boxMin;
        for (const auto& c : corners) {
            const double d = nx * c[0] + ny * c[1];
            boxMin = std::min(boxMin, d);
            boxMax = std::max(boxMax, d);
        }
        if (polyMax <= boxMin || boxMax <= polyMin)
            return false;
    }
    return true;
}

bool Intersect(const TRect& a, const TRect& b)
{
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// A label of w x h beside its anchor, on the left of it or on the right, centred on its
// height; then moved sideways as little as needed to lie inside a picture of width x
// height. None where the picture has no room for it at the anchor's height: a label
// moved up or down would name another height than its line's.
std::optional<TRect> LabelBox(TPoint anchor, bool onLeft, int w, int h, int width, int height)
{
    const TRect beside = TValueScaleLayout::BoxBeside(onLeft, w, h);
    int x = SaturatingAdd(anchor.X, beside.Left);
    const int y = SaturatingAdd(anchor.Y, beside.Top);
    if (y < PictureMargin || y > height - PictureMargin - h)
        return std::nullopt;
    x = std::max(std::min(x, width - PictureMargin - w), PictureMargin);
    return TRect{x, y, x + w, y + h};
}

// The grid's colour: halfway between the axes colour and the background, so that the
// lines recede behind the labels and the bars.
TColor Halfway(TColor a, TColor b)
{
    const QColor p = ToQColor(a), q = ToQColor(b);
    return RGBColor((p.red() + q.red()) / 2, (p.green() + q.green()) / 2, (p.blue() + q.blue()) / 2);
}
} // namespace

TRect TValueScaleLayout::BoxBeside(bool onLeft, int width, int height)
{
    const int left = onLeft ? -LabelGap - width : LabelGap;
    return {left, -(height / 2), left + width, height - height / 2};
}

TValueScaleLayout LayOutValueScale(const TPicture& picture, const TFont& font)
{
    TValueScaleLayout layout;
    const TValuesDrawn& values = picture.Values();
    const TPictureOptions& options = picture.Options();
    const TPoint3D eye = picture.Camera().Eye();
    const TPoint3D centre = picture.Centre();
    layout.Ticks = ScaleTicks(values, options.Celsius);
    if (layout.Ticks.empty())
        return layout;
    // A value of its own apart from the scale (antiquity) stands at the lowest height:
    // the lowest line says so.
    if (values.AnyStandsForText()) {
        const QString name = QString::fromUtf8(values.ZeroLabel.empty() ? values.ZeroText : values.ZeroLabel);
        if (layout.Ticks.front().Value == values.Low)
            layout.Ticks.front().Label = name + QStringLiteral(", ") + layout.Ticks.front().Label;
        else
            layout.Ticks.insert(layout.Ticks.begin(), TScaleTick{values.Low, name});
    }
    const std::vector<TScaleTick>& ticks = layout.Ticks;
    // The back walls: of each pair of opposite walls, the one on the far side of the
    // scene centre from the eye.
    const double farX = double(eye.X) > centre.X ? 0 : FloorX;
    const double farY = double(eye.Y) > centre.Y ? 0 : FloorY;
    const double nearX = FloorX - farX;
    const double nearY = FloorY - farY;

    // Each line runs from the outer edge of one wall to the corner they share and on to
    // the outer edge of the other.
    for (const TScaleTick& tick : ticks) {
        const double z = ValueZ(values, tick.Value);
        TValueScaleLayout::TLine line{
            {MakePoint3D(nearX, farY, z), MakePoint3D(farX, farY, z), MakePoint3D(farX, nearY, z)}, {}};
        for (int i = 0; i < 3; ++i)
            line.OnScreen[i] = picture.Project(line.At[i]);
        layout.Lines.push_back(line);
    }
    using TEnd = TValueScaleLayout::TEnd;
    const TPoint* low = layout.Lines.front().OnScreen;
    const TPoint* high = layout.Lines.back().OnScreen;

    // Beyond the outer edges nothing of the scene stands, since the bars rise straight
    // up from the floor; where the picture's edge pushes a label back over the scene, it
    // is kept clear of every face painted in this view. All labels go to one side, the
    // one where more of them lie clear (the left on a tie); a label that is clear only
    // elsewhere goes there; one that is clear nowhere at its line's height, or overlaps
    // an earlier label (as in the view from above, where the lines meet), is left out.
    std::vector<const TTrapezeInfo*> faces;
    const int theta = picture.Camera().Theta(), phi = picture.Camera().Phi();
    for (const auto& face : picture.Faces())
        if (FaceVisible(face->Kind, theta, phi))
            faces.push_back(face.get());
    // The legend of the colours by value, drawn over the picture later, is kept clear too.
    // It takes the right edge, where the labels would often stand: the picture's edge
    // pushes none of them back over the walls then, since there they would cover the
    // lines they name; the legend's own ticks give the same values.
    const TRect legend = options.StateAt        ? StateLegendBounds(picture, font)
                         : options.ColorByValue ? LegendBounds(picture, font)
                                                : TRect{};
    const bool withLegend = legend.Right > legend.Left;
    const TPoint walls[2][4] = {{low[TEnd::EndA], low[TEnd::Corner], high[TEnd::Corner], high[TEnd::EndA]},
                                {low[TEnd::Corner], low[TEnd::EndB], high[TEnd::EndB], high[TEnd::Corner]}};
    const auto clear = [&](const TRect& box) {
        const TRect grown{box.Left - FaceClearance, box.Top - FaceClearance, box.Right + FaceClearance,
                          box.Bottom + FaceClearance};
        if (withLegend && (Intersect(grown, legend) || Overlaps(box, walls[0], 4) || Overlaps(box, walls[1], 4)))
            return false;
        return std::none_of(faces.begin(), faces.end(),
                            [&](const TTrapezeInfo* f) { return Overlaps(box, f->ScreenPoints, 4); });
    };
    const QFontMetrics metrics(font.QtFont());
    const int h = metrics.height();
    layout.LabelHeight = h;
    // A wall seen nearly edge on, its lines steeper on the screen than they are wide,
    // gives no height to read against at its outer end: there the corner takes its place.
    const auto wide = [](TPoint end, TPoint corner, int64_t* dx, int64_t* dy) {
        *dx = std::abs(int64_t(end.X) - corner.X);
        *dy = std::abs(int64_t(end.Y) - corner.Y);
        return *dx >= *dy;
    };
    int64_t dxA = 0, dyA = 0, dxB = 0, dyB = 0;
    bool useA = wide(low[TEnd::EndA], low[TEnd::Corner], &dxA, &dyA);
    bool useB = wide(low[TEnd::EndB], low[TEnd::Corner], &dxB, &dyB);
    if (!useA && !useB) {
        useA = dxA * dyB >= dxB * dyA; // the less steep of the two
        useB = !useA;
    }
    // Each label's two places: beside the line's leftmost and rightmost points on the
    // screen (of those it may be read at), at the line's height.
    struct TPlace {
        TEnd End[2]; // on the left and on the right
        std::optional<TRect> Box[2];
        bool Clear[2] = {false, false};
    };
    std::vector<TPlace> places;
    int clearCount[2] = {0, 0};
    for (size_t i = 0; i < ticks.size(); ++i) {
        const TPoint* line = layout.Lines[i].OnScreen;
        // The points the label may stand beside, on the left of the first or on the right
        // of the second: the line's leftmost and rightmost on the screen, of those a
        // height can be read against.
        TPlace place{{TEnd::Corner, TEnd::Corner}, {}, {}};
        for (const TEnd end : {TEnd::EndA, TEnd::EndB}) {
            if (!(end == TEnd::EndA ? useA : useB))
                continue;
            if (line[end].X < line[place.End[0]].X)
                place.End[0] = end;
            if (line[end].X > line[place.End[1]].X)
                place.End[1] = end;
        }
        const int w = metrics.horizontalAdvance(ticks[i].Label);
        for (int side = 0; side < 2; ++side) {
            place.Box[side] = LabelBox(line[place.End[side]], side == 0, w, h, picture.Width(), picture.Height());
            place.Clear[side] = place.Box[side] && clear(*place.Box[side]);
            clearCount[side] += place.Clear[side];
        }
        places.push_back(place);
    }
    const int side = clearCount[1] > clearCount[0] ? 1 : 0;

    for (size_t i = 0; i < ticks.size(); ++i) {
        const TPlace& place = places[i];
        for (const int s : {side, 1 - side}) {
            if (!place.Clear[s])
                continue;
            const TRect& box = *place.Box[s];
            if (std::none_of(layout.Labels.begin(), layout.Labels.end(),
                             [&](const TValueScaleLayout::TLabel& l) { return Intersect(l.Box, box); }))
                layout.Labels.push_back({i, place.End[s], s == 0, box});
            break;
        }
    }
    return layout;
}

const TValueScaleLayout& TPicture::ValueScaleLayout(const TFont& font) const
{
    // The fit lays the scale out at each view it tries; then the grid, the labels and the
    // next redraws of the same view read the layout of the view they are in.
    TViewKey key = KeyOf(font);
    if (!FLayoutMemo || !(FLayoutMemo->Camera == FCamera) || !(FLayoutMemo->Key == key))
        FLayoutMemo = std::make_unique<TLayoutMemo>(TLayoutMemo{std::move(key), FCamera, LayOutValueScale(*this, font)});
    return FLayoutMemo->Layout;
}

void TScaleGridLayer::Draw(TPicture& picture, TCanvas* canvas) const
{
    const TValueScaleLayout& layout = picture.ValueScaleLayout(canvas->Font());
    if (layout.Lines.empty())
        return;
    using TEnd = TValueScaleLayout::TEnd;
    canvas->SetPenColor(Halfway(picture.AxesColor(), picture.Background()));
    canvas->SetPenStyle(TPenStyle::psSolid);
    canvas->SetBrushStyle(TBrushStyle::bsClear);
    for (const TValueScaleLayout::TLine& line : layout.Lines) {
        canvas->MoveTo(line.OnScreen[TEnd::EndA].X, line.OnScreen[TEnd::EndA].Y);
        canvas->LineTo(line.OnScreen[TEnd::Corner].X, line.OnScreen[TEnd::Corner].Y);
        canvas->LineTo(line.OnScreen[TEnd::EndB].X, line.OnScreen[TEnd::EndB].Y);
    }
    // The walls' three upright edges, from the lowest line to the highest.
    const TPoint* low = layout.Lines.front().OnScreen;
    const TPoint* high = layout.Lines.back().OnScreen;
    for (const TEnd edge : {TEnd::EndA, TEnd::Corner, TEnd::EndB}) {
        canvas->MoveTo(low[edge].X, low[edge].Y);
        canvas->LineTo(high[edge].X, high[edge].Y);
    }
}

void TScaleGridLayer::AddExtent(const TPicture& picture, const TFont& font, TExtentOf, TExtent& extent) const
{
    for (const TValueScaleLayout::TLine& line : picture.ValueScaleLayout(font).Lines)
        for (const TPoint3D& p : line.At)
            extent.Items.push_back({p});
}

void TScaleLabelsLayer::Draw(TPicture& picture, TCanvas* canvas) const
{
    const TValueScaleLayout& layout = picture.ValueScaleLayout(canvas->Font());
    if (layout.Lines.empty())
        return;
    canvas->SetBrushStyle(TBrushStyle::bsClear);
    const TFontColorScope labelColour(canvas, picture.AxesColor());
    for (const TValueScaleLayout::TLabel& label : layout.Labels)
        canvas->TextOut(label.Box.Left, label.Box.Top, layout.Ticks[label.Tick].Label);
}

void TScaleTitleLayer::Draw(TPicture& picture, TCanvas* canvas) const
{
    // Drawn with the lines, which a scale without a range has not.
    if (!picture.ValueScaleLayout(canvas->Font()).Lines.empty())
        DrawScaleTitle(picture, canvas);
}

void TScaleTitleLayer::AddExtent(const TPicture& picture, const TFont& font, TExtentOf, TExtent& extent) const
{
    if (!picture.ValueScaleLayout(font).Lines.empty())
        extent.KeepTop(ScaleTitleBottom(picture, font));
}

void TScaleLabelsLayer::AddExtent(const TPicture& picture, const TFont& font, TExtentOf which, TExtent& extent) const
{
    const TValueScaleLayout& layout = picture.ValueScaleLayout(font);
    const QFontMetrics metrics(font.QtFont());
    // A label's text box beside its point, one pixel larger for the rounding of its corner.
    const auto add = [&](size_t tick, TValueScaleLayout::TEnd end, bool onLeft) {
        const TRect box = TValueScaleLayout::BoxBeside(onLeft, metrics.horizontalAdvance(layout.Ticks[tick].Label),
                                                       layout.LabelHeight);
        extent.Items.push_back(
            {layout.Lines[tick].At[end], box.Left - 1.0, box.Top - 1.0, box.Right + 1.0, box.Bottom + 1.0});
    };
    if (which == TExtentOf::Drawn) {
        for (const TValueScaleLayout::TLabel& label : layout.Labels)
            add(label.Tick, label.End, label.OnLeft);
        return;
    }
    for (size_t tick = 0; tick < layout.Lines.size(); ++tick)
        for (const TValueScaleLayout::TEnd end :
             {TValueScaleLayout::EndA, TValueScaleLayout::Corner, TValueScaleLayout::EndB})
            for (const bool onLeft : {true, false})
                add(tick, end, onLeft);
}
