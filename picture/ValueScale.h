#pragma once
// The value scale: a grid on the two back walls of the view, a line at every round value
// of the bars' scale, each labelled beyond a wall's outer edge, where no bar stands. Its
// layout says where the lines and the labels stand in the current view; the grid's layer
// and the labels' layer draw it and tell its extent from it, so that the fit and the
// drawing agree on every label.

#include "picture/Layer.h"
#include "picture/Point3D.h"
#include "picture/ValuesDrawn.h"
#include "platform/Point.h"

#include <vector>

// Where the value scale stands in the current view: each line's three points on the two
// back walls and the labels that are drawn, each beside one point of its line.
struct TValueScaleLayout {
    // The points of a line, in order: the outer edge of one back wall, the corner the
    // two walls share, the outer edge of the other.
    enum TEnd { EndA, Corner, EndB };
    struct TLine {
        TPoint3D At[3];     // in the scene
        TPoint OnScreen[3]; // projected
    };
    struct TLabel {
        size_t Tick; // its line and text, by index in Ticks
        TEnd End;    // the point of the line it stands beside
        bool OnLeft; // on the left of that point, or on the right
        TRect Box;   // where its text goes, in pixels
    };
    std::vector<TScaleTick> Ticks; // upward
    std::vector<TLine> Lines;      // one for each tick
    std::vector<TLabel> Labels;    // those drawn, upward; a line may have none
    int LabelHeight = 0;           // the font's line height, in pixels

    // The label's box beside its point when nothing moves it: LabelGap pixels from the
    // point, its middle at the point's height; in pixels from the point.
    static TRect BoxBeside(bool onLeft, int width, int height);
    static constexpr int LabelGap = 4; // pixels between a line's outer end and its label
};

// The layout of the picture's value scale in its current view, the labels in this font:
// of the lines' two back walls, the labels' places beside the faces of the view and
// inside the picture (and clear of the legend when there is one). TPicture keeps the
// last one made for its view (ValueScaleLayout).
TValueScaleLayout LayOutValueScale(const TPicture& picture, const TFont& font);

// The last layout the picture made, with the view it was made for.
struct TPicture::TLayoutMemo {
    TViewKey Key;
    TCamera Camera;
    TValueScaleLayout Layout;
};

// The grid's lines in their own colour, halfway between the axes and the background, and
// the walls' three upright edges, before the bars.
class TScaleGridLayer : public TLayer {
public:
    TStage Stage() const override { return TStage::Behind; }
    void Draw(TPicture& picture, TCanvas* canvas) const override;
    // Each line's three points.
    void AddExtent(const TPicture& picture, const TFont& font, TExtentOf which, TExtent& extent) const override;
};

// The lines' labels in the axes colour, each beside its line where the faces of the view
// leave room.
class TScaleLabelsLayer : public TLayer {
public:
    TStage Stage() const override { return TStage::Behind; }
    void Draw(TPicture& picture, TCanvas* canvas) const override;
    // Drawn: each label drawn, in its box beside its point before anything moves it, one
    // pixel larger; Widest: every label on both sides of every point of its line.
    void AddExtent(const TPicture& picture, const TFont& font, TExtentOf which, TExtent& extent) const override;
    bool PlacedByView() const override { return true; }
};

// The scale's title at the top left, under the caption: the property and the unit of its
// labels. It keeps the rows down to its own for itself.
class TScaleTitleLayer : public TLayer {
public:
    TStage Stage() const override { return TStage::Behind; }
    void Draw(TPicture& picture, TCanvas* canvas) const override;
    void AddExtent(const TPicture& picture, const TFont& font, TExtentOf which, TExtent& extent) const override;
};
