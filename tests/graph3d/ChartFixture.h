#pragma once
// Small helpers shared by the chart's widget tests: a chart of a given size with its
// scene built and a host with the picture tests' recognisable colours; mouse events and
// pixel counts come from tests/support.

#include "graph3d/Graph3D.h"

#include "picture/Axes.h"
#include "picture/BarScene.h"
#include "picture/ColorByValue.h"
#include "picture/Decorations.h"
#include "picture/Painter.h"
#include "tests/picture/PictureFixture.h"
#include "tests/support/MouseEvents.h"

// A host whose five face colours are easy to tell apart in a picture.
struct TestHost : IGraph3DHost {
    TFaceColors Colors = TestFaceColors;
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

