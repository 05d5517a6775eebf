// The headless render tool, run as a process: what good runs write, and that every bad
// argument or unwritable path gets one line on stderr, its status and no file; its
// arguments also read in process, by the parser the tool runs.
#include "tests/support/Fifo.h"
#include "tests/support/Limits.h"
#include "tools/RenderOptions.h"

#include "elements/Elements.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <map>
#include <set>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {
constexpr int TimeoutMs = 60000;
const QRgb TopColour = qRgb(247, 162, 34);
const QRgb WallColours[] = {qRgb(80, 171, 201), qRgb(79, 150, 202)};

struct TRun {
    int ExitCode = -1;
    bool Finished = false;
    QByteArray Out;
    QByteArray Err;
};

// Runs the tool with the arguments, "{dir}" replaced by `dir`.
TRun RunTool(const QStringList& args, const QString& dir)
{
    QStringList expanded;
    for (QString a : args)
        expanded << a.replace(QStringLiteral("{dir}"), dir);
    QProcess p;
    p.start(QStringLiteral(G3D_RENDER_TOOL), expanded);
    TRun r;
    r.Finished = p.waitForFinished(TimeoutMs) && p.exitStatus() == QProcess::NormalExit;
    r.ExitCode = p.exitCode();
    r.Out = p.readAllStandardOutput();
    r.Err = p.readAllStandardError();
    return r;
}

// Runs the tool through bash in the folder dir, so that a limit ("ulimit -f 10;") can
// come before it and a redirection (">/dev/full") after its arguments.
TRun RunInShell(const QString& before, const QStringList& args, const QString& dir, const QString& after = {})
{
    QStringList expanded;
    for (QString a : args)
        expanded << a.replace(QStringLiteral("{dir}"), dir);
    QProcess p;
    p.setWorkingDirectory(dir);
    p.start(QStringLiteral("/bin/bash"),
            QStringList{"-c", before + QStringLiteral(" exec \"$0\" \"$@\" ") + after, G3D_RENDER_TOOL} + expanded);
    TRun r;
    r.Finished = p.waitForFinished(TimeoutMs) && p.exitStatus() == QProcess::NormalExit;
    r.ExitCode = p.exitCode();
    r.Out = p.readAllStandardOutput();
    r.Err = p.readAllStandardError();
    return r;
}

QString Show(const QStringList& args) { return QLatin1Char('[') + args.join(QStringLiteral("] [")) + QLatin1Char(']'); }

bool HasPixel(const QImage& image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                return true;
    return false;
}

// Runs the tool, which is to write `file` into `dir`, and reads the picture back: null
// (and a failure) when the run does not succeed.
QImage RenderedImage(const QStringList& args, const QString& dir, const QString& file)
{
    const TRun r = RunTool(args, dir);
    if (!r.Finished || r.ExitCode != 0) {
        ADD_FAILURE() << Show(args).toStdString() << ": " << r.Err.toStdString();
        return {};
    }
    return QImage(QDir(dir).filePath(file)).convertToFormat(QImage::Format_RGB32);
}

long CountPixels(const QImage& image, QRgb colour)
{
    long n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

std::set<QString> Entries(const QString& dir)
{
    const QStringList names = QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    return {names.begin(), names.end()};
}

QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray Sha256(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// Runs a poppler tool (the PDF checks need poppler-utils, which scripts/deps.sh
// installs); false when it is missing or fails.
bool Poppler(const QString& tool, const QStringList& args, QByteArray* out = nullptr)
{
    const QString exe = QStandardPaths::findExecutable(tool);
    if (exe.isEmpty())
        return false;
    QProcess p;
    p.start(exe, args);
    if (!p.waitForFinished(TimeoutMs) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return false;
    if (out)
        *out = p.readAllStandardOutput();
    return true;
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// The bytes of a file the tool wrote, with a PDF's creation date, which changes from run
// to run, left out.
QByteArray Comparable(const QByteArray& bytes)
{
    static const QRegularExpression date(QStringLiteral("/CreationDate \\(D:[0-9]+Z\\)"));
    return QString::fromLatin1(bytes).remove(date).toLatin1();
}

mode_t TypeOf(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

// French numbers group thousands with a (narrow) no-break space; a text extractor may
// give either, or a plain space.
QString PlainSpaces(QString s)
{
    return s.replace(QChar(0x202F), QLatin1Char(' ')).replace(QChar(0x00A0), QLatin1Char(' '));
}
} // namespace

TEST(RenderTool, RastersReadBackAtTheirSizeWithTheTopFaceColour)
{
    struct Case {
        QStringList Args;
        QString File;
        QSize Size;
    } cases[] = {
        {{"-o", "{dir}/chart.bmp", "--size", "300x200"}, "chart.bmp", {300, 200}},
        {{"-o", "{dir}/chart.png"}, "chart.png", {700, 450}},
        {{"-o", "{dir}/axes.PNG", "--axes", "--theta", "45", "--size", "320X240"}, "axes.PNG", {320, 240}},
        // Angles take any 32-bit integer; the control wraps them.
        {{"-o", "{dir}/wrap.png", "--theta", "-2147483648", "--phi", "2147483647", "--size", "1x1"},
         "wrap.png", {1, 1}},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const TRun r = RunTool(c.Args, dir.path());
        ASSERT_TRUE(r.Finished) << Show(c.Args).toStdString();
        EXPECT_EQ(r.ExitCode, 0) << Show(c.Args).toStdString() << r.Err.toStdString();
        const QImage image(dir.filePath(c.File));
        ASSERT_FALSE(image.isNull()) << Show(c.Args).toStdString();
        EXPECT_EQ(image.size(), c.Size) << Show(c.Args).toStdString();
        if (c.Size.width() > 1) {
            EXPECT_TRUE(HasPixel(image, TopColour)) << Show(c.Args).toStdString();
        }
        EXPECT_EQ(Entries(dir.path()), std::set<QString>{c.File}) << "no temporary file is left";
    }
}

TEST(RenderTool, SvgIsAVectorDocumentOfTheChart)
{
    QTemporaryDir dir;
    const TRun r = RunTool({"-o", "{dir}/chart.svg", "--size", "300x200"}, dir.path());
    ASSERT_TRUE(r.Finished);
    ASSERT_EQ(r.ExitCode, 0) << r.Err.toStdString();
    QFile f(dir.filePath("chart.svg"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray svg = f.readAll();
    EXPECT_TRUE(svg.startsWith("<?xml")) << svg.left(80).toStdString();
    EXPECT_TRUE(svg.contains("<svg"));
    EXPECT_TRUE(svg.contains("viewBox=\"0 0 300 200\""));
    EXPECT_TRUE(svg.contains("#f7a222")) << "the top faces' colour";
    EXPECT_TRUE(svg.contains(">Lu<")) << "the symbols are text";
}

TEST(RenderTool, FramesPrintsTheMedianMilliseconds)
{
    struct Case {
        QStringList Args;
        std::set<QString> Files;
    } cases[] = {
        {{"--frames", "3"}, {}}, // timing only: nothing is written
        {{"--frames", "2", "-o", "{dir}/timed.png", "--size", "200x100"}, {"timed.png"}},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const TRun r = RunTool(c.Args, dir.path());
        ASSERT_TRUE(r.Finished);
        EXPECT_EQ(r.ExitCode, 0) << r.Err.toStdString();
        bool ok = false;
        const double ms = r.Out.trimmed().toDouble(&ok);
        EXPECT_TRUE(ok) << r.Out.toStdString();
        EXPECT_GT(ms, 0.0);
        EXPECT_EQ(r.Out.count('\n'), 1);
        EXPECT_EQ(Entries(dir.path()), c.Files);
    }
}

TEST(RenderTool, HelpListsTheOptions)
{
    const TRun r = RunTool({"--help"}, {});
    ASSERT_TRUE(r.Finished);
    EXPECT_EQ(r.ExitCode, 0);
    for (const char* option : {"-o", "--size", "--scale", "--theta", "--phi", "--axes", "--value-scale",
                               "--kelvin-scale", "--celsius", "--color", "--color-by", "--caption", "--frames",
                               "--data", "--property", "--list-properties", "--help", "--version", ".pdf", "Fond",
                               "Mur1", "N/A", "radius-covalent", "--symbol-size", "--symbols", "--fit",
                               "--antialias", "--zoom", "--pan", "--format", "--text-size", "--source",
                               "--state-at", "--known-in", "--highlight", "--profile", "noble-gases", "gaz nobles",
                               "antiquity"})
        EXPECT_TRUE(r.Out.contains(option)) << option;
    EXPECT_TRUE(r.Out.contains("height")) << "what a bar's height means";
}

// Without the options added since, every output is what the tool wrote before them:
// the same bytes for BMP, the same pixels for PNG (whose compression may change). The
// references were rendered by the tool before those options existed; the SVG's digest
// was taken when its lines became one stroke each, its polygons and texts unchanged.
TEST(RenderTool, WithoutTheNewOptionsOutputsAreUnchanged)
{
    const QStringList args = {"--axes", "--theta", "45", "--size", "320x240"};
    const QImage reference(QStringLiteral(G3D_TOOL_TEST_DATA "/axes-theta45-320x240.png"));
    ASSERT_EQ(reference.size(), QSize(320, 240));
    QTemporaryDir dir;
    for (const char* file : {"chart.bmp", "chart.png", "chart.svg"}) {
        const TRun r = RunTool(QStringList{"-o", QStringLiteral("{dir}/") + file} + args, dir.path());
        ASSERT_TRUE(r.Finished);
        ASSERT_EQ(r.ExitCode, 0) << file << r.Err.toStdString();
    }
    EXPECT_EQ(Sha256(FileBytes(dir.filePath("chart.bmp"))),
              "a5bfa80849609dedcc9158b2d1bd28c748a21ead66f583e373a41ff52122f6dc");
    EXPECT_EQ(Sha256(FileBytes(dir.filePath("chart.svg"))),
              "faee1752d6605646effaa5c6edf0b6052325b9f88420ceb0557c43cb759fee02");
    for (const char* file : {"chart.bmp", "chart.png"}) {
        const QImage image = QImage(dir.filePath(file)).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(image.size(), reference.size()) << file;
        long differing = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                differing += (image.pixel(x, y) & 0xFFFFFF) != (reference.pixel(x, y) & 0xFFFFFF);
        EXPECT_EQ(differing, 0) << file;
    }
}

TEST(RenderTool, PdfIsOnePageOfThePictureWithTheSymbolsAsText)
{
    QTemporaryDir dir;
    const QString caption = QStringLiteral("Températures d'ébullition");
    const TRun r = RunTool({"-o", "{dir}/chart.pdf", "--size", "400x300", "--kelvin-scale", "--caption", caption},
                           dir.path());
    ASSERT_TRUE(r.Finished);
    ASSERT_EQ(r.ExitCode, 0) << r.Err.toStdString();
    const QString pdf = dir.filePath("chart.pdf");
    EXPECT_TRUE(FileBytes(pdf).startsWith("%PDF-"));
    EXPECT_EQ(Entries(dir.path()), std::set<QString>{"chart.pdf"});

    QByteArray out;
    ASSERT_TRUE(Poppler("pdfinfo", {pdf}, &out)) << "pdfinfo (poppler-utils, scripts/deps.sh) must read the PDF";
    const QString info = QString::fromUtf8(out);
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
    // 400 x 300 pixels at 96 per inch: 300 x 225 points.
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+300 x 225 pts"))) << info.toStdString();

    // In drawing order, so that a label drawn as one text comes out as one.
    ASSERT_TRUE(Poppler("pdftotext", {"-raw", pdf, "-"}, &out));
    const QString text = PlainSpaces(QString::fromUtf8(out));
    for (const char* symbol : {"H", "He", "Lu", "W", "Lr"})
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("(^|\\s)%1(\\s|$)").arg(symbol)))) << symbol;
    EXPECT_TRUE(text.contains(caption)) << text.toStdString();
    EXPECT_TRUE(text.contains("5 000 K")) << text.toStdString();

    // Drawn back at 96 pixels per inch: the picture's size, its top faces and walls in
    // their colours, and the white background in the corners inside the frame.
    ASSERT_TRUE(Poppler("pdftoppm", {"-r", "96", "-png", "-singlefile", pdf, dir.filePath("page")}));
    const QImage page(dir.filePath("page.png"));
    ASSERT_EQ(page.size(), QSize(400, 300));
    EXPECT_GT(CountPixels(page, TopColour), 1000);
    for (QRgb wall : WallColours)
        EXPECT_GT(CountPixels(page, wall), 1000);
    for (QPoint corner : {QPoint(3, 3), QPoint(396, 3), QPoint(3, 296), QPoint(396, 296)})
        EXPECT_EQ(page.pixel(corner) & 0xFFFFFF, 0xFFFFFFu) << corner.x() << "," << corner.y();
}

// At N device pixels per pixel the picture is N times as large, and inside the faces
// every pixel of the picture at scale 1 comes back as an N x N block.
TEST(RenderTool, ScaleMultipliesThePixelsOfTheSamePicture)
{
    QTemporaryDir dir;
    const QStringList view = {"--size", "240x150", "--axes"};
    const QImage one = RenderedImage(QStringList{"-o", "{dir}/one.png"} + view, dir.path(), "one.png");
    ASSERT_EQ(one.size(), QSize(240, 150));
    const std::set<QRgb> faceColours = {TopColour & 0xFFFFFF, WallColours[0] & 0xFFFFFF, WallColours[1] & 0xFFFFFF};
    // A pixel inside a face: its colour is a face colour and its neighbours within 2
    // pixels have it too, so no edge or letter is near.
    const auto inside = [&](int x, int y) {
        const QRgb c = one.pixel(x, y) & 0xFFFFFF;
        if (!faceColours.count(c))
            return false;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if ((one.pixel(x + dx, y + dy) & 0xFFFFFF) != c)
                    return false;
        return true;
    };
    for (int scale : {2, 3, 4}) {
        const QString file = QStringLiteral("scaled%1.%2").arg(scale).arg(scale == 3 ? "bmp" : "png");
        const QImage image = RenderedImage(QStringList{"-o", "{dir}/" + file, "--scale", QString::number(scale)} + view,
                                           dir.path(), file);
        ASSERT_EQ(image.size(), one.size() * scale) << scale;
        EXPECT_EQ(image.dotsPerMeterX(), one.dotsPerMeterX() * scale) << "the same size in print";
        long checked = 0, wrong = 0;
        for (int y = 2; y < one.height() - 2; ++y)
            for (int x = 2; x < one.width() - 2; ++x) {
                if (!inside(x, y))
                    continue;
                ++checked;
                for (int by = 0; by < scale; ++by)
                    for (int bx = 0; bx < scale; ++bx)
                        wrong += (image.pixel(x * scale + bx, y * scale + by) & 0xFFFFFF) != (one.pixel(x, y) & 0xFFFFFF);
            }
        EXPECT_GT(checked, 1000) << scale;
        EXPECT_EQ(wrong, 0) << scale;
    }
}

// The swatch colours given on the command line land where the window's swatches put
// them; the others keep the window's initial colours.
TEST(RenderTool, ColorsMeanWhatTheSwatchesMean)
{
    struct Case {
        QStringList Args;
        std::vector<QRgb> Present;
        std::vector<QRgb> Absent;
        QRgb Background;
    } cases[] = {
        {{"--color", "Haut=#00ff00", "--color", "Fond=#102030", "--color", "Mur1=#800000"},
         {qRgb(0, 255, 0), qRgb(128, 0, 0), WallColours[1]},
         {TopColour, WallColours[0]},
         qRgb(16, 32, 48)},
        {{"--theta", "45", "--axes", "--color", "N/A=#FF00FF", "--color", "Axes=#FFFF00", "--color", "Mur2=#008080"},
         {qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(0, 128, 128), TopColour, WallColours[0]},
         {qRgb(255, 0, 0), qRgb(0, 0, 255), WallColours[1]},
         qRgb(255, 255, 255)},
        // From below, the floors show.
        {{"--phi", "60", "--color", "Bas=#0000AA"}, {qRgb(0, 0, 170)}, {qRgb(0, 255, 128)}, qRgb(255, 255, 255)},
        {{"--phi", "60"}, {qRgb(0, 255, 128)}, {}, qRgb(255, 255, 255)},
        // A colour given twice: the last one counts.
        {{"--color", "Haut=#00FF00", "--color", "Haut=#0000FF"}, {qRgb(0, 0, 255)}, {qRgb(0, 255, 0), TopColour},
         qRgb(255, 255, 255)},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QStringList args = QStringList{"-o", "{dir}/c.png", "--size", "400x260"} + c.Args;
        const QImage image = RenderedImage(args, dir.path(), "c.png");
        ASSERT_FALSE(image.isNull());
        for (QRgb colour : c.Present)
            EXPECT_GT(CountPixels(image, colour), 20) << Show(args).toStdString() << " " << std::hex << colour;
        for (QRgb colour : c.Absent)
            EXPECT_EQ(CountPixels(image, colour), 0) << Show(args).toStdString() << " " << std::hex << colour;
        for (QPoint corner : {QPoint(2, 2), QPoint(397, 2), QPoint(2, 257), QPoint(397, 257)})
            EXPECT_EQ(image.pixel(corner) & 0xFFFFFF, c.Background & 0xFFFFFF) << Show(args).toStdString();
    }
}

// The caption is the control's: trimmed, written at the top left in the axes colour; so
// are the value scale's labels and its title (at the top left too), without the axes,
// under either of its names.
TEST(RenderTool, CaptionAndValueScaleAreDrawnInTheAxesColour)
{
    const QRgb axes = qRgb(255, 0, 255);
    struct Case {
        QStringList Args;
        bool CaptionInk;  // axes-coloured pixels in the caption's corner (a caption, the scale's title)
        long AxesPixelsAtLeast, AxesPixelsAtMost;
    } cases[] = {
        {{}, false, 0, 0},
        {{"--caption", "  Températures d'ébullition  "}, true, 50, 2000},
        {{"--caption", " "}, false, 0, 0},
        {{"--axes"}, false, 500, 100000},
        {{"--kelvin-scale"}, true, 100, 3000},
        {{"--value-scale"}, true, 100, 3000},
    };
    QImage byName[2];
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QStringList args = QStringList{"-o", "{dir}/c.png", "--color", "Axes=#FF00FF"} + c.Args;
        const QImage image = RenderedImage(args, dir.path(), "c.png");
        ASSERT_FALSE(image.isNull());
        const long n = CountPixels(image, axes);
        EXPECT_GE(n, c.AxesPixelsAtLeast) << Show(args).toStdString();
        EXPECT_LE(n, c.AxesPixelsAtMost) << Show(args).toStdString();
        EXPECT_EQ(CountPixels(image.copy(15, 15, 200, 15), axes) > 0, c.CaptionInk) << Show(args).toStdString();
        if (c.Args.size() == 1 && c.Args.first().endsWith("-scale"))
            byName[c.Args.first() == "--value-scale"] = image;
    }
    EXPECT_EQ(byName[0], byName[1]) << "one scale, two names";
}

// With the scale in degrees Celsius and the colours by value, the SVG holds the labels
// of both the scale and the legend, and the map's yellow in place of the orange tops.
TEST(RenderTool, CelsiusScaleAndColoursByValueInTheVectorDrawing)
{
    QTemporaryDir dir;
    // Fitted, so that the scale's labels have room beside the legend.
    const TRun r =
        RunTool({"-o", "{dir}/heat.svg", "--value-scale", "--celsius", "--color-by", "value", "--fit"}, dir.path());
    ASSERT_TRUE(r.Finished);
    ASSERT_EQ(r.ExitCode, 0) << r.Err.toStdString();
    const QString svg = QString::fromUtf8(FileBytes(dir.filePath("heat.svg")));
    EXPECT_EQ(PlainSpaces(svg).count(QStringLiteral(">5 000 °C<")), 2) << "the scale and the legend";
    EXPECT_FALSE(svg.contains(QStringLiteral(" K<")));
    EXPECT_TRUE(svg.contains("#fde725")) << "W's top";
    EXPECT_FALSE(svg.contains("#f7a222")) << "no top in the swatch colour";
}

// The scale and the legend carry the property's name and unit as their title, in the
// unit asked for; "--source" adds the line that names the data set.
TEST(RenderTool, TheLegendAndTheScaleSayWhatTheyShow)
{
    QTemporaryDir dir;
    const struct {
        QStringList Args;
        const char* Title;
        const char* Source;
    } cases[] = {
        {{}, "Température d'ébullition (K)", "Données : table intégrée de Graphique3D"},
        {{"--celsius"}, "Température d'ébullition (°C)", "Données : table intégrée de Graphique3D"},
        {{"--property", "electronegativity"}, "Électronégativité (Pauling)", "Données : Blue Obelisk Data Repository"},
        {{"--property", "ionization"}, "Énergie de première ionisation (eV)", "Données : Blue Obelisk Data Repository"},
        {{"--property", "discovery"}, "Année de découverte", "Données : Blue Obelisk Data Repository"},
    };
    static const QRegularExpression text(QStringLiteral("<text [^>]*>([^<]*)</text>"));
    for (const auto& c : cases) {
        const std::string what = Show(c.Args).toStdString();
        for (const bool source : {false, true}) {
            const QStringList args = QStringList{"-o", "{dir}/t.svg", "--value-scale", "--color-by", "value", "--fit",
                                                 "--size", "900x560"} +
                                     c.Args + (source ? QStringList{"--source"} : QStringList{});
            const TRun r = RunTool(args, dir.path());
            ASSERT_EQ(r.ExitCode, 0) << what << r.Err.toStdString();
            QStringList texts;
            const QString svg = QString::fromUtf8(FileBytes(dir.filePath("t.svg")));
            for (auto m = text.globalMatch(svg); m.hasNext();)
                texts << m.next().captured(1);
            // The scale's at the top left, the legend's on its lines (it may break one).
            EXPECT_TRUE(texts.contains(QString::fromUtf8(c.Title))) << what;
            EXPECT_EQ(texts.join(QLatin1Char(' ')).count(QString::fromUtf8(c.Title)), 2)
                << what << ": " << texts.join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(texts.contains(QString::fromUtf8(c.Source)), source) << what;
        }
    }
}

// --text-size sets every text of the picture: the symbols, the scale's labels and title,
// the legend, the axes' names, the caption; the source line a little smaller. Symbols of
// a size of their own keep it.
TEST(RenderTool, TextSizeSetsEveryText)
{
    QTemporaryDir dir;
    static const QRegularExpression text(QStringLiteral("<text [^>]*font-size=\"([0-9]+)\"[^>]*>([^<]*)</text>"));
    for (const bool ownSymbols : {false, true}) {
        const QStringList args = QStringList{"-o", "{dir}/t.svg", "--text-size", "20", "--axes", "--value-scale",
                                             "--color-by", "value", "--caption", "Titre", "--source", "--fit"} +
                                 (ownSymbols ? QStringList{"--symbol-size", "9"} : QStringList{});
        const TRun r = RunTool(args, dir.path());
        ASSERT_EQ(r.ExitCode, 0) << r.Err.toStdString();
        std::map<QString, int> sizes;
        const QString svg = QString::fromUtf8(FileBytes(dir.filePath("t.svg")));
        for (auto m = text.globalMatch(svg); m.hasNext();) {
            const QRegularExpressionMatch t = m.next();
            sizes[PlainSpaces(t.captured(2))] = t.captured(1).toInt();
        }
        const int symbols = ownSymbols ? 9 : 20;
        for (const char* t : {"Titre", "Colonne", "Ligne", "Valeur", "5 000 K", "sans valeur",
                              "Température d'ébullition (K)", "He", "Lr"}) {
            const QString key = QString::fromUtf8(t);
            ASSERT_TRUE(sizes.count(key)) << t;
            EXPECT_EQ(sizes[key], key.size() <= 2 ? symbols : 20) << t;
        }
        EXPECT_EQ(sizes[QStringLiteral("Données : table intégrée de Graphique3D")], 16);
        for (const auto& [t, size] : sizes) {
            EXPECT_TRUE(size == 20 || size == 16 || (size == symbols && t.size() <= 2)) << t.toStdString() << " " << size;
        }
    }
    // Without it, the window's 11-pixel font, as before.
    ASSERT_EQ(RunTool({"-o", "{dir}/plain.svg", "--axes", "--caption", "Titre"}, dir.path()).ExitCode, 0);
    const QString plain = QString::fromUtf8(FileBytes(dir.filePath("plain.svg")));
    for (auto m = text.globalMatch(plain); m.hasNext();)
        EXPECT_EQ(m.next().captured(1), QStringLiteral("11"));
}

TEST(RenderTool, VersionPrintsOneLine)
{
    const TRun r = RunTool({"--version"}, {});
    ASSERT_TRUE(r.Finished);
    EXPECT_EQ(r.ExitCode, 0);
    EXPECT_TRUE(r.Out.startsWith("graphique3d-render ")) << r.Out.toStdString();
    EXPECT_EQ(r.Out.count('\n'), 1);
}

// Every hostile or malformed command line, with the status --help promises: 2 for an
// argument the tool refuses, 1 for a file it cannot write. The tool reads its arguments
// before anything else and ends with 2 on any fault it finds there: those are read here,
// in the test's process, by the same parser; each fault is one line. Run as the tool, a
// file it cannot write, and a few faults of arguments of each kind, give one line on
// stderr, nothing on stdout, that status, and the folder as it was (the existing file
// keep.png unchanged, the folder folder.png still a folder, nothing new).
TEST(RenderTool, BadArgumentsAndPathsFailWithOneLineAndNoFile)
{
    const struct {
        QStringList Args;
        int Status;
    } cases[] = {
        {{""}, 2},
        {{"-o", "{dir}/a.png", ""}, 2},
        {{"--bogus", "-o", "{dir}/a.png"}, 2},
        {{"-o", "{dir}/a.png", "--size=300x200"}, 2},
        {{"{dir}/a.png"}, 2},
        {{"-o"}, 2},
        {{"-o", ""}, 2},
        {{"-o", "{dir}/a.png", "--size"}, 2},
        {{"-o", "{dir}/a.png", "--theta"}, 2},
        {{"-o", "{dir}/a.png", "--phi"}, 2},
        {{"-o", "{dir}/a.png", "--frames"}, 2},
        {{"--axes"}, 2},
        {{"-o", "{dir}/a.png", "--size", "0x10"}, 2},
        {{"-o", "{dir}/a.png", "--size", "10x0"}, 2},
        {{"-o", "{dir}/a.png", "--size", "16385x10"}, 2},
        {{"-o", "{dir}/a.png", "--size", "99999x99999"}, 2},
        {{"-o", "{dir}/a.png", "--size", "99999999999999999999999x10"}, 2},
        {{"-o", "{dir}/a.png", "--size", "-5x10"}, 2},
        {{"-o", "{dir}/a.png", "--size", "10x-5"}, 2},
        {{"-o", "{dir}/a.png", "--size", "10x"}, 2},
        {{"-o", "{dir}/a.png", "--size", "x10"}, 2},
        {{"-o", "{dir}/a.png", "--size", "10"}, 2},
        {{"-o", "{dir}/a.png", "--size", " 10x10"}, 2},
        // The teaching tools' values.
        {{"-o", "{dir}/a.png", "--state-at", "-1"}, 2},
        {{"-o", "{dir}/a.png", "--state-at", "6000.5"}, 2},
        {{"-o", "{dir}/a.png", "--state-at", "298,15"}, 2},
        {{"-o", "{dir}/a.png", "--state-at", "3e2"}, 2},
        {{"-o", "{dir}/a.png", "--state-at", "-274", "--celsius"}, 2},
        {{"-o", "{dir}/a.png", "--state-at", "300", "--color-by", "value"}, 2},
        {{"-o", "{dir}/a.png", "--known-in", "0"}, 2},
        {{"-o", "{dir}/a.png", "--known-in", "1800.5"}, 2},
        {{"-o", "{dir}/a.png", "--known-in", "Antiquity"}, 2},
        {{"-o", "{dir}/a.png", "--highlight", "group:19"}, 2},
        {{"-o", "{dir}/a.png", "--highlight", "family:Halogen"}, 2},
        {{"-o", "{dir}/a.png", "--profile", "period:8"}, 2},
        {{"-o", "{dir}/a.png", "--profile", "period:2", "--theta", "10"}, 2},
        {{"-o", "{dir}/a.png", "--profile", "period:2", "--state-at", "300"}, 2},
        {{"-o", "{dir}/a.png", "--profile", "period:2", "--kelvin-scale"}, 2},
        {{"-o", "{dir}/a.png", "--size", "10x10x10"}, 2},
        {{"-o", "{dir}/a.png", "--theta", "abc"}, 2},
        {{"-o", "{dir}/a.png", "--theta", "99999999999"}, 2},
        {{"-o", "{dir}/a.png", "--theta", "2147483648"}, 2},
        {{"-o", "{dir}/a.png", "--phi", "-2147483649"}, 2},
        {{"-o", "{dir}/a.png", "--theta", "1.5"}, 2},
        {{"-o", "{dir}/a.png", "--theta", "+5"}, 2},
        {{"-o", "{dir}/a.png", "--theta", "\u0665"}, 2},        // a digit, but not an ASCII one
        {{"-o", "{dir}/a.png", "--theta", "\uFF15"}, 2},        // a fullwidth 5
        {{"-o", "{dir}/a.png", "--theta", "5\u00A0"}, 2},       // a no-break space after it
        {{"-o", "{dir}/a.png", "--frames", "99999999999999999999x"}, 2},
        {{"-o", "{dir}/a.png", "--theta", "-"}, 2},
        {{"-o", "{dir}/a.png", "--theta", ""}, 2},
        {{"-o", "{dir}/a.png", "--frames", "0"}, 2},
        {{"-o", "{dir}/a.png", "--frames", "-1"}, 2},
        {{"-o", "{dir}/a.png", "--frames", "99999999999"}, 2},
        {{"-o", "{dir}/noext"}, 2},
        {{"-o", "{dir}/a.jpg"}, 2},
        {{"-o", "{dir}/a.png.tmp"}, 2},
        {{"-o", "{dir}/keep.png", "--size", "0x0"}, 2},
        {{"-o", "{dir}/missing/a.png"}, 1},
        {{"-o", "{dir}/folder.png"}, 1},
        {{"-o", "{dir}/folder.pdf"}, 1},
        {{"-o", "{dir}/keep.png/a.bmp"}, 1},
        {{"-o", "/etc/passwd/x.bmp"}, 1},
        // Only the next argument is a value: not "--name=value".
        {{"-o", "{dir}/a.png", "--theta=5"}, 2},
        {{"-o", "{dir}/a.png", "--axes=yes"}, 2},
        {{"-o", "{dir}/a.png", "--kelvin-scale=1"}, 2},
        {{"-o", "{dir}/a.png", "--color-by=value"}, 2},
        {{"-o", "{dir}/a.png", "--color-by"}, 2},
        {{"-o", "{dir}/a.png", "--color-by", ""}, 2},
        {{"-o", "{dir}/a.png", "--color-by", "Value"}, 2},
        {{"-o", "{dir}/a.png", "--color-by", "temperature"}, 2},
        {{"-o", "{dir}/a.png", "--range", "2,1"}, 2},
        {{"-o", "{dir}/a.png", "--range", "1"}, 2},
        {{"-o", "{dir}/a.png", "--range", "1,inf"}, 2},
        {{"-o", "{dir}/a.png", "--range", "0,5000", "--color-by", "value", "--log"}, 2},
        {{"-o", "{dir}/a.png", "--colormap", "jet"}, 2},
        {{"-o", "{dir}/a.png", "--celsius=1"}, 2},
        {{"--version=2"}, 2},
        {{"-o", "{dir}/a.png", "--scale"}, 2},
        {{"-o", "{dir}/a.png", "--scale", "0"}, 2},
        {{"-o", "{dir}/a.png", "--scale", "5"}, 2},
        {{"-o", "{dir}/a.png", "--scale", "-1"}, 2},
        {{"-o", "{dir}/a.png", "--scale", "1.5"}, 2},
        {{"-o", "{dir}/a.png", "--scale", "x2"}, 2},
        {{"-o", "{dir}/a.png", "--scale", ""}, 2},
        {{"-o", "{dir}/a.png", "--scale", "99999999999999999999"}, 2},
        {{"-o", "{dir}/a.png", "--scale", "2", "--scale", "9"}, 2},
        {{"-o", "{dir}/a.png", "--scale=2"}, 2},
        {{"-o", "{dir}/a.png", "--scale", "2", "--size", "8193x10"}, 2},
        {{"-o", "{dir}/a.bmp", "--size", "16384x16384", "--scale", "4"}, 2},
        {{"-o", "{dir}/a.png", "--color"}, 2},
        {{"-o", "{dir}/a.png", "--color", ""}, 2},
        {{"-o", "{dir}/a.png", "--color", "Haut"}, 2},
        {{"-o", "{dir}/a.png", "--color", "Haut="}, 2},
        {{"-o", "{dir}/a.png", "--color", "=#102030"}, 2},
        {{"-o", "{dir}/a.png", "--color", "Toit=#102030"}, 2},
        {{"-o", "{dir}/a.png", "--color", "haut=#102030"}, 2},
        {{"-o", "{dir}/a.png", "--color", "N/A =#102030"}, 2},
        {{"-o", "{dir}/a.png", "--color", "NA=#102030"}, 2},
        {{"-o", "{dir}/a.png", "--color", "Haut=red"}, 2},
        {{"-o", "{dir}/a.png", "--color", "Haut=102030"}, 2},
        {{"-o", "{dir}/a.png", "--color", "Haut=#10203"}, 2},
        {{"-o", "{dir}/a.png", "--color", "Haut=#1020304"}, 2},
        {{"-o", "{dir}/a.png", "--color", "Haut=#10203G"}, 2},
        {{"-o", "{dir}/a.png", "--color", "Haut=#fff"}, 2},
        {{"-o", "{dir}/a.png", "--color", "Haut=#102030 "}, 2},
        {{"-o", "{dir}/a.png", "--color", "Haut=#102030=#102030"}, 2},
        {{"-o", "{dir}/a.png", "--color", "Fond=#102030", "--color", "Bas=#zzzzzz"}, 2},
        {{"-o", "{dir}/a.png", "--caption"}, 2},
        {{"-o", "{dir}/a.pdf", "--size", "0x10"}, 2},
        {{"-o", "{dir}/missing/a.pdf"}, 1},
        {{"-o", "{dir}/keep.png/a.pdf"}, 1},
        {{"-o", "/etc/passwd/x.pdf"}, 1},
        {{"-o", "{dir}/a.ps"}, 2},
        {{"-o", "{dir}/a.png", "--property"}, 2},
        {{"-o", "{dir}/a.png", "--property", ""}, 2},
        {{"-o", "{dir}/a.png", "--property", "bogus"}, 2},
        {{"-o", "{dir}/a.png", "--property", "Melting"}, 2},
        {{"-o", "{dir}/a.png", "--property", "radius_vdw"}, 2},
        {{"-o", "{dir}/a.png", "--property=melting"}, 2},
        {{"-o", "{dir}/a.png", "--data"}, 2},
        {{"-o", "{dir}/a.png", "--data", ""}, 2},
        {{"-o", "{dir}/a.png", "--data={dir}/keep.png"}, 2},
        {{"--list-properties=yes"}, 2},
        {{"--list-properties", "--property", "bogus"}, 2},
        {{"-o", "{dir}/a.png", "--symbol-size", "5"}, 2},
        {{"-o", "{dir}/a.png", "--symbol-size", "97"}, 2},
        {{"-o", "{dir}/a.png", "--symbol-size", "12px"}, 2},
        {{"-o", "{dir}/a.png", "--symbols", "back"}, 2},
        {{"-o", "{dir}/a.png", "--symbols"}, 2},
        {{"-o", "{dir}/a.png", "--fit=1"}, 2},
        {{"-o", "{dir}/a.png", "--text-size", "7"}, 2},
        {{"-o", "{dir}/a.png", "--text-size", "97"}, 2},
        {{"-o", "{dir}/a.png", "--text-size", "20px"}, 2},
        {{"-o", "{dir}/a.png", "--text-size"}, 2},
        {{"-o", "{dir}/a.png", "--text-size=20"}, 2},
        {{"-o", "{dir}/a.png", "--source=yes"}, 2},
        {{"-o", "{dir}/a.png", "--zoom", "0.05"}, 2},
        {{"-o", "{dir}/a.png", "--zoom", "3.5"}, 2},
        {{"-o", "{dir}/a.png", "--zoom", "0,85"}, 2}, // a decimal comma reads as two factors, 0 and 85
        {{"-o", "{dir}/a.png", "--zoom", "1,2,3"}, 2},
        {{"-o", "{dir}/a.png", "--zoom", "1e0"}, 2},
        {{"-o", "{dir}/a.png", "--zoom", ",1"}, 2},
        {{"-o", "{dir}/a.png", "--zoom", ""}, 2},
        {{"-o", "{dir}/a.png", "--zoom", "-1"}, 2},
        {{"-o", "{dir}/a.png", "--pan", "1"}, 2},
        {{"-o", "{dir}/a.png", "--pan", "1,2,3"}, 2},
        {{"-o", "{dir}/a.png", "--pan", "a,b"}, 2},
        {{"-o", "{dir}/a.png", "--pan", "1.5,2"}, 2},
        {{"-o", "{dir}/a.png", "--pan", "2147483648,0"}, 2},
        // The standard output has no name to take the format from.
        {{"-o", "-"}, 2},
        {{"-o", "-", "--format", "png", "--frames", "2"}, 2},
        {{"-o", "{dir}/a.png", "--format"}, 2},
        {{"-o", "{dir}/a.png", "--format", "jpg"}, 2},
        {{"-o", "{dir}/a.png", "--format", ""}, 2},
        {{"-o", "{dir}/a.png", "--format", "bmp"}, 2},
        {{"-o", "{dir}/a.png", "--format=png"}, 2},
        {{"-o", "{dir}/noext", "--format", "png", "--scale", "9"}, 2},

    };
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.png"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.pdf"));
    QFile keep(dir.filePath("keep.png"));
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.write("old contents");
    keep.close();
    const std::set<QString> before = Entries(dir.path());
    // Of the arguments, one of each stage of the reading runs as the tool too: an unknown
    // option, a value after "=", a bad value, a bad pair of values, no format.
    const std::set<QStringList> asTheTool = {{"--bogus", "-o", "{dir}/a.png"},
                                             {"-o", "{dir}/a.png", "--theta=5"},
                                             {"-o", "{dir}/a.png", "--size", "0x10"},
                                             {"-o", "{dir}/a.png", "--format", "bmp"},
                                             {"-o", "-"}};
    int run = 0;
    for (const auto& c : cases) {
        const std::string what = Show(c.Args).toStdString();
        if (c.Status == 2) {
            QStringList args;
            for (QString a : c.Args)
                args << a.replace(QStringLiteral("{dir}"), dir.path());
            const TParseResult parsed = ParseRenderArgs(args);
            EXPECT_FALSE(parsed.Ok()) << what;
            EXPECT_FALSE(parsed.Error.contains(QLatin1Char('\n'))) << what;
            if (!asTheTool.count(c.Args))
                continue;
        }
        ++run;
        const TRun r = RunTool(c.Args, dir.path());
        ASSERT_TRUE(r.Finished) << what;
        EXPECT_EQ(r.ExitCode, c.Status) << what;
        EXPECT_TRUE(r.Out.isEmpty()) << what;
        EXPECT_GT(r.Err.size(), 1) << what;
        EXPECT_TRUE(r.Err.endsWith('\n')) << what;
        EXPECT_EQ(r.Err.count('\n'), 1) << what << ": " << r.Err.toStdString();
        EXPECT_EQ(Entries(dir.path()), before) << what;
        EXPECT_TRUE(QFileInfo(dir.filePath("folder.png")).isDir()) << what;
        EXPECT_TRUE(QFileInfo(dir.filePath("folder.pdf")).isDir()) << what;
        QFile kept(dir.filePath("keep.png"));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), QByteArray("old contents")) << what;
    }
    EXPECT_EQ(run, 8 + int(asTheTool.size()));
    // A log scale for a property with values of zero or less, refused once its values are
    // read: the tool's own line, the first such element named.
    for (const QStringList& args : {QStringList{"-o", "{dir}/a.png", "--property", "affinity", "--color-by", "value", "--log"},
                                    QStringList{"-o", "{dir}/a.png", "--property", "affinity", "--log-heights"}}) {
        const std::string what = Show(args).toStdString();
        const TRun r = RunTool(args, dir.path());
        ASSERT_TRUE(r.Finished) << what;
        EXPECT_EQ(r.ExitCode, 2) << what;
        EXPECT_EQ(r.Err.count('\n'), 1) << what << ": " << r.Err.toStdString();
        EXPECT_TRUE(r.Err.contains("(He: 0 eV), which a log scale cannot show")) << what << ": " << r.Err.toStdString();
        EXPECT_EQ(Entries(dir.path()), before) << what;
    }
    EXPECT_FALSE(QFileInfo::exists("/etc/passwd/x.bmp"));
    EXPECT_FALSE(QFileInfo::exists("/etc/passwd/x.pdf"));
}

namespace {
// A small element list, in the shape of bodr's elements.xml.
const char* const SmallDataSet = R"(<?xml version="1.0" encoding="utf-8"?>
<list xmlns="http://www.xml-cml.org/schema" xmlns:bo="http://www.blueobelisk.org/dict/terminology">
  <atom id="H">
    <scalar dataType="xsd:Integer" dictRef="bo:atomicNumber">1</scalar>
    <scalar dataType="xsd:float" dictRef="bo:meltingpoint" units="siUnits:kelvin">14.01</scalar>
    <scalar dataType="xsd:float" dictRef="bo:electronegativityPauling" units="boUnits:paulingScaleUnit">2,20</scalar>
    <scalar dataType="xsd:float" dictRef="bo:radiusVDW" units="units:ang">-1.2</scalar>
  </atom>
  <atom id="C">
    <scalar dataType="xsd:Integer" dictRef="bo:atomicNumber">6</scalar>
    <scalar dataType="xsd:date" dictRef="bo:discoveryDate">0</scalar>
    <scalar dataType="xsd:float" dictRef="bo:mass" units="units:atmass">12.011</scalar>
  </atom>
  <atom id="C">
    <scalar dataType="xsd:Integer" dictRef="bo:atomicNumber">6</scalar>
  </atom>
  <atom id="F">
    <scalar dataType="xsd:Integer" dictRef="bo:atomicNumber">9</scalar>
    <scalar dataType="xsd:float" dictRef="bo:electronegativityPauling" units="boUnits:paulingScaleUnit">3.98</scalar>
    <scalar dataType="xsd:float" dictRef="bo:electronAffinity" units="units:ev">3.4</scalar>
    <scalar dataType="xsd:date" dictRef="bo:discoveryDate">1886</scalar>
  </atom>
  <atom id="W">
    <scalar dataType="xsd:Integer" dictRef="bo:atomicNumber">74</scalar>
    <scalar dataType="xsd:float" dictRef="bo:meltingpoint" units="siUnits:kelvin">3695</scalar>
  </atom>
  <atom id="Uuq">
    <scalar dataType="xsd:Integer" dictRef="bo:atomicNumber">114</scalar>
    <scalar dataType="xsd:float" dictRef="bo:meltingpoint" units="siUnits:kelvin">340</scalar>
  </atom>
</list>
)";

} // namespace

// One line a property, tab-separated: the name, the French name, the unit and the
// number of elements with a value, where a value that cannot be trusted does not count.
TEST(RenderTool, ListPropertiesCountsTheValuesOfEachProperty)
{
    QTemporaryDir dir;
    WriteFile(dir.filePath("elements.xml"), SmallDataSet);
    const TRun r = RunTool({"--list-properties", "--data", "{dir}/elements.xml"}, dir.path());
    ASSERT_TRUE(r.Finished);
    EXPECT_EQ(r.ExitCode, 0) << r.Err.toStdString();
    EXPECT_TRUE(r.Err.isEmpty()) << r.Err.toStdString();
    EXPECT_EQ(QString::fromUtf8(r.Out), QStringLiteral("boiling\tTempérature d'ébullition\tK\t95\n"
                                                       "melting\tTempérature de fusion\tK\t2\n"
                                                       "mass\tMasse atomique\tu\t0\n"
                                                       "ionization\tÉnergie de première ionisation\teV\t0\n"
                                                       "electronegativity\tÉlectronégativité\tPauling\t1\n"
                                                       "affinity\tAffinité électronique\teV\t1\n"
                                                       "radius-vdw\tRayon de van der Waals\tÅ\t0\n"
                                                       "radius-covalent\tRayon covalent\tÅ\t0\n"
                                                       "discovery\tAnnée de découverte\t\t1\n"));
    EXPECT_EQ(Entries(dir.path()), std::set<QString>{"elements.xml"}) << "no picture";

    // bodr's own file, where every property has values.
    const TRun installed = RunTool({"--list-properties"}, dir.path());
    ASSERT_TRUE(installed.Finished);
    EXPECT_EQ(installed.ExitCode, 0) << installed.Err.toStdString();
    const QList<QByteArray> lines = installed.Out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 9) << installed.Out.toStdString();
    const char* names[] = {"boiling",    "melting",    "mass",       "ionization",     "electronegativity",
                           "affinity",   "radius-vdw", "radius-covalent", "discovery"};
    for (int i = 0; i < 9; ++i) {
        const QList<QByteArray> fields = lines[i].split('\t');
        ASSERT_EQ(fields.size(), 4) << lines[i].toStdString();
        EXPECT_EQ(fields[0], names[i]);
        EXPECT_GT(fields[3].toInt(), 60) << lines[i].toStdString();
    }
    // The data set's placeholders are not counted: 2 Å for 24 radii, 0.5 eV for the 14
    // lanthanides' affinities.
    EXPECT_EQ(lines[5], "affinity\tAffinit\xC3\xA9 \xC3\xA9lectronique\teV\t72");
    EXPECT_EQ(lines[6], "radius-vdw\tRayon de van der Waals\t\xC3\x85\t79");
}

// A data set that cannot be read: one line on stderr that names the file (and the line of
// a fault in its text), status 1, no picture; boiling does not read it. A FIFO is refused,
// not waited on (its writer would come only after 3 s), and so is a device; a file is
// bounded in its size, in a value's length and in the text its entities make.
TEST(RenderTool, DataSetsThatCannotBeReadFailWithStatusOne)
{
    QTemporaryDir dir;
    WriteFile(dir.filePath("bad.xml"), "<?xml version=\"1.0\"?>\n<list>\n  <atom>\n</list>\n");
    const TFifo fifo(dir.filePath("fifo.xml"));
    ASSERT_TRUE(fifo.Made());
    WriteFile(dir.filePath("large.xml"), "<?xml version=\"1.0\"?>\n<list>" + QByteArray(9'000'000, ' ') + "</list>\n");
    WriteFile(dir.filePath("long.xml"), "<?xml version=\"1.0\"?>\n<list><atom>\n<scalar dictRef=\"bo:mass\">" +
                                            QByteArray(5000, '1') + "</scalar></atom></list>\n");
    WriteFile(dir.filePath("entities.xml"), "<?xml version=\"1.0\"?>\n<!DOCTYPE list [<!ENTITY e \"" +
                                                QByteArray(4000, 'x') + "\">]>\n<list>" +
                                                QByteArray("&e;").repeated(300) + "</list>\n");
    WriteFile(dir.filePath("bad.csv"), "Élément;Densité (g/cm3)\nFe;7,874\nCu;8,96 g\n");
    const std::set<QString> files = {"bad.xml", "fifo.xml", "large.xml", "long.xml", "entities.xml", "bad.csv"};
    struct Case {
        QStringList Args;
        QString Message;
    } cases[] = {
        {{"--list-properties", "--data", "{dir}/missing.xml"},
         "cannot read '{dir}/missing.xml': No such file or directory"},
        {{"--list-properties", "--data", "{dir}"}, "cannot read '{dir}': it is a folder, not a regular file"},
        {{"--list-properties", "--data", "{dir}/bad.xml"}, "'{dir}/bad.xml', line 4: "},
        {{"-o", "{dir}/a.png", "--property", "melting", "--data", "{dir}/missing.xml"}, "'{dir}/missing.xml'"},
        {{"-o", "{dir}/a.png", "--property", "discovery", "--data", "{dir}/bad.xml"}, "'{dir}/bad.xml', line 4: "},
        {{"--list-properties", "--data", "{dir}/fifo.xml"}, "cannot read '{dir}/fifo.xml': it is a FIFO, not a regular file"},
        {{"-o", "{dir}/a.png", "--property", "mass", "--data", "/dev/zero"},
         "cannot read '/dev/zero': it is a character device, not a regular file"},
        {{"--list-properties", "--data", "{dir}/large.xml"},
         "cannot read '{dir}/large.xml': the file is larger than the 8000000 bytes a data file may have"},
        {{"--list-properties", "--data", "{dir}/long.xml"}, "'{dir}/long.xml', line 3: a value longer than 4096 characters"},
        {{"--list-properties", "--data", "{dir}/entities.xml"},
         "'{dir}/entities.xml', line 3: its entities would produce more than 1000000 characters of text"},
        // The teaching tools that read the data set.
        {{"-o", "{dir}/a.png", "--state-at", "300", "--data", "{dir}/missing.xml"}, "'{dir}/missing.xml'"},
        {{"-o", "{dir}/a.png", "--known-in", "1800", "--data", "{dir}/bad.xml"}, "'{dir}/bad.xml', line 4: "},
        {{"-o", "{dir}/a.png", "--highlight", "block:d", "--data", "{dir}/missing.xml"}, "'{dir}/missing.xml'"},
        {{"-o", "{dir}/a.svg", "--profile", "family:halogens", "--data", "{dir}/missing.xml"}, "'{dir}/missing.xml'"},
        // A table of one's own: the file, the line and the column of its fault.
        {{"-o", "{dir}/a.png", "--property", "densite", "--data", "{dir}/bad.csv"}, "'{dir}/bad.csv', line 3, column 2: "},
        {{"--list-properties", "--data", "{dir}/bad.csv"}, "'{dir}/bad.csv', line 3, column 2: "},
    };
    for (const Case& c : cases) {
        const std::string what = Show(c.Args).toStdString();
        const TRun r = RunTool(c.Args, dir.path());
        ASSERT_TRUE(r.Finished) << what;
        EXPECT_EQ(r.ExitCode, 1) << what;
        EXPECT_TRUE(r.Out.isEmpty()) << what;
        EXPECT_EQ(r.Err.count('\n'), 1) << what << ": " << r.Err.toStdString();
        EXPECT_TRUE(QString::fromUtf8(r.Err).contains(QString(c.Message).replace(QStringLiteral("{dir}"), dir.path())))
            << what << ": " << r.Err.toStdString();
        EXPECT_EQ(Entries(dir.path()), files) << what;
    }

    // Groups and periods come from the table's layout, whatever the data set.
    for (const QStringList& args : {QStringList{"-o", "{dir}/group.bmp", "--highlight", "group:17"},
                                    QStringList{"-o", "{dir}/period.bmp", "--profile", "period:3"}}) {
        const TRun r = RunTool(args + QStringList{"--data", "{dir}/missing.xml"}, dir.path());
        EXPECT_EQ(r.ExitCode, 0) << Show(args).toStdString() << r.Err.toStdString();
        QFile::remove(QString(args[1]).replace(QStringLiteral("{dir}"), dir.path()));
    }

    // Boiling comes from the built-in table, whatever the data set.
    const QStringList picture = {"--size", "320x240", "--axes"};
    for (const QStringList& extra : {QStringList{"--data", "{dir}/missing.xml"},
                                     QStringList{"--property", "boiling", "--data", "{dir}/bad.xml"}}) {
        const TRun r = RunTool(QStringList{"-o", "{dir}/with.bmp"} + picture + extra, dir.path());
        ASSERT_TRUE(r.Finished);
        EXPECT_EQ(r.ExitCode, 0) << Show(extra).toStdString() << r.Err.toStdString();
        ASSERT_EQ(RunTool(QStringList{"-o", "{dir}/without.bmp"} + picture, dir.path()).ExitCode, 0);
        EXPECT_EQ(Sha256(FileBytes(dir.filePath("with.bmp"))), Sha256(FileBytes(dir.filePath("without.bmp"))))
            << Show(extra).toStdString();
    }
}

// Small files that would ask for gigabytes: 900 KB whose 300 000 references to one entity
// of 4 000 characters make 1.2 billion of them, and the same in a value. Each is refused
// with its one line while the tool stays small; a run that grows past 1 GB or lasts a
// minute is stopped and fails.
TEST(RenderTool, AnAmplifyingDataSetIsRefusedInBoundedTimeAndMemory)
{
    QTemporaryDir dir;
    const QByteArray head = "<?xml version=\"1.0\"?>\n<!DOCTYPE list [<!ENTITY e \"" + QByteArray(4000, 'x') +
                            "\">]>\n<list><atom><scalar dictRef=\"bo:atomicNumber\">1</scalar>\n";
    const QByteArray references = QByteArray("&e;").repeated(300'000);
    WriteFile(dir.filePath("skipped.xml"), head + "<label>" + references + "</label></atom></list>\n");
    WriteFile(dir.filePath("value.xml"), head + "<scalar dictRef=\"bo:meltingpoint\" units=\"siUnits:kelvin\">" +
                                             references + "</scalar></atom></list>\n");
    constexpr qint64 MemoryLimitKb = 1024 * 1024;
    for (const char* name : {"skipped.xml", "value.xml"}) {
        SCOPED_TRACE(name);
        QProcess p;
        p.start(QStringLiteral(G3D_RENDER_TOOL), {"--list-properties", "--data", dir.filePath(name)});
        ASSERT_TRUE(p.waitForStarted());
        const QString status = QStringLiteral("/proc/%1/status").arg(p.processId());
        qint64 peakKb = 0;
        QElapsedTimer running;
        running.start();
        while (!p.waitForFinished(20)) {
            QFile f(status);
            if (f.open(QIODevice::ReadOnly))
                for (const QByteArray& line : f.readAll().split('\n'))
                    if (line.startsWith("VmHWM:"))
                        peakKb = std::max(peakKb, line.mid(6).trimmed().split(' ').first().toLongLong());
            if (peakKb > MemoryLimitKb || running.elapsed() > TimeoutMs) {
                p.kill();
                p.waitForFinished();
                FAIL() << "stopped after " << running.elapsed() << " ms at " << peakKb / 1024 << " MB";
            }
        }
        EXPECT_EQ(p.exitCode(), 1);
        const QByteArray err = p.readAllStandardError();
        EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
        EXPECT_TRUE(err.contains(": its entities would produce more than 1000000 characters of text")) << err.toStdString();
    }
}

namespace {
// An element list of the atoms given by atomic number, each with its scalars (dictRef,
// units, value), in the shape of bodr's elements.xml.
struct TScalar {
    const char* DictRef;
    const char* Units;
    double Value;
};
QByteArray DataSet(const std::vector<std::pair<int, std::vector<TScalar>>>& atoms)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<list xmlns=\"http://www.xml-cml.org/schema\" "
                     "xmlns:bo=\"http://www.blueobelisk.org/dict/terminology\">\n";
    for (const auto& [number, scalars] : atoms) {
        xml += "<atom><scalar dataType=\"xsd:Integer\" dictRef=\"bo:atomicNumber\">" + QByteArray::number(number) +
               "</scalar>";
        for (const TScalar& sc : scalars) {
            xml += QByteArray("<scalar dictRef=\"") + sc.DictRef + "\"";
            if (*sc.Units)
                xml += QByteArray(" units=\"") + sc.Units + "\"";
            xml += ">" + QByteArray::number(sc.Value, 'g', 17) + "</scalar>";
        }
        xml += "</atom>\n";
    }
    return xml + "</list>\n";
}
} // namespace

// A property's bars stand at the heights of its values: a data set whose melting points
// are the table's boiling temperatures draws the boiling picture, pixel for pixel, with
// the scale and the colours by value too (both kelvin temperatures from 0 K); the
// elements without a value in the N/A colour. Another value moves the bars.
TEST(RenderTool, APropertyIsDrawnAtTheHeightsOfItsValues)
{
    QTemporaryDir dir;
    std::vector<std::pair<int, std::vector<TScalar>>> atoms;
    for (int i = 0; i < ElementCount; ++i)
        if (BoilingPoints[size_t(i)] > 0)
            atoms.push_back({i + 1, {{"bo:meltingpoint", "siUnits:kelvin", BoilingPoints[size_t(i)]}}});
    WriteFile(dir.filePath("boiling.xml"), DataSet(atoms));
    atoms[73].second[0].Value /= 2; // tungsten, the highest
    ASSERT_EQ(atoms[73].first, 74);
    WriteFile(dir.filePath("other.xml"), DataSet(atoms));

    const QStringList melting = {"--property", "melting", "--data", "{dir}/boiling.xml"};
    // The scale's and the legend's titles name the property: in the background's colour
    // they leave the bars, the grid and the colours to compare, left of the legend, which
    // is laid out for its title.
    const QStringList titled = {"--value-scale", "--color-by", "value", "--celsius", "--color", "Axes=#FFFFFF"};
    for (const QStringList& picture :
         {QStringList{}, titled, QStringList{"--theta", "90", "--phi", "270", "--color", "N/A=#FF0000"}}) {
        const QStringList args = QStringList{"--size", "400x300"} + picture;
        const QImage boiling = RenderedImage(QStringList{"-o", "{dir}/b.png"} + args, dir.path(), "b.png");
        const QImage image = RenderedImage(QStringList{"-o", "{dir}/m.png"} + args + melting, dir.path(), "m.png");
        ASSERT_FALSE(image.isNull());
        const QRect compared(0, 0, picture == titled ? 260 : 400, 300);
        EXPECT_EQ(image.copy(compared), boiling.copy(compared)) << Show(picture).toStdString();
        const QImage other = RenderedImage(QStringList{"-o", "{dir}/o.png"} + args +
                                               QStringList{"--property", "melting", "--data", "{dir}/other.xml"},
                                           dir.path(), "o.png");
        if (picture.contains("N/A=#FF0000")) {
            // From above, where the heights do not show: the tops of the 8 elements without
            // a value.
            EXPECT_GT(CountPixels(image, qRgb(255, 0, 0)), 100);
        } else {
            EXPECT_NE(other, boiling) << Show(picture).toStdString();
        }
    }
}

// Year 0 marks the elements known since antiquity: at the lowest height, as an element
// without a value stands, but a value of its own: in the plain colours a bar's, coloured
// by value neither the map's earliest violet nor the grey of no value but a colour of its
// own, named "Antiquité" in the legend and at the scale's lowest line.
TEST(RenderTool, AntiquityIsAValueOfItsOwn)
{
    QTemporaryDir dir;
    const auto write = [&](const char* name, bool antiquity) {
        std::vector<std::pair<int, std::vector<TScalar>>> atoms = {
            {1, {{"bo:discoveryDate", "", 1766}}},
            {9, {{"bo:discoveryDate", "", 1886}}},
            {74, {{"bo:discoveryDate", "", 1783}}},
        };
        if (antiquity)
            atoms.push_back({6, {{"bo:discoveryDate", "", 0}}});
        WriteFile(dir.filePath(name), DataSet(atoms));
    };
    write("antiquity.xml", true);
    write("none.xml", false);
    const auto render = [&](const char* data, const QStringList& picture) {
        return RenderedImage(QStringList{"-o", "{dir}/d.png", "--size", "400x300", "--theta", "90", "--phi", "270",
                                         "--property", "discovery", "--data", QString("{dir}/") + data,
                                         "--color", "N/A=#FF0000", "--color", "Haut=#00FF00"} +
                                 picture,
                             dir.path(), "d.png");
    };
    // Carbon stands at the lowest height either way, as a bar without a value does, but
    // has a value: in the plain colours its top is a top's, not N/A's.
    const QRgb red = qRgb(255, 0, 0);
    const QImage plainAntiquity = render("antiquity.xml", {});
    const QImage plainNone = render("none.xml", {});
    const QRgb top = qRgb(0, 255, 0);
    EXPECT_GT(CountPixels(plainAntiquity, top), CountPixels(plainNone, top) + 20);
    EXPECT_LT(CountPixels(plainAntiquity, red) + 20, CountPixels(plainNone, red));
    const QImage antiquity = render("antiquity.xml", {"--color-by", "value"});
    const QImage none = render("none.xml", {"--color-by", "value"});
    const QRgb violet = qRgb(0x44, 0x01, 0x54); // the map at the earliest year
    const QRgb own = qRgb(0xA0, 0x52, 0x2D);
    const QRgb grey = qRgb(0xBE, 0xBE, 0xBE);
    EXPECT_EQ(CountPixels(antiquity, violet), CountPixels(none, violet)) << "carbon is not dated 1766";
    EXPECT_GT(CountPixels(antiquity, own), 100) << "carbon's top and the legend's swatch";
    EXPECT_EQ(CountPixels(none, own), 0);
    EXPECT_LT(CountPixels(antiquity, grey) + 20, CountPixels(none, grey));
    EXPECT_EQ(CountPixels(antiquity, red), 0) << "coloured by value, no value is grey";

    // The legend names it; the scale names the lowest line; neither gives it a year.
    const TRun r = RunTool({"-o", "{dir}/d.svg", "--property", "discovery", "--data", "{dir}/antiquity.xml",
                            "--color-by", "value", "--value-scale", "--fit"},
                           dir.path());
    ASSERT_EQ(r.ExitCode, 0) << r.Err.toStdString();
    const QString svg = QString::fromUtf8(FileBytes(dir.filePath("d.svg")));
    EXPECT_EQ(svg.count(QStringLiteral(">Antiquité<")), 2) << "the legend's entry and the scale's lowest line";
    EXPECT_EQ(svg.count(QStringLiteral(">sans valeur<")), 1);
}

// The scale and the legend speak of the property: its unit, its numbers written the
// French way (years without grouping); degrees Celsius only for a temperature.
TEST(RenderTool, ScaleAndLegendInThePropertysUnit)
{
    QTemporaryDir dir;
    WriteFile(dir.filePath("data.xml"),
              DataSet({{1, {{"bo:electronAffinity", "units:ev", 0.754}, {"bo:discoveryDate", "", 1766}}},
                       {7, {{"bo:electronAffinity", "units:ev", -0.07}, {"bo:discoveryDate", "", 1772}}},
                       {9, {{"bo:electronAffinity", "units:ev", 3.4}, {"bo:discoveryDate", "", 1886}}},
                       {17, {{"bo:electronAffinity", "units:ev", 3.61}, {"bo:discoveryDate", "", 1774}}}}));
    const struct {
        const char* Property;
        std::vector<const char*> Labels; // each on the scale and in the legend
    } cases[] = {
        {"affinity", {">0,0 eV<", ">1,5 eV<", ">3,5 eV<"}},
        {"discovery", {">1780<", ">1800<", ">1880<"}},
    };
    for (const auto& c : cases) {
        const TRun r = RunTool({"-o", "{dir}/p.svg", "--value-scale", "--color-by", "value", "--celsius", "--fit",
                                "--property", c.Property, "--data", "{dir}/data.xml"},
                               dir.path());
        ASSERT_TRUE(r.Finished);
        ASSERT_EQ(r.ExitCode, 0) << r.Err.toStdString();
        const QString svg = PlainSpaces(QString::fromUtf8(FileBytes(dir.filePath("p.svg"))));
        for (const char* label : c.Labels)
            EXPECT_EQ(svg.count(QString::fromUtf8(label)), 2) << c.Property << " " << label;
        EXPECT_FALSE(svg.contains(QStringLiteral(" K<")) || svg.contains(QStringLiteral("°C<"))) << c.Property;
        EXPECT_FALSE(svg.contains(QStringLiteral(">1 800<"))) << c.Property;
    }
}

// --zoom and --pan give the view a window shows after the same zoom and pan: the
// control's own zoom draws the default picture, one factor is both, and a pan moves the
// whole chart by that many pixels.
TEST(RenderTool, ZoomAndPanRedrawTheViewOfTheWindow)
{
    QTemporaryDir dir;
    const QStringList size = {"--size", "500x320"};
    const auto render = [&](const QString& name, const QStringList& args) {
        return RenderedImage(QStringList{"-o", "{dir}/" + name} + size + args, dir.path(), name);
    };
    const QImage plain = render("plain.png", {});
    EXPECT_EQ(render("zoom.png", {"--zoom", "0.85,0.65"}), plain);
    EXPECT_EQ(render("one.png", {"--zoom", "1.2"}), render("both.png", {"--zoom", "1.2,1.2"}));
    EXPECT_NE(render("one.png", {"--zoom", "1.2"}), plain);
    const QImage panned = render("pan.png", {"--pan", "30,-20"});
    long compared = 0, differing = 0;
    for (int y = 25; y < plain.height() - 5; ++y)
        for (int x = 5; x < plain.width() - 35; ++x) {
            ++compared;
            differing += panned.pixel(x + 30, y - 20) != plain.pixel(x, y);
        }
    EXPECT_GT(compared, 100000);
    EXPECT_EQ(differing, 0);
    // Far outside the picture the chart is gone, and nothing breaks.
    const QImage away = render("away.png", {"--pan", "2147483647,-2147483648"});
    EXPECT_FALSE(HasPixel(away, TopColour));
}

// The vector outputs draw every line as one stroke, dashed by a pattern, never as a row
// of one-pixel rectangles; with the symbols in front every one drawn comes after the last
// face (those of the bars that nearer ones hide are left out).
TEST(RenderTool, VectorLinesAreStrokesAndSymbolsInFrontComeLast)
{
    QTemporaryDir dir;
    ASSERT_EQ(RunTool({"-o", "{dir}/axes.svg", "--axes", "--symbols", "front"}, dir.path()).ExitCode, 0);
    const QString svg = QString::fromUtf8(FileBytes(dir.filePath("axes.svg")));
    EXPECT_EQ(svg.count(QStringLiteral("<rect")), 1) << "the background alone";
    EXPECT_GE(svg.count(QStringLiteral("<polyline")), 9) << "the frame's four sides and the five axis lines";
    EXPECT_TRUE(svg.contains(QStringLiteral("stroke-dasharray=\"18,6\"")));
    // Faces are outlined by a pen one pixel wide whatever the scale; the halos are not.
    const qsizetype lastFace = svg.lastIndexOf(QStringLiteral("<path vector-effect=\"non-scaling-stroke\""));
    ASSERT_GT(lastFace, 0);
    const QStringList symbols = {"H", "He", "Li", "Na", "Al", "W", "Lu"};
    static const QRegularExpression text(QStringLiteral("<text[^>]*>([^<]*)</text>"));
    EXPECT_FALSE(text.match(svg.left(lastFace)).hasMatch()) << "no text before the last face";
    std::set<QString> after;
    for (auto it = text.globalMatch(svg, lastFace); it.hasNext();)
        after.insert(it.next().captured(1).trimmed());
    EXPECT_GT(after.size(), 60u + 3u) << "the symbols of the bars in view and the three axis names";
    for (const QString& s : symbols)
        EXPECT_TRUE(after.count(s)) << s.toStdString();

    ASSERT_EQ(RunTool({"-o", "{dir}/axes.pdf", "--axes"}, dir.path()).ExitCode, 0);
    // The page's drawing, inflated (QPdfWriter compresses its streams with zlib).
    const QByteArray pdf = FileBytes(dir.filePath("axes.pdf"));
    QByteArray drawing;
    for (qsizetype at = pdf.indexOf("stream\n"); at >= 0; at = pdf.indexOf("stream\n", at + 1)) {
        const qsizetype end = pdf.indexOf("endstream", at);
        if (end < 0 || (at > 0 && pdf[at - 1] == 'd'))
            continue;
        QByteArray zipped = pdf.mid(at + 7, end - at - 7);
        const quint32 hint = 1 << 20;
        zipped.prepend(char(hint & 0xFF)).prepend(char(hint >> 8 & 0xFF)).prepend(char(hint >> 16 & 0xFF))
            .prepend(char(hint >> 24));
        drawing += qUncompress(zipped);
    }
    ASSERT_TRUE(drawing.contains(" re\n")) << "the background";
    static const QRegularExpression onePixel(QStringLiteral("(^|\\s)[-0-9.]+ [-0-9.]+ 1 1 re"));
    EXPECT_FALSE(QString::fromLatin1(drawing).contains(onePixel));
    EXPECT_TRUE(drawing.contains("[18 6 ]")) << "the dashed axes by a dash pattern";
}

// Smooth edges in a raster: edges blend their two sides, and at --scale N the outlines
// are N pixels wide, as the text is N times as large.
TEST(RenderTool, AntialiasSmoothsAndWidensTheOutlinesWithTheScale)
{
    QTemporaryDir dir;
    const auto darkRuns = [](const QImage& image) {
        // The lengths of the runs of dark pixels along rows through the bars' walls.
        std::vector<int> runs;
        for (int y = image.height() * 6 / 10; y < image.height() * 7 / 10; y += 3) {
            int run = 0;
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                if (qRed(p) < 90 && qGreen(p) < 90 && qBlue(p) < 90) {
                    ++run;
                } else if (run) {
                    runs.push_back(run);
                    run = 0;
                }
            }
        }
        std::sort(runs.begin(), runs.end());
        return runs.empty() ? 0 : runs[runs.size() / 2];
    };
    for (int scale : {1, 3}) {
        const QString name = QStringLiteral("smooth%1.png").arg(scale);
        const QImage smooth = RenderedImage({"-o", "{dir}/" + name, "--size", "400x260", "--antialias", "--scale",
                                             QString::number(scale)},
                                            dir.path(), name);
        ASSERT_EQ(smooth.size(), QSize(400, 260) * scale);
        EXPECT_EQ(darkRuns(smooth), scale) << scale;
        std::set<QRgb> colours;
        for (int y = 0; y < smooth.height(); ++y)
            for (int x = 0; x < smooth.width(); ++x)
                colours.insert(smooth.pixel(x, y) & 0xFFFFFF);
        EXPECT_GT(colours.size(), 200u) << scale << ": the blends of the edges";
    }
    const QImage plain = RenderedImage({"-o", "{dir}/plain.png", "--size", "400x260", "--scale", "3"}, dir.path(),
                                       "plain.png");
    EXPECT_EQ(darkRuns(plain), 1) << "without it the outlines stay one device pixel";

    // A vector document is smooth already and has no pixels: there --antialias and
    // --scale are taken, silently, and the document is the one drawn without them.
    for (const char* file : {"v.svg", "v.pdf"}) {
        const TRun smoothRun = RunTool(
            {"-o", QStringLiteral("{dir}/smooth-") + file, "--antialias", "--scale", "3", "--value-scale"}, dir.path());
        ASSERT_TRUE(smoothRun.Finished);
        EXPECT_EQ(smoothRun.ExitCode, 0) << file;
        EXPECT_TRUE(smoothRun.Err.isEmpty()) << file << ": " << smoothRun.Err.toStdString();
        ASSERT_EQ(RunTool({"-o", QStringLiteral("{dir}/plain-") + file, "--value-scale"}, dir.path()).ExitCode, 0);
        const QString smooth = dir.filePath(QStringLiteral("smooth-") + file);
        const QString without = dir.filePath(QStringLiteral("plain-") + file);
        if (QString::fromLatin1(file).endsWith(QLatin1String(".svg"))) {
            EXPECT_EQ(FileBytes(smooth), FileBytes(without));
            continue;
        }
        // A PDF's bytes change from run to run (its date, the order of its fonts): its
        // page is compared, as poppler draws it.
        QByteArray smoothPage, plainPage;
        ASSERT_TRUE(Poppler("pdftoppm", {"-png", "-r", "96", "-singlefile", smooth}, &smoothPage));
        ASSERT_TRUE(Poppler("pdftoppm", {"-png", "-r", "96", "-singlefile", without}, &plainPage));
        EXPECT_FALSE(smoothPage.isEmpty());
        EXPECT_EQ(QImage::fromData(smoothPage), QImage::fromData(plainPage));
    }
}

// A path that cannot be written is refused with the system's reason.
TEST(RenderTool, UnwritablePathsGiveTheSystemsReason)
{
    struct Case {
        const char* Path;
        const char* Reason;
    } cases[] = {
        {"{dir}/missing/a.png", "No such file or directory"},
        {"/etc/passwd/x.bmp", "Not a directory"},
        {"{dir}/missing/chart.pdf", "No such file or directory"},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        const TRun r = RunTool({"-o", c.Path}, dir.path());
        ASSERT_TRUE(r.Finished);
        EXPECT_NE(r.ExitCode, 0);
        EXPECT_TRUE(r.Err.contains(c.Reason)) << r.Err.toStdString();
    }
}

// A file-size limit makes a write fail as a full disk does. Cut anywhere (inside the last
// buffer, in the middle, before the first byte), the save fails with its cause and the old
// file stays byte for byte; with room for the whole file it is the full save. The tool
// itself keeps the limit's signal from killing it.
TEST(RenderTool, AWriteCutAtAnyPointKeepsTheOldFile)
{
    for (const char* format : {"bmp", "png", "svg", "pdf"}) {
        SCOPED_TRACE(format);
        QTemporaryDir dir;
        const QString name = QStringLiteral("chart.") + format;
        const QString path = dir.filePath(name);
        ASSERT_EQ(RunTool({"-o", path}, {}).ExitCode, 0);
        const QByteArray full = FileBytes(path);
        // The old file is another picture, so that any change to it shows.
        ASSERT_EQ(RunTool({"-o", path, "--size", "60x40"}, {}).ExitCode, 0);
        const QByteArray old = FileBytes(path);
        ASSERT_NE(Comparable(old), Comparable(full));
        // ulimit -f counts blocks of 1024 bytes.
        const qint64 lastBlock = (full.size() - 1) / 1024;
        for (qint64 blocks : {lastBlock, lastBlock / 2, qint64(0)}) {
            const TRun r = RunInShell(QStringLiteral("ulimit -f %1;").arg(blocks), {"-o", name}, dir.path());
            ASSERT_TRUE(r.Finished);
            EXPECT_EQ(r.ExitCode, 1) << blocks << " blocks";
            EXPECT_EQ(r.Err.toStdString(), "graphique3d-render: cannot write '" + name.toStdString() + "': File too large\n");
            EXPECT_EQ(FileBytes(path), old) << blocks << " blocks";
            EXPECT_EQ(Entries(dir.path()), std::set<QString>{name}) << blocks << " blocks";
        }
        const TRun r = RunInShell(QStringLiteral("ulimit -f %1;").arg(lastBlock + 1), {"-o", name}, dir.path());
        EXPECT_EQ(r.ExitCode, 0) << r.Err.toStdString();
        EXPECT_TRUE(r.Err.isEmpty()) << r.Err.toStdString();
        EXPECT_EQ(Comparable(FileBytes(path)), Comparable(full));
    }
}

// A PNG cut while it is encoded, past the writes that its first buffer holds: the tool's
// one line, and nothing from the PNG library.
TEST(RenderTool, APngCutWhileItIsEncodedGivesOneLine)
{
    QTemporaryDir dir;
    const TRun r = RunInShell(QStringLiteral("ulimit -f 100;"), {"-o", "x.png", "--size", "3000x3000", "--color-by", "value"},
                              dir.path());
    ASSERT_TRUE(r.Finished);
    EXPECT_EQ(r.ExitCode, 1);
    EXPECT_EQ(r.Err.toStdString(), "graphique3d-render: cannot write 'x.png': File too large\n");
    EXPECT_TRUE(Entries(dir.path()).empty());
}

// SIGTERM, SIGINT or SIGHUP while a large picture is drawn (its temporary file made and
// still empty) and while it is encoded (the temporary file growing): the temporary file
// goes, the old file stays, and the tool ends with status 128 + the signal's number.
TEST(RenderTool, ASignalDuringARenderOrItsSaveLeavesNoTemporaryFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.png"));
    ASSERT_EQ(RunTool({"-o", path, "--size", "60x40"}, {}).ExitCode, 0);
    const QByteArray old = FileBytes(path);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        for (bool encoding : {false, true}) {
            SCOPED_TRACE(std::string(strsignal(signal)) + (encoding ? " while encoding" : " while drawing"));
            QProcess p;
            p.start(QStringLiteral(G3D_RENDER_TOOL), {"-o", path, "--size", "5000x5000", "--antialias"});
            ASSERT_TRUE(p.waitForStarted());
            QString temporary;
            QElapsedTimer waiting;
            waiting.start();
            while (waiting.elapsed() < TimeoutMs && p.state() == QProcess::Running) {
                for (const QString& name : Entries(dir.path()))
                    if (name.startsWith(QStringLiteral(".big.png.")) && name.endsWith(QStringLiteral(".tmp")))
                        temporary = dir.filePath(name);
                if (!temporary.isEmpty() && (!encoding || QFileInfo(temporary).size() > 0))
                    break;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            ASSERT_FALSE(temporary.isEmpty()) << "no temporary file: " << p.readAllStandardError().toStdString();
            ::kill(pid_t(p.processId()), signal);
            ASSERT_TRUE(p.waitForFinished(TimeoutMs));
            EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(p.exitCode(), 128 + signal) << p.readAllStandardError().toStdString();
            EXPECT_EQ(Entries(dir.path()), std::set<QString>{"big.png"});
            EXPECT_EQ(FileBytes(path), old);
        }
    }
}

// A symbolic link is followed: the file it names gets the picture and the links stay; a
// link to a name not there yet creates that file. A FIFO gets the stream and stays a FIFO.
TEST(RenderTool, LinksAreFollowedAndAFifoGetsTheStream)
{
    QTemporaryDir dir;
    const QStringList picture = {"--size", "120x80"};
    ASSERT_EQ(RunTool(QStringList{"-o", dir.filePath("reference.png")} + picture, {}).ExitCode, 0);
    const QByteArray want = FileBytes(dir.filePath("reference.png"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("real"));
    WriteFile(dir.filePath("real/target.png"), "old");
    ASSERT_EQ(::symlink("real/target.png", QFile::encodeName(dir.filePath("link.png")).constData()), 0);
    ASSERT_EQ(::symlink("link.png", QFile::encodeName(dir.filePath("chain.png")).constData()), 0);
    ASSERT_EQ(::symlink("real/new.png", QFile::encodeName(dir.filePath("dangling.png")).constData()), 0);
    for (const char* link : {"chain.png", "dangling.png"}) {
        const TRun r = RunTool(QStringList{"-o", dir.filePath(link)} + picture, {});
        EXPECT_EQ(r.ExitCode, 0) << link << r.Err.toStdString();
    }
    EXPECT_EQ(FileBytes(dir.filePath("real/target.png")), want);
    EXPECT_EQ(FileBytes(dir.filePath("real/new.png")), want);
    for (const char* link : {"link.png", "chain.png", "dangling.png"})
        EXPECT_EQ(TypeOf(dir.filePath(link)), mode_t(S_IFLNK)) << link;
    EXPECT_EQ(Entries(dir.filePath("real")), (std::set<QString>{"new.png", "target.png"}));

    // The reader holds the FIFO open from the start and reads until the tool has ended, so
    // that it cannot wait for ever, whatever the tool did with the name.
    const QString fifo = dir.filePath("pipe.png");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const int in = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(in, 0);
    std::atomic<bool> ended = false;
    QByteArray got;
    std::thread reader([&] {
        char buffer[65536];
        for (;;) {
            const bool last = ended;
            const ssize_t n = ::read(in, buffer, sizeof buffer);
            if (n > 0)
                got.append(buffer, n);
            else if (last)
                break;
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    const TRun r = RunTool(QStringList{"-o", fifo} + picture, {});
    ended = true;
    reader.join();
    ::close(in);
    EXPECT_EQ(r.ExitCode, 0) << r.Err.toStdString();
    EXPECT_EQ(got, want);
    EXPECT_EQ(TypeOf(fifo), mode_t(S_IFIFO));
}

// A character device is written to, never replaced: a node of our own and a link to it
// (root only: replacing a node as root would replace the device), the standard output
// through /dev/stdout and through "-o -".
TEST(RenderTool, DevicesAndTheStandardOutputAreWrittenAsStreams)
{
    QTemporaryDir dir;
    const QStringList picture = {"--size", "120x80"};
    ASSERT_EQ(RunTool(QStringList{"-o", dir.filePath("reference.bmp")} + picture, {}).ExitCode, 0);
    const QByteArray want = FileBytes(dir.filePath("reference.bmp"));
    for (const char* target : {"-", "/dev/stdout"}) {
        const TRun r = RunTool(QStringList{"-o", target, "--format", "bmp"} + picture, {});
        EXPECT_EQ(r.ExitCode, 0) << target << r.Err.toStdString();
        EXPECT_EQ(r.Out, want) << target;
    }
    if (::geteuid() != 0)
        GTEST_SKIP() << "making a device node needs root";
    const QString node = dir.filePath("null.png");
    ASSERT_EQ(::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
    ASSERT_EQ(::symlink("null.png", QFile::encodeName(dir.filePath("link.png")).constData()), 0);
    for (const char* name : {"null.png", "link.png"}) {
        const TRun r = RunTool({"-o", dir.filePath(name)}, {});
        EXPECT_EQ(r.ExitCode, 0) << name << r.Err.toStdString();
    }
    EXPECT_EQ(TypeOf(node), mode_t(S_IFCHR));
    EXPECT_EQ(TypeOf(dir.filePath("link.png")), mode_t(S_IFLNK));
    EXPECT_EQ(Entries(dir.path()), (std::set<QString>{"link.png", "null.png", "reference.bmp"}));
}

// A standard output that cannot take what the tool prints is a failed write: status 1
// and one line, whatever was to be printed.
TEST(RenderTool, AStandardOutputThatCannotBeWrittenFails)
{
    const QStringList cases[] = {
        {"--frames", "2"}, {"--help"}, {"--version"}, {"-o", "-", "--format", "png"}, {"-o", "-", "--format", "pdf"},
    };
    QTemporaryDir dir;
    for (const QStringList& args : cases) {
        const TRun r = RunInShell({}, args, dir.path(), QStringLiteral(">/dev/full"));
        ASSERT_TRUE(r.Finished);
        EXPECT_EQ(r.ExitCode, 1) << Show(args).toStdString();
        EXPECT_EQ(r.Err, "graphique3d-render: cannot write to the standard output: No space left on device\n")
            << Show(args).toStdString();
    }
    const TRun r = RunTool({"-o", "/dev/full", "--format", "png"}, {});
    EXPECT_EQ(r.ExitCode, 1);
    EXPECT_EQ(r.Err, "graphique3d-render: cannot write '/dev/full': No space left on device\n");
    EXPECT_TRUE(Entries(dir.path()).empty());
}

// A name whose bytes are not UTF-8 would be written under another name: it is refused.
// A name in UTF-8 is written as given, in every locale.
TEST(RenderTool, ANameThatIsNotUtf8IsRefused)
{
    QTemporaryDir dir;
    const TRun bad = RunInShell(QStringLiteral("name=$(printf 'a\\377.png');"), {"--size", "60x40"}, dir.path(),
                                QStringLiteral("-o \"$name\""));
    ASSERT_TRUE(bad.Finished);
    EXPECT_EQ(bad.ExitCode, 2);
    EXPECT_EQ(bad.Err.count('\n'), 1) << bad.Err.toStdString();
    EXPECT_TRUE(bad.Err.contains("UTF-8")) << bad.Err.toStdString();
    EXPECT_TRUE(Entries(dir.path()).empty());

    const QString accented = QStringLiteral("\u00e9bullition.png");
    const TRun good = RunTool({"-o", dir.filePath(accented), "--size", "60x40"}, {});
    EXPECT_EQ(good.ExitCode, 0) << good.Err.toStdString();
    EXPECT_EQ(Entries(dir.path()), std::set<QString>{accented});
}

// A real disk: full to the last byte, then read-only. Mounting needs root (and a system
// that lets it mount).
TEST(RenderTool, AFullOrReadOnlyDiskKeepsTheOldFile)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting a tmpfs needs root";
    QTemporaryDir dir;
    const QString mnt = dir.filePath("disk");
    ASSERT_TRUE(QDir(dir.path()).mkdir("disk"));
    const TScratchDisk disk(mnt, "256k");
    if (!disk.Mounted())
        GTEST_SKIP() << "this system does not let the test mount a tmpfs";
    const QString old = mnt + "/old.png";
    ASSERT_EQ(RunTool({"-o", old, "--size", "60x40"}, {}).ExitCode, 0);
    const QByteArray before = FileBytes(old);
    ASSERT_TRUE(disk.Fill());

    struct Case {
        bool ReadOnly;
        const char* Reason;
    } cases[] = {{false, "No space left on device"}, {true, "Read-only file system"}};
    for (const Case& c : cases) {
        if (c.ReadOnly) {
            ASSERT_TRUE(disk.MakeReadOnly());
        }
        const TRun r = RunTool({"-o", old, "--size", "60x40", "--axes"}, {});
        EXPECT_EQ(r.ExitCode, 1) << c.Reason;
        EXPECT_EQ(r.Err.toStdString(), "graphique3d-render: cannot write '" + old.toStdString() + "': " + c.Reason + "\n");
        EXPECT_EQ(FileBytes(old), before) << c.Reason;
        EXPECT_EQ(Entries(mnt), (std::set<QString>{"fill", "old.png"})) << c.Reason;
    }
}

// The largest picture needs a bitmap of 1 GiB: without the memory for it the tool says
// so with the size and writes nothing. A vector file of that size draws no bitmap, so it
// is written under the same limit. (A sanitizer's own reservations do not fit any limit.)
TEST(RenderTool, APictureWithoutTheMemoryForItFailsAndAVectorOneNeedsNone)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "an address space limit cannot hold the sanitizer's shadow memory";
#endif
    QTemporaryDir dir;
    WriteFile(dir.filePath("old.png"), "old");
    const QString limit = QStringLiteral("ulimit -v 900000;"); // KiB: less than the bitmap alone
    const TRun r = RunInShell(limit, {"-o", "old.png", "--size", "16384x16384"}, dir.path());
    ASSERT_TRUE(r.Finished);
    EXPECT_EQ(r.ExitCode, 1);
    EXPECT_EQ(r.Err, "graphique3d-render: not enough memory for a 16384x16384 picture\n");
    EXPECT_EQ(FileBytes(dir.filePath("old.png")), QByteArray("old"));
    EXPECT_EQ(Entries(dir.path()), std::set<QString>{"old.png"});

    const TRun svg = RunInShell(limit, {"-o", "big.svg", "--size", "16384x16384"}, dir.path());
    EXPECT_EQ(svg.ExitCode, 0) << svg.Err.toStdString();
    EXPECT_TRUE(FileBytes(dir.filePath("big.svg")).contains("viewBox=\"0 0 16384 16384\""));
}

// The teaching tools as the tool draws them: a profile in every format, its texts in the
// vector documents; the timeline's count and the highlight's name; the states' legend.
TEST(RenderTool, TeachingToolsInEveryFormat)
{
    QTemporaryDir dir;
    for (const char* extension : {"png", "bmp", "svg", "pdf"}) {
        const QString path = dir.filePath(QStringLiteral("profile.") + QLatin1String(extension));
        const TRun r = RunTool({"-o", path, "--profile", "period:2", "--property", "melting", "--size", "640x400",
                                "--text-size", "14"},
                               dir.path());
        ASSERT_TRUE(r.Finished);
        ASSERT_EQ(r.ExitCode, 0) << extension << ": " << r.Err.toStdString();
        if (QLatin1String(extension) == QLatin1String("svg")) {
            const QByteArray svg = FileBytes(path);
            for (const char* text : {"Période 2", "Température de fusion (K)", "Li", "Ne", "453,7"})
                EXPECT_TRUE(svg.contains(text)) << text;
        } else if (QLatin1String(extension) == QLatin1String("png") || QLatin1String(extension) == QLatin1String("bmp")) {
            EXPECT_EQ(QImage(path).size(), QSize(640, 400)) << extension;
        }
    }
    const QString svg = dir.filePath(QStringLiteral("chart.svg"));
    const TRun r = RunTool({"-o", svg, "--known-in", "1800", "--highlight", "family:noble-gases", "--state-at", "25",
                            "--celsius"},
                           dir.path());
    ASSERT_EQ(r.ExitCode, 0) << r.Err.toStdString();
    const QByteArray text = FileBytes(svg);
    for (const char* t : {"1800 : 32 éléments connus", "Mis en évidence : gaz nobles", "25 °C (298 K)", "liquide"})
        EXPECT_TRUE(text.contains(t)) << t;
}
