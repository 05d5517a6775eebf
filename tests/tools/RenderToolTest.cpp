// The headless render tool run as a process: what good runs write, and that every bad
// argument or unwritable path gets one line on stderr, a failure status and no file.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>
#include <vector>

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
    const QStringList names = QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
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
    for (const char* option : {"-o", "--size", "--scale", "--theta", "--phi", "--axes", "--kelvin-scale", "--color",
                               "--caption", "--frames", "--help", "--version", ".pdf", "Fond", "Mur1", "N/A"})
        EXPECT_TRUE(r.Out.contains(option)) << option;
    EXPECT_TRUE(r.Out.contains("height")) << "what a bar's height means";
}

// Without the options added since, every output is what the tool wrote before them:
// the same bytes for BMP and SVG, the same pixels for PNG (whose compression may change).
// The references were rendered by the tool before those options existed.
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
              "3d39d0c5234197c13a7bdcff774ec907fdca851b8d6a1416811df4dee550877b");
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

// The caption is the control's: trimmed, written at the top left in the axes colour.
TEST(RenderTool, CaptionAndKelvinScaleAreDrawnInTheAxesColour)
{
    const QRgb axes = qRgb(255, 0, 255);
    struct Case {
        QStringList Args;
        bool CaptionInk;  // axes-coloured pixels in the caption's corner
        long AxesPixelsAtLeast, AxesPixelsAtMost;
    } cases[] = {
        {{}, false, 0, 0},
        {{"--caption", "  Températures d'ébullition  "}, true, 50, 2000},
        {{"--caption", " "}, false, 0, 0},
        {{"--axes"}, false, 500, 100000},
        {{"--kelvin-scale"}, false, 500, 100000},
    };
    long axesOnly = 0, withScale = 0;
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QStringList args = QStringList{"-o", "{dir}/c.png", "--color", "Axes=#FF00FF"} + c.Args;
        const QImage image = RenderedImage(args, dir.path(), "c.png");
        ASSERT_FALSE(image.isNull());
        const long n = CountPixels(image, axes);
        EXPECT_GE(n, c.AxesPixelsAtLeast) << Show(args).toStdString();
        EXPECT_LE(n, c.AxesPixelsAtMost) << Show(args).toStdString();
        EXPECT_EQ(CountPixels(image.copy(15, 15, 200, 15), axes) > 0, c.CaptionInk) << Show(args).toStdString();
        if (c.Args == QStringList{"--axes"})
            axesOnly = n;
        if (c.Args == QStringList{"--kelvin-scale"})
            withScale = n;
    }
    EXPECT_GT(withScale, axesOnly + 100) << "the scale's ticks and labels come with the axes";
}

TEST(RenderTool, VersionPrintsOneLine)
{
    const TRun r = RunTool({"--version"}, {});
    ASSERT_TRUE(r.Finished);
    EXPECT_EQ(r.ExitCode, 0);
    EXPECT_TRUE(r.Out.startsWith("graphique3d-render ")) << r.Out.toStdString();
    EXPECT_EQ(r.Out.count('\n'), 1);
}

// Every hostile or malformed command line: one line on stderr, nothing on stdout, a
// failure status, and the folder as it was (the existing file keep.png unchanged, the
// folder folder.png still a folder, nothing new).
TEST(RenderTool, BadArgumentsAndPathsFailWithOneLineAndNoFile)
{
    const QStringList cases[] = {
        {""},
        {"-o", "{dir}/a.png", ""},
        {"--bogus", "-o", "{dir}/a.png"},
        {"-o", "{dir}/a.png", "--size=300x200"},
        {"{dir}/a.png"},
        {"-o"},
        {"-o", ""},
        {"-o", "{dir}/a.png", "--size"},
        {"-o", "{dir}/a.png", "--theta"},
        {"-o", "{dir}/a.png", "--phi"},
        {"-o", "{dir}/a.png", "--frames"},
        {"--axes"},
        {"-o", "{dir}/a.png", "--size", "0x10"},
        {"-o", "{dir}/a.png", "--size", "10x0"},
        {"-o", "{dir}/a.png", "--size", "16385x10"},
        {"-o", "{dir}/a.png", "--size", "99999x99999"},
        {"-o", "{dir}/a.png", "--size", "99999999999999999999999x10"},
        {"-o", "{dir}/a.png", "--size", "-5x10"},
        {"-o", "{dir}/a.png", "--size", "10x-5"},
        {"-o", "{dir}/a.png", "--size", "10x"},
        {"-o", "{dir}/a.png", "--size", "x10"},
        {"-o", "{dir}/a.png", "--size", "10"},
        {"-o", "{dir}/a.png", "--size", " 10x10"},
        {"-o", "{dir}/a.png", "--size", "10x10x10"},
        {"-o", "{dir}/a.png", "--theta", "abc"},
        {"-o", "{dir}/a.png", "--theta", "99999999999"},
        {"-o", "{dir}/a.png", "--theta", "2147483648"},
        {"-o", "{dir}/a.png", "--phi", "-2147483649"},
        {"-o", "{dir}/a.png", "--theta", "1.5"},
        {"-o", "{dir}/a.png", "--theta", "+5"},
        {"-o", "{dir}/a.png", "--theta", "\u0665"},        // a digit, but not an ASCII one
        {"-o", "{dir}/a.png", "--theta", "\uFF15"},        // a fullwidth 5
        {"-o", "{dir}/a.png", "--theta", "5\u00A0"},       // a no-break space after it
        {"-o", "{dir}/a.png", "--frames", "99999999999999999999x"},
        {"-o", "{dir}/a.png", "--theta", "-"},
        {"-o", "{dir}/a.png", "--theta", ""},
        {"-o", "{dir}/a.png", "--frames", "0"},
        {"-o", "{dir}/a.png", "--frames", "-1"},
        {"-o", "{dir}/a.png", "--frames", "99999999999"},
        {"-o", "{dir}/noext"},
        {"-o", "{dir}/a.jpg"},
        {"-o", "{dir}/a.png.tmp"},
        {"-o", "{dir}/keep.png", "--size", "0x0"},
        {"-o", "{dir}/missing/a.png"},
        {"-o", "{dir}/folder.png"},
        {"-o", "{dir}/folder.pdf"},
        {"-o", "{dir}/keep.png/a.bmp"},
        {"-o", "/etc/passwd/x.bmp"},
        // Only the next argument is a value: not "--name=value".
        {"-o", "{dir}/a.png", "--theta=5"},
        {"-o", "{dir}/a.png", "--axes=yes"},
        {"-o", "{dir}/a.png", "--kelvin-scale=1"},
        {"--version=2"},
        {"-o", "{dir}/a.png", "--scale"},
        {"-o", "{dir}/a.png", "--scale", "0"},
        {"-o", "{dir}/a.png", "--scale", "5"},
        {"-o", "{dir}/a.png", "--scale", "-1"},
        {"-o", "{dir}/a.png", "--scale", "1.5"},
        {"-o", "{dir}/a.png", "--scale", "x2"},
        {"-o", "{dir}/a.png", "--scale", ""},
        {"-o", "{dir}/a.png", "--scale", "99999999999999999999"},
        {"-o", "{dir}/a.png", "--scale", "2", "--scale", "9"},
        {"-o", "{dir}/a.png", "--scale=2"},
        {"-o", "{dir}/a.png", "--scale", "2", "--size", "8193x10"},
        {"-o", "{dir}/a.bmp", "--size", "16384x16384", "--scale", "4"},
        {"-o", "{dir}/a.svg", "--scale", "2"},
        {"-o", "{dir}/a.pdf", "--scale", "2"},
        {"-o", "{dir}/a.pdf", "--scale", "1"},
        {"-o", "{dir}/a.png", "--color"},
        {"-o", "{dir}/a.png", "--color", ""},
        {"-o", "{dir}/a.png", "--color", "Haut"},
        {"-o", "{dir}/a.png", "--color", "Haut="},
        {"-o", "{dir}/a.png", "--color", "=#102030"},
        {"-o", "{dir}/a.png", "--color", "Toit=#102030"},
        {"-o", "{dir}/a.png", "--color", "haut=#102030"},
        {"-o", "{dir}/a.png", "--color", "N/A =#102030"},
        {"-o", "{dir}/a.png", "--color", "NA=#102030"},
        {"-o", "{dir}/a.png", "--color", "Haut=red"},
        {"-o", "{dir}/a.png", "--color", "Haut=102030"},
        {"-o", "{dir}/a.png", "--color", "Haut=#10203"},
        {"-o", "{dir}/a.png", "--color", "Haut=#1020304"},
        {"-o", "{dir}/a.png", "--color", "Haut=#10203G"},
        {"-o", "{dir}/a.png", "--color", "Haut=#fff"},
        {"-o", "{dir}/a.png", "--color", "Haut=#102030 "},
        {"-o", "{dir}/a.png", "--color", "Haut=#102030=#102030"},
        {"-o", "{dir}/a.png", "--color", "Fond=#102030", "--color", "Bas=#zzzzzz"},
        {"-o", "{dir}/a.png", "--caption"},
        {"-o", "{dir}/a.pdf", "--size", "0x10"},
        {"-o", "{dir}/missing/a.pdf"},
        {"-o", "{dir}/keep.png/a.pdf"},
        {"-o", "/etc/passwd/x.pdf"},
        {"-o", "{dir}/a.ps"},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.png"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.pdf"));
    QFile keep(dir.filePath("keep.png"));
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.write("old contents");
    keep.close();
    const std::set<QString> before = Entries(dir.path());

    for (const QStringList& args : cases) {
        const std::string what = Show(args).toStdString();
        const TRun r = RunTool(args, dir.path());
        ASSERT_TRUE(r.Finished) << what;
        EXPECT_NE(r.ExitCode, 0) << what;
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
    EXPECT_FALSE(QFileInfo::exists("/etc/passwd/x.bmp"));
    EXPECT_FALSE(QFileInfo::exists("/etc/passwd/x.pdf"));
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
