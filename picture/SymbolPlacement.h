#pragma once
// Where the symbols drawn in front of the bars stand. The faces as the chart painted
// them, farthest first, tell for every pixel which face is seen there (the nearest one
// whose outline holds the pixel, by the hit test's rule); a symbol then stands where its
// own element is seen: over its top when the top shows, else over the part of its bar
// that shows, never over another element's face nor over another symbol, and wholly
// inside the picture. A symbol that has no such place is left out. Plain geometry: no
// canvas, no widget.

#include "picture/TrapezeInfo.h"
#include "platform/Point.h"

#include <functional>
#include <optional>
#include <vector>

// A symbol at one of its sizes: where its text's top-left corner stands by choice
// (centred on its top), and the pixels it covers (glyphs and halo) from that corner.
struct TSymbolShape {
    TPoint Corner;
    TRect Footprint;
};

struct TSymbolRequest {
    int Element = -1; // whose painted faces the symbol may stand on
    int Sizes = 1;    // how many sizes it may take, the largest (its own) first
    int SizesOnMostlyShownTop = 1; // as many or more: the sizes it may take on such a top
};

// The shape of request i at size s (0: its own size; larger s, smaller symbols).
using TSymbolShapeOf = std::function<TSymbolShape(size_t i, int s)>;

struct TSymbolPlace {
    TPoint Corner;                       // where the text's top-left corner stands
    int Size = 0;                        // the size it takes
    const TTrapezeInfo* Under = nullptr; // the element's face seen under the symbol's middle
};

// A place for each request, in their order, or none for a symbol left out. `painted`
// holds the faces in painting order on a picture of width x height pixels; `drawnOver`
// the parts of it that are drawn over the symbols afterwards (the legend), where none
// may stand. Requests come
// nearest to the eye first: where two symbols would want the same pixels, the nearer
// one keeps them. Tops that mostly show (more than half of their area seen) are served
// first, then the other tops that show, then the bars whose top is hidden. A symbol
// stands where it stands by choice when that place is free; otherwise at the free place
// of its top whose middle is nearest to it, at its own size or, where none is free, at
// a smaller one (down to the smallest of SizesOnMostlyShownTop on a top that mostly
// shows, so that it keeps its symbol); failing that, likewise on the rest of its bar.
std::vector<std::optional<TSymbolPlace>> PlaceSymbols(const std::vector<const TTrapezeInfo*>& painted, int width,
                                                      int height, const std::vector<TSymbolRequest>& requests,
                                                      const TSymbolShapeOf& shapeOf,
                                                      const std::vector<TRect>& drawnOver = {});
