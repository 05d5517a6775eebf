// graphique3d-render: the chart rendered without a window into a .bmp, .png or .svg
// file, through the same TGraph3D drawing code as the graph window.
#include "tools/RenderOptions.h"

#include "elements/Elements.h"
#include "graph3d/Graph3D.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"

#include <QApplication>
#include <QBuffer>
#include <QImageWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {
constexpr int ExitWriteFailed = 1;
constexpr int ExitBadArguments = 2;
// The pixels per inch the windows are designed for.
constexpr int ScreenDpi = 96;

// One line on stderr, whatever the reason carries: a system message with a line break
// in it must not break the one-line contract.
void PrintError(QString reason)
{
    reason.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    std::fprintf(stderr, "graphique3d-render: %s\n", reason.toLocal8Bit().constData());
}

// The chart as the graph window shows it at first, at the asked size and angles.
void SetUpChart(TGraph3D& chart, const TRenderOptions& o)
{
    chart.resize(o.Width, o.Height);
    if (o.HasTheta)
        chart.SetTheta(o.Theta);
    if (o.HasPhi)
        chart.SetPhi(o.Phi);
    if (o.Axes)
        chart.SetDrawAxes(true);
}

// The picture as vector drawing: the same Redraw, onto an SVG generator.
QByteArray RenderSvg(TGraph3D& chart, const TRenderOptions& o)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(o.Width, o.Height));
    svg.setViewBox(QRect(0, 0, o.Width, o.Height));
    svg.setResolution(ScreenDpi); // so that the document's physical size matches the pixels
    svg.setTitle(QStringLiteral("Graphique3D"));
    {
        TCanvas canvas(&svg);
        chart.Redraw(&canvas, false);
        canvas.EndPaint(); // the generator writes the document when its painter ends
    }
    return buffer.data();
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Encodes the rendered picture into the open file; false with the reason.
bool Encode(QSaveFile& file, const TRenderOptions& o, TBitmap* bitmap, const QByteArray& svg,
            QString* error)
{
    if (o.Format == TRenderFormat::Svg) {
        if (file.write(svg) != svg.size()) {
            *error = file.errorString();
            return false;
        }
        return true;
    }
    QImageWriter writer(&file, o.Format == TRenderFormat::Png ? "PNG" : "BMP");
    if (!writer.write(bitmap->Image())) {
        *error = writer.errorString() + QStringLiteral(" (") + file.errorString() + QStringLiteral(")");
        return false;
    }
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    // Read before the application object exists: QApplication would take arguments
    // such as -style or -platform out of the list for itself.
    const TParseResult parsed = ParseRenderArgs(args);
    if (!parsed.Ok()) {
        PrintError(parsed.Error);
        return ExitBadArguments;
    }
    const TRenderOptions& o = parsed.Options;
    if (o.Help) {
        std::fputs(RenderUsage().toLocal8Bit().constData(), stdout);
        return EXIT_SUCCESS;
    }

    // The file is opened before the work: a path that cannot be written is refused at
    // once, and QSaveFile keeps the picture in a temporary file until it is complete, so
    // a failure leaves neither a partial file nor a changed old one.
    std::unique_ptr<QSaveFile> file;
    if (!o.Output.isEmpty()) {
        file = std::make_unique<QSaveFile>(o.Output);
        if (!file->open(QIODevice::WriteOnly)) {
            PrintError(QStringLiteral("cannot write '%1': %2").arg(o.Output, file->errorString()));
            return ExitWriteFailed;
        }
    }

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);

    NormalizeHeights();
    TGraph3D chart;
    SetUpChart(chart, o);

    std::unique_ptr<TBitmap> bitmap;
    QByteArray svg;
    const int frames = std::max(o.Frames, 1);
    std::vector<double> ms;
    ms.reserve(size_t(frames));
    for (int i = 0; i < frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        if (o.Format == TRenderFormat::Svg)
            svg = RenderSvg(chart, o);
        else
            bitmap = chart.RenderToBitmap();
        const auto stop = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
    }

    if (file) {
        QString error;
        if (!Encode(*file, o, bitmap.get(), svg, &error) || !file->commit()) {
            if (error.isEmpty())
                error = file->errorString();
            file->cancelWriting();
            PrintError(QStringLiteral("cannot write '%1': %2").arg(o.Output, error));
            return ExitWriteFailed;
        }
    }
    // For scripts: QString::number writes "2.408" whatever the locale, where printf would
    // follow the LC_NUMERIC that QApplication set from the environment ("2,408" in French).
    if (o.Frames > 0)
        std::fputs(qPrintable(QString::number(Median(std::move(ms)), 'f', 3) + QLatin1Char('\n')), stdout);
    return EXIT_SUCCESS;
}
