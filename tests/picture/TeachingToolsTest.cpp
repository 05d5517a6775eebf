// The teaching tools in the picture, read off what is drawn: the plane at a temperature
// at the value scale's height and in its place in the depth order, pixel by pixel; the
// states' colours and legend; the faded and the kept bars of a highlight; the timeline's
// outlines and count.
#include "tests/picture/PictureFixture.h"

#include "elements/ElementSet.h"
#include "picture/ElementLooks.h"
#include "picture/Layer.h"
#include "picture/Painter.h"
#include "picture/StateLegend.h"
#include "picture/Symbols.h"
#include "picture/ValueScale.h"
#include "picture/ValuesDrawn.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {
constexpr double Kelvin = 2500; // cuts many of the boiling chart's bars, equals none

// Melting points half the boiling temperatures: solids, liquids and gases at 2 500 K.
TElementFacts HalfMelting()
{
    TElementFacts facts;
    const TValuesDrawn& boiling = BoilingValuesDrawn();
    for (int i = 0; i < ElementCount; ++i)
        if (boiling.Values[size_t(i)])
            facts.Melting[size_t(i)] = *boiling.Values[size_t(i)] / 2;
    return facts;
}

// The colour the raster core lays over `under` at the plane's opacity.
TColor Veiled(TColor under)
{
    const QColor u = ToQColor(under), p = ToQColor(PlaneColor);
    const auto mix = [](int a, int b) { return (2 * (a * (255 - PlaneOpacity) + b * PlaneOpacity) + 255) / 510; };
    return RGBColor(mix(u.red(), p.red()), mix(u.green(), p.green()), mix(u.blue(), p.blue()));
}

TColor At(const QImage& image, int x, int y) { return FromQColor(QColor(image.pixel(x, y))); }

// A scene point seen at a pixel, and the view's direction towards the eye: every point
// P0 + t x Eye lands on the pixel, the larger t the nearer the eye.
struct TViewRay {
    double X, Y, Z;
    double Ex, Ey, Ez;
};
TViewRay RayAt(const TCamera& c, int px, int py)
{
    const double st = c.SinTheta(), ct = c.CosTheta(), sp = c.SinPhi(), cp = c.CosPhi();
    const double right = (px - c.Origin().X) / double(c.ScaleX());
    const double up = (c.Origin().Y - py) / double(c.ScaleY());
    // On the floor (Z = 0): X sinT - Y cosT = right, (X cosT + Y sinT) sinP = up.
    const double along = up / sp;
    return {right * st + along * ct, -right * ct + along * st, 0, cp * ct, cp * st, -sp};
}

// Where along the ray it leaves the box towards the eye, or NaN when it misses it.
double Exit(const TViewRay& r, const double lo[3], const double hi[3])
{
    const double p[3] = {r.X, r.Y, r.Z}, e[3] = {r.Ex, r.Ey, r.Ez};
    double t1 = -1e300, t2 = 1e300;
    for (int a = 0; a < 3; ++a) {
        if (std::abs(e[a]) < 1e-12) {
            if (p[a] < lo[a] || p[a] > hi[a])
                return NAN;
            continue;
        }
        double ta = (lo[a] - p[a]) / e[a], tb = (hi[a] - p[a]) / e[a];
        if (ta > tb)
            std::swap(ta, tb);
        t1 = std::max(t1, ta);
        t2 = std::min(t2, tb);
    }
    return t1 <= t2 ? t2 : NAN;
}
} // namespace

// The plane stands where the value scale draws its line at the temperature: the grid's
// line at 2 000 K runs along the plane's edge, corner for corner.
TEST(StatePlane, StandsAtTheValueScalesLineAtTheTemperature)
{
    for (const auto& [theta, phi] : {std::pair{240, 300}, std::pair{45, 340}, std::pair{135, 30}}) {
        auto p = MakePicture();
        ShowView(*p, theta, phi);
        p->SetFacts(HalfMelting());
        p->SetOptions({.ValueScale = true, .StateAt = 2000.0});
        TBitmap bitmap;
        const std::vector<TCanvasOp> ops = RecordDraw(*p, bitmap);
        std::vector<TPoint> plane;
        for (const TCanvasOp& op : ops)
            if (op.Kind == TCanvasOp::BlendPolygon)
                plane = op.Points;
        ASSERT_EQ(plane.size(), 4u) << theta << "," << phi;
        const TValueScaleLayout& scale = p->ValueScaleLayout(bitmap.Canvas()->Font());
        const auto line = std::find_if(scale.Ticks.begin(), scale.Ticks.end(),
                                       [](const TScaleTick& t) { return t.Value == 2000; });
        ASSERT_NE(line, scale.Ticks.end());
        const TValueScaleLayout::TLine& at = scale.Lines[size_t(line - scale.Ticks.begin())];
        for (int i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(at.At[i].Z, float(*PlaneZ(*p))) << theta << "," << phi;
            EXPECT_NE(std::find(plane.begin(), plane.end(), at.OnScreen[i]), plane.end())
                << theta << "," << phi << ": point " << i << " of the line is no corner of the plane";
        }
    }
    // Only on the charts of a change of state's temperatures.
    auto p = MakePicture();
    TElementValues other = BoilingValues();
    other.StateChange = TStateChange::None;
    p->SetValues(other);
    p->SetOptions({.StateAt = 2000.0});
    EXPECT_EQ(PlaneZ(*p), std::nullopt);
}

// Pixel by pixel, where the plane lies between the eye and the nearest bar (or the
// background) the picture shows a colour seen through the plane, and where a bar's face
// is nearer than the plane it shows the face's own: no part beyond the plane is drawn over
// a nearer one, and the plane over nothing nearer than itself. From above, from below, from
// the side and straight down. Pixels on edges, under symbols and under the legend are not
// read.
TEST(StatePlane, ItsFacesAreInDepthOrderPixelByPixel)
{
    for (const auto& [theta, phi] : {std::pair{240, 300}, std::pair{45, 340}, std::pair{240, 60}, std::pair{90, 270},
                                     std::pair{300, 320}}) {
        SCOPED_TRACE(std::to_string(theta) + "," + std::to_string(phi));
        auto p = MakePicture();
        ShowView(*p, theta, phi);
        p->SetFaceColors(TestFaceColors);
        p->SetFacts(HalfMelting());
        p->SetOptions({.StateAt = Kelvin});
        const std::unique_ptr<TBitmap> bitmap = RenderPicture(*p);
        const QImage& image = bitmap->Image();
        const double cut = *PlaneZ(*p);

        // The colours a face, the background, an outline or a symbol may have, and the
        // same seen through the plane.
        std::set<TColor> plain = {FromQColor(ToQColor(p->Background())), clBlack, clWhite};
        for (const auto& face : p->Faces())
            plain.insert(BarFaceColor(*p, *face));
        std::set<TColor> veiled;
        for (TColor c : plain)
            veiled.insert(Veiled(c));

        // What is not read: a band of two pixels along every edge, the symbols' boxes and
        // the legend.
        QImage skip(image.size(), QImage::Format_RGB32);
        skip.fill(Qt::black);
        {
            QPainter m(&skip);
            m.setPen(QPen(Qt::white, 5));
            const auto segment = [&](const TPoint& a, const TPoint& b) { m.drawLine(a.X, a.Y, b.X, b.Y); };
            for (const auto& face : p->Faces()) {
                for (int i = 0; i < 4; ++i)
                    segment(face->ScreenPoints[i], face->ScreenPoints[(i + 1) % 4]);
                if (face->Kind != TFaceKind::Sol && face->Kind != TFaceKind::Haut && face->Corners[2].Z > cut) {
                    TPoint3D a = face->Corners[0], b = face->Corners[1];
                    a.Z = b.Z = float(cut);
                    segment(p->Project(a), p->Project(b));
                }
                if (face->Kind == TFaceKind::Haut) {
                    const TPoint c = SymbolCorner(p->Options(), *face, 0, 0);
                    m.fillRect(c.X - 4, c.Y - 4, 28, 22, Qt::white);
                }
            }
            const std::array<TPoint3D, 4> corners = PlaneCorners(cut);
            for (int i = 0; i < 4; ++i)
                segment(p->Project(corners[size_t(i)]), p->Project(corners[size_t((i + 1) % 4)]));
            const TRect legend = StateLegendBounds(*p, bitmap->Canvas()->Font());
            m.fillRect(legend.Left - 2, legend.Top - 2, legend.Right - legend.Left + 4, legend.Bottom - legend.Top + 4,
                       Qt::white);
        }

        // The bars as boxes.
        struct TBox {
            double Lo[3], Hi[3];
        };
        std::vector<TBox> boxes;
        for (const auto& face : p->Faces())
            if (face->Kind == TFaceKind::Haut) {
                const TPoint3D* c = face->Corners;
                boxes.push_back({{std::min(c[0].X, c[2].X), std::min(c[0].Y, c[2].Y), 0},
                                 {std::max(c[0].X, c[2].X), std::max(c[0].Y, c[2].Y), c[0].Z}});
            }
        int read = 0, throughThePlane = 0, wrong = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                if (skip.pixel(x, y) != QColor(Qt::black).rgb())
                    continue;
                const TViewRay ray = RayAt(p->Camera(), x, y);
                double nearest = -1e300;
                for (const TBox& b : boxes) {
                    const double t = Exit(ray, b.Lo, b.Hi);
                    if (!std::isnan(t))
                        nearest = std::max(nearest, t);
                }
                bool veil = false;
                if (std::abs(ray.Ez) > 1e-9) {
                    const double t = (cut - ray.Z) / ray.Ez;
                    const double px = ray.X + t * ray.Ex, py = ray.Y + t * ray.Ey;
                    veil = px >= 0 && px <= SceneWidth && py >= 0 && py <= SceneDepth && t > nearest;
                }
                const TColor c = At(image, x, y);
                const bool isPlain = plain.count(c) > 0, isVeiled = veiled.count(c) > 0;
                if (isPlain == isVeiled)
                    continue; // a colour of neither kind, or of both
                ++read;
                throughThePlane += veil;
                if (veil != isVeiled && ++wrong <= 5)
                    ADD_FAILURE() << "pixel " << x << "," << y << (veil ? " should be seen through the plane"
                                                                        : " should not be seen through the plane");
            }
        EXPECT_EQ(wrong, 0) << read << " pixels read, " << throughThePlane << " through the plane";
        EXPECT_GT(read, image.width() * image.height() / 3) << "most of the picture is read";
        EXPECT_GT(throughThePlane, 2000) << "the plane covers a good part of the picture";
        EXPECT_GT(read - throughThePlane, 2000) << "so do the bars before it";
    }
}

// The tops in their state's colour (walls shaded darker), with the legend titled with the
// temperature; a highlight fades the others' colours and outlines and keeps its own.
TEST(TeachingColours, StatesAndAHighlightColourTheBarsAsTheySay)
{
    auto p = MakePicture();
    ShowView(*p, 90, 270); // straight down: every top shows
    p->SetFaceColors(TestFaceColors);
    TElementFacts facts = HalfMelting();
    facts.Family[8] = facts.Family[16] = TFamily::Halogens; // F, Cl
    p->SetFacts(facts);
    const auto tops = TopsBySymbol(*p);
    const auto topColour = [&](const QImage& image, const char* symbol) {
        // Inside the top, clear of its symbol and its outline.
        const TPoint* s = tops.at(QString::fromLatin1(symbol))->ScreenPoints;
        const int left = std::min({s[0].X, s[1].X, s[2].X, s[3].X}), top = std::min({s[0].Y, s[1].Y, s[2].Y, s[3].Y});
        return At(image, left + 2, top + 2);
    };

    p->SetOptions({.StateAt = Kelvin});
    TBitmap recording;
    const std::vector<TCanvasOp> ops = RecordDraw(*p, recording);
    EXPECT_TRUE(std::any_of(ops.begin(), ops.end(), [](const TCanvasOp& op) {
        return op.Kind == TCanvasOp::TextOut && op.Text == QStringLiteral("État à 2\u202F500 K (2\u202F227 °C)");
    }));
    std::unique_ptr<TBitmap> b = RenderPicture(*p);
    // W boils at 5 930 K and melts at half: solid; Na boils at 1 154,6 K: gas; Cm has none.
    EXPECT_EQ(topColour(b->Image(), "W"), StateColor(TState::Solid)); // above the plane
    EXPECT_EQ(topColour(b->Image(), "Na"), Veiled(StateColor(TState::Gas)));     // below the plane
    EXPECT_EQ(topColour(b->Image(), "Cm"), Veiled(StateColor(TState::Unknown))); // no point, at the floor
    EXPECT_EQ(topColour(b->Image(), "Fe"), StateColor(TState::Liquid));         // 3 020 K, melting at 1 510 K

    p->SetOptions({.Highlight = TElementSet::Family(TFamily::Halogens)});
    b = RenderPicture(*p);
    for (const char* kept : {"F", "Cl"})
        EXPECT_EQ(topColour(b->Image(), kept), TestFaceColors.Haut) << kept;
    for (const char* faded : {"Br", "H", "W", "Fe"})
        EXPECT_EQ(topColour(b->Image(), faded), FadedColor(TestFaceColors.Haut, p->Background())) << faded;
    // The faded are lighter and less saturated; their outlines fade with them.
    const QColor haut = ToQColor(TestFaceColors.Haut), faded = ToQColor(FadedColor(TestFaceColors.Haut, p->Background()));
    EXPECT_GT(faded.lightness(), haut.lightness());
    EXPECT_LT(faded.hsvSaturation(), haut.hsvSaturation());
    const TTrapezeInfo& w = *tops.at(QStringLiteral("W"));
    EXPECT_EQ(BarOutlineColor(*p, w), FadedColor(clBlack, p->Background()));
    EXPECT_EQ(BarOutlineColor(*p, *tops.at(QStringLiteral("F"))), clBlack);
    const std::vector<TCanvasOp> named = RecordDraw(*p, recording);
    EXPECT_TRUE(std::any_of(named.begin(), named.end(), [](const TCanvasOp& op) {
        return op.Kind == TCanvasOp::TextOut && op.Text == QStringLiteral("Mis en évidence : halogènes");
    }));
}

// An element discovered after the year has no bar and no symbol, only the outline of its
// floor cell; the picture names the year and the count.
TEST(Timeline, ElementsNotYetKnownAreOutlinesOfTheirFloorCells)
{
    auto p = MakePicture();
    TElementFacts facts;
    for (int i = 0; i < ElementCount; ++i)
        facts.Discovery[size_t(i)] = 1900;
    facts.Discovery[25] = 0;    // Fe, antiquity
    facts.Discovery[0] = 1766;  // H
    facts.Discovery[1] = 1895;  // He
    p->SetFacts(facts);
    p->SetOptions({.KnownIn = TKnownIn::In(1800)});
    TBitmap bitmap;
    const std::vector<TCanvasOp> ops = RecordDraw(*p, bitmap);
    std::set<int> painted;
    for (const TTrapezeInfo* f : p->PaintedFaces())
        painted.insert(f->Element);
    EXPECT_EQ(painted, (std::set<int>{0, 25}));
    std::set<QString> texts;
    int outlines = 0;
    for (const TCanvasOp& op : ops) {
        if (op.Kind == TCanvasOp::TextOut)
            texts.insert(op.Text);
        if (op.Kind == TCanvasOp::Polygon && op.BrushStyle == TBrushStyle::bsClear && op.PenColor == UnknownCellColor)
            ++outlines;
    }
    EXPECT_EQ(outlines, ElementCount - 2);
    EXPECT_TRUE(texts.count(QStringLiteral("1800 : 2 éléments connus")));
    EXPECT_TRUE(texts.count(QStringLiteral("H")) && texts.count(QStringLiteral("Fe")));
    EXPECT_FALSE(texts.count(QStringLiteral("He"))) << "no symbol for an element not yet known";
    // The floor cell of one of them, corner for corner.
    const auto floor = std::find_if(p->Faces().begin(), p->Faces().end(), [](const auto& f) {
        return f->Element == 1 && f->Kind == TFaceKind::Sol;
    });
    EXPECT_TRUE(std::any_of(ops.begin(), ops.end(), [&](const TCanvasOp& op) {
        return op.Kind == TCanvasOp::Polygon && op.PenColor == UnknownCellColor &&
               op.Points == std::vector<TPoint>((*floor)->ScreenPoints, (*floor)->ScreenPoints + 4);
    }));

    p->SetOptions({.KnownIn = TKnownIn::In(1900)});
    RecordDraw(*p, bitmap);
    EXPECT_EQ(p->PaintedFaces().size(), size_t(3 * ElementCount)) << "every bar shows: tops and two walls";

    // With the value scale and the axes, whose layers stand between the notes and the
    // faces in the picture, the same bars and the note.
    p->SetDrawAxes(true);
    p->SetOptions({.ValueScale = true, .KnownIn = TKnownIn::In(1800)});
    texts.clear();
    for (const TCanvasOp& op : RecordDraw(*p, bitmap))
        if (op.Kind == TCanvasOp::TextOut)
            texts.insert(op.Text);
    painted.clear();
    for (const TTrapezeInfo* f : p->PaintedFaces())
        painted.insert(f->Element);
    EXPECT_EQ(painted, (std::set<int>{0, 25}));
    EXPECT_TRUE(texts.count(QStringLiteral("1800 : 2 éléments connus")));
}

// The picture draws its layers stage by stage in the order of its list: a layer listed
// after one of a later stage would never be drawn, nor any after it. Every teaching tool
// with every layer that may come before or after it.
TEST(TeachingLayers, StandInTheOrderOfTheirStages)
{
    auto p = MakePicture();
    p->SetDrawAxes(true);
    p->SetShowFrame(true);
    p->SetCaption(QStringLiteral("Légende"));
    const TPictureOptions all = {.SymbolsFront = true, .ValueScale = true, .Source = true, .Values = true};
    for (TPictureOptions o : {TPictureOptions{.StateAt = 300}, TPictureOptions{.KnownIn = TKnownIn::In(1800)},
                              TPictureOptions{.Highlight = TElementSet::Group(1)}}) {
        for (const bool others : {false, true}) {
            if (others) {
                o.SymbolsFront = all.SymbolsFront;
                o.ValueScale = all.ValueScale;
                o.Source = all.Source;
                o.Values = all.Values;
            }
            p->SetOptions(o);
            const std::vector<const TLayer*> layers = p->Layers();
            EXPECT_TRUE(std::is_sorted(layers.begin(), layers.end(),
                                       [](const TLayer* a, const TLayer* b) { return a->Stage() < b->Stage(); }))
                << "others " << others;
        }
    }
}
