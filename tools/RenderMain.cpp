// graphique3d-render: the chart rendered without a window into a .bmp, .png, .svg or
// .pdf file, through the same TGraph3D drawing code as the graph window.
#include "tools/RenderOptions.h"

#include "elements/Elements.h"
#include "graph3d/Graph3D.h"
#include "platform/Canvas.h"
#include "properties/Properties.h"
#include "platform/SafeSave.h"

#include <QApplication>
#include <QFont>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <new>
#include <vector>

#include <unistd.h>

namespace {
constexpr int ExitWriteFailed = 1;
constexpr int ExitDataUnreadable = 1;
constexpr int ExitBadArguments = 2;
// Qt's PNG writer maps a quality of 80 to zlib's fast level 2: for the chart's flat
// colours a third of the default level's time for a file twice as large (about 22 KB at
// 700 x 450). The pixels are the same at any level.
constexpr int PngQuality = 80;

// One line on stderr, whatever the reason carries: a system message with a line break
// in it must not break the one-line contract.
void PrintError(QString reason)
{
    reason.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    std::fprintf(stderr, "graphique3d-render: %s\n", reason.toLocal8Bit().constData());
}


// --list-properties: one line a property, its fields separated by tabs, for people and
// scripts alike: the same bytes in every locale.
QString PropertyList(TPropertyValues& values)
{
    QString text;
    for (const TPropertyInfo& info : Properties) {
        const TElementValues* v = values.Values(info.Id);
        text += QStringList{QString::fromLatin1(info.Name), QString::fromUtf8(info.FrenchName),
                            QString::fromUtf8(info.Unit), QString::number(v->Count())}
                    .join(QLatin1Char('\t')) +
                QLatin1Char('\n');
    }
    return text;
}

// The five face colours, as the graph window's swatches would give them.
class TSwatchHost : public IGraph3DHost {
public:
    explicit TSwatchHost(const TFaceColors& colors) : FColors(colors) {}
    TFaceColors FaceColors() const override { return FColors; }
    bool LiveRedraw() const override { return false; }

private:
    TFaceColors FColors;
};

// The chart as the graph window shows it at first, at the asked size and angles, in
// the asked colours.
void SetUpChart(TGraph3D& chart, TSwatchHost& host, const TRenderOptions& o)
{
    chart.SetHost(&host);
    chart.resize(o.Width, o.Height);
    if (o.Colors.Fond)
        chart.SetColor(*o.Colors.Fond);
    if (o.Colors.Axes)
        chart.SetAxesColor(*o.Colors.Axes);
    if (o.HasCaption)
        chart.SetCaption(o.Caption);
    if (o.HasTheta)
        chart.SetTheta(o.Theta);
    if (o.HasPhi)
        chart.SetPhi(o.Phi);
    // The zoom before the scene is first built, which centres the view at its scale; the
    // pan after it, as the pan since that centring.
    if (o.HasZoom) {
        chart.SetZoomX(o.ZoomX);
        chart.SetZoomY(o.ZoomY);
    }
    chart.SetPictureOptions(o.Picture);
    if (o.Axes)
        chart.SetDrawAxes(true);
    if (o.HasPan) {
        chart.UpdateGeometry();
        chart.SetPanOffset({o.PanX, o.PanY});
    }
}

// A raster picture at `scale` device pixels per pixel, as a screen of that pixel ratio
// shows the chart: every logical coordinate lands on `scale` times its pixel. At scale 1
// these are the pixels of the graph window's "Copie image". Null when the memory for it
// cannot be had.
QImage RenderRaster(TGraph3D& chart, const TRenderOptions& o)
{
    QImage image(o.Width * o.Scale, o.Height * o.Scale, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    // The same physical size as the picture at scale 1, for whatever lays it out in print.
    image.setDotsPerMeterX(image.dotsPerMeterX() * o.Scale);
    image.setDotsPerMeterY(image.dotsPerMeterY() * o.Scale);
    image.fill(Qt::white);
    image.setDevicePixelRatio(o.Scale);
    TCanvas canvas(&image);
    chart.Redraw(&canvas, false);
    canvas.EndPaint();
    return image;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// What one render gives: the pixels of a raster output, or the bytes of a vector one.
struct TPicture {
    QImage Pixels;
    QByteArray Document;
    bool Empty() const { return Pixels.isNull() && Document.isEmpty(); }
};

TPicture Render(TGraph3D& chart, const TRenderOptions& o)
{
    switch (o.Format) {
    // The vector documents are the graph window's exports of the same chart.
    case TRenderFormat::Svg: return {{}, chart.RenderToSvg()};
    case TRenderFormat::Pdf: return {{}, chart.RenderToPdf(QStringLiteral("graphique3d-render"))};
    default: return {RenderRaster(chart, o), {}};
    }
}

TSaveEncoder EncoderOf(const TRenderOptions& o, const TPicture& picture)
{
    switch (o.Format) {
    case TRenderFormat::Png: return ImageEncoder(picture.Pixels, "PNG", PngQuality);
    case TRenderFormat::Bmp: return ImageEncoder(picture.Pixels, "BMP");
    default: return BytesEncoder(picture.Document);
    }
}

// Writes text on stdout, flushed, so that a standard output that cannot take it (a full
// disk, /dev/full, a closed pipe) is seen; 0, or errno.
int WriteStandardOutput(const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    errno = 0;
    const bool written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size());
    const int writeError = errno;
    if (std::fflush(stdout) != 0 || !written || std::ferror(stdout))
        return errno ? errno : (writeError ? writeError : EIO);
    return 0;
}

// WriteStandardOutput, with the one line on stderr when the text could not be written;
// false then.
bool PrintOut(const QString& text)
{
    if (const int error = WriteStandardOutput(text)) {
        PrintError(QStringLiteral("cannot write to the standard output: ") + TSaveResult{error, {}}.Reason());
        return false;
    }
    return true;
}

QString TargetName(const TRenderOptions& o)
{
    return o.ToStandardOutput ? QStringLiteral("cannot write to the standard output")
                              : QStringLiteral("cannot write '%1'").arg(o.Output);
}

// The tool's contract is one line on stderr: the warnings of Qt and of its image
// libraries ("libpng error: Write Error") would add others. Only a fatal message, which
// ends the program, is still said.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg)
        PrintError(message);
}
} // namespace

int main(int argc, char** argv)
{
    // SIGTERM, SIGINT or SIGHUP at any moment: the file being written goes (its old one
    // stays as it was) and the tool ends with status 128 + the signal's number.
    InstallSaveSignalCleanup();
    qInstallMessageHandler(QuietMessages);
    QStringList args;
    // Arguments whose bytes are no UTF-8 text: decoded, they name another file.
    QStringList undecodable;
    for (int i = 1; i < argc; ++i) {
        const QByteArray bytes(argv[i]);
        const QString arg = QString::fromLocal8Bit(bytes);
        if (arg.toLocal8Bit() != bytes)
            undecodable << arg;
        args << arg;
    }
    // Read before the application object exists: QApplication would take arguments
    // such as -style or -platform out of the list for itself.
    const TParseResult parsed = ParseRenderArgs(args);
    if (!parsed.Ok()) {
        PrintError(parsed.Error);
        return ExitBadArguments;
    }
    const TRenderOptions& o = parsed.Options;
    for (const QString& arg : undecodable)
        if (!o.Output.isEmpty() && arg.endsWith(o.Output)) {
            PrintError(QStringLiteral("-o: the file name is not valid UTF-8, so it cannot be written as given"));
            return ExitBadArguments;
        }
    if (o.Help || o.Version) {
        // The help names the program as QCoreApplication knows it.
        char name[] = "graphique3d-render";
        char* nameArgv[] = {name, nullptr};
        int nameArgc = 1;
        QCoreApplication app(nameArgc, nameArgv);
        const QString text = o.Help ? RenderUsage() : RenderVersion() + QLatin1Char('\n');
        return PrintOut(text) ? EXIT_SUCCESS : ExitWriteFailed;
    }

    // The data set is read only for what needs it: boiling comes from the built-in table.
    TPropertyValues values(o.DataPath.isEmpty() ? QString::fromUtf8(DefaultElementDataPath) : o.DataPath);
    if (o.ListProperties || o.Property != TProperty::Boiling) {
        if (!values.Load()) {
            PrintError(values.Error());
            return ExitDataUnreadable;
        }
        if (o.ListProperties) {
            return PrintOut(PropertyList(values)) ? EXIT_SUCCESS : ExitWriteFailed;
        }
    }

    // The target is opened before the work, so that one that cannot be written is
    // refused at once; a file is written into a temporary one beside it and replaces the
    // old one only once it is complete on disk.
    std::unique_ptr<TSafeSave> save;
    if (!o.Output.isEmpty()) {
        save = o.ToStandardOutput ? std::make_unique<TSafeSave>(STDOUT_FILENO) : std::make_unique<TSafeSave>(o.Output);
        const TSaveResult opened = save->Open();
        if (!opened.Ok()) {
            PrintError(TargetName(o) + QStringLiteral(": ") + opened.Reason());
            return ExitWriteFailed;
        }
    }

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);

    // The windows' face stands for the named one, as the program's substitutes make it.
    if (!o.FontFamily.isEmpty())
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), o.FontFamily);
    NormalizeHeights();
    TSwatchHost host(o.Colors.Faces);
    TGraph3D chart;
    // Every picture is drawn onto its own surface: the chart's would be one more bitmap
    // of the whole size.
    chart.SetOwnSurface(false);
    // Before the scene is first built, so that the first view is centred and fitted for
    // the property's bars and scale.
    if (o.Property != TProperty::Boiling)
        chart.SetElementValues(*values.Values(o.Property));
    SetUpChart(chart, host, o);

    TPicture picture;
    const int frames = std::max(o.Frames, 1);
    std::vector<double> ms;
    ms.reserve(size_t(frames));
    const QString outOfMemory = QStringLiteral("not enough memory for a %1x%2 picture")
                                    .arg(qint64(o.Width) * o.Scale)
                                    .arg(qint64(o.Height) * o.Scale);
    try {
        for (int i = 0; i < frames; ++i) {
            picture = {}; // the last frame's memory goes before the next one is drawn
            const auto start = std::chrono::steady_clock::now();
            picture = Render(chart, o);
            const auto stop = std::chrono::steady_clock::now();
            if (picture.Empty()) {
                PrintError(outOfMemory);
                return ExitWriteFailed;
            }
            ms.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
        }
    } catch (const std::bad_alloc&) {
        PrintError(outOfMemory);
        return ExitWriteFailed;
    }

    if (save) {
        TSaveResult saved = save->Write(EncoderOf(o, picture));
        if (saved.Ok())
            saved = save->Commit();
        if (!saved.Ok()) {
            PrintError(TargetName(o) + QStringLiteral(": ") + saved.Reason());
            return ExitWriteFailed;
        }
    }
    // For scripts: QString::number writes "2.408" whatever the locale, where printf would
    // follow the LC_NUMERIC that QApplication set from the environment ("2,408" in French).
    if (o.Frames > 0 && !PrintOut(QString::number(Median(std::move(ms)), 'f', 3) + QLatin1Char('\n')))
        return ExitWriteFailed;
    return EXIT_SUCCESS;
}
