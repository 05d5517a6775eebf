// The heights' own scale: a post with ticks beside the chart, titled with the property.
#include "picture/HeightScale.h"

#include "picture/FontColorScope.h"
#include "picture/ValuesDrawn.h"
#include "platform/Rounding.h"

#include <QFontMetrics>

#include <algorithm>
#include <climits>

namespace {
constexpr double FloorX = 100; // the floor's extent in scene units
constexpr double FloorY = 50;
constexpr double TallestZ = 100; // the top of the tallest bar
constexpr int PostGap = 6;       // pixels between the chart's leftmost corner and the post
constexpr int TickLength = 4;
constexpr int LabelGap = 3; // between a tick and its label
constexpr int TitleGap = 3; // between the post's top and the title
constexpr int PanelPadding = 3;
constexpr int PictureMargin = 2; // kept between the panel and the picture's edge

// A box in pixels beside a projected point.
struct TBeside {
    TPoint3D At;
    TRect Box; // from the point's pixel
};

// The scale's parts in pixels from the points they stand beside: the post's foot and
// head, a box for each tick's label, the title's box over the head.
struct THeightScaleLayout {
    TPoint3D Foot, Head;
    std::vector<TScaleTick> Ticks;
    std::vector<TBeside> Labels; // one for each tick
    QString Title;
    TBeside TitleBox;
    int LineHeight = 0;
};

// The floor's corner leftmost on the screen: nothing of the chart stands left of it,
// since the bars rise straight up the picture.
TPoint3D LeftmostCorner(const TPicture& picture)
{
    TPoint3D best = MakePoint3D(0, 0, 0);
    double left = 0;
    bool first = true;
    for (const double x : {0.0, FloorX})
        for (const double y : {0.0, FloorY}) {
            const TPoint3D p = MakePoint3D(x, y, 0);
            const double right = picture.Camera().Turn(p).Right;
            if (first || right < left) {
                best = p;
                left = right;
                first = false;
            }
        }
    return best;
}

THeightScaleLayout LayOut(const TPicture& picture, const TFont& font)
{
    THeightScaleLayout l;
    const TValuesDrawn& values = picture.Values();
    const bool celsius = picture.Options().Celsius;
    const QFontMetrics metrics(font.QtFont());
    const int h = metrics.height();
    l.LineHeight = h;
    l.Foot = LeftmostCorner(picture);
    l.Head = MakePoint3D(l.Foot.X, l.Foot.Y, TallestZ);
    l.Ticks = ScaleTicks(values, celsius);
    const int tickEnd = -PostGap - TickLength;
    for (const TScaleTick& tick : l.Ticks) {
        const int w = metrics.horizontalAdvance(tick.Label);
        const int right = tickEnd - LabelGap;
        l.Labels.push_back({MakePoint3D(l.Foot.X, l.Foot.Y, ValueZ(values, tick.Value)),
                            {right - w, -(h / 2), right, h - h / 2}});
    }
    l.Title = ValuesTitle(values, celsius);
    const int w = metrics.horizontalAdvance(l.Title);
    l.TitleBox = {l.Head, {-PostGap - w, -TitleGap - h, -PostGap, -TitleGap}};
    return l;
}

TRect Union(const TRect& a, const TRect& b)
{
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}
TRect At(const TPicture& picture, const TBeside& b)
{
    const TPoint p = picture.Project(b.At);
    return {SaturatingAdd(p.X, b.Box.Left), SaturatingAdd(p.Y, b.Box.Top), SaturatingAdd(p.X, b.Box.Right),
            SaturatingAdd(p.Y, b.Box.Bottom)};
}
TRect Padded(const TRect& r)
{
    return {r.Left - PanelPadding, r.Top - PanelPadding, r.Right + PanelPadding, r.Bottom + PanelPadding};
}
} // namespace

bool DrawsHeightScale(const TPicture& picture)
{
    const TPictureOptions& o = picture.Options();
    return o.ColorByValue && !o.ColorBy.empty() && !o.ValueScale;
}

void THeightScaleLayer::Draw(TPicture& picture, TCanvas* canvas) const
{
    const THeightScaleLayout l = LayOut(picture, canvas->Font());
    const TPoint foot = picture.Project(l.Foot), head = picture.Project(l.Head);
    const int post = SaturatingAdd(foot.X, -PostGap);
    TRect panel = Padded(At(picture, l.TitleBox));
    const TRect line = {SaturatingAdd(post, -TickLength), head.Y, SaturatingAdd(post, 1), SaturatingAdd(foot.Y, 1)};
    panel = Union(panel, Padded(line));
    for (const TBeside& label : l.Labels)
        panel = Union(panel, Padded(At(picture, label)));
    // Where the view leaves no room for it beside the chart (a view not fitted), it is
    // moved sideways into the picture, over the chart: its ticks keep their heights.
    int shift = 0;
    if (panel.Left < PictureMargin)
        shift = PictureMargin - panel.Left;
    else if (panel.Right > picture.Width() - PictureMargin)
        shift = std::max(PictureMargin - panel.Left, picture.Width() - PictureMargin - panel.Right);
    const auto moved = [shift](const TRect& r) {
        return TRect{SaturatingAdd(r.Left, shift), r.Top, SaturatingAdd(r.Right, shift), r.Bottom};
    };

    canvas->SetPenStyle(TPenStyle::psSolid);
    canvas->SetBrushStyle(TBrushStyle::bsSolid);
    canvas->SetBrushColor(picture.Background());
    canvas->FillRect(moved(panel));
    canvas->SetPenColor(picture.AxesColor());
    const int x = SaturatingAdd(post, shift);
    canvas->MoveTo(x, foot.Y);
    canvas->LineTo(x, head.Y);
    canvas->SetBrushStyle(TBrushStyle::bsClear);
    const TFontColorScope labelColour(canvas, picture.AxesColor());
    // Where the ticks crowd (a view from above), a label that would cover a lower one is
    // left out; its tick stays.
    std::vector<TRect> drawn;
    for (size_t i = 0; i < l.Labels.size(); ++i) {
        const TRect box = moved(At(picture, l.Labels[i]));
        const int y = picture.Project(l.Labels[i].At).Y;
        canvas->MoveTo(x - TickLength, y);
        canvas->LineTo(x, y);
        if (std::any_of(drawn.begin(), drawn.end(),
                        [&](const TRect& d) { return d.Top < box.Bottom && box.Top < d.Bottom; }))
            continue;
        canvas->TextOut(box.Left, box.Top, l.Ticks[i].Label);
        drawn.push_back(box);
    }
    const TRect title = moved(At(picture, l.TitleBox));
    canvas->TextOut(title.Left, title.Top, l.Title);
}

void THeightScaleLayer::AddExtent(const TPicture& picture, const TFont& font, TExtentOf, TExtent& extent) const
{
    const THeightScaleLayout l = LayOut(picture, font);
    const auto add = [&](const TPoint3D& at, const TRect& box) {
        const TRect r = Padded(box);
        extent.Items.push_back({at, double(r.Left), double(r.Top), double(r.Right), double(r.Bottom)});
    };
    add(l.Foot, {-PostGap - TickLength, 0, -PostGap + 1, 1});
    add(l.Head, {-PostGap - TickLength, 0, -PostGap + 1, 1});
    for (const TBeside& label : l.Labels)
        add(label.At, label.Box);
    add(l.TitleBox.At, l.TitleBox.Box);
}
