// Depth order, face colours, visibility and the painting of the faces.
#include "tests/picture/PictureFixture.h"

#include "picture/Painter.h"

#include <gtest/gtest.h>

#include <map>

namespace {
// Checks how the picture's faces are ordered, chosen, coloured and painted. The order is tested
// first on bare distances through CompareFaces and then on whole pictures, where each change of
// angle needs an UpdateGeometry or CentreView before the faces are read. FaceVisible and FaceColor
// are tested as plain functions over tables of cases. The painting tests then join these rules by
// recording the canvas operations of DrawFaces, or by counting pixels of a rendered bitmap. The
// face list runs from nearest to farthest, while painting goes the other way, so nearer bars cover
// those behind.
TTrapezeInfo FaceOf(TFaceKind kind, float z0, float z2)
{
    TTrapezeInfo f;
    f.Kind = kind;
    f.Corners[0].Z = z0;
    f.Corners[1].Z = z0;
    f.Corners[2].Z = z2;
    f.Corners[3].Z = z2;
    return f;
}
} // namespace

TEST(Painter, CompareRoundsTheDifferenceHalfToEven)
{
    // The result is the rounded difference itself, not just its sign. Ties go to the even
    // neighbour: 11.5 - 10 = 1.5 gives 2, 12.5 - 10 = 2.5 also gives 2, and 13.5 - 10 = 3.5 gives
    // 4. A difference too large for an int, as 0 - 1e12, must come out as INT32_MIN.
    struct Case {
        double a, b;
        int result;
    } cases[] = {{10.5, 10, 0}, {10, 10.5, 0}, {10.4, 10, 0}, {10.6, 10, 1}, {10, 10.6, -1},
                 {11.5, 10, 2}, {12.5, 10, 2}, {13.5, 10, 4}, {7, 7, 0}, {0, 1e12, INT32_MIN}};
    for (const Case& c : cases) {
        TTrapezeInfo a, b;
        a.Distance = c.a;
        b.Distance = c.b;
        EXPECT_EQ(CompareFaces(a, b), c.result) << c.a << " vs " << c.b;
    }
}

TEST(Painter, SortPutsTheNearestFaceFirst)
{
    auto g = MakePicture();
    for (auto [theta, phi] : {std::pair{240, 300}, std::pair{45, 300}, std::pair{0, 0}, std::pair{181, 179}}) {
        g->Camera().SetTheta(theta);
        g->Camera().SetPhi(phi);
        // The distances depend on the eye, so the angles must be followed by an update before the
        // list is read.
        g->UpdateGeometry();
        const TFaceList& faces = g->Faces();
        // 103 elements with six faces each; hidden faces stay in the list and are sorted too.
        ASSERT_EQ(faces.size(), 618u);
        for (size_t i = 0; i < faces.size(); ++i) {
            EXPECT_EQ(faces[i]->Distance, double(HorizontalDistanceSq(faces[i]->Centre, g->Camera().Eye())));
            if (i > 0) {
                // Neighbours are judged by CompareFaces and not by their raw distances: 10.5
                // before 10 rounds to 0 and counts as equal, so it is accepted here.
                ASSERT_LE(CompareFaces(*faces[i - 1], *faces[i]), 0) << theta << "/" << phi << " at " << i;
            }
        }
    }
}

TEST(Painter, SortOfAnEmptyListDoesNothing)
{
    auto g = MakePicture();
    // The first update has already filled the list, so it has to be emptied before the sort can
    // meet an empty one.
    g->FreeFaces();
    g->SortFaces();
    EXPECT_TRUE(g->Faces().empty());
}

TEST(Painter, VisibilityAtTheBandEdges)
{
    using K = TFaceKind;
    // For each (theta, phi): the kinds drawn.
    struct Case {
        // Each case draws one face of each opposite pair: floor or top, front or back, right or
        // left. The cases sit on both sides of a switch, as phi 179 shows the floor and 180 the
        // top. Theta 0 and 360 give different walls at phi 0, so a full turn may not be reduced to
        // zero.
        int theta, phi;
        std::vector<K> drawn;
    } cases[] = {
        {240, 300, {K::Haut, K::Derriere, K::Gauche}},
        {0, 0, {K::Sol, K::Devant, K::Droite}},
        {360, 0, {K::Sol, K::Derriere, K::Droite}},
        {90, 89, {K::Sol, K::Devant, K::Gauche}},
        {90, 90, {K::Sol, K::Derriere, K::Droite}},
        {270, 89, {K::Sol, K::Derriere, K::Gauche}},
        {270, 270, {K::Haut, K::Devant, K::Droite}},
        {180, 179, {K::Sol, K::Devant, K::Droite}},
        {180, 180, {K::Haut, K::Devant, K::Droite}},
        {179, 271, {K::Haut, K::Devant, K::Gauche}},
        {89, 271, {K::Haut, K::Devant, K::Droite}},
        {271, 360, {K::Haut, K::Derriere, K::Droite}},
    };
    const K all[] = {K::Sol, K::Haut, K::Devant, K::Derriere, K::Droite, K::Gauche};
    for (const Case& c : cases) {
        // All six kinds are asked for, so a face drawn by mistake fails as well as one left out.
        for (K k : all) {
            const bool expected = std::find(c.drawn.begin(), c.drawn.end(), k) != c.drawn.end();
            EXPECT_EQ(FaceVisible(k, c.theta, c.phi), expected)
                << FaceKindName(k) << " at theta " << c.theta << " phi " << c.phi;
        }
    }

}

TEST(Painter, ColourRulesInTheirOrder)
{
    const TFaceColors colors = TestFaceColors;
    using K = TFaceKind;
    // The height that counts is that of corners 2 and 3: a wall from 0 to 50 keeps its colour
    // although it starts at 0. Below 1 a top or wall takes the NA colour, so 0.99 does and exactly
    // 1.0 does not. The floor is decided before that rule, or its height of 0 would make it NA.
    // Opposite walls share one colour.
    struct Case {
        K kind;
        float z0, z2;
        TColor expected;
    } cases[] = {
        {K::Haut, 50, 50, colors.Haut},         {K::Droite, 0, 50, colors.Droite},
        {K::Gauche, 0, 50, colors.Droite},      {K::Devant, 0, 50, colors.Devant},
        {K::Derriere, 0, 50, colors.Devant},    {K::Sol, 0, 0, colors.Bas},
        {K::Haut, 0.99f, 0.99f, colors.NA},     {K::Devant, 0, 0.99f, colors.NA},
        {K::Gauche, 0, 0.99f, colors.NA},       {K::Sol, 0, 0, colors.Bas},
        {K::Devant, 0, 1.0f, colors.Devant},    {K::Haut, 1.0f, 1.0f, colors.Haut},
        {K::Droite, 0.5f, 1.0f, colors.Droite},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FaceColor(FaceOf(c.kind, c.z0, c.z2), colors), c.expected)
            << FaceKindName(c.kind) << " " << c.z0 << "/" << c.z2;
}

TEST(Painter, DefaultViewPaintsTopsBacksAndLeftsFarthestFirst)
{
    auto g = MakePicture();
    g->SetFaceColors(TestFaceColors);
    TBitmap bmp(700, 450);
    TCanvas* c = bmp.Canvas();
    // Recording has to be on before the faces are drawn, since the checks below read the recorded
    // operations.
    c->SetRecording(true);
    DrawFaces(*g, c);
    const auto& ops = c->Ops();
    // Three of the six faces show for each bar: 3 x 103 = 309 polygons, and one symbol for each of
    // the 103 tops.
    EXPECT_EQ(CountOps(ops, TCanvasOp::Polygon), 309);
    EXPECT_EQ(CountOps(ops, TCanvasOp::TextOut), 103);

    std::map<int, int> perElement;
    for (const TTrapezeInfo* f : g->PaintedFaces()) {
        EXPECT_TRUE(f->Kind == TFaceKind::Haut || f->Kind == TFaceKind::Derriere || f->Kind == TFaceKind::Gauche);
        ++perElement[f->Element];
    }
    EXPECT_EQ(perElement.size(), 103u);
    for (auto [element, count] : perElement)
        EXPECT_EQ(count, 3) << element;
    // Farthest first: distances never grow along the painting order.
    const auto& painted = g->PaintedFaces();
    for (size_t i = 1; i < painted.size(); ++i)
        EXPECT_GE(painted[i - 1]->Distance, painted[i]->Distance);

    // Each symbol follows its top face, over a clear brush, at the rounded mean - (7, 6).
    size_t polygonIndex = 0;
    // Walks the operations and the painted faces in step: the index moves on by one at each
    // polygon, so the n-th polygon belongs to the n-th painted face and texts are skipped.
    for (size_t i = 0; i < ops.size(); ++i) {
        if (ops[i].Kind != TCanvasOp::Polygon)
            continue;
        const TTrapezeInfo* f = painted[polygonIndex++];
        EXPECT_EQ(ops[i].PenColor, clBlack);
        EXPECT_EQ(ops[i].BrushStyle, TBrushStyle::bsSolid);
        // Elements from index 95 on have no value; their bars end below 1, so all their faces take
        // the NA colour whatever the kind.
        const bool na = f->Element >= 95;
        EXPECT_EQ(ops[i].BrushColor, na ? TestFaceColors.NA
                                         : f->Kind == TFaceKind::Haut ? TestFaceColors.Haut
                                                                      : f->Kind == TFaceKind::Gauche ? TestFaceColors.Droite
                                                                                                     : TestFaceColors.Devant);
        if (f->Kind == TFaceKind::Haut) {
            // Stops the test before the next operation is read past the end of the recording.
            ASSERT_LT(i + 1, ops.size());
            const TCanvasOp& text = ops[i + 1];
            ASSERT_EQ(text.Kind, TCanvasOp::TextOut);
            EXPECT_EQ(text.Text, f->Symbol);
            EXPECT_EQ(text.BrushStyle, TBrushStyle::bsClear);
            const TPoint* s = f->ScreenPoints;
            // The expected corner is worked out anew from the four screen points. nearbyint rounds
            // halves to even in the default mode, so a mean of 100.5 gives 100 and the text starts
            // at 93.
            const double mx = (s[0].X + s[1].X + s[2].X + s[3].X) * 0.25;
            const double my = (s[0].Y + s[1].Y + s[2].Y + s[3].Y) * 0.25;
            EXPECT_EQ(text.Points[0], (TPoint{int(std::nearbyint(mx)) - 7, int(std::nearbyint(my)) - 6}));
        }
    }
}

TEST(Painter, LeavesTheBrushOfTheNearestFace)
{
    for (auto [theta, phi] : {std::pair{240, 300}, std::pair{240, 100}}) {
        auto g = MakePicture();
        g->Camera().SetTheta(theta);
        g->Camera().SetPhi(phi);
        g->UpdateGeometry();
        TBitmap bmp(700, 450);
        DrawFaces(*g, bmp.Canvas());
        // The nearest face is the last one reached in painting. Its brush is expected even when
        // the face itself is hidden from this angle, so the colour below is not conditional on it
        // being drawn.
        const TTrapezeInfo& nearest = *g->Faces()[0];
        // A drawn top is followed by its symbol, whose clear brush is then the last one set; in
        // the other cases the solid brush of the face remains.
        const bool drawnTop = nearest.Kind == TFaceKind::Haut && FaceVisible(nearest.Kind, theta, phi);
        EXPECT_EQ(bmp.Canvas()->PenColor(), clBlack);
        if (drawnTop) {
            EXPECT_EQ(bmp.Canvas()->BrushStyle(), TBrushStyle::bsClear);
        } else {
            EXPECT_EQ(bmp.Canvas()->BrushStyle(), TBrushStyle::bsSolid);
            EXPECT_EQ(bmp.Canvas()->BrushColor(), FaceColor(nearest, DefaultFaceColors));
        }
    }
}

TEST(Painter, PicturesShowTheFaceColours)
{
    // From above: tops, walls and the N/A bars; from below: floors.
    struct Case {
        int theta, phi;
        std::vector<TColor> present, absent;
    } cases[] = {
        {240, 300, {RGBColor(247, 162, 34), RGBColor(80, 171, 201), RGBColor(79, 150, 202)}, {RGBColor(0, 255, 128)}},
        // The stubs of the elements without data stand in the last row, in front here.
        {45, 300, {RGBColor(247, 162, 34), clRed}, {RGBColor(0, 255, 128)}},
        {240, 120, {RGBColor(0, 255, 128)}, {RGBColor(247, 162, 34)}},
    };
    for (const Case& c : cases) {
        auto g = MakePicture();
        g->Camera().SetTheta(c.theta);
        g->Camera().SetPhi(c.phi);
        // Centres the view for the new angles, so that the bars lie within the bitmap whose pixels
        // are counted.
        g->CentreView();
        auto bmp = RenderPicture(*g);
        const QImage& img = bmp->Image();
        // A margin of 50 pixels asks for real areas of the colour, not a few stray dots.
        for (TColor col : c.present)
            EXPECT_GT(CountPixels(img, ToQColor(col)), 50) << "colour " << col << " at phi " << c.phi;
        // One pixel is enough to fail: it would mean that a face turned away from the eye had been
        // painted.
        for (TColor col : c.absent)
            EXPECT_EQ(CountPixels(img, ToQColor(col)), 0) << "colour " << col << " at phi " << c.phi;
    }
}
