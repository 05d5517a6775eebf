// Pictures compared with reference pictures kept in tests/platform/reference: the chart
// in several views, sizes and colour sets, and two canvas scenes of every drawing
// operation, at device pixel ratios 1 and 2.
//
// At ratio 1 every picture must be identical to its reference, pixel for pixel. At ratio
// 2 lines and text must be identical too; filled polygons may differ only in a thin
// fringe along edges, where the raster core's fill and outline rules meet the ratio-2
// pictures QPainter drew (see FringeOnly).
//
// G3D_WRITE_REFERENCES=1 writes the pictures into the reference folder instead of
// comparing them (only to be done before a change that must not change the picture).
#include "graph3d/Graph3D.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "properties/Properties.h"
#include "tests/graph3d/ChartFixture.h"
#include "tests/support/LanguageScope.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFontInfo>
#include <QImage>
#include <QString>
#include <QSvgGenerator>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {
const QString ReferenceDir = QStringLiteral(G3D_REFERENCE_DIR);

bool Writing() { return std::getenv("G3D_WRITE_REFERENCES") != nullptr; }

QString ReferencePath(const std::string& name)
{
    return ReferenceDir + QLatin1Char('/') + QString::fromStdString(name) + QStringLiteral(".png");
}

// The SVG document of a drawing on a w x h canvas.
template <typename Draw>
QByteArray DrawSvg(int w, int h, Draw draw)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(w, h));
    svg.setViewBox(QRect(0, 0, w, h));
    svg.setResolution(96);
    {
        TCanvas canvas(&svg);
        draw(&canvas);
        canvas.EndPaint();
    }
    return buffer.data();
}

// A white picture of w x h logical pixels at the given ratio, drawn by `draw` through a
// canvas of its own.
template <typename Draw>
QImage Draw32(int w, int h, int ratio, Draw draw)
{
    QImage image(w * ratio, h * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    {
        TCanvas canvas(&image);
        draw(&canvas);
        canvas.EndPaint();
    }
    image.setDevicePixelRatio(1);
    return image;
}

struct TChartCase {
    const char* Name;
    int Width, Height;
    int Theta, Phi;
    bool Axes;
    bool Frame;
    const char* Caption; // UTF-8
    bool TestColors;     // the test host's colours instead of the window's initial ones
    TColor Background;   // clWindow: the control's default
    float ZoomX, ZoomY;  // 0: the default
    TPoint Pan;
};

const TChartCase ChartCases[] = {
    {"chart_default", 700, 450, 240, 300, false, true, "", false, clWindow, 0, 0, {0, -45}},
    {"chart_axes_caption", 700, 450, 45, 300, true, true, "Températures d'ébullition", false, clWindow, 0, 0,
     {0, -45}},
    {"chart_below", 300, 200, 1, 80, true, false, "", true, clWindow, 0, 0, {0, -20}},
    {"chart_far_side", 1000, 640, 135, 200, true, true, "Côté opposé", true, RGBColor(250, 245, 220), 0, 0,
     {0, -64}},
    {"chart_zoom_pan", 520, 380, 300, 350, true, true, "", false, clSilver, 1.4f, 1.1f, {37, 12}},
    {"chart_tops", 640, 400, 90, 180, false, true, "Sommets", true, clBlack, 0, 0, {0, -40}},
};

// The chart of one case, drawn as RenderToBitmap draws it, onto a surface of the ratio.
// With `other`, the chart has shown those values in its view before it shows the boiling
// temperatures again.
// With `ops`, the operations of the drawing are recorded there.
QImage RenderChart(const TChartCase& k, int ratio, const TElementValues* other = nullptr,
                   std::vector<TCanvasOp>* ops = nullptr)
{
    auto g = MakeChart(k.Width, k.Height, false);
    TestHost host;
    if (k.TestColors)
        g->SetHost(&host);
    g->SetTheta(k.Theta);
    g->SetPhi(k.Phi);
    g->SetDrawAxes(k.Axes);
    g->SetShowFrame(k.Frame);
    g->SetCaption(QString::fromUtf8(k.Caption));
    if (k.Background != clWindow)
        g->SetColor(k.Background);
    if (k.ZoomX > 0) {
        g->SetZoomX(k.ZoomX);
        g->SetZoomY(k.ZoomY);
    }
    g->UpdateGeometry();
    g->SetPanOffset(k.Pan);
    if (other) {
        const QImage before = g->RenderToBitmap()->Image().copy();
        g->SetElementValues(*other);
        EXPECT_NE(g->RenderToBitmap()->Image(), before) << k.Name << ": the other values drawn";
        g->SetElementValues(BoilingValues());
    }
    if (ops)
        Draw32(k.Width, k.Height, 1, [&](TCanvas* c) {
            c->SetRecording(true);
            g->Redraw(c, false);
            *ops = c->Ops();
        });
    if (ratio == 1)
        return g->RenderToBitmap()->Image().copy();
    return Draw32(k.Width, k.Height, ratio, [&](TCanvas* c) { g->Redraw(c, false); });
}

// Lines of every direction and length, solid and dashed, one and three pixels wide,
// crossing the edges; text in three fonts over a box and over nothing, partly outside.
void DrawLinesAndText(TCanvas* c)
{
    {
        c->SetBrushColor(RGBColor(230, 240, 255));
        c->FillRect({-10, 100, 90, 200});
        c->FillRect({200, -5, 260, 30});
        const TPoint centre{120, 80};
        int i = 0;
        for (int dx = -60; dx <= 60; dx += 17)
            for (int dy = -60; dy <= 60; dy += 23) {
                c->SetPenColor(RGBColor(40 * (i % 6), 90 + 20 * (i % 7), 255 - 30 * (i % 8)));
                c->SetPenStyle(i % 3 == 0 ? TPenStyle::psDash : TPenStyle::psSolid);
                c->MoveTo(centre.X + dx / 4, centre.Y + dy / 4);
                c->LineTo(centre.X + 2 * dx, centre.Y + 2 * dy);
                ++i;
            }
        c->SetPenStyle(TPenStyle::psSolid);
        c->SetPenColor(clBlack);
        c->MoveTo(-30, 5);
        c->LineTo(300, 9);
        c->SetPenStyle(TPenStyle::psDash);
        c->MoveTo(3, 170);
        c->LineTo(7, -40);
        c->SetPenStyle(TPenStyle::psSolid);
        c->SetPenWidth(3);
        c->SetPenColor(RGBColor(200, 30, 30));
        c->MoveTo(20, 140);
        c->LineTo(90, 120);
        c->SetPenWidth(1);

        c->Font().SetColor(clBlack);
        c->SetBrushColor(RGBColor(255, 255, 160));
        c->TextOut(10, 10, QStringLiteral("0:1:0:2:0:3"));
        c->TextOut(10, 30, QStringLiteral("theta:240"));
        c->SetBrushStyle(TBrushStyle::bsClear);
        c->Font().SetColor(clBlue);
        c->TextOut(150, 40, QStringLiteral("Valeur"));
        c->TextOut(-6, 60, QStringLiteral("Ligne"));
        c->TextOut(215, 150, QStringLiteral("Colonne"));
        c->Font().SetHeight(20);
        c->Font().SetBold(true);
        c->Font().SetColor(RGBColor(0, 120, 0));
        c->TextOut(60, 90, QStringLiteral("Hé Uuo"));
        c->SetBrushColor(clWhite);
        c->Font().SetColor(clWindowText);
        c->TextOut(120, -8, QStringLiteral("Lr"));
        c->Font().SetHeight(8);
        c->Font().SetBold(false);
        c->TextOut(30, 125, QStringLiteral("Températures"));
    }
}
QImage LinesAndText(int ratio) { return Draw32(240, 160, ratio, DrawLinesAndText); }

// Filled and outlined polygons: triangles and quadrilaterals of every slope, a shape
// that is not convex, one with a clear brush, ones crossing the edges, and degenerate
// ones (a line, a point).
void DrawPolygons(TCanvas* c)
{
    {
        const std::vector<std::vector<TPoint>> shapes = {
            {{5, 5}, {60, 12}, {40, 50}},
            {{70, 5}, {130, 8}, {128, 40}, {72, 35}},
            {{140, 2}, {142, 60}, {180, 30}},
            {{190, 10}, {235, 15}, {200, 55}, {220, 25}},
            {{-20, 70}, {50, 60}, {30, 120}},
            {{60, 70}, {110, 66}, {100, 110}, {62, 100}},
            {{120, 70}, {260, 80}, {200, 175}},
            {{10, 130}, {40, 130}, {40, 130}, {10, 130}},
            {{80, 140}, {80, 140}, {80, 140}},
            {{90, 120}, {150, 150}, {95, 155}},
        };
        int i = 0;
        for (const auto& s : shapes) {
            c->SetBrushColor(RGBColor(60 + 19 * i, 200 - 15 * i, 90 + 13 * i));
            if (i == 5)
                c->SetBrushStyle(TBrushStyle::bsClear);
            c->SetPenColor(i % 2 ? clBlack : RGBColor(0, 0, 160));
            c->Polygon(s.data(), int(s.size()));
            ++i;
        }
    }
}
QImage Polygons(int ratio) { return Draw32(240, 160, ratio, DrawPolygons); }

// The differences of `actual` from `expected` are a thin fringe along edges: every
// differing pixel has, in `expected`, a neighbour within one pixel of another colour
// (no pixel inside a face or the background differs), and they number at most
// `maxShare` of the edge pixels of `expected`.
::testing::AssertionResult FringeOnly(const QImage& expected, const QImage& actual, double maxShare)
{
    if (expected.size() != actual.size())
        return ::testing::AssertionFailure() << "size differs";
    const int w = expected.width(), h = expected.height();
    auto uniform = [&](int x, int y) {
        const QRgb c = expected.pixel(x, y);
        for (int yy = std::max(0, y - 1); yy <= std::min(h - 1, y + 1); ++yy)
            for (int xx = std::max(0, x - 1); xx <= std::min(w - 1, x + 1); ++xx)
                if (expected.pixel(xx, yy) != c)
                    return false;
        return true;
    };
    long edges = 0, differing = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool inside = uniform(x, y);
            edges += !inside;
            if (expected.pixel(x, y) == actual.pixel(x, y))
                continue;
            ++differing;
            if (inside)
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << " inside a face differs";
        }
    if (differing > maxShare * double(edges))
        return ::testing::AssertionFailure() << differing << " differing pixels for " << edges << " edge pixels";
    return ::testing::AssertionSuccess() << differing << " differing pixels for " << edges << " edge pixels";
}

// Writes the picture as the reference, or compares it with the reference: identical,
// or (with a fringe share) differing only along edges.
void Check(const std::string& name, const QImage& actual, double fringeShare = 0)
{
    const QString path = ReferencePath(name);
    if (Writing()) {
        ASSERT_TRUE(actual.convertToFormat(QImage::Format_RGB888).save(path, "PNG")) << path.toStdString();
        return;
    }
    QImage expected(path, "PNG");
    ASSERT_FALSE(expected.isNull()) << "missing reference " << path.toStdString();
    expected = expected.convertToFormat(QImage::Format_RGB32);
    const QImage got = actual.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(got.size(), expected.size()) << name;
    if (fringeShare > 0) {
        EXPECT_TRUE(FringeOnly(expected, got, fringeShare)) << name;
        return;
    }
    long differing = 0;
    int firstX = -1, firstY = -1;
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x)
            if (got.pixel(x, y) != expected.pixel(x, y) && differing++ == 0) {
                firstX = x;
                firstY = y;
            }
    EXPECT_EQ(differing, 0) << name << ": first at " << firstX << "," << firstY;
}

// An SVG document must stay byte for byte what it was. The documents are large (every
// run of line pixels is a rectangle), so their digests stand for them.
void CheckSvg(const char* name, const QByteArray& actual, const char* sha256)
{
    const QByteArray digest = QCryptographicHash::hash(actual, QCryptographicHash::Sha256).toHex();
    if (Writing())
        std::printf("%s SVG: %lld bytes, sha256 %s\n", name, (long long)actual.size(), digest.constData());
    else
        EXPECT_EQ(digest.toStdString(), sha256) << name;
}

// The references were drawn with the face the default font resolved to then; another
// face draws other glyphs, which is no fault of the drawing code.
const char* const ReferenceFontFamily = "DejaVu Sans";

// The digests of the SVG documents of the two canvas scenes and of the chart in the
// view "chart_axes_caption", taken when one-pixel lines became one stroke each (the
// polygons and texts, and their order, as they were before).
const char* const ScenesSvgSha256 = "1986950957113bbe10a1cbfa0f02422ef8b5e7056d2417099adfafc60122b4da";
const char* const ChartSvgSha256 = "c80001fb087a5920e3b81dadc2474abe93184ffc51bcb6a160981b8c87cad96f";
} // namespace

TEST(ReferencePictures, DefaultFontIsTheOneTheReferencesWereDrawnWith)
{
    EXPECT_EQ(QFontInfo(TFont().QtFont()).family().toStdString(), ReferenceFontFamily);
}

TEST(ReferencePictures, ChartAtRatio1IsIdentical)
{
    for (const TChartCase& k : ChartCases)
        Check(std::string(k.Name) + "_r1", RenderChart(k, 1));
}

// Boiling again after another property (from bodr's file): the scene is built again from
// the same heights, and the picture is the reference.
TEST(ReferencePictures, ChartIsIdenticalAfterAnotherPropertyAndBack)
{
    TPropertyValues data;
    const TElementValues* other = data.Values(TProperty::Electronegativity);
    ASSERT_NE(other, nullptr) << data.Error().toStdString();
    for (const TChartCase& k : ChartCases)
        Check(std::string(k.Name) + "_r1", RenderChart(k, 1, other));
}

// In English only the texts change: every view is drawn with the same operations, each
// text at the same place, in the same colour and size; a view whose texts are all the
// same in both languages (symbols, a caption) is its reference, pixel for pixel.
TEST(ReferencePictures, InEnglishOnlyTheTextsDiffer)
{
    for (const TChartCase& k : ChartCases) {
        SCOPED_TRACE(k.Name);
        std::vector<TCanvasOp> french, english;
        RenderChart(k, 1, nullptr, &french);
        QImage picture;
        {
            TLanguageScope language(QStringLiteral("en"));
            picture = RenderChart(k, 1, nullptr, &english);
        }
        ASSERT_EQ(english.size(), french.size());
        int translated = 0;
        for (std::size_t i = 0; i < french.size(); ++i) {
            const TCanvasOp& f = french[i];
            const TCanvasOp& e = english[i];
            EXPECT_TRUE(e.Kind == f.Kind && e.Points == f.Points && e.PenColor == f.PenColor &&
                        e.PenStyle == f.PenStyle && e.PenWidth == f.PenWidth && e.BrushColor == f.BrushColor &&
                        e.BrushStyle == f.BrushStyle && e.FontColor == f.FontColor && e.FontHeight == f.FontHeight)
                << "operation " << i << ": " << f.Text.toStdString() << " / " << e.Text.toStdString();
            translated += e.Text != f.Text;
        }
        // The axes' names are the only words of the program's in these views.
        EXPECT_EQ(translated > 0, k.Axes) << translated << " texts translated";
        if (translated == 0)
            Check(std::string(k.Name) + "_r1", picture);
    }
}

TEST(ReferencePictures, CanvasScenesAreIdenticalAtBothRatios)
{
    Check("lines_text_r1", LinesAndText(1));
    Check("lines_text_r2", LinesAndText(2));
    Check("polygons_r1", Polygons(1));
}

// Ratio 2 is compared with the pictures QPainter drew there.
TEST(ReferencePictures, PolygonsAndChartAtRatio2DifferOnlyInAFringe)
{
    // Measured: 1.3 % to 3.1 % of the edge pixels differ, where the one-device-pixel outline
    // leaves a corner or a tie on the other side than QPainter's stroker.
    constexpr double MaxFringeShare = 0.05;
    Check("polygons_r2", Polygons(2), MaxFringeShare);
    for (const char* name : {"chart_default", "chart_axes_caption", "chart_below", "chart_tops"})
        for (const TChartCase& k : ChartCases)
            if (std::string(k.Name) == name)
                Check(std::string(k.Name) + "_r2", RenderChart(k, 2), MaxFringeShare);
}

TEST(ReferencePictures, SvgDocumentsAreUnchanged)
{
    CheckSvg("scenes", DrawSvg(240, 320, [](TCanvas* c) {
        DrawLinesAndText(c);
        DrawPolygons(c);
    }), ScenesSvgSha256);
    const TChartCase& k = ChartCases[1];
    auto g = MakeChart(k.Width, k.Height, false);
    g->SetTheta(k.Theta);
    g->SetDrawAxes(true);
    g->SetCaption(QString::fromUtf8(k.Caption));
    CheckSvg("chart", DrawSvg(k.Width, k.Height, [&](TCanvas* c) { g->Redraw(c, false); }), ChartSvgSha256);
}
