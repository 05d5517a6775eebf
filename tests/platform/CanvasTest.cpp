// The drawing surface: defaults, line ends, polygons, text boxes, bitmaps.
#include "platform/Bitmap.h"

#include <gtest/gtest.h>

TEST(Canvas, NewSurfaceDefaults)
{
    TBitmap b(10, 10);
    TCanvas* c = b.Canvas();
    EXPECT_EQ(c->PenColor(), clBlack);
    EXPECT_EQ(c->PenStyle(), TPenStyle::psSolid);
    EXPECT_EQ(c->PenWidth(), 1);
    EXPECT_EQ(c->BrushColor(), clWhite);
    EXPECT_EQ(c->BrushStyle(), TBrushStyle::bsSolid);
    EXPECT_EQ(c->Font().Color(), clWindowText);
}
