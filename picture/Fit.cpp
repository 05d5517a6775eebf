// Fitting the view to the picture: the zoom and the pan that make what the layers draw
// fill the picture, centred, whatever the angles. The fit knows no layer's geometry: it
// asks each layer the extent of what it draws, and projects the extents as the camera
// does.
#include "picture/Layer.h"

#include "platform/Rounding.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace {
// The margin left on the side where the drawing is tighter, as a part of that side.
constexpr double Margin = 0.03;
// Pixels kept free beyond the margin for the rounding of every projected point and box.
constexpr double RoundingSlack = 2;
// The fit keeps the proportion of the camera's first zoom, so that it depends on the
// view alone and gives the same picture at every redraw.
constexpr double AcrossPerUp = TCamera::InitialZoomX / TCamera::InitialZoomY;
constexpr int Steps = 60;
// The views fitted to the places a layer chooses in the view (the value scale's labels)
// before every place named is kept in.
constexpr int MaxPlacePasses = 4;

// The box the items cover on the screen, their points placed by `at` (a point with X
// and Y in pixels).
struct TBounds {
    double MinX = INFINITY, MaxX = -INFINITY, MinY = INFINITY, MaxY = -INFINITY;
};
template <class FAt>
TBounds BoundsOf(const std::vector<TExtentItem>& items, FAt at)
{
    TBounds e;
    for (const TExtentItem& it : items) {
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

using TItemSet = std::set<TExtentItem>;

std::vector<TExtentItem> Joined(const std::vector<TExtentItem>& fixed, const TItemSet& placed)
{
    std::vector<TExtentItem> items = fixed;
    items.insert(items.end(), placed.begin(), placed.end());
    return items;
}
} // namespace

void TPicture::FitTo(const std::vector<TExtentItem>& items, const TExtent& edges)
{
    // The room: the picture's width up to the right edge the layers keep, its rows from
    // their top edge to their bottom edge.
    const double room = edges.RightEdge ? double(*edges.RightEdge) : double(Width());
    const double top = edges.TopEdge ? double(*edges.TopEdge) : 0.0;
    const double bottom = edges.BottomEdge ? double(*edges.BottomEdge) : double(Height());
    // The projection at the zoom `up` (across: up * AcrossPerUp), with the origin at 0:
    // each item's point turned into the view once, times the pixels per unit of zoom, then
    // times `up` at each zoom tried (the same products, in the same order, as one
    // expression would make).
    const double perAcross = TCamera::PixelsPerZoom(Width()) * AcrossPerUp;
    const double perUp = TCamera::PixelsPerZoom(Height());
    struct TPerZoom {
        double X, Y, Left, Top, Right, Bottom;
    };
    std::vector<TPerZoom> perZoom;
    perZoom.reserve(items.size());
    for (const TExtentItem& it : items) {
        const TCamera::TTurned t = FCamera.Turn(it.At);
        perZoom.push_back({t.Right * perAcross, -t.Up * perUp, it.Left, it.Top, it.Right, it.Bottom});
    }
    const auto spread = [&](double up) {
        TBounds e;
        for (const TPerZoom& p : perZoom) {
            const double x = p.X * up, y = p.Y * up;
            e.MinX = std::min(e.MinX, x + p.Left);
            e.MaxX = std::max(e.MaxX, x + p.Right);
            e.MinY = std::min(e.MinY, y + p.Top);
            e.MaxY = std::max(e.MaxY, y + p.Bottom);
        }
        return e;
    };
    const double roomAcross = room * (1 - 2 * Margin) - RoundingSlack;
    const double roomUp = (bottom - top) * (1 - 2 * Margin) - RoundingSlack;
    const auto fits = [&](double up) {
        const TBounds e = spread(up);
        return e.MaxX - e.MinX <= roomAcross && e.MaxY - e.MinY <= roomUp;
    };
    // The spread grows without end with the zoom and is convex in it (a maximum of linear
    // functions), so the zooms that fit form one interval; its upper end is the fit.
    double lo = TCamera::MinZoom, hi = std::min(TCamera::MaxZoom, TCamera::MaxZoom / AcrossPerUp);
    if (fits(hi))
        lo = hi;
    else if (fits(lo))
        for (int i = 0; i < Steps; ++i) {
            const double mid = (lo + hi) / 2;
            (fits(mid) ? lo : hi) = mid;
        }
    FCamera.SetZoomX(static_cast<float>(lo * AcrossPerUp));
    FCamera.SetZoomY(static_cast<float>(lo));
    UpdateScale();
    CentreView();
    UpdateGeometry();

    // Centred: the pan that puts the middle of the drawing, as projected, at the room's.
    const TBounds e = BoundsOf(items, [this](const TPoint3D& at) {
        const TPoint p = FCamera.Project(at);
        return TScreenPoint{double(p.X), double(p.Y)};
    });
    FCamera.SetPanOffset({RoundHalfEven((room - e.MinX - e.MaxX) / 2), RoundHalfEven((top + bottom - e.MinY - e.MaxY) / 2)});
    UpdateGeometry();
}

void TPicture::FitView(const TFont& font)
{
    if (FFaces.empty() || Width() <= 0 || Height() <= 0)
        return;
    // The fit depends on the view and on what is drawn, not on the zoom and pan it starts
    // from: a view fitted before, untouched since, is fitted already.
    TViewKey key = KeyOf(font);
    if (FFitMemo && FFitMemo->Camera == FCamera && FFitMemo->Key == key)
        return;

    TExtent fixed;
    std::vector<const TLayer*> placed;
    for (const TLayer* layer : Layers()) {
        if (layer->PlacedByView())
            placed.push_back(layer);
        else
            layer->AddExtent(*this, font, TExtentOf::Drawn, fixed);
    }
    const auto extentOf = [&](TExtentOf which) {
        TExtent extent;
        for (const TLayer* layer : placed)
            layer->AddExtent(*this, font, which, extent);
        return TItemSet(extent.Items.begin(), extent.Items.end());
    };

    // A layer that places what it draws by the view (beside the faces, inside the
    // picture's edges) is fitted first with room for every place it may take; then what
    // it draws in that view is kept in, and the view fitted again, until it draws what it
    // was fitted to. Where the choice comes back to one made before, every place drawn so
    // far is kept in, so that whichever are drawn lie inside.
    TItemSet kept = extentOf(TExtentOf::Widest);
    FitTo(Joined(fixed.Items, kept), fixed);
    if (!placed.empty()) {
        TItemSet drawnSoFar;
        std::vector<TItemSet> tried;
        for (int pass = 0;; ++pass) {
            const TItemSet drawn = extentOf(TExtentOf::Drawn);
            if (drawn == kept)
                break;
            drawnSoFar.insert(drawn.begin(), drawn.end());
            const bool last = pass == MaxPlacePasses || std::find(tried.begin(), tried.end(), drawn) != tried.end();
            kept = last ? drawnSoFar : drawn;
            tried.push_back(drawn);
            FitTo(Joined(fixed.Items, kept), fixed);
            if (last)
                break;
        }
    }
    FFitMemo = std::make_unique<TFitMemo>(TFitMemo{std::move(key), FCamera});
}
