// The bar scene: 618 faces built from the element table and their projection, and the
// values they stand for.
#include "tests/picture/PictureFixture.h"

#include "picture/BarScene.h"
#include "picture/Painter.h"

#include "elements/ElementValues.h"
#include "picture/ValuesDrawn.h"

#include <gtest/gtest.h>

namespace {
// Checks the bars' geometry from the element table to the screen. The fixture normalises the
// heights and builds the scene without an update, so its faces stay unsorted and can be found by
// index, six in a row for each element. The tests on it check corners, centres, symbols and
// rebuilding, and then that the projection agrees with the camera. The SceneValues tests use
// pictures of their own to check where the heights come from and what happens when other values
// replace them before or after the first build.
class Scene : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The heights must be normalised first, because the build turns them into the bars' tops.
        NormalizeHeights();
        g.BuildScene();
    }
    // Index = 6 x element + kind, valid only until the faces are sorted: face 13 is the top (1) of
    // element 2.
    const TTrapezeInfo& Face(int i) const { return *g.Faces()[i]; }
    TPicture g;
};
} // namespace

TEST_F(Scene, SixFacesPerElementInTableAndKindOrder)
{
    ASSERT_EQ(g.Faces().size(), 618u);
    EXPECT_TRUE(g.SceneBuilt());
    EXPECT_EQ(g.Centre(), (TPoint3D{50, 25, 50}));
    const char* kinds[] = {"sol", "haut", "devant", "derriere", "droite", "gauche"};
    for (int i = 0; i < 618; ++i) {
        // The remainder gives the kind and the quotient the element, both counted from 0. Only the
        // top, at remainder 1, carries the symbol.
        EXPECT_EQ(Face(i).KindName(), kinds[i % 6]);
        EXPECT_EQ(Face(i).Element, i / 6);
        if (i % 6 == 1)
            EXPECT_EQ(Face(i).Symbol.toStdString(), ElementSymbols[i / 6]);
        else
            EXPECT_TRUE(Face(i).Symbol.isEmpty()) << i;
    }
}

TEST_F(Scene, TungstenReachesTheTop)
{
    // Tungsten is atomic number 74, so index 73 and face 73 x 6 + 1 = 439.
    const TTrapezeInfo& top = Face(73 * 6 + 1);
    EXPECT_EQ(top.Symbol, "W");
    for (const TPoint3D& c : top.Corners) {
        EXPECT_EQ(c.Z, 100.0f);
        // The scene is 100 wide with 18 columns, so a cell measures 100 / 18 = 5.5556; column 5
        // runs from 27.7778 to 33.3333. The product is computed in double and narrowed last, as an
        // exact comparison needs the same rounding.
        EXPECT_TRUE(c.X == float(5 * 100.0 / 18) || c.X == float(6 * 100.0 / 18));
        EXPECT_TRUE(c.Y == float(5 * 100.0 / 18) || c.Y == float(6 * 100.0 / 18));
    }
    EXPECT_NEAR(top.Corners[0].X, 27.7778, 1e-4);
    EXPECT_NEAR(top.Corners[1].X, 33.3333, 1e-4);
}

TEST_F(Scene, BarsWithoutDataStayBelowOne)
{
    for (int i = 0; i < ElementCount; ++i) {
        const float z = Face(i * 6 + 1).Corners[0].Z;
        // A height of 1 on a scale of 101 gives 100 / 101 = 0.990. Staying under 1 is what lets
        // FaceColor tell these stubs from real values, so every bar with data must end above 1.
        if (i >= 95)
            EXPECT_FLOAT_EQ(z, float(100.0 / 101)) << i;
        else
            EXPECT_GT(z, 1.0f) << i;
    }
}

TEST_F(Scene, HeliumFacesAndCentroid)
{
    const TTrapezeInfo& top = Face(1 * 6 + 1);
    // Helium stands in column 17 and row 0, so its centre is at 17.5 x 5.5556 = 97.2222 across and
    // 0.5 x 5.5556 = 2.7778 deep.
    EXPECT_NEAR(top.Centre.X, 97.2222, 1e-4);
    EXPECT_NEAR(top.Centre.Y, 2.7778, 1e-4);
    EXPECT_NEAR(top.Centre.Z, 1.0602, 1e-4);
    EXPECT_EQ(top.Corners[1].X, 100.0f); // the last column ends at the scene's extent
    for (int i = 0; i < ElementCount; ++i) {
        const TTrapezeInfo& sol = Face(i * 6);
        const TTrapezeInfo& haut = Face(i * 6 + 1);
        // Floor and top list their corners in the same order, so corner j of one lies straight
        // below corner j of the other.
        for (int j = 0; j < 4; ++j) {
            EXPECT_EQ(sol.Corners[j].Z, 0.0f);
            EXPECT_EQ(sol.Corners[j].X, haut.Corners[j].X);
            EXPECT_EQ(sol.Corners[j].Y, haut.Corners[j].Y);
        }
        for (int k = 2; k < 6; ++k) { // walls: 0 and 1 on the floor, 2 and 3 on top
            EXPECT_EQ(Face(i * 6 + k).Corners[0].Z, 0.0f);
            EXPECT_EQ(Face(i * 6 + k).Corners[1].Z, 0.0f);
            EXPECT_EQ(Face(i * 6 + k).Corners[2].Z, haut.Corners[0].Z);
            EXPECT_EQ(Face(i * 6 + k).Corners[3].Z, haut.Corners[0].Z);
        }
    }
}

TEST_F(Scene, ASecondBuildReplacesTheFaces)
{
    g.BuildScene();
    // Building again must not append, which would leave 1236 faces.
    EXPECT_EQ(g.Faces().size(), 618u);
    g.FreeFaces();
    EXPECT_TRUE(g.Faces().empty());
    g.ProjectFaces(); // an empty list: nothing to do
    EXPECT_TRUE(g.Faces().empty());
}

TEST_F(Scene, ProjectionFollowsTheView)
{
    g.SetSize(700, 450);
    // Set by hand after the size, as MakePicture does for the other tests.
    g.Camera().MarkZoomChanged();
    for (auto [theta, phi] : {std::pair{240, 300}, std::pair{17, 95}, std::pair{360, 180}}) {
        g.Camera().SetTheta(theta);
        g.Camera().SetPhi(phi);
        g.UpdateGeometry();
        for (const auto& face : g.Faces())
            for (int j = 0; j < 4; ++j)
                ASSERT_EQ(face->ScreenPoints[j], g.Project(face->Corners[j]));
    }
}

TEST(SceneValues, TheBuiltInSourceIsTheBoilingTemperature)
{
    NormalizeHeights();
    TPicture g;
    const TElementValues& v = g.Values();
    EXPECT_EQ(v.Name, BoilingValues().Name);
    EXPECT_EQ(v.Unit, "K");
    EXPECT_EQ(v.Heights, ElementHeights);
    for (int i = 0; i < ElementCount; ++i) {
        // A boiling point of 0 in the table stands for no value and has to become an empty
        // optional, not a temperature of 0.
        EXPECT_EQ(v.Values[i].has_value(), BoilingPoints[i] > 0) << i;
        EXPECT_EQ(v.Values[i].value_or(0), BoilingPoints[i]) << i;
    }
}

TEST(SceneValues, OtherValuesRebuildTheBarsOnceAndKeepTheView)
{
    // Heights that no boiling temperature gives: element i at 101 - i, the last ones at
    // 1 as if without a value.
    TElementValues values;
    values.Name = "essai";
    values.Unit = "u";
    // Element 0 gets 101 and element 99 gets 2; from 100 on the maximum holds the height at 1,
    // where 101 - 102 would be negative.
    for (int i = 0; i < ElementCount; ++i)
        values.Heights[i] = std::max(1, 101 - i);
    // Looks the height up by the face's own element, since sorting has broken the link between
    // index and element.
    const auto checkTops = [&](const TPicture& g) {
        ASSERT_EQ(g.Faces().size(), 618u);
        for (const auto& face : g.Faces()) {
            if (face->Kind == TFaceKind::Haut) {
                ASSERT_EQ(face->Corners[0].Z, float(BarTop(values.Heights[face->Element])));
            }
        }
    };

    // Given before the first build: that build takes them.
    {
        TPicture g;
        g.SetValues(values);
        // Without a scene there is nothing to rebuild, so the values only wait for the first
        // update.
        EXPECT_EQ(g.PipelineCounts().BuildScene, 0);
        g.UpdateGeometry();
        checkTops(g);
    }
    // Given to a chart on screen: the faces are built again once, sorted and projected
    // for the view as it was, which stays (no centring, the pan kept).
    auto g = MakePicture();
    g->Camera().SetPanOffset({30, -20});
    g->UpdateGeometry();
    // Taken after the pan has been applied, so that any later difference comes from SetValues
    // alone.
    const TPoint origin = g->Camera().Origin();
    const TPipelineCounts before = g->PipelineCounts();
    g->SetValues(values);
    // No update is called in between: SetValues itself has to rebuild, sort and project a scene
    // that is already built.
    EXPECT_EQ(g->PipelineCounts().BuildScene, before.BuildScene + 1);
    EXPECT_EQ(g->PipelineCounts().CentreView, before.CentreView);
    EXPECT_EQ(g->Camera().Origin(), origin);
    EXPECT_EQ(g->Values().Name, "essai");
    checkTops(*g);
    for (std::size_t i = 1; i < g->Faces().size(); ++i)
        ASSERT_LE(g->Faces()[i - 1]->Distance, g->Faces()[i]->Distance);
    for (const auto& face : g->Faces())
        for (int j = 0; j < 4; ++j)
            ASSERT_EQ(face->ScreenPoints[j], g->Project(face->Corners[j]));
    // The elements at height 1 take the colour of those without a value.
    const TTrapezeInfo* lastTop = nullptr;
    // The last element's top is searched for, as its place in the list depends on the view.
    for (const auto& face : g->Faces())
        if (face->Kind == TFaceKind::Haut && face->Element == ElementCount - 1)
            lastTop = face.get();
    ASSERT_NE(lastTop, nullptr);
    EXPECT_EQ(FaceColor(*lastTop, DefaultFaceColors), DefaultFaceColors.NA);
}
