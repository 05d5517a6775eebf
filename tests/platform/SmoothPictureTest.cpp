// Anti-aliased pictures of the chart and of canvas scenes: close to the pictures QPainter
// drew (kept in tests/platform/reference as smooth_*.png), the same on one core, four
// and all of them, and with no background between the faces of a bar.
//
// G3D_WRITE_REFERENCES=1 writes the QPainter pictures into the reference folder instead
// of comparing (drawn on an image of a format the anti-aliased core leaves to QPainter).
#include "graph3d/Graph3D.h"
#include "platform/Canvas.h"
#include "platform/SmoothRaster.h"
#include "tests/graph3d/ChartFixture.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <sched.h>

namespace {
const QString ReferenceDir = QStringLiteral(G3D_REFERENCE_DIR);

bool Writing() { return std::getenv("G3D_WRITE_REFERENCES") != nullptr; }

// A picture of w x h logical pixels at the ratio, anti-aliased, by the core or, with
// `painter`, by QPainter.
QImage Draw(int w, int h, int ratio, bool painter, const std::function<void(TCanvas*)>& draw)
{
    QImage image(w * ratio, h * ratio, painter ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    EXPECT_EQ(SmoothRaster::Ratio(&image) != 0, !painter);
    image.fill(Qt::white);
    {
        TCanvas canvas(&image);
        canvas.SetAntialiased(true);
        draw(&canvas);
        canvas.EndPaint();
    }
    image.setDevicePixelRatio(1);
    return image.convertToFormat(QImage::Format_RGB32);
}

struct TView {
    int Theta = 240, Phi = 300;
    bool Axes = false;
    const char* Caption = "";
    TPictureOptions Options;
    IGraph3DHost* Host = nullptr;
};

// The chart in a view, anti-aliased, as RenderToBitmap draws it.
std::function<void(TCanvas*)> Chart(int w, int h, TView v)
{
    return [=](TCanvas* c) {
        auto g = MakeChart(w, h, false);
        g->SetHost(v.Host);
        g->SetTheta(v.Theta);
        g->SetPhi(v.Phi);
        g->SetDrawAxes(v.Axes);
        g->SetCaption(QString::fromUtf8(v.Caption));
        TPictureOptions o = v.Options;
        o.Antialias = true;
        g->SetPictureOptions(o);
        g->UpdateGeometry();
        g->Redraw(c, false);
    };
}

// Lines of every direction, solid and dashed, some crossing the edges, one three pixels
// wide; polygons of every slope, thin, crossing the edges, flat, one not convex; texts
// over a box, over nothing and on a halo.
void Scene(TCanvas* c)
{
    c->SetBrushColor(RGBColor(230, 240, 255));
    c->FillRect({-10, 100, 90, 200});
    const std::vector<std::vector<TPoint>> shapes = {
        {{5, 5}, {60, 12}, {40, 50}},       {{70, 5}, {130, 8}, {128, 40}, {72, 35}},
        {{140, 2}, {142, 60}, {180, 30}},   {{190, 10}, {235, 15}, {200, 55}, {220, 25}},
        {{-20, 70}, {50, 60}, {30, 120}},   {{60, 70}, {110, 66}, {100, 110}, {62, 100}},
        {{120, 70}, {260, 80}, {200, 175}}, {{10, 130}, {40, 130}, {40, 130}, {10, 130}},
        {{90, 120}, {150, 150}, {95, 155}}, {{150, 100}, {230, 104}, {230, 105}, {150, 102}},
    };
    int i = 0;
    for (const auto& s : shapes) {
        c->SetBrushColor(RGBColor(60 + 19 * i, 200 - 15 * i, 90 + 13 * i));
        c->SetPenColor(i % 2 ? clBlack : RGBColor(0, 0, 160));
        c->Polygon(s.data(), int(s.size()));
        ++i;
    }
    const TPoint centre{120, 80};
    i = 0;
    for (int dx = -60; dx <= 60; dx += 17)
        for (int dy = -60; dy <= 60; dy += 23) {
            c->SetPenColor(RGBColor(40 * (i % 6), 90 + 20 * (i % 7), 255 - 30 * (i % 8)));
            c->SetPenStyle(i % 3 == 0 ? TPenStyle::psDash : TPenStyle::psSolid);
            c->MoveTo(centre.X + dx / 4, centre.Y + dy / 4);
            c->LineTo(centre.X + 2 * dx, centre.Y + 2 * dy);
            ++i;
        }
    c->SetPenStyle(TPenStyle::psSolid);
    c->SetPenWidth(3);
    c->SetPenColor(RGBColor(200, 30, 30));
    c->MoveTo(20, 140);
    c->LineTo(90, 120);
    c->SetPenWidth(1);
    c->Font().SetColor(clBlack);
    c->SetBrushColor(RGBColor(255, 255, 160));
    c->TextOut(10, 10, QStringLiteral("theta:240"));
    c->SetBrushStyle(TBrushStyle::bsClear);
    c->Font().SetColor(clBlue);
    c->TextOut(-6, 60, QStringLiteral("Ligne"));
    c->Font().SetHeight(20);
    c->Font().SetBold(true);
    c->Font().SetColor(RGBColor(0, 120, 0));
    c->TextOutHalo(60, 90, QStringLiteral("Hé Uuo"), clWhite, 2);
}

struct TCase {
    const char* Name;
    int Width, Height, Ratio;
    std::function<void(TCanvas*)> Draw;
};

std::vector<TCase> Cases()
{
    TView axes;
    axes.Theta = 45;
    axes.Axes = true;
    axes.Caption = "Températures d'ébullition";
    TView front;
    front.Options.SymbolsFront = true;
    front.Options.ValueScale = true;
    front.Options.ColorByValue = true;
    TView side;
    side.Theta = 135;
    side.Phi = 290;
    side.Axes = true;
    return {
        {"chart_default_r1", 700, 450, 1, Chart(700, 450, {})},
        {"chart_default_r2", 350, 225, 2, Chart(350, 225, {})},
        {"chart_axes_caption_r1", 700, 450, 1, Chart(700, 450, axes)},
        {"chart_axes_caption_r3", 240, 160, 3, Chart(240, 160, axes)},
        {"chart_front_scale_r1", 700, 450, 1, Chart(700, 450, front)},
        {"chart_front_scale_r2", 350, 225, 2, Chart(350, 225, front)},
        {"chart_side_r4", 200, 130, 4, Chart(200, 130, side)},
        {"scene_r1", 240, 160, 1, Scene},
        {"scene_r2", 240, 160, 2, Scene},
        {"scene_r3", 240, 160, 3, Scene},
    };
}

QString ReferencePath(const char* name)
{
    return ReferenceDir + QStringLiteral("/smooth_") + QLatin1String(name) + QStringLiteral(".png");
}

// The CPUs this process may run on.
std::vector<int> AllowedCpus()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    std::vector<int> cpus;
    if (sched_getaffinity(0, sizeof(set), &set) == 0)
        for (int i = 0; i < CPU_SETSIZE; ++i)
            if (CPU_ISSET(i, &set))
                cpus.push_back(i);
    return cpus;
}
} // namespace

// Per picture, the core's pixels differ from QPainter's by at most 3 levels on average
// and by more than 48 in at most 1% of the pixels (a pixel's difference being its
// largest on any channel).
TEST(SmoothPictures, StayCloseToWhatQPainterDraws)
{
    for (const TCase& k : Cases()) {
        SCOPED_TRACE(k.Name);
        const QString path = ReferencePath(k.Name);
        if (Writing()) {
            ASSERT_TRUE(Draw(k.Width, k.Height, k.Ratio, true, k.Draw).save(path, "PNG"));
            continue;
        }
        const QImage expected = QImage(path, "PNG").convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(expected.isNull()) << "missing reference " << path.toStdString();
        const QImage got = Draw(k.Width, k.Height, k.Ratio, false, k.Draw);
        ASSERT_EQ(got.size(), expected.size());
        double sum = 0;
        int64_t far = 0, differing = 0;
        for (int y = 0; y < got.height(); ++y)
            for (int x = 0; x < got.width(); ++x) {
                const QRgb a = got.pixel(x, y), b = expected.pixel(x, y);
                const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                        std::abs(qBlue(a) - qBlue(b))});
                sum += d;
                far += d > 48;
                differing += d > 0;
            }
        const double pixels = double(got.width()) * got.height();
        EXPECT_LE(sum / pixels, 3.0);
        EXPECT_LE(double(far) / pixels, 0.01);
        RecordProperty(k.Name, QStringLiteral("mean %1, far %2%, differing %3%")
                                   .arg(sum / pixels, 0, 'f', 3)
                                   .arg(100.0 * double(far) / pixels, 0, 'f', 3)
                                   .arg(100.0 * double(differing) / pixels, 0, 'f', 1)
                                   .toStdString());
    }
}

// The faces of every bar in black with their black outlines on white: inside the bars,
// away from their silhouette, nothing of the background shows.
TEST(SmoothPictures, NoBackgroundShowsBetweenTheFacesOfABar)
{
    TestHost host;
    host.Colors = {.Haut = clBlack, .Droite = clBlack, .Devant = clBlack, .NA = clBlack, .Bas = clBlack};
    for (int ratio : {1, 2}) {
        SCOPED_TRACE("ratio " + std::to_string(ratio));
        TView v;
        v.Host = &host;
        const QImage smooth = Draw(700 / ratio, 450 / ratio, ratio, false, Chart(700 / ratio, 450 / ratio, v));
        // Inside: the plain picture is black within 2 device pixels all round.
        QImage plain(smooth.size(), QImage::Format_RGB32);
        plain.setDevicePixelRatio(ratio);
        plain.fill(Qt::white);
        {
            TCanvas canvas(&plain);
            auto g = MakeChart(700 / ratio, 450 / ratio, false);
            g->SetHost(&host);
            g->UpdateGeometry();
            g->Redraw(&canvas, false);
        }
        int worst = 0;
        int64_t inside = 0;
        for (int y = 2; y < plain.height() - 2; ++y)
            for (int x = 2; x < plain.width() - 2; ++x) {
                bool black = true;
                for (int dy = -2; dy <= 2 && black; ++dy)
                    for (int dx = -2; dx <= 2 && black; ++dx)
                        black = (plain.pixel(x + dx, y + dy) & 0xFFFFFF) == 0;
                if (!black)
                    continue;
                ++inside;
                worst = std::max(worst, qRed(smooth.pixel(x, y)));
            }
        EXPECT_GT(inside, 20000);
        EXPECT_LE(worst, ratio == 1 ? 8 : 0);
    }
}

// The render tool's smooth pictures, on surfaces large enough to be drawn in bands, are
// the same on one CPU, on four and on every CPU the tests may use.
TEST(SmoothPictures, AreTheSameOnOneFourAndAllCores)
{
    const std::vector<int> allowed = AllowedCpus();
    ASSERT_FALSE(allowed.empty());
    std::vector<std::vector<int>> sets = {{allowed[0]}};
    if (allowed.size() > 4)
        sets.push_back(std::vector<int>(allowed.begin(), allowed.begin() + 4));
    if (allowed.size() > 1)
        sets.push_back(allowed);
    QTemporaryDir dir;
    const std::vector<QStringList> pictures = {
        {"--size", "1920x1080", "--axes", "--value-scale", "--symbols", "front"},
        {"--size", "1000x620", "--scale", "2", "--theta", "45", "--axes", "--color-by", "value"},
        {"--size", "700x450", "--scale", "3", "--phi", "280"},
    };
    for (size_t p = 0; p < pictures.size(); ++p) {
        SCOPED_TRACE(pictures[p].join(QLatin1Char(' ')).toStdString());
        QImage first;
        for (const std::vector<int>& cpus : sets) {
            const QString file = QDir(dir.path()).filePath(QStringLiteral("p%1_%2.png").arg(p).arg(cpus.size()));
            QProcess tool;
            tool.setChildProcessModifier([cpus] {
                cpu_set_t set;
                CPU_ZERO(&set);
                for (int cpu : cpus)
                    CPU_SET(cpu, &set);
                sched_setaffinity(0, sizeof(set), &set);
            });
            tool.start(QStringLiteral(G3D_RENDER_TOOL), QStringList{"-o", file, "--antialias"} + pictures[p]);
            ASSERT_TRUE(tool.waitForFinished(60000) && tool.exitCode() == 0) << tool.readAllStandardError().data();
            const QImage image(file);
            ASSERT_FALSE(image.isNull());
            if (first.isNull())
                first = image;
            else
                EXPECT_TRUE(image == first) << cpus.size() << " CPUs against 1";
        }
    }
}
