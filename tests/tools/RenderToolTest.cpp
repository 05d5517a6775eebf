// The headless render tool run as a process: what good runs write, and that every bad
// argument or unwritable path gets one line on stderr, a failure status and no file.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {
constexpr int TimeoutMs = 60000;
const QRgb TopColour = qRgb(247, 162, 34);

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

std::set<QString> Entries(const QString& dir)
{
    const QStringList names = QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    return {names.begin(), names.end()};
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
    for (const char* option : {"-o", "--size", "--theta", "--phi", "--axes", "--frames", "--help"})
        EXPECT_TRUE(r.Out.contains(option)) << option;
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
        {"-o", "{dir}/keep.png/a.bmp"},
        {"-o", "/etc/passwd/x.bmp"},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.png"));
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
        QFile kept(dir.filePath("keep.png"));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), QByteArray("old contents")) << what;
    }
    EXPECT_FALSE(QFileInfo::exists("/etc/passwd/x.bmp"));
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
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        const TRun r = RunTool({"-o", c.Path}, dir.path());
        ASSERT_TRUE(r.Finished);
        EXPECT_NE(r.ExitCode, 0);
        EXPECT_TRUE(r.Err.contains(c.Reason)) << r.Err.toStdString();
    }
}
