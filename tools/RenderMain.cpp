// graphique3d-render: the chart rendered without a window into a .bmp, .png, .svg or
// .pdf file, through the same TGraph3D drawing code as the graph window.
#include "tools/RenderOptions.h"

#include "elements/Elements.h"
#include "graph3d/Graph3D.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"

#include <QApplication>
#include <QBuffer>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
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
    chart.SetPictureOptions(o.Picture);
    if (o.Axes)
        chart.SetDrawAxes(true);
}

// The full redraw onto a paint device; the painter is ended, so the device is complete.
void DrawOnto(TGraph3D& chart, QPaintDevice* device)
{
    TCanvas canvas(device);
    chart.Redraw(&canvas, false);
    canvas.EndPaint();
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
    DrawOnto(chart, &svg); // the generator writes the document when its painter ends
    return buffer.data();
}

// The same drawing as the SVG on one PDF page of the picture's size at 96 pixels per
// inch; the symbols stay text.
QByteArray RenderPdf(TGraph3D& chart, const TRenderOptions& o)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(ScreenDpi);
        pdf.setTitle(QStringLiteral("Graphique3D"));
        pdf.setCreator(QStringLiteral("graphique3d-render"));
        const QPageSize page(QSizeF(double(o.Width) / ScreenDpi, double(o.Height) / ScreenDpi), QPageSize::Inch,
                             QString(), QPageSize::ExactMatch);
        pdf.setPageLayout(QPageLayout(page, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        DrawOnto(chart, &pdf); // the writer finishes the document when its painter ends
    }
    return buffer.data();
}

// A raster picture at `scale` device pixels per pixel, as a screen of that pixel ratio
// shows the chart: every logical coordinate lands on `scale` times its pixel.
QImage RenderScaled(TGraph3D& chart, const TRenderOptions& o)
{
    QImage image(o.Width * o.Scale, o.Height * o.Scale, QImage::Format_RGB32);
    // The same physical size as the picture at scale 1, for whatever lays it out in print.
    image.setDotsPerMeterX(image.dotsPerMeterX() * o.Scale);
    image.setDotsPerMeterY(image.dotsPerMeterY() * o.Scale);
    image.fill(Qt::white);
    image.setDevicePixelRatio(o.Scale);
    DrawOnto(chart, &image);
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
};

TPicture Render(TGraph3D& chart, const TRenderOptions& o)
{
    switch (o.Format) {
    case TRenderFormat::Svg: return {{}, RenderSvg(chart, o)};
    case TRenderFormat::Pdf: return {{}, RenderPdf(chart, o)};
    default:
        if (o.Scale == 1)
            return {chart.RenderToBitmap()->Image(), {}};
        return {RenderScaled(chart, o), {}};
    }
}

// Encodes the rendered picture into the open file; false with the reason.
bool Encode(QSaveFile& file, const TRenderOptions& o, const TPicture& picture, QString* error)
{
    if (o.Format == TRenderFormat::Svg || o.Format == TRenderFormat::Pdf) {
        if (file.write(picture.Document) != picture.Document.size()) {
            *error = file.errorString();
            return false;
        }
        return true;
    }
    QImageWriter writer(&file, o.Format == TRenderFormat::Png ? "PNG" : "BMP");
    if (o.Format == TRenderFormat::Png)
        writer.setQuality(PngQuality);
    if (!writer.write(picture.Pixels)) {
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
    if (o.Help || o.Version) {
        // The help names the program as QCoreApplication knows it.
        char name[] = "graphique3d-render";
        char* nameArgv[] = {name, nullptr};
        int nameArgc = 1;
        QCoreApplication app(nameArgc, nameArgv);
        const QString text = o.Help ? RenderUsage() : RenderVersion() + QLatin1Char('\n');
        std::fputs(text.toLocal8Bit().constData(), stdout);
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
    TSwatchHost host(o.Colors.Faces);
    TGraph3D chart;
    SetUpChart(chart, host, o);

    TPicture picture;
    const int frames = std::max(o.Frames, 1);
    std::vector<double> ms;
    ms.reserve(size_t(frames));
    for (int i = 0; i < frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        picture = Render(chart, o);
        const auto stop = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
    }

    if (file) {
        QString error;
        if (!Encode(*file, o, picture, &error) || !file->commit()) {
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
