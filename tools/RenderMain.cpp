// graphique3d-render: the chart rendered without a window into a file of one of the
// output formats, through the same picture as the graph window draws.
#include "tools/RenderOptions.h"

#include "elements/Elements.h"
#include "picture/ColorScale.h"
#include "picture/Picture.h"
#include "picture/ProfilePicture.h"
#include "platform/Canvas.h"
#include "properties/PropertyCatalog.h"
#include "properties/Properties.h"
#include "platform/SafeSave.h"

#include <QGuiApplication>
#include <QFont>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string_view>
#include <new>
#include <vector>

#include <unistd.h>

namespace {
constexpr int ExitWriteFailed = 1;
constexpr int ExitDataUnreadable = 1;
constexpr int ExitBadArguments = 2;

// One line on stderr, whatever the reason carries: a system message with a line break
// in it must not break the one-line contract.
void PrintError(QString reason)
{
    reason.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    std::fprintf(stderr, "graphique3d-render: %s\n", reason.toLocal8Bit().constData());
}


// --list-properties: one line a property, its fields separated by tabs, for people and
// scripts alike: the same bytes in every locale.
QString PropertyList(TPropertyCatalog& catalog)
{
    QString text;
    for (const TPropertyEntry& entry : catalog.Entries()) {
        const TElementValues* v = catalog.Values(entry);
        const QString unit =
            entry.DataSet ? QString::fromUtf8(PropertyInfo(*entry.DataSet).Unit) : QString::fromStdString(v->Unit);
        text += QStringList{QString::fromStdString(entry.Name), QString::fromStdString(v->Name), unit,
                            QString::number(v->Count())}
                    .join(QLatin1Char('\t')) +
                QLatin1Char('\n');
    }
    return text;
}

// "He: 0 eV": an element's symbol and its value, for a message.
QString ElementValue(const TElementValues& values, int element)
{
    QString text = QString::fromLatin1(ElementSymbols[size_t(element)]) + QStringLiteral(": ") +
                   QString::number(*values.Values[size_t(element)]);
    if (!values.Unit.empty())
        text += QLatin1Char(' ') + QString::fromStdString(values.Unit);
    return text;
}

// The picture as the graph window shows it at first, at the asked size and angles, in
// the asked colours.
void SetUpPicture(TPicture& picture, const TRenderOptions& o)
{
    picture.SetSize(o.Width, o.Height);
    picture.SetFaceColors(o.Colors.Faces);
    if (o.Colors.Fond)
        picture.SetBackground(*o.Colors.Fond);
    if (o.Colors.Axes)
        picture.SetAxesColor(*o.Colors.Axes);
    if (o.HasCaption)
        picture.SetCaption(o.Caption);
    if (o.HasTheta)
        picture.Camera().SetTheta(o.Theta);
    if (o.HasPhi)
        picture.Camera().SetPhi(o.Phi);
    // The zoom before the scene is first built, which centres the view at its scale; the
    // pan after it, as the pan since that centring.
    if (o.HasZoom) {
        picture.Camera().SetZoomX(o.ZoomX);
        picture.Camera().SetZoomY(o.ZoomY);
    }
    picture.SetOptions(o.Picture);
    picture.SetDrawAxes(o.Axes);
    if (o.HasPan) {
        picture.UpdateGeometry();
        picture.Camera().SetPanOffset({o.PanX, o.PanY});
    }
}

// A raster picture at `scale` device pixels per pixel, as a screen of that pixel ratio
// shows the chart: every logical coordinate lands on `scale` times its pixel. At scale 1
// these are the pixels of the graph window's "Copie image". Null when the memory for it
// cannot be had.
QImage RenderRaster(const std::function<void(TCanvas*)>& draw, const TRenderOptions& o)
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
    draw(&canvas);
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
struct TRendered {
    QImage Pixels;
    QByteArray Document;
    bool Empty() const { return Pixels.isNull() && Document.isEmpty(); }
};

TRendered Render(const std::function<void(TCanvas*)>& draw, const TRenderOptions& o)
{
    // Only timed, without -o, the picture is drawn as a raster.
    if (!o.Format || !o.Format->Vector)
        return {RenderRaster(draw, o), {}};
    // The vector documents are the graph window's exports of the same picture.
    return {{}, o.Format->Document(o.Width, o.Height, QStringLiteral("graphique3d-render"), [&](QPaintDevice* device) {
                TCanvas canvas(device);
                draw(&canvas);
                canvas.EndPaint();
            })};
}

// The profile as the options ask for it, in the chart's colours.
void SetUpProfile(TProfilePicture& profile, const TRenderOptions& o)
{
    profile.SetSize(o.Width, o.Height);
    profile.SetSet(*o.Profile);
    profile.SetOptions(o.Picture);
    profile.SetBackground(o.Colors.Fond ? *o.Colors.Fond : TPicture().Background());
    profile.SetAxesColor(o.Colors.Axes ? *o.Colors.Axes : TPicture::InitialAxesColor);
    profile.SetBarColor(o.Colors.Faces.Haut);
}

TSaveEncoder EncoderOf(const TRenderOptions& o, const TRendered& rendered)
{
    return o.Format->Vector ? BytesEncoder(rendered.Document) : o.Format->Encoder(rendered.Pixels);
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

    // The data set is read only for what needs it: boiling comes from the built-in table,
    // a table's columns from the table, groups and periods from its layout.
    TPropertyCatalog catalog(o.DataPath.isEmpty() ? QString::fromUtf8(DefaultElementDataPath) : o.DataPath);
    if (!o.TablePath.isEmpty()) {
        const TValueTable table = ReadValueTable(o.TablePath);
        if (!table.Ok()) {
            PrintError(table.Fault.English());
            return ExitDataUnreadable;
        }
        catalog.SetTable(table, o.TablePath);
    }
    const auto find = [&](const QString& name, const char* flag) -> std::optional<TPropertyEntry> {
        std::optional<TPropertyEntry> entry = catalog.Find(name.toStdString());
        if (!entry)
            PrintError(QStringLiteral("--%1: unknown property '%2' (%3)")
                           .arg(QLatin1String(flag), name, catalog.Names()));
        return entry;
    };
    const std::optional<TPropertyEntry> bars = find(o.Property, "property");
    if (!bars)
        return ExitBadArguments;
    std::optional<TPropertyEntry> colours;
    if (!o.Picture.ColorBy.empty() && !(colours = find(QString::fromStdString(o.Picture.ColorBy), "color-by")))
        return ExitBadArguments;
    // The states, the timeline, a block or a family need the data set's facts.
    const TPictureOptions& po = o.Picture;
    const bool needsFacts = po.StateAt || po.KnownIn || (po.Highlight && FromDataSet(*po.Highlight)) ||
                            (o.Profile && FromDataSet(*o.Profile));
    const bool dataSet = (bars->DataSet && *bars->DataSet != TProperty::Boiling) ||
                         (colours && colours->DataSet && *colours->DataSet != TProperty::Boiling);
    if (o.ListProperties || dataSet || needsFacts) {
        if (!catalog.DataSet().Load()) {
            PrintError(catalog.DataSet().Error());
            return ExitDataUnreadable;
        }
        if (o.ListProperties) {
            return PrintOut(PropertyList(catalog)) ? EXIT_SUCCESS : ExitWriteFailed;
        }
    }
    const TElementValues& barValues = *catalog.Values(*bars);
    const TElementValues& colourValues = colours ? *catalog.Values(*colours) : barValues;
    // A log scale holds values above zero only.
    const auto logRefused = [&](const TElementValues& values, const char* flag) {
        const std::optional<int> at = FirstNotPositive(values);
        if (!at)
            return false;
        PrintError(QStringLiteral("--%1: %2 has values of zero or less (%3), which a log scale cannot show")
                       .arg(QLatin1String(flag), QString::fromStdString(values.Name), ElementValue(values, *at)));
        return true;
    };
    if ((o.Picture.Log && o.Picture.ColorByValue && logRefused(colourValues, "log")) ||
        (o.Picture.LogHeights && logRefused(barValues, "log-heights")))
        return ExitBadArguments;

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
    // Fonts and the palette, no widget.
    QGuiApplication app(qtArgc, qtArgv);

    // The windows' face stands for the named one, as the program's substitutes make it.
    if (!o.FontFamily.isEmpty())
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), o.FontFamily);
    NormalizeHeights();
    TPicture picture;
    TProfilePicture profile;
    std::function<void(TCanvas*)> draw;
    if (o.Profile) {
        if (bars->DataSet != TProperty::Boiling)
            profile.SetValues(barValues);
        if (needsFacts)
            profile.SetFacts(*catalog.DataSet().Facts());
        SetUpProfile(profile, o);
        draw = [&profile](TCanvas* canvas) { profile.Draw(canvas); };
    } else {
        // Before the scene is first built, so that the first view is centred and fitted for
        // the property's bars and scale.
        if (bars->DataSet != TProperty::Boiling)
            picture.SetValues(barValues);
        if (colours)
            picture.SetColorValues(colourValues);
        if (needsFacts)
            picture.SetFacts(*catalog.DataSet().Facts());
        SetUpPicture(picture, o);
        draw = [&picture](TCanvas* canvas) { picture.Draw(canvas); };
    }

    TRendered rendered;
    const int frames = std::max(o.Frames, 1);
    std::vector<double> ms;
    ms.reserve(size_t(frames));
    const QString outOfMemory = QStringLiteral("not enough memory for a %1x%2 picture")
                                    .arg(qint64(o.Width) * o.Scale)
                                    .arg(qint64(o.Height) * o.Scale);
    try {
        for (int i = 0; i < frames; ++i) {
            rendered = {}; // the last frame's memory goes before the next one is drawn
            const auto start = std::chrono::steady_clock::now();
            rendered = Render(draw, o);
            const auto stop = std::chrono::steady_clock::now();
            if (rendered.Empty()) {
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
        TSaveResult saved = save->Write(EncoderOf(o, rendered));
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
