// The anti-aliased raster core on its own: every edge pixel blended by the area it
// covers, lines one logical pixel wide with their dashes, and faces that share an edge
// meeting without the background showing between them.
#include "platform/Canvas.h"
#include "platform/Coverage.h"
#include "platform/SmoothRaster.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {
constexpr uint32_t White = 0xFFFFFFFFu;
constexpr uint32_t Black = 0xFF000000u;
constexpr uint32_t Green = 0xFF00FF00u;

// A white image of w x h logical pixels at the ratio, and the core's view of it.
struct TSurface {
    QImage Image;
    TRasterTarget Target;
    TSurface(int w, int h, int ratio) : Image(w * ratio, h * ratio, QImage::Format_RGB32)
    {
        Image.setDevicePixelRatio(ratio);
        Image.fill(White);
        Target = RasterCore::Attach(&Image, ratio);
    }
    TBand Whole() const { return {0, Target.Height}; }
    // How much of the black (or green) drawn over white the device pixel holds, 0..255.
    int Ink(int x, int y) const { return 255 - qRed(Image.pixel(x, y)); }
};

// The area of the device pixel (px, py) inside the convex polygon (device coordinates),
// worked out apart from the core's rows: the pixel's square cut by each of the
// polygon's sides in turn, and the area of what is left.
double ExactCoverage(const std::vector<std::pair<double, double>>& poly, int px, int py)
{
    double turn = 0;
    for (size_t k = 0; k < poly.size(); ++k) {
        const auto& a = poly[k];
        const auto& b = poly[(k + 1) % poly.size()];
        turn += a.first * b.second - b.first * a.second;
    }
    std::vector<std::pair<double, double>> piece = {
        {px, py}, {px + 1.0, py}, {px + 1.0, py + 1.0}, {px, py + 1.0}};
    for (size_t k = 0; k < poly.size() && !piece.empty(); ++k) {
        const auto& a = poly[k];
        const auto& b = poly[(k + 1) % poly.size()];
        // Inside where the point lies on the same side of a -> b as the polygon turns.
        const auto side = [&](const std::pair<double, double>& p) {
            const double cross = (b.first - a.first) * (p.second - a.second) - (b.second - a.second) * (p.first - a.first);
            return turn > 0 ? cross : -cross;
        };
        std::vector<std::pair<double, double>> kept;
        for (size_t i = 0; i < piece.size(); ++i) {
            const auto& p = piece[i];
            const auto& q = piece[(i + 1) % piece.size()];
            const double sp = side(p), sq = side(q);
            if (sp >= 0)
                kept.push_back(p);
            if ((sp > 0 && sq < 0) || (sp < 0 && sq > 0)) {
                const double t = sp / (sp - sq);
                kept.push_back({p.first + (q.first - p.first) * t, p.second + (q.second - p.second) * t});
            }
        }
        piece = kept;
    }
    double area = 0;
    for (size_t i = 0; i < piece.size(); ++i) {
        const auto& p = piece[i];
        const auto& q = piece[(i + 1) % piece.size()];
        area += p.first * q.second - q.first * p.second;
    }
    return std::abs(area) / 2;
}
} // namespace

TEST(SmoothRaster, EdgePixelsAreBlendedByTheAreaTheyCover)
{
    struct Case {
        const char* Name;
        std::vector<TPoint> Points; // logical
        int Ratio;
    } cases[] = {
        {"square", {{2, 2}, {12, 2}, {12, 9}, {2, 9}}, 1},
        {"triangle of slope 1/3", {{1, 1}, {19, 7}, {1, 13}}, 1},
        {"sliver", {{1, 3}, {28, 5}, {28, 6}, {1, 4}}, 1},
        {"steep quad", {{5, 1}, {9, 2}, {7, 18}, {3, 17}}, 2},
        {"triangle at ratio 3", {{1, 1}, {11, 4}, {4, 9}}, 3},
        {"quad at ratio 4", {{1, 2}, {8, 1}, {9, 6}, {2, 7}}, 4},
        {"crossing the surface's edges", {{-6, 4}, {14, -5}, {25, 12}, {3, 19}}, 1},
        {"from far outside", {{-2000000000, 5}, {10, 2}, {12, 10}}, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        TSurface s(20, 16, k.Ratio);
        SmoothRaster::Fill(s.Target, s.Whole(), k.Points.data(), int(k.Points.size()), Black);
        std::vector<std::pair<double, double>> poly;
        for (const TPoint& p : k.Points)
            poly.push_back({(p.X + 0.5) * k.Ratio, (p.Y + 0.5) * k.Ratio});
        double worst = 0;
        for (int y = 0; y < s.Image.height(); ++y)
            for (int x = 0; x < s.Image.width(); ++x) {
                const double expected = 255 * ExactCoverage(poly, x, y);
                worst = std::max(worst, std::abs(s.Ink(x, y) - expected));
            }
        // The core's areas are exact to 1/65280 of a pixel, then rounded to a level.
        EXPECT_LE(worst, 1.0);
    }

    // From ratio 2 a line is the rectangle around it, one logical pixel wide, ends cut
    // square: its pixels are blended by the area of that rectangle they cover.
    struct LineCase {
        TPoint From, To;
        int Ratio;
    } lines[] = {{{2, 3}, {17, 9}, 2}, {{18, 1}, {4, 14}, 2}, {{3, 12}, {16, 2}, 3}, {{1, 1}, {6, 14}, 4}};
    for (const LineCase& k : lines) {
        SCOPED_TRACE("line at ratio " + std::to_string(k.Ratio));
        TSurface s(20, 16, k.Ratio);
        SmoothRaster::Line(s.Target, s.Whole(), k.From, k.To, false, {0, 0, 20, 16}, Green);
        const double ax = (k.From.X + 0.5) * k.Ratio, ay = (k.From.Y + 0.5) * k.Ratio;
        const double bx = (k.To.X + 0.5) * k.Ratio, by = (k.To.Y + 0.5) * k.Ratio;
        const double length = std::hypot(bx - ax, by - ay);
        const double nx = -(by - ay) / length * k.Ratio / 2, ny = (bx - ax) / length * k.Ratio / 2;
        const std::vector<std::pair<double, double>> rect = {
            {ax + nx, ay + ny}, {bx + nx, by + ny}, {bx - nx, by - ny}, {ax - nx, ay - ny}};
        double worst = 0;
        int notGreen = 0; // a pixel that is not white blended with the line's green
        for (int y = 0; y < s.Image.height(); ++y)
            for (int x = 0; x < s.Image.width(); ++x) {
                worst = std::max(worst, std::abs(s.Ink(x, y) - 255 * ExactCoverage(rect, x, y)));
                const QRgb p = s.Image.pixel(x, y);
                notGreen += qGreen(p) != 255 || qRed(p) != qBlue(p);
            }
        EXPECT_LE(worst, 1.0);
        EXPECT_EQ(notGreen, 0);
    }

    // The square's sides run through the centres of their pixels: half of each side
    // pixel is inside, and a quarter of each corner pixel.
    TSurface s(20, 16, 1);
    const TPoint square[] = {{2, 2}, {12, 2}, {12, 9}, {2, 9}};
    SmoothRaster::Fill(s.Target, s.Whole(), square, 4, Black);
    const uint32_t half = Coverage::Blend(White, Black, 128), quarter = Coverage::Blend(White, Black, 64);
    for (int i = 3; i < 12; ++i) {
        EXPECT_EQ(s.Image.pixel(i, 2), half) << i;
        EXPECT_EQ(s.Image.pixel(i, 9), half) << i;
    }
    for (int i = 3; i < 9; ++i) {
        EXPECT_EQ(s.Image.pixel(2, i), half) << i;
        EXPECT_EQ(s.Image.pixel(12, i), half) << i;
        EXPECT_EQ(s.Image.pixel(6, i), Black) << i;
    }
    for (const auto& [x, y] : {std::pair{2, 2}, {12, 2}, {12, 9}, {2, 9}})
        EXPECT_EQ(s.Image.pixel(x, y), quarter) << x << "," << y;
    EXPECT_EQ(s.Image.pixel(1, 5), White);
    EXPECT_EQ(s.Image.pixel(13, 5), White);
}

// A line is one logical pixel wide: at ratio 1 each step's pixel is shared between the
// two pixels the line passes between and its ends are half covered; from ratio 2 it is
// the rectangle around it, N device pixels wide. Dashes are 18 pixels on and 6 off.
TEST(SmoothRaster, LinesAreOneLogicalPixelWideWithHalfCoveredEnds)
{
    {
        TSurface s(40, 20, 1);
        SmoothRaster::Line(s.Target, s.Whole(), {2, 3}, {30, 3}, false, {0, 0, 40, 20}, Black);
        EXPECT_EQ(s.Ink(2, 3), 127);
        EXPECT_EQ(s.Ink(30, 3), 127);
        for (int x = 3; x < 30; ++x)
            EXPECT_EQ(s.Ink(x, 3), 255) << x;
        EXPECT_EQ(s.Ink(1, 3) + s.Ink(31, 3) + s.Ink(10, 2) + s.Ink(10, 4), 0);
        // Rising by 3 over 10 steps: at each step the two pixels share the whole pixel.
        SmoothRaster::Line(s.Target, s.Whole(), {2, 8}, {12, 11}, false, {0, 0, 40, 20}, Black);
        for (int x = 3; x < 12; ++x) {
            int sum = 0;
            for (int y = 7; y <= 12; ++y)
                sum += s.Ink(x, y);
            EXPECT_NEAR(sum, 255, 1) << x;
        }
        // At its third step the line is 0.9 of the way from row 8 to row 9.
        EXPECT_EQ(s.Ink(5, 8), 25);
        EXPECT_EQ(s.Ink(5, 9), 230);
    }
    {
        TSurface s(60, 4, 1);
        SmoothRaster::Line(s.Target, s.Whole(), {0, 1}, {59, 1}, true, {0, 0, 60, 4}, Black);
        for (int x = 1; x < 59; ++x)
            EXPECT_EQ(s.Ink(x, 1), x % 24 < 18 ? 255 : 0) << x;
    }
    for (int ratio = 2; ratio <= 4; ++ratio) {
        SCOPED_TRACE("ratio " + std::to_string(ratio));
        TSurface s(60, 10, ratio);
        SmoothRaster::Line(s.Target, s.Whole(), {2, 3}, {50, 3}, false, {0, 0, 60, 10}, Black);
        // From the centre of (2, 3) to the centre of (50, 3): device rows 3r..4r-1 whole.
        const int left = int(std::floor(2.5 * ratio)), right = int(std::ceil(50.5 * ratio)) - 1;
        for (int y = 0; y < s.Image.height(); ++y) {
            const bool inside = y >= 3 * ratio && y < 4 * ratio;
            EXPECT_EQ(s.Ink(left + 2, y), inside ? 255 : 0) << y;
            EXPECT_EQ(s.Ink(right - 2, y), inside ? 255 : 0) << y;
        }
        // An odd ratio puts the ends in the middle of a pixel: half covered.
        EXPECT_EQ(s.Ink(left, 3 * ratio), ratio % 2 ? 128 : 255);
        EXPECT_EQ(s.Ink(left - 1, 3 * ratio), 0);

        TSurface d(60, 10, ratio);
        SmoothRaster::Line(d.Target, d.Whole(), {0, 3}, {59, 3}, true, {0, 0, 60, 10}, Black);
        // Dashes measured along the line, in logical pixels: 18 drawn, 6 left out.
        const int y = 3 * ratio;
        for (int x = ratio; x < 58 * ratio; ++x) {
            const double along = (x + 0.5) / ratio - 0.5; // from the start, logical
            const double phase = std::fmod(along, 24);
            if (std::abs(phase - 18) < 0.6 || phase < 0.6 || phase > 23.4)
                continue; // a dash's end pixel
            EXPECT_EQ(d.Ink(x, y), phase < 18 ? 255 : 0) << x;
        }
    }
}

// Faces that share an edge, at every slope, in one colour with their outline: the
// background does not show between them. Their two coverages of a pixel the edge
// crosses add up to the whole pixel; from ratio 2 the outline covers every such pixel,
// and at ratio 1, where the one-pixel outline shares a step between two pixels, what
// the second face's blend leaves of the first's stays below 3% (QPainter leaves as
// much).
TEST(SmoothRaster, FacesThatShareAnEdgeMeetWithoutASeam)
{
    for (int ratio = 1; ratio <= 4; ++ratio) {
        SCOPED_TRACE("ratio " + std::to_string(ratio));
        QImage image(120 * ratio, 120 * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(White);
        TCanvas c(&image);
        c.SetAntialiased(true);
        c.SetPenColor(clBlack);
        c.SetBrushColor(clBlack);
        // A fan of 36 triangles round a centre, each sharing its two sides with its
        // neighbours, the corners on whole pixels as the chart's are.
        const TPoint centre{60, 60};
        std::vector<TPoint> rim;
        for (int i = 0; i < 36; ++i) {
            const double a = i * 2 * M_PI / 36 + 0.13;
            rim.push_back({int(std::lround(60 + 55 * std::cos(a))), int(std::lround(60 + 55 * std::sin(a)))});
        }
        for (int i = 0; i < 36; ++i) {
            const TPoint face[3] = {centre, rim[size_t(i)], rim[size_t((i + 1) % 36)]};
            c.Polygon(face, 3);
        }
        c.EndPaint();
        int worst = 0;
        // Inside the fan, away from its rim, every pixel is black.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const double dx = (x + 0.5) / ratio - 60.5, dy = (y + 0.5) / ratio - 60.5;
                if (dx * dx + dy * dy < 50.0 * 50.0)
                    worst = std::max(worst, qRed(image.pixel(x, y)));
            }
        EXPECT_LE(worst, ratio == 1 ? 8 : 0);
    }
}

// Two faces that share an edge, each filled on its own: in every pixel their coverages
// add up to what the face they make together covers, to the rounding of one level, on
// shallow, steep and long edges, so no background can show between them and neither
// covers what the other does.
TEST(SmoothRaster, TwoFacesOfASharedEdgeAddUpToTheirUnion)
{
    struct Case {
        const char* Name;
        TPoint A, B;     // the shared edge
        TPoint Left, Right; // the other corner of each face (a triangle)
        int Ratio;
    } cases[] = {
        {"shallow", {1, 2}, {110, 9}, {2, 12}, {108, 1}, 1},
        {"steep", {4, 1}, {9, 14}, {1, 13}, {14, 2}, 2},
        {"at 45 degrees", {2, 2}, {13, 13}, {2, 13}, {13, 2}, 3},
        {"long and nearly level", {0, 5}, {118, 7}, {1, 12}, {117, 0}, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        const TPoint left[] = {k.A, k.B, k.Left}, right[] = {k.A, k.Right, k.B};
        const TPoint whole[] = {k.A, k.Right, k.B, k.Left};
        TSurface a(120, 16, k.Ratio), b(120, 16, k.Ratio), u(120, 16, k.Ratio);
        SmoothRaster::Fill(a.Target, a.Whole(), left, 3, Black);
        SmoothRaster::Fill(b.Target, b.Whole(), right, 3, Black);
        SmoothRaster::Fill(u.Target, u.Whole(), whole, 4, Black);
        int worst = 0, shared = 0;
        for (int y = 0; y < u.Image.height(); ++y)
            for (int x = 0; x < u.Image.width(); ++x) {
                worst = std::max(worst, std::abs(a.Ink(x, y) + b.Ink(x, y) - u.Ink(x, y)));
                shared += a.Ink(x, y) > 0 && b.Ink(x, y) > 0;
            }
        EXPECT_LE(worst, 1);
        EXPECT_GT(shared, 10); // the edge crosses pixels that both faces cover in part
    }
}
