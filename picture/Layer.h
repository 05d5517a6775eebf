#pragma once
// TLayer: one thing the picture draws, in its place in the picture's order (Picture.h).
// A layer draws on the canvas and tells the extent of what it draws, from the same
// geometry: so the fit makes room for every layer without knowing any of them, and a new
// layer brings its own room with it.

#include "picture/Picture.h"
#include "picture/Point3D.h"

#include <algorithm>
#include <compare>
#include <optional>
#include <tuple>
#include <vector>

// A scene point and the box drawn around its projection, in pixels from it (all 0 for a
// corner or a line's end).
struct TExtentItem {
    TPoint3D At;
    double Left = 0, Top = 0, Right = 0, Bottom = 0;
    friend auto operator<=>(const TExtentItem& a, const TExtentItem& b)
    {
        return std::tie(a.At.X, a.At.Y, a.At.Z, a.Left, a.Top, a.Right, a.Bottom) <=>
               std::tie(b.At.X, b.At.Y, b.At.Z, b.Left, b.Top, b.Right, b.Bottom);
    }
    friend bool operator==(const TExtentItem&, const TExtentItem&) = default;
};

// What the layers cover: the items that move with the view, and the edges of the room
// that the layers standing at the picture's sides leave to the others: the legend at the
// right, the caption and the scale's title at the top, the source line at the bottom.
struct TExtent {
    std::vector<TExtentItem> Items;
    std::optional<int> RightEdge;  // the room ends left of this column
    std::optional<int> TopEdge;    // the room starts at this row
    std::optional<int> BottomEdge; // the room ends above this row
    void KeepRight(int left) { RightEdge = RightEdge ? std::min(*RightEdge, left) : left; }
    void KeepTop(int bottom) { TopEdge = TopEdge ? std::max(*TopEdge, bottom) : bottom; }
    void KeepBottom(int top) { BottomEdge = BottomEdge ? std::min(*BottomEdge, top) : top; }
};

// Which extent a layer tells: what it draws in the current view, or, for a layer that
// places what it draws by the view (PlacedByView), every place it may take in a view of
// these angles.
enum class TExtentOf { Drawn, Widest };

class TLayer {
public:
    virtual ~TLayer() = default;
    virtual TStage Stage() const = 0;
    // Draws on canvas, in the canvas's font; the canvas keeps the state the layer leaves.
    virtual void Draw(TPicture& picture, TCanvas* canvas) const = 0;
    // Adds the extent of what it draws in `font` to extent; by default nothing (a layer
    // that stands at fixed places of the picture, as the caption does).
    virtual void AddExtent(const TPicture& picture, const TFont& font, TExtentOf which, TExtent& extent) const
    {
        (void)picture;
        (void)font;
        (void)which;
        (void)extent;
    }
    // Whether it chooses its places in the view (labels where the faces leave room), so
    // that the fit must ask again once it has fitted.
    virtual bool PlacedByView() const { return false; }
};
