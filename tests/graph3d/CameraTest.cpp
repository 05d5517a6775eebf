// The camera: angles, zooms, projection, pan, eye and centring.
#include "graph3d/Graph3D.h"

#include "elements/Elements.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {
// Exercises the camera of TGraph3D through its setters, its projection to the screen and its
// centring. Writing a new angle, zoom or pan raises a change flag and UpdateGeometry lowers it, so
// a test that needs a lowered flag calls UpdateGeometry before it writes. Bits gives the bit
// pattern of a float, for comparing a stored zoom exactly.
uint32_t Bits(float f)
{
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return u;
}
} // namespace

TEST(Camera, ConstructorState)
{
    TGraph3D g;
    EXPECT_EQ(g.Width(), 100);
    EXPECT_EQ(g.Height(), 100);
    EXPECT_EQ(g.Theta(), 240);
    EXPECT_EQ(g.Phi(), 300);
    // These are the floats nearest to 0.85 and 0.65.
    EXPECT_EQ(Bits(g.ZoomX()), 0x3F59999Au);
    EXPECT_EQ(Bits(g.ZoomY()), 0x3F266666u);
    EXPECT_EQ(g.PanOffset(), (TPoint{0, -10}));
    // Half of the 100 x 100 size, moved by the pan offset: (50, 50) + (0, -10).
    EXPECT_EQ(g.Origin(), (TPoint{50, 40}));
    EXPECT_EQ(g.Eye(), (TPoint3D{1, 1, 1}));
    EXPECT_EQ(g.Centre(), (TPoint3D{0, 0, 0}));
    EXPECT_EQ(g.ScaleX(), 0.5f);
    EXPECT_EQ(g.ScaleY(), 0.5f);
    EXPECT_TRUE(g.AnglesChanged());
    EXPECT_TRUE(g.PanChanged());
    EXPECT_FALSE(g.ZoomChanged());
    EXPECT_TRUE(g.AutoBuild());
    EXPECT_FALSE(g.SceneBuilt());
    EXPECT_TRUE(g.Faces().empty());
    EXPECT_EQ(g.Caption(), "");
    EXPECT_EQ(g.LabelX(), "Colonne");
    EXPECT_EQ(g.LabelY(), "Ligne");
    EXPECT_EQ(g.LabelZ(), "Valeur");
    EXPECT_EQ(g.AxesColor(), 0x00FF0000u);
    EXPECT_EQ(g.DataColor(), 0u);
    EXPECT_TRUE(g.ShowFrame());
    EXPECT_TRUE(g.DrawHiddenLines());
    EXPECT_TRUE(g.UseColors());
    EXPECT_FALSE(g.DrawAxes());
    EXPECT_TRUE(g.IncrementalScroll());
    EXPECT_EQ(g.ScrollSpeed(), 0);
    EXPECT_EQ(g.ScrollIndex(), 0);
    EXPECT_EQ(g.MouseControl(), mcNone);
    EXPECT_FALSE(g.Dragging());
    EXPECT_FALSE(g.Scrolling());
    EXPECT_EQ(g.Color(), clWindow);
}

TEST(Camera, EveryWholeDegreeReadsBack)
{
    TGraph3D g;
    for (int v = 0; v <= 360; ++v) {
        g.SetTheta(v);
        g.SetPhi(v);
        // ASSERT stops at the first wrong degree instead of reporting up to 361 of them.
        ASSERT_EQ(g.Theta(), v);
        ASSERT_EQ(g.Phi(), v);
    }
}

TEST(Camera, AnglesWrapIntoZeroTo360)
{
    struct Case {
        // Positive multiples of 360 stay at 360, while -360 reads 0. The remainder in C++ takes
        // the sign of the dividend: INT32_MIN % 360 is -128, which gives 232.
        int written, read;
    } cases[] = {{370, 10}, {-90, 270}, {720, 360}, {721, 1}, {360, 360}, {-1, 359}, {-360, 0},
                 {-361, 359}, {1080, 360}, {INT32_MAX, INT32_MAX % 360}, {INT32_MIN, 360 + INT32_MIN % 360}};
    for (const Case& c : cases) {
        TGraph3D g;
        g.SetTheta(c.written);
        g.SetPhi(c.written);
        EXPECT_EQ(g.Theta(), c.read) << c.written;
        EXPECT_EQ(g.Phi(), c.read) << c.written;
    }
}

TEST(Camera, WritingTheCurrentAngleChangesNothing)
{
    TGraph3D g;
    // A new graph starts with the angle flag raised, so it has to be lowered before the writes can
    // show that they leave it alone.
    g.UpdateGeometry();
    ASSERT_FALSE(g.AnglesChanged());
    const float rad = g.ThetaRad(), s = g.SinTheta(), c = g.CosTheta();
    g.SetTheta(240);
    g.SetTheta(600);  // wraps to 240
    g.SetTheta(-120); // wraps to 240
    g.SetPhi(300);
    g.SetPhi(-60);
    EXPECT_FALSE(g.AnglesChanged());
    EXPECT_EQ(g.ThetaRad(), rad);
    EXPECT_EQ(g.SinTheta(), s);
    EXPECT_EQ(g.CosTheta(), c);
}

TEST(Camera, Theta360IsJustBelowTwoPiAndDiffersFromZero)
{
    TGraph3D g;
    g.SetTheta(360);
    // This is about 0.000105 short of two pi, and that gap is the small negative sine expected
    // next.
    EXPECT_FLOAT_EQ(g.ThetaRad(), 6.28308f);
    EXPECT_NEAR(g.SinTheta(), -0.000105, 1e-6);
    EXPECT_FLOAT_EQ(g.CosTheta(), 1.0f);
    // Lowers the flag, so that writing 0 shows that it counts as a change from 360 although both
    // point the same way.
    g.UpdateGeometry();
    g.SetTheta(0);
    EXPECT_TRUE(g.AnglesChanged());
    EXPECT_EQ(g.ThetaRad(), 0.0f);
}

TEST(Camera, ZoomClampsAfterComparing)
{
    struct Case {
        float written, stored;
    } cases[] = {{0.05f, 0.1f}, {5, 3}, {-1, 0.1f}, {0, 0.1f}, {1.5f, 1.5f}, {3, 3},
                 {INFINITY, 3}, {-INFINITY, 0.1f}, {1e-40f, 0.1f}, {3.4e38f, 3}};
    for (const Case& c : cases) {
        // Each written value differs from the starting 0.85 and 0.65, so the flag must rise even
        // where the value is clamped to the range 0.1 to 3.
        TGraph3D g;
        g.SetZoomX(c.written);
        g.SetZoomY(c.written);
        EXPECT_EQ(g.ZoomX(), c.stored) << c.written;
        EXPECT_EQ(g.ZoomY(), c.stored) << c.written;
        EXPECT_TRUE(g.ZoomChanged()) << c.written;
    }
    TGraph3D g;
    g.SetZoomX(0.85f); // the stored value
    EXPECT_FALSE(g.ZoomChanged());
    g.SetZoomX(3);
    g.UpdateGeometry();
    g.SetZoomX(5); // compared with 3 first: a change, clamped to 3 again
    EXPECT_TRUE(g.ZoomChanged());
    EXPECT_EQ(g.ZoomX(), 3.0f);
    g.UpdateGeometry();
    // Ordering comparisons with NaN are false, so a clamp made of them alone would let it through;
    // the write has to be ignored, flag included.
    g.SetZoomX(NAN); // keeps the zoom within its range
    g.SetZoomY(NAN);
    EXPECT_FALSE(g.ZoomChanged());
    EXPECT_EQ(g.ZoomX(), 3.0f);
    EXPECT_EQ(Bits(g.ZoomY()), 0x3F266666u);
}

TEST(Camera, ProjectionAtZeroAnglesAndRoundingHalfToEven)
{
    TGraph3D g;
    g.SetTheta(0);
    g.SetPhi(0);
    const TPoint o = g.Origin();
    // ScaleX = ScaleY = 0.5 from the constructor.
    EXPECT_EQ(g.Project({0, 0, 0}), o);
    // At zero angles Y moves a point to the left and Z moves it up, both halved by the scale: 10
    // gives 5 pixels and 20 gives 10.
    EXPECT_EQ(g.Project({0, 10, 20}), (TPoint{o.X - 5, o.Y - 10}));
    EXPECT_EQ(g.Project({0, 5, 0}), (TPoint{o.X - 2, o.Y}));   // 2.5 -> 2
    EXPECT_EQ(g.Project({0, 7, 0}), (TPoint{o.X - 4, o.Y}));   // 3.5 -> 4
    EXPECT_EQ(g.Project({0, -5, 0}), (TPoint{o.X + 2, o.Y}));  // -2.5 -> -2
    // Vertical rounding follows the same rule: 2.5 -> 2, and 3.5 -> 4 on the next line.
    EXPECT_EQ(g.Project({0, 0, 5}), (TPoint{o.X, o.Y - 2}));
    EXPECT_EQ(g.Project({0, 0, 7}), (TPoint{o.X, o.Y - 4}));
    // Rotation and scaling leave the point (0, 0, 0) in place, so it must land on the origin at
    // all these angles.
    for (int theta : {0, 45, 240, 360})
        for (int phi : {0, 90, 300}) {
            g.SetTheta(theta);
            g.SetPhi(phi);
            EXPECT_EQ(g.Project({0, 0, 0}), g.Origin());
        }
}

TEST(Camera, EyeOfTheDefaultView)
{
    // The heights are shared by the whole program and start at zero; normalising first makes the
    // result independent of the tests run before.
    NormalizeHeights();
    TGraph3D g;
    g.UpdateGeometry();
    EXPECT_EQ(g.Centre(), (TPoint3D{50, 25, 50}));
    // The eye is 10000 units from the centre: X is 50 + 10000 * cos 300 * cos 240, about -2450,
    // and Z is 50 - 10000 * sin 300, about 8710.
    EXPECT_NEAR(g.Eye().X, -2449.92, 0.01);
    EXPECT_NEAR(g.Eye().Y, -4304.29, 0.01);
    EXPECT_NEAR(g.Eye().Z, 8710.69, 0.01);
}

TEST(Camera, PanOffsetAccumulates)
{
    TGraph3D g;
    g.UpdateGeometry(); // centres: the pan offset is (0, 0) and no flag is raised
    const TPoint o = g.Origin();
    g.SetPanOffset({10, 5});
    EXPECT_EQ(g.Origin(), (TPoint{o.X + 10, o.Y + 5}));
    EXPECT_TRUE(g.PanChanged());
    // An offset replaces the previous one: going from 10 to 12 moves the origin by 2 more, not by
    // 12.
    g.SetPanOffset({12, 5});
    EXPECT_EQ(g.Origin(), (TPoint{o.X + 12, o.Y + 5}));
    // Unlike the first update, this one keeps the offset and only lowers the flag, so writing (12,
    // 5) again is no change.
    g.UpdateGeometry();
    g.SetPanOffset({12, 5});
    EXPECT_FALSE(g.PanChanged());
    EXPECT_EQ(g.Origin(), (TPoint{o.X + 12, o.Y + 5}));
}

TEST(Camera, CentreViewPlacesTheCentreExactly)
{
    NormalizeHeights();
    // Odd sizes check the integer halves: 301 x 199 has its middle at (150, 99), and 1 x 1 at (0,
    // 0).
    for (auto [w, h] : {std::pair{700, 450}, std::pair{301, 199}, std::pair{1, 1}}) {
        TGraph3D g;
        g.resize(w, h);
        g.UpdateGeometry();
        for (int theta : {0, 45, 240, 333})
            for (int phi : {0, 90, 180, 300}) {
                g.SetTheta(theta);
                g.SetPhi(phi);
                // Gives CentreView an offset to undo: afterwards the offset reads (0, 0) and the
                // centre is in the middle of the window.
                g.SetPanOffset({37, -12});
                g.CentreView();
                EXPECT_EQ(g.Project(g.Centre()), (TPoint{w / 2, h / 2}));
                EXPECT_EQ(g.PanOffset(), (TPoint{0, 0}));
            }
    }
}

TEST(Camera, HorizontalDistanceIgnoresHeight)
{
    // 3 * 3 + 4 * 4 = 25: the distance stays squared, and the heights 100 and -7 play no part.
    EXPECT_EQ(HorizontalDistanceSq({3, 4, 100}, {0, 0, -7}), 25.0f);
    // The double 0.1 must be stored as the float nearest to it.
    EXPECT_EQ(MakePoint3D(0.1, 2, 3).X, 0.1f);
}
