// Fitting the view to the control: the zoom and the pan that make the faces, the symbols
// and the axes with their labels fill the picture, centred, whatever the angles.
#include "graph3d/Graph3D.h"

#include "graph3d/ValueScaleLayout.h"
#include "platform/Rounding.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <vector>

namespace {
// The margin left on the side where the drawing is tighter, as a part of that side.
constexpr double Margin = 0.03;
// Pixels kept free beyond the margin for the rounding of every projected point and box.
constexpr double RoundingSlack = 2;
// The fit keeps the proportion of the control's first zoom (0.85 across, 0.65 up), so
// that it depends on the view alone and gives the same picture at every redraw.
constexpr double AcrossPerUp = 0.85 / 0.65;
constexpr double MinZoom = 0.1;
constexpr double MaxZoom = 3.0;
constexpr int Steps = 60;
// The views fitted to the value scale's labels before every label named is kept in.
constexpr int MaxLabelPasses = 4;

// A scene point and the box that is drawn around its projection, in pixels from it
// (all 0 for a corner or a line's end).
struct TFitItem {
    TPoint3D At;
    double Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// The box the items cover on the screen, their points placed by `at` (a point with X
// and Y in pixels).
struct TExtent {
    double MinX = INFINITY, MaxX = -INFINITY, MinY = INFINITY, MaxY = -INFINITY;
};
template <class FAt>
TExtent ExtentOf(const std::vector<TFitItem>& items, FAt at)
{
    TExtent e;
    for (const TFitItem& it : items) {
        const auto p = at(it.At);
        e.MinX = std::min(e.MinX, p.X + it.Left);
        e.MaxX = std::max(e.MaxX, p.X + it.Right);
        e.MinY = std::min(e.MinY, p.Y + it.Top);
        e.MaxY = std::max(e.MaxY, p.Y + it.Bottom);
    }
    return e;
}

struct TScreenPoint {
    double X, Y;
};
} // namespace

void TGraph3D::FitView(TCanvas* canvas)
{
    if (FFaces.empty() || Width() <= 0 || Height() <= 0)
        return;
    // The texts at the top left (the caption, the scale's title) and the source line at
    // the bottom keep rows of their own: the chart is fitted between them.
    const TFont& font = canvas->Font();
    const double usableTop = HeadingBottom(font);
    const double usableBottom = SourceTop(font);
    // The zoom and the pan that make these items fill the picture's width up to
    // usableWidth and its rows from usableTop to usableBottom, with the margin, centred.
    const auto fitTo = [&](const std::vector<TFitItem>& items, double usableWidth) {
        // The projection at the zoom `up` (across: up * AcrossPerUp), with the origin at 0.
        const double perAcross = Width() * 0.01 * AcrossPerUp;
        const double perUp = Height() * 0.01;
        const auto spread = [&](double up) {
            return ExtentOf(items, [&](const TPoint3D& at) {
                const double x = (double(at.X) * FSinTheta - double(at.Y) * FCosTheta) * perAcross * up;
                const double y = -((double(at.X) * FCosTheta) * FSinPhi + (double(at.Y) * FSinTheta) * FSinPhi +
                                   double(at.Z) * FCosPhi) *
                                 perUp * up;
                return TScreenPoint{x, y};
            });
        };
        const double roomAcross = usableWidth * (1 - 2 * Margin) - RoundingSlack;
        const double roomUp = (usableBottom - usableTop) * (1 - 2 * Margin) - RoundingSlack;
        const auto fits = [&](double up) {
            const TExtent e = spread(up);
            return e.MaxX - e.MinX <= roomAcross && e.MaxY - e.MinY <= roomUp;
        };
        // The spread grows without end with the zoom and is convex in it (a maximum of linear
        // functions), so the zooms that fit form one interval; its upper end is the fit.
        double lo = MinZoom, hi = std::min(MaxZoom, MaxZoom / AcrossPerUp);
        if (fits(hi))
            lo = hi;
        else if (fits(lo))
            for (int i = 0; i < Steps; ++i) {
                const double mid = (lo + hi) / 2;
                (fits(mid) ? lo : hi) = mid;
            }
        SetZoomX(static_cast<float>(lo * AcrossPerUp));
        SetZoomY(static_cast<float>(lo));
        UpdateScale();
        CentreView();
        UpdateGeometry();

        // Centred: the pan that puts the middle of the drawing, as projected, at the middle.
        const TExtent e = ExtentOf(items, [this](const TPoint3D& at) { return Project(at); });
        SetPanOffset({RoundHalfEven((usableWidth - e.MinX - e.MaxX) / 2),
                      RoundHalfEven((usableTop + usableBottom - e.MinY - e.MaxY) / 2)});
        UpdateGeometry();
    };

    std::vector<TFitItem> items;
    items.reserve(FFaces.size() * 4 + 128);
    const int theta = Theta();
    const int phi = Phi();
    for (const auto& face : FFaces)
        if (FaceVisible(face->Kind, theta, phi))
            for (const TPoint3D& c : face->Corners)
                items.push_back({c});

    // The symbols, each box one pixel larger for the rounding of its corner, and by the
    // halo when they stand in front.
    QFont symbolFont = canvas->Font().QtFont();
    if (FPictureOptions.SymbolPixels() > 0)
        symbolFont.setPixelSize(FPictureOptions.SymbolPixels());
    const QFontMetrics symbols(symbolFont);
    const double halo = FPictureOptions.SymbolsFront ? SymbolHalo(symbolFont.pixelSize()) : 0;
    for (const auto& face : FFaces) {
        if (face->Kind != TFaceKind::Haut || (!FPictureOptions.SymbolsFront && !FaceVisible(face->Kind, theta, phi)))
            continue;
        const double w = symbols.horizontalAdvance(face->Symbol), h = symbols.height();
        const double left = CentredSymbols() ? -w / 2 : PlainSymbolDx;
        const double top = CentredSymbols() ? -h / 2 : PlainSymbolDy;
        items.push_back({face->Centre, left - halo - 1, top - halo - 1, left + w + halo + 1, top + h + halo + 1});
    }

    if (FDrawAxes) {
        const QFontMetrics labels(canvas->Font().QtFont());
        const auto label = [&](const TPoint3D& at, const QString& text, double dx) {
            items.push_back({at, dx - 1, -1, dx + labels.horizontalAdvance(text) + 1, double(labels.height()) + 1});
        };
        items.push_back({MakePoint3D(0, 0, 0)});
        label(MakePoint3D(110, 0, 0), FLabelX, 0);
        label(MakePoint3D(0, 55, 0), FLabelY, 0);
        label(MakePoint3D(0, 0, 110), FLabelZ, 5);
        for (const TPoint3D& p : {MakePoint3D(0, 50, 0), MakePoint3D(100, 50, 0), MakePoint3D(100, 0, 0)})
            items.push_back({p});
    }
    // The legend of the colours by value stands at the right edge, over the picture: the
    // chart is fitted to what lies left of it.
    const double usableWidth = FPictureOptions.ColorByValue ? double(LegendBounds(font).Left) : Width();
    if (!FPictureOptions.ValueScale) {
        fitTo(items, usableWidth);
        return;
    }

    // The value scale's lines run along the two back walls: their points are kept in.
    // Where its labels go depends on the view (on the faces beside them and on the
    // picture's edges). The first view keeps room for each label on both sides of every
    // point of its line; then the labels that view draws are kept in, each beside its
    // point, and the view fitted again, until it draws the labels it was fitted to. Where
    // the choice comes back to one made before, every label drawn so far is kept in, so
    // that whichever are drawn lie inside.
    const QFontMetrics labelMetrics(font.QtFont());
    using TChoice = std::tuple<size_t, TValueScaleLayout::TEnd, bool>;
    const auto fitWith = [&](const TValueScaleLayout& layout, const std::set<TChoice>& labels) {
        std::vector<TFitItem> withLabels = items;
        for (const auto& [tick, end, onLeft] : labels) {
            const TRect box = TValueScaleLayout::BoxBeside(
                onLeft, labelMetrics.horizontalAdvance(layout.Ticks[tick].Label), layout.LabelHeight);
            withLabels.push_back(
                {layout.Lines[tick].At[end], box.Left - 1.0, box.Top - 1.0, box.Right + 1.0, box.Bottom + 1.0});
        }
        fitTo(withLabels, usableWidth);
    };
    std::set<TChoice> kept, drawnSoFar;
    {
        const TValueScaleLayout layout = LayOutValueScale(font);
        for (const TValueScaleLayout::TLine& line : layout.Lines)
            for (const TPoint3D& p : line.At)
                items.push_back({p});
        for (size_t tick = 0; tick < layout.Lines.size(); ++tick)
            for (const TValueScaleLayout::TEnd end :
                 {TValueScaleLayout::EndA, TValueScaleLayout::Corner, TValueScaleLayout::EndB})
                for (const bool onLeft : {true, false})
                    kept.insert({tick, end, onLeft});
        fitWith(layout, kept);
    }
    std::vector<std::set<TChoice>> tried;
    for (int pass = 0;; ++pass) {
        const TValueScaleLayout layout = LayOutValueScale(font);
        std::set<TChoice> drawn;
        for (const TValueScaleLayout::TLabel& label : layout.Labels)
            drawn.insert({label.Tick, label.End, label.OnLeft});
        if (drawn == kept)
            return;
        drawnSoFar.insert(drawn.begin(), drawn.end());
        const bool last = pass == MaxLabelPasses || std::find(tried.begin(), tried.end(), drawn) != tried.end();
        kept = last ? drawnSoFar : drawn;
        tried.push_back(drawn);
        fitWith(layout, kept);
        if (last)
            return;
    }
}
