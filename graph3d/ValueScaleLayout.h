#pragma once
// Where the value scale stands in the current view: each line's three points on the two
// back walls and the labels that are drawn, each beside one point of its line. The
// drawing draws it and the fit keeps room for it, so that both agree on every label.

#include "picture/Point3D.h"
#include "picture/ValuesDrawn.h"
#include "platform/Point.h"

#include <vector>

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
