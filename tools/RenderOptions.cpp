// Strict reading of the render tool's arguments, through QCommandLineParser.
#include "tools/RenderOptions.h"

#include <QColor>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>

#include <charconv>
#include <cstdint>
#include <limits>
#include <system_error>

namespace {
namespace Name {
const QString Output = QStringLiteral("o");
const QString Size = QStringLiteral("size");
const QString Scale = QStringLiteral("scale");
const QString Theta = QStringLiteral("theta");
const QString Phi = QStringLiteral("phi");
const QString Axes = QStringLiteral("axes");
const QString KelvinScale = QStringLiteral("kelvin-scale");
const QString Color = QStringLiteral("color");
const QString Caption = QStringLiteral("caption");
const QString Frames = QStringLiteral("frames");
const QString Help = QStringLiteral("help");
const QString Version = QStringLiteral("version");
} // namespace Name

// Every option with its --help text, in the order --help lists them.
void AddOptions(QCommandLineParser& p)
{
    p.setApplicationDescription(QStringLiteral(
        "Renders the boiling-temperature chart without a window, as the graph window's\n"
        "\"Copie image\" does, and writes it to FILE."));
    p.addOptions({
        {Name::Output, QStringLiteral("Output file; its extension picks the format: .bmp or .png (raster), "
                                      ".svg or .pdf (vector, the same drawing, symbols as text; a PDF page "
                                      "is the picture at 96 pixels per inch)."),
         QStringLiteral("FILE")},
        {Name::Size, QStringLiteral("Picture size in pixels, 1 to 16384 per side (default 700x450)."),
         QStringLiteral("WxH")},
        {Name::Scale, QStringLiteral("Device pixels per pixel of a .bmp or .png, 1 to 4 (default 1): "
                                     "--size 700x450 --scale 3 gives 2100x1350 pixels, the text and the "
                                     "axes three times as large, as a screen of that pixel ratio shows "
                                     "them; for print. At most 16384 pixels per side."),
         QStringLiteral("N")},
        {Name::Theta, QStringLiteral("Horizontal viewing angle in degrees (default 240)."), QStringLiteral("N")},
        {Name::Phi, QStringLiteral("Vertical viewing angle in degrees (default 300). Angles take any 32-bit "
                                   "integer and wrap into 0..360."),
         QStringLiteral("N")},
        {Name::Axes, QStringLiteral("Draw the axes and the far edges of the floor.")},
        {Name::KelvinScale,
         QStringLiteral("Draw the axes, and on the Z axis a labelled tick every 1000 kelvin. A bar's "
                        "height is the element's boiling temperature on a linear scale from 0 K to the "
                        "highest temperature of the table (W, 5 930 K); each tick stands at the height a "
                        "bar of that temperature reaches.")},
        {Name::Color, QStringLiteral("A colour of the graph window's swatches, repeatable: NAME is Fond "
                                     "(background), Axes (axes and caption), Haut (tops), Mur1 and Mur2 "
                                     "(walls), Bas (floors) or N/A (elements without a value)."),
         QStringLiteral("NAME=#RRGGBB")},
        {Name::Caption, QStringLiteral("A caption at the top left, in the axes colour."), QStringLiteral("TEXT")},
        {Name::Frames, QStringLiteral("Render N times (1 to 100000) and print the median milliseconds per "
                                      "frame on stdout, as a bare number; the file is not encoded in the "
                                      "timing. With --frames, -o may be left out: then nothing is written."),
         QStringLiteral("N")},
        {{QStringLiteral("h"), Name::Help}, QStringLiteral("Show this text.")},
        {Name::Version, QStringLiteral("Show the version.")},
    });
}

enum class TNumberStatus { Ok, Invalid, OutOfRange };

// An optionally signed run of ASCII digits and nothing else (no spaces, no "+", no
// Unicode digits), within min..max; a number of any length beyond the 64-bit range is
// out of range, not wrapped.
TNumberStatus ParseInteger(QStringView s, int64_t min, int64_t max, int64_t* out)
{
    // Anything outside Latin-1 becomes '?', which is no digit either.
    const QByteArray text = s.toLatin1();
    const char* const end = text.constData() + text.size();
    int64_t value = 0;
    const auto [stop, error] = std::from_chars(text.constData(), end, value);
    if (error == std::errc::invalid_argument || stop != end)
        return TNumberStatus::Invalid;
    if (error == std::errc::result_out_of_range || value < min || value > max)
        return TNumberStatus::OutOfRange;
    *out = value;
    return TNumberStatus::Ok;
}

QString Quoted(const QString& s) { return QLatin1Char('\'') + s + QLatin1Char('\''); }

// A whole number within min..max for the option --name; an empty string when it is one.
QString ReadBounded(const QString& name, const QString& value, int64_t min, int64_t max, int* out)
{
    int64_t v = 0;
    switch (ParseInteger(value, min, max, &v)) {
    case TNumberStatus::Ok:
        *out = int(v);
        return {};
    case TNumberStatus::Invalid:
        return QStringLiteral("--%1: not an integer: ").arg(name) + Quoted(value);
    case TNumberStatus::OutOfRange:
        return QStringLiteral("--%1: must be %2 to %3, got ").arg(name).arg(min).arg(max) + Quoted(value);
    }
    return {};
}

QString ReadAngle(const QString& name, const QString& value, int* out)
{
    int64_t v = 0;
    switch (ParseInteger(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), &v)) {
    case TNumberStatus::Ok:
        *out = int(v);
        return {};
    case TNumberStatus::Invalid:
        return QStringLiteral("--%1: not an integer: ").arg(name) + Quoted(value);
    case TNumberStatus::OutOfRange:
        return QStringLiteral("--%1: outside the 32-bit integer range: ").arg(name) + Quoted(value);
    }
    return {};
}

QString ReadSize(const QString& value, int* width, int* height)
{
    const QString shape = QStringLiteral("--size: expected WxH such as 700x450, got ") + Quoted(value);
    const qsizetype x = value.indexOf(QLatin1Char('x'), 0, Qt::CaseInsensitive);
    if (x < 0)
        return shape;
    const QStringView w = QStringView(value).left(x);
    const QStringView h = QStringView(value).mid(x + 1);
    // Signs are not part of a size: "-5x10" is malformed, not a negative width.
    if (w.startsWith(u'-') || h.startsWith(u'-'))
        return shape;
    int64_t wv = 0;
    int64_t hv = 0;
    const TNumberStatus ws = ParseInteger(w, 0, std::numeric_limits<int64_t>::max(), &wv);
    const TNumberStatus hs = ParseInteger(h, 0, std::numeric_limits<int64_t>::max(), &hv);
    if (ws == TNumberStatus::Invalid || hs == TNumberStatus::Invalid)
        return shape;
    if (ws != TNumberStatus::Ok || hs != TNumberStatus::Ok || wv < 1 || hv < 1 ||
        wv > TRenderOptions::MaxSide || hv > TRenderOptions::MaxSide)
        return QStringLiteral("--size: each side must be 1 to %1 pixels, got ").arg(TRenderOptions::MaxSide) +
               Quoted(value);
    *width = int(wv);
    *height = int(hv);
    return {};
}

// NAME=#RRGGBB, NAME one of the swatch captions of the graph window, exactly as written
// there.
QString ReadColor(const QString& value, TSwatchColors* colors)
{
    const qsizetype eq = value.indexOf(QLatin1Char('='));
    if (eq < 0)
        return QStringLiteral("--color: expected NAME=#RRGGBB such as Haut=#F7A222, got ") + Quoted(value);
    const QString name = value.left(eq);
    const QString hex = value.mid(eq + 1);
    const TColorSwatch* swatch = SwatchNamed(name.toStdString());
    if (!swatch) {
        QStringList names;
        for (const TColorSwatch& s : ColorSwatches)
            names << QString::fromUtf8(s.Name.data(), qsizetype(s.Name.size()));
        const QString last = names.takeLast();
        return QStringLiteral("--color: unknown swatch ") + Quoted(name) + QStringLiteral(" (") +
               names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last + QLatin1Char(')');
    }
    static const QRegularExpression shape(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    if (!shape.match(hex).hasMatch())
        return QStringLiteral("--color: %1: expected a colour #RRGGBB such as #F7A222, got ").arg(name) +
               Quoted(hex);
    const TColor c = FromQColor(QColor::fromString(hex));
    switch (swatch->Role) {
    case TColorRole::Background: colors->Fond = c; break;
    case TColorRole::Axes: colors->Axes = c; break;
    case TColorRole::Face: colors->Faces.*swatch->Face = c; break;
    }
    return {};
}

TRenderFormat FormatOf(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("bmp"))
        return TRenderFormat::Bmp;
    if (suffix == QLatin1String("png"))
        return TRenderFormat::Png;
    if (suffix == QLatin1String("svg"))
        return TRenderFormat::Svg;
    if (suffix == QLatin1String("pdf"))
        return TRenderFormat::Pdf;
    return TRenderFormat::None;
}

// QCommandLineParser also reads "--size=700x450". The tool takes one form only, the
// value as the next argument, as --help shows it; so an argument in the other form is
// refused, wherever it is not itself the value of the option before it.
QString AttachedValue(const QStringList& args)
{
    static const QStringList valued = {Name::Output, Name::Size,    Name::Scale,   Name::Theta,
                                       Name::Phi,    Name::Color,   Name::Caption, Name::Frames};
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--"))
            return {};
        if (!a.startsWith(QLatin1String("--"))) {
            if (a == QLatin1String("-o"))
                ++i; // its value, whatever it looks like
            continue;
        }
        const QString name = a.mid(2);
        if (valued.contains(name)) {
            ++i;
            continue;
        }
        if (name.contains(QLatin1Char('=')))
            return QStringLiteral("--%1: give the value as the next argument, not after '='")
                .arg(name.section(QLatin1Char('='), 0, 0));
    }
    return {};
}
} // namespace

TParseResult ParseRenderArgs(const QStringList& args)
{
    TParseResult r;
    TRenderOptions& o = r.Options;
    QCommandLineParser p;
    AddOptions(p);
    const bool parsed = p.parse(QStringList{QStringLiteral("graphique3d-render")} + args);
    const QStringList unknown = p.unknownOptionNames();
    if (!unknown.isEmpty()) {
        const QString& n = unknown.first();
        r.Error = QStringLiteral("unknown option ") + Quoted((n.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + n) +
                  QStringLiteral(" (see --help)");
        return r;
    }
    if (!parsed) {
        r.Error = p.errorText();
        return r;
    }
    r.Error = AttachedValue(args);
    if (!r.Ok())
        return r;
    const QStringList positional = p.positionalArguments();
    if (!positional.isEmpty()) {
        const QString& a = positional.first();
        r.Error = a.isEmpty() ? QStringLiteral("empty argument")
                              : QStringLiteral("unexpected argument ") + Quoted(a) +
                                    QStringLiteral(" (the output goes after -o)");
        return r;
    }

    // Every value given is checked, also of an option given twice (the last one counts).
    const auto each = [&](const QString& name, const auto& read) {
        for (const QString& v : p.values(name)) {
            r.Error = read(v);
            if (!r.Ok())
                return false;
        }
        return true;
    };
    const bool valuesOk =
        each(Name::Output,
             [&](const QString& v) {
                 o.Output = v;
                 return v.isEmpty() ? QStringLiteral("-o: empty path") : QString();
             }) &&
        each(Name::Size, [&](const QString& v) { return ReadSize(v, &o.Width, &o.Height); }) &&
        each(Name::Scale,
             [&](const QString& v) { return ReadBounded(Name::Scale, v, 1, TRenderOptions::MaxScale, &o.Scale); }) &&
        each(Name::Theta, [&](const QString& v) { return ReadAngle(Name::Theta, v, &o.Theta); }) &&
        each(Name::Phi, [&](const QString& v) { return ReadAngle(Name::Phi, v, &o.Phi); }) &&
        each(Name::Color, [&](const QString& v) { return ReadColor(v, &o.Colors); }) &&
        each(Name::Frames,
             [&](const QString& v) { return ReadBounded(Name::Frames, v, 1, TRenderOptions::MaxFrames, &o.Frames); });
    if (!valuesOk)
        return r;
    // The side limit holds for the pixels written, so that a scaled picture costs no more
    // than the largest plain one.
    if (qint64(o.Width) * o.Scale > TRenderOptions::MaxSide || qint64(o.Height) * o.Scale > TRenderOptions::MaxSide) {
        r.Error = QStringLiteral("--scale: %1x%2 at scale %3 would be %4x%5 pixels; at most %6 per side")
                      .arg(o.Width)
                      .arg(o.Height)
                      .arg(o.Scale)
                      .arg(qint64(o.Width) * o.Scale)
                      .arg(qint64(o.Height) * o.Scale)
                      .arg(TRenderOptions::MaxSide);
        return r;
    }
    o.HasTheta = p.isSet(Name::Theta);
    o.HasPhi = p.isSet(Name::Phi);
    o.KelvinScale = p.isSet(Name::KelvinScale);
    o.Axes = p.isSet(Name::Axes) || o.KelvinScale;
    o.HasCaption = p.isSet(Name::Caption);
    o.Caption = p.value(Name::Caption);
    o.Help = p.isSet(Name::Help);
    o.Version = p.isSet(Name::Version);
    if (o.Help || o.Version)
        return r;

    if (!p.isSet(Name::Output)) {
        if (o.Frames == 0)
            r.Error = QStringLiteral("no output file: give -o FILE (.bmp, .png, .svg or .pdf), or --frames N to "
                                     "time only");
        return r;
    }
    o.Format = FormatOf(o.Output);
    if (o.Format == TRenderFormat::None)
        r.Error = QStringLiteral("-o: the file name must end in .bmp, .png, .svg or .pdf: ") + Quoted(o.Output);
    else if ((o.Format == TRenderFormat::Svg || o.Format == TRenderFormat::Pdf) && p.isSet(Name::Scale))
        r.Error = QStringLiteral("--scale: a vector output (.svg, .pdf) has no pixel ratio; leave --scale out");
    return r;
}

QString RenderUsage()
{
    QCommandLineParser p;
    AddOptions(p);
    return p.helpText() +
           QStringLiteral("\n"
                          "Examples:\n"
                          "  graphique3d-render -o chart.pdf --kelvin-scale --caption \"Températures "
                          "d'ébullition\"\n"
                          "  graphique3d-render -o chart.png --size 700x450 --scale 3 --color 'Haut=#FFCC00'\n"
                          "\n"
                          "On a bad argument or a file that cannot be written, prints one line on stderr,\n"
                          "exits with status 2 (arguments) or 1 (writing), and leaves no file behind.\n");
}

QString RenderVersion() { return QStringLiteral("graphique3d-render " G3D_VERSION); }
