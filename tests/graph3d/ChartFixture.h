#pragma once
// Small helpers shared by the chart's widget tests: a chart of a given size with its
// scene built and a host with recognisable colours; mouse events and pixel counts come
// from tests/support.

#include "graph3d/Graph3D.h"

#include "elements/Elements.h"
#include "tests/support/MouseEvents.h"
#include "tests/support/Pixels.h"

#include <algorithm>
#include <memory>

// A host whose five face colours are easy to tell apart in a picture.
struct TestHost : IGraph3DHost {
    TFaceColors Colors = {.Haut = RGBColor(255, 200, 0),
                          .Droite = RGBColor(0, 0, 200),
                          .Devant = RGBColor(0, 160, 0),
                          .NA = RGBColor(250, 0, 0),
                          .Bas = RGBColor(128, 0, 128)};
    bool Live = false;
    TFaceColors FaceColors() const override { return Colors; }
    bool LiveRedraw() const override { return Live; }
};

// A chart of w x h pixels, heights normalised and the scene built by a first update.
inline std::unique_ptr<TGraph3D> MakeChart(int w = 700, int h = 450, bool build = true)
{
    NormalizeHeights();
    auto g = std::make_unique<TGraph3D>();
    g->SetSize(w, h);
    if (build)
        g->UpdateGeometry();
    return g;
}

// Operations of one kind in a recording.
inline long CountOps(const std::vector<TCanvasOp>& ops, TCanvasOp::TKind kind)
{
    return std::count_if(ops.begin(), ops.end(), [kind](const TCanvasOp& op) { return op.Kind == kind; });
}
