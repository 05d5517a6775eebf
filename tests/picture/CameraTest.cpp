// The camera, with no widget: angles, zooms, projection, pan, eye and centring, on the
// camera alone and in the picture's first view.
#include "tests/picture/PictureFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {
uint32_t Bits(float f)
{
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return u;
}
} // namespace

TEST(Camera, ThePicturesFirstView)
{
    TPicture g;
    const TCamera& c = g.Camera();
    EXPECT_EQ(g.Width(), 100);
    EXPECT_EQ(g.Height(), 100);
    EXPECT_EQ(c.Theta(), 240);
    EXPECT_EQ(c.Phi(), 300);
    EXPECT_EQ(Bits(c.ZoomX()), 0x3F59999Au);
    EXPECT_EQ(Bits(c.ZoomY()), 0x3F266666u);
    EXPECT_EQ(c.PanOffset(), (TPoint{0, -10}));
    // Half the size plus the pan: 100 / 2 + 0 and 100 / 2 - 10.
    EXPECT_EQ(c.Origin(), (TPoint{50, 40}));
    EXPECT_EQ(c.Eye(), (TPoint3D{1, 1, 1}));
    EXPECT_EQ(g.Centre(), (TPoint3D{0, 0, 0}));
    EXPECT_EQ(c.ScaleX(), 0.5f);
    EXPECT_EQ(c.ScaleY(), 0.5f);
    // Angles and pan start out marked as changed, the zoom does not. A test that expects no change
    // of angle or pan must therefore call ClearChanges first.
    EXPECT_TRUE(c.AnglesChanged());
    EXPECT_TRUE(c.PanChanged());
    EXPECT_FALSE(c.ZoomChanged());
    EXPECT_TRUE(g.AutoBuild());
    EXPECT_FALSE(g.SceneBuilt());
    EXPECT_TRUE(g.Faces().empty());
    EXPECT_EQ(g.Caption(), "");
    EXPECT_EQ(g.LabelX(), "Colonne");
    EXPECT_EQ(g.LabelY(), "Ligne");
    EXPECT_EQ(g.LabelZ(), "Valeur");
    EXPECT_EQ(g.AxesColor(), 0x00FF0000u);
    EXPECT_EQ(g.Background(), clWindow);
    EXPECT_EQ(g.FaceColors(), DefaultFaceColors);
    EXPECT_TRUE(g.ShowFrame());
    EXPECT_TRUE(g.DrawHiddenLines());
    EXPECT_FALSE(g.DrawAxes());
    EXPECT_EQ(g.Options(), TPictureOptions{});
}

// Any 32-bit angle reads back wrapped into 0..360 as "subtract 360 while above 360, add
// 360 while below 0" would leave it; every whole degree 0..360 reads back as itself.
TEST(Camera, AnglesWrapIntoZeroTo360)
{
    // The rule written out as plain loops, to compare the camera with. It is not a plain modulo:
    // multiples of 360 reached from above stop at 360 (720 gives 360), those reached from below at
    // 0 (-360 gives 0).
    const auto wrapped = [](long long v) {
        while (v > 360)
            v -= 360;
        while (v < 0)
            v += 360;
        return int(v);
    };
    std::vector<int> written;
    for (int v = -1000; v <= 1000; ++v)
        written.push_back(v);
    // The ends of the int range, where a sum or a negation done before the angle is reduced could
    // overflow.
    for (int v : {INT32_MIN, INT32_MIN + 1, INT32_MAX - 1, INT32_MAX})
        written.push_back(v);
    const struct {
        int Written, Read;
    } named[] = {{370, 10}, {-90, 270}, {720, 360}, {721, 1}, {360, 360}, {-1, 359}, {-360, 0}, {-361, 359}, {1080, 360}};
    TCamera c;
    for (int v : written) {
        c.SetTheta(v);
        c.SetPhi(v);
        ASSERT_EQ(c.Theta(), wrapped(v)) << v;
        ASSERT_EQ(c.Phi(), wrapped(v)) << v;
    }
    for (const auto& n : named) {
        // Holds the loops themselves to numbers worked out by hand, so that the camera is not
        // judged by a faulty rule.
        ASSERT_EQ(wrapped(n.Written), n.Read) << n.Written;
        TCamera fresh;
        fresh.SetTheta(n.Written);
        EXPECT_EQ(fresh.Theta(), n.Read) << n.Written;
    }
}

TEST(Camera, WritingTheCurrentAngleChangesNothing)
{
    TCamera c;
    c.SetTheta(240);
    c.SetPhi(300);
    c.ClearChanges();
    const float rad = c.ThetaRad(), s = c.SinTheta(), cs = c.CosTheta();
    c.SetTheta(240);
    c.SetTheta(600);  // wraps to 240
    c.SetTheta(-120); // wraps to 240
    c.SetPhi(300);
    // -60 + 360 = 300, the angle already stored: the comparison has to come after the wrapping.
    c.SetPhi(-60);
    EXPECT_FALSE(c.AnglesChanged());
    EXPECT_EQ(c.ThetaRad(), rad);
    EXPECT_EQ(c.SinTheta(), s);
    EXPECT_EQ(c.CosTheta(), cs);
}

TEST(Camera, Theta360IsJustBelowTwoPiAndDiffersFromZero)
{
    TCamera c;
    c.SetTheta(360);
    // 0.000105 short of two pi, which is why the sine below is -0.000105 and not zero.
    EXPECT_FLOAT_EQ(c.ThetaRad(), 6.28308f);
    EXPECT_NEAR(c.SinTheta(), -0.000105, 1e-6);
    EXPECT_FLOAT_EQ(c.CosTheta(), 1.0f);
    c.ClearChanges();
    c.SetTheta(0);
    EXPECT_TRUE(c.AnglesChanged());
    EXPECT_EQ(c.ThetaRad(), 0.0f);
}

// The zoom is compared before it is clamped: a value other than the one stored is a
// change, also when clamping stores the old value again; NaN is no value.
TEST(Camera, ZoomClampsAfterComparing)
{
    const struct {
        float Written, Stored;
    } cases[] = {{0.05f, 0.1f},  {5, 3},          {-1, 0.1f},        {0, 0.1f},   {-0.0f, 0.1f},
                 {1.5f, 1.5f},   {3, 3},          {3.0000002f, 3},   {INFINITY, 3}, {-INFINITY, 0.1f},
                 {1e-40f, 0.1f}, {std::numeric_limits<float>::denorm_min(), 0.1f}, {1e30f, 3},
                 {std::numeric_limits<float>::max(), 3}};
    for (const auto& c : cases) {
        // A fresh camera for each case: its zooms are 0.85 and 0.65, which no case writes, and its
        // zoom flag is not yet set.
        TCamera camera;
        camera.SetZoomX(c.Written);
        camera.SetZoomY(c.Written);
        EXPECT_EQ(camera.ZoomX(), c.Stored) << c.Written;
        EXPECT_EQ(camera.ZoomY(), c.Stored) << c.Written;
        EXPECT_TRUE(camera.ZoomChanged()) << c.Written;
    }
    TCamera camera;
    camera.SetZoomX(0.85f); // the stored value
    EXPECT_FALSE(camera.ZoomChanged());
    camera.SetZoomX(3);
    camera.ClearChanges();
    camera.SetZoomX(5); // compared with 3 first: a change, clamped to 3 again
    EXPECT_TRUE(camera.ZoomChanged());
    EXPECT_EQ(camera.ZoomX(), 3.0f);
    camera.ClearChanges();
    // NaN is unequal to every number, so the comparison alone would take it for a change; it has
    // to be turned away separately.
    camera.SetZoomX(NAN); // keeps the zoom within its range
    camera.SetZoomY(NAN);
    EXPECT_FALSE(camera.ZoomChanged());
    EXPECT_EQ(camera.ZoomX(), 3.0f);
    EXPECT_EQ(Bits(camera.ZoomY()), 0x3F266666u);
}

// At any zoom, extreme ones included, the picture draws at its size.
TEST(Camera, PicturesAtTheZoomsLimits)
{
    auto g = MakePicture();
    for (float v : {std::numeric_limits<float>::quiet_NaN(), INFINITY, -INFINITY, 0.0f, 1e30f}) {
        g->Camera().SetZoomX(v);
        g->Camera().SetZoomY(v);
        EXPECT_EQ(RenderPicture(*g)->Width(), 700) << v;
    }
}

TEST(Camera, ProjectionAtZeroAnglesAndRoundingHalfToEven)
{
    TPicture g;
    TCamera& c = g.Camera();
    c.SetTheta(0);
    c.SetPhi(0);
    const TPoint o = c.Origin();
    // ScaleX = ScaleY = 0.5 at first.
    EXPECT_EQ(c.Project({0, 0, 0}), o);
    // At zero angles Y runs to the left and Z upwards, against the pixel rows: 10 * 0.5 = 5 and 20
    // * 0.5 = 10.
    EXPECT_EQ(c.Project({0, 10, 20}), (TPoint{o.X - 5, o.Y - 10}));
    // Rounding halves away from zero would give 3 here. The origin (50, 40) is even in both
    // coordinates, so rounding the offset or the whole sum gives the same pixel; with an odd
    // origin the two would differ.
    EXPECT_EQ(c.Project({0, 5, 0}), (TPoint{o.X - 2, o.Y}));  // 2.5 -> 2
    EXPECT_EQ(c.Project({0, 7, 0}), (TPoint{o.X - 4, o.Y}));  // 3.5 -> 4
    EXPECT_EQ(c.Project({0, -5, 0}), (TPoint{o.X + 2, o.Y})); // -2.5 -> -2
    EXPECT_EQ(c.Project({0, 0, 5}), (TPoint{o.X, o.Y - 2}));
    EXPECT_EQ(c.Project({0, 0, 7}), (TPoint{o.X, o.Y - 4}));
    for (int theta : {0, 45, 240, 360})
        for (int phi : {0, 90, 300}) {
            c.SetTheta(theta);
            c.SetPhi(phi);
            EXPECT_EQ(c.Project({0, 0, 0}), c.Origin());
        }
}

TEST(Camera, EyeOfTheDefaultView)
{
    auto g = MakePicture(100, 100);
    EXPECT_EQ(g->Centre(), (TPoint3D{50, 25, 50}));
    // Seen from the centre the eye is at (-2499.92, -4329.29, 8660.69), a distance of 10000. Phi
    // 300 leaves 5000 of it horizontal, which theta 240 splits by its cosine and sine. Exact
    // angles would give X = -2450.00, outside the tolerance: the slightly short radians show here
    // too.
    EXPECT_NEAR(g->Camera().Eye().X, -2449.92, 0.01);
    EXPECT_NEAR(g->Camera().Eye().Y, -4304.29, 0.01);
    EXPECT_NEAR(g->Camera().Eye().Z, 8710.69, 0.01);
}

TEST(Camera, PanOffsetAccumulates)
{
    TCamera c;
    const TPoint o = c.Origin();
    c.SetPanOffset({10, 5});
    EXPECT_EQ(c.Origin(), (TPoint{o.X + 10, o.Y + 5}));
    EXPECT_TRUE(c.PanChanged());
    c.SetPanOffset({12, 5});
    // 12 from the start, not 22: a new offset replaces the one before it.
    EXPECT_EQ(c.Origin(), (TPoint{o.X + 12, o.Y + 5}));
    // The flag stays set from the writes above until it is cleared.
    c.ClearChanges();
    c.SetPanOffset({12, 5});
    EXPECT_FALSE(c.PanChanged());
    EXPECT_EQ(c.Origin(), (TPoint{o.X + 12, o.Y + 5}));
}

TEST(Camera, CentreViewPlacesTheCentreExactly)
{
    for (auto [w, h] : {std::pair{700, 450}, std::pair{301, 199}, std::pair{1, 1}}) {
        auto g = MakePicture(w, h);
        for (int theta : {0, 45, 240, 333})
            for (int phi : {0, 90, 180, 300}) {
                g->Camera().SetTheta(theta);
                g->Camera().SetPhi(phi);
                // A pan that is not zero, so that the reset by CentreView can be seen.
                g->Camera().SetPanOffset({37, -12});
                g->CentreView();
                // The halves are whole-number divisions: 301 by 199 gives (150, 99), 1 by 1 gives
                // (0, 0).
                EXPECT_EQ(g->Project(g->Centre()), (TPoint{w / 2, h / 2}));
                EXPECT_EQ(g->Camera().PanOffset(), (TPoint{0, 0}));
            }
    }
}

TEST(Camera, HorizontalDistanceIgnoresHeight)
{
    // 3 * 3 + 4 * 4 = 25, with no root taken; the heights 100 and -7 play no part.
    EXPECT_EQ(HorizontalDistanceSq({3, 4, 100}, {0, 0, -7}), 25.0f);
    // The double 0.1 is rounded to float on the way in; kept as a double it would not equal 0.1f.
    EXPECT_EQ(MakePoint3D(0.1, 2, 3).X, 0.1f);
}
