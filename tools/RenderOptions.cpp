// Strict reading of the render tool's arguments, through QCommandLineParser.
#include "tools/RenderOptions.h"

#include <QColor>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <system_error>

namespace {
namespace Name {
const QString Output = QStringLiteral("o");
const QString Format = QStringLiteral("format");
const QString Size = QStringLiteral("size");
const QString Scale = QStringLiteral("scale");
const QString Theta = QStringLiteral("theta");
const QString Phi = QStringLiteral("phi");
const QString Axes = QStringLiteral("axes");
const QString ValueScale = QStringLiteral("value-scale");
const QString KelvinScale = QStringLiteral("kelvin-scale"); // the value scale's other name
const QString Celsius = QStringLiteral("celsius");
const QString ColorBy = QStringLiteral("color-by");
const QString Color = QStringLiteral("color");
const QString Caption = QStringLiteral("caption");
const QString Font = QStringLiteral("font");
const QString SymbolSize = QStringLiteral("symbol-size");
const QString TextSize = QStringLiteral("text-size");
const QString Source = QStringLiteral("source");
const QString Symbols = QStringLiteral("symbols");
const QString Fit = QStringLiteral("fit");
const QString Antialias = QStringLiteral("antialias");
const QString Zoom = QStringLiteral("zoom");
const QString Pan = QStringLiteral("pan");
const QString Frames = QStringLiteral("frames");
const QString Data = QStringLiteral("data");
const QString Property = QStringLiteral("property");
const QString ListProperties = QStringLiteral("list-properties");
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
                                      "is the picture at 96 pixels per inch). The file is replaced only once "
                                      "the new one is complete; a symbolic link is followed; a FIFO or a "
                                      "device (/dev/stdout) is written as a stream; - is the standard "
                                      "output, with --format."),
         QStringLiteral("FILE")},
        {Name::Format, QStringLiteral("The format, bmp, png, svg or pdf, for an output whose name has no such "
                                      "extension (-o -, /dev/stdout, a FIFO)."),
         QStringLiteral("NAME")},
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
        {{Name::ValueScale, Name::KelvinScale},
         QStringLiteral("Draw a grid on the two walls behind the bars, a line at every round value "
                        "(every 1000 kelvin for boiling), each labelled beside the chart in the property's "
                        "unit. A bar's height is the element's value on a linear scale, from 0 to the "
                        "highest value (boiling: W, 5 930 K), or from the lowest to the highest for the "
                        "electron affinity and the year of discovery; each line stands at the height a bar "
                        "of that value reaches. A title at the top left names the property and its unit.")},
        {Name::Celsius, QStringLiteral("Label the value scale and the legend of a temperature (boiling, "
                                       "melting) in degrees Celsius, a line every 1000 °C for boiling.")},
        {Name::Color, QStringLiteral("A colour of the graph window's swatches, repeatable: NAME is Fond "
                                     "(background), Axes (axes and caption), Haut (tops), Mur1 and Mur2 "
                                     "(walls), Bas (floors) or N/A (elements without a value)."),
         QStringLiteral("NAME=#RRGGBB")},
        {Name::ColorBy, QStringLiteral("'value': every top and wall in the colour of its element's value "
                                       "on the viridis map (dark violet low, yellow high, readable with "
                                       "colour-blindness), with a legend at the right edge titled with the "
                                       "property and its unit; the elements without a value in grey (\"sans "
                                       "valeur\"), those known since antiquity in a colour of their own "
                                       "(\"Antiquité\")."),
         QStringLiteral("WHAT")},
        {Name::Caption, QStringLiteral("A caption at the top left, in the axes colour."), QStringLiteral("TEXT")},
        {Name::Font, QStringLiteral("The installed face that draws the text where the windows ask for \"MS Sans "
                                    "Serif\", such as 'Nimbus Sans' (the graph window's \"Copier la commande\" "
                                    "names the one it uses); otherwise the one fontconfig chooses."),
         QStringLiteral("FAMILY")},
        {Name::SymbolSize, QStringLiteral("The element symbols PX pixels high, 6 to 96, each centred on its top "
                                          "(default: --text-size's, or else the window's font, as the window "
                                          "places it)."),
         QStringLiteral("PX")},
        {Name::TextSize, QStringLiteral("Every text of the picture PX pixels high, 8 to 96: the symbols (unless "
                                        "--symbol-size gives them a size of their own), the scale's labels, the "
                                        "legend, the axes' names and the caption; for a projector (default: the "
                                        "window's font)."),
         QStringLiteral("PX")},
        {Name::Symbols, QStringLiteral("'front': every symbol drawn after all faces, on a halo, where its own "
                                       "element is seen: centred on its top when that shows, else on what "
                                       "shows of its bar, smaller where it has no room; never over another "
                                       "element or symbol. A bar hidden behind nearer ones has none (its "
                                       "tooltip and the screen reader still name it)."),
         QStringLiteral("front")},
        {Name::Fit, QStringLiteral("The zoom and pan that make the bars, the symbols and the axes with their "
                                   "labels fill the picture, with a margin of 3% on the tighter side, centred "
                                   "(in place of --zoom and --pan).")},
        {Name::Antialias, QStringLiteral("Smooth edges in a .bmp or .png; with --scale N the outlines and the "
                                         "axes are N pixels wide. A .svg or .pdf is smooth without it: there it "
                                         "changes nothing.")},
        {Name::Source, QStringLiteral("A small line at the bottom that names where the values come from (\"Données : "
                                      "Blue Obelisk Data Repository\"), in French.")},
        {Name::Zoom, QStringLiteral("The zoom across and up, 0.1 to 3 each, with a point as the decimal sign "
                                    "(default 0.85,0.65); one number sets both."),
         QStringLiteral("X[,Y]")},
        {Name::Pan, QStringLiteral("Moves the chart DX pixels right and DY down from the centred view "
                                   "(whole numbers)."),
         QStringLiteral("DX,DY")},
        {Name::Frames, QStringLiteral("Render N times (1 to 100000) and print the median milliseconds per "
                                      "frame on stdout, as a bare number; the file is not encoded in the "
                                      "timing. With --frames, -o may be left out: then nothing is written."),
         QStringLiteral("N")},
        {Name::Data, QStringLiteral("The element data set the properties other than boiling come from (default "
                                    "/usr/share/bodr/elements.xml, of the bodr package)."),
         QStringLiteral("FILE")},
        {Name::Property, QStringLiteral("The property the bars stand for: boiling (the default), melting, mass, "
                                        "ionization, electronegativity, affinity, radius-vdw, radius-covalent or "
                                        "discovery. The value scale, the colours by value and their legend "
                                        "take its unit; a data set that cannot be read gives one line on "
                                        "stderr and status 1."),
         QStringLiteral("NAME")},
        {Name::ListProperties,
         QStringLiteral("Print one line per property and write no picture: its name, French name, unit and how "
                        "many of the 103 elements have a value, separated by tabs. A data set that cannot be "
                        "read gives one line on stderr and status 1.")},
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
            names << QString::fromUtf8(s.Name);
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

// One of the ASCII names of the properties, exactly as written.
QString ReadProperty(const QString& value, TProperty* out)
{
    const std::optional<TProperty> p = FindProperty(value);
    if (!p)
        return QStringLiteral("--property: unknown property ") + Quoted(value) + QStringLiteral(" (") +
               PropertyNames() + QLatin1Char(')');
    *out = *p;
    return {};
}

// One zoom factor: digits with an optional point and digits, whatever the locale; nine
// decimals hold the shortest exact form of any float from 0.1 to 3 (the graph window's
// "Copier la commande" writes its zoom so).
std::optional<double> ReadZoomFactor(const QString& s)
{
    static const QRegularExpression shape(QStringLiteral("^[0-9]{1,6}(\\.[0-9]{1,9})?$"));
    if (!shape.match(s).hasMatch())
        return std::nullopt;
    return s.toDouble(); // QString reads the C locale's numbers
}

// X[,Y]: one factor for both, or across and up.
QString ReadZoom(const QString& value, float* x, float* y)
{
    const QStringList parts = value.split(QLatin1Char(','));
    const QString shape = QStringLiteral("--zoom: expected X or X,Y such as 0.85,0.65 (a point as the decimal "
                                         "sign), got ") + Quoted(value);
    if (parts.size() > 2)
        return shape;
    const std::optional<double> across = ReadZoomFactor(parts[0]);
    const std::optional<double> up = parts.size() == 2 ? ReadZoomFactor(parts[1]) : across;
    if (!across || !up)
        return shape;
    for (double v : {*across, *up})
        if (v < 0.1 || v > 3)
            return QStringLiteral("--zoom: each factor must be 0.1 to 3, got ") + Quoted(value);
    *x = float(*across);
    *y = float(*up);
    return {};
}

// DX,DY: whole pixels, each within the 32-bit range.
QString ReadPan(const QString& value, int* dx, int* dy)
{
    const QStringList parts = value.split(QLatin1Char(','));
    if (parts.size() != 2)
        return QStringLiteral("--pan: expected DX,DY such as 20,-15, got ") + Quoted(value);
    int* out[2] = {dx, dy};
    for (int i = 0; i < 2; ++i) {
        int64_t v = 0;
        switch (ParseInteger(parts[i], std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), &v)) {
        case TNumberStatus::Ok: *out[i] = int(v); break;
        case TNumberStatus::Invalid:
            return QStringLiteral("--pan: expected DX,DY such as 20,-15, got ") + Quoted(value);
        case TNumberStatus::OutOfRange:
            return QStringLiteral("--pan: outside the 32-bit integer range: ") + Quoted(value);
        }
    }
    return {};
}

TRenderFormat FormatNamed(const QString& name)
{
    const QString suffix = name.toLower();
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

TRenderFormat FormatOf(const QString& path) { return FormatNamed(QFileInfo(path).suffix()); }

QString FormatName(TRenderFormat format)
{
    switch (format) {
    case TRenderFormat::Bmp: return QStringLiteral("bmp");
    case TRenderFormat::Png: return QStringLiteral("png");
    case TRenderFormat::Svg: return QStringLiteral("svg");
    case TRenderFormat::Pdf: return QStringLiteral("pdf");
    case TRenderFormat::None: break;
    }
    return {};
}

// QCommandLineParser also reads "--size=700x450". The tool takes one form only, the
// value as the next argument, as --help shows it; so an argument in the other form is
// refused, wherever it is not itself the value of the option before it.
QString AttachedValue(const QStringList& args)
{
    static const QStringList valued = {Name::Output,  Name::Format,     Name::Size,    Name::Scale, Name::Theta,
                                       Name::Phi,     Name::Color,      Name::Caption, Name::Frames,
                                       Name::ColorBy, Name::SymbolSize, Name::Symbols, Name::Zoom,  Name::Pan,
                                       Name::Data,    Name::Property, Name::Font,    Name::TextSize};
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
    TRenderFormat asked = TRenderFormat::None;
    const bool valuesOk =
        each(Name::Format,
             [&](const QString& v) {
                 asked = FormatNamed(v);
                 return asked == TRenderFormat::None
                            ? QStringLiteral("--format: expected bmp, png, svg or pdf, got ") + Quoted(v)
                            : QString();
             }) &&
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
        each(Name::ColorBy,
             [&](const QString& v) {
                 o.Picture.ColorByValue = v == QLatin1String("value");
                 return o.Picture.ColorByValue ? QString()
                                               : QStringLiteral("--color-by: expected 'value', got ") + Quoted(v);
             }) &&
        each(Name::Frames,
             [&](const QString& v) { return ReadBounded(Name::Frames, v, 1, TRenderOptions::MaxFrames, &o.Frames); }) &&
        each(Name::Data,
             [&](const QString& v) {
                 o.DataPath = v;
                 return v.isEmpty() ? QStringLiteral("--data: empty path") : QString();
             }) &&
        each(Name::Property, [&](const QString& v) { return ReadProperty(v, &o.Property); }) &&
        each(Name::SymbolSize,
             [&](const QString& v) {
                 return ReadBounded(Name::SymbolSize, v, TPictureOptions::MinSymbolSize, TPictureOptions::MaxSymbolSize,
                                    &o.Picture.SymbolSize);
             }) &&
        each(Name::TextSize,
             [&](const QString& v) {
                 return ReadBounded(Name::TextSize, v, TPictureOptions::MinTextSize, TPictureOptions::MaxTextSize,
                                    &o.Picture.TextSize);
             }) &&
        each(Name::Symbols,
             [&](const QString& v) {
                 o.Picture.SymbolsFront = v == QLatin1String("front");
                 return o.Picture.SymbolsFront ? QString() : QStringLiteral("--symbols: expected 'front', got ") + Quoted(v);
             }) &&
        each(Name::Font,
             [&](const QString& v) {
                 o.FontFamily = v;
                 return v.trimmed().isEmpty() ? QStringLiteral("--font: empty family") : QString();
             }) &&
        each(Name::Zoom, [&](const QString& v) { return ReadZoom(v, &o.ZoomX, &o.ZoomY); }) &&
        each(Name::Pan, [&](const QString& v) { return ReadPan(v, &o.PanX, &o.PanY); });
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
    o.Axes = p.isSet(Name::Axes);
    o.Picture.ValueScale = p.isSet(Name::ValueScale);
    o.Picture.Celsius = p.isSet(Name::Celsius);
    o.HasCaption = p.isSet(Name::Caption);
    o.HasZoom = p.isSet(Name::Zoom);
    o.HasPan = p.isSet(Name::Pan);
    o.Picture.Fit = p.isSet(Name::Fit);
    o.Picture.Antialias = p.isSet(Name::Antialias);
    o.Picture.Source = p.isSet(Name::Source);
    o.Caption = p.value(Name::Caption);
    o.ListProperties = p.isSet(Name::ListProperties);
    o.Help = p.isSet(Name::Help);
    o.Version = p.isSet(Name::Version);
    if (o.Help || o.Version || o.ListProperties)
        return r;

    if (!p.isSet(Name::Output)) {
        o.Format = asked;
        if (o.Frames == 0)
            r.Error = QStringLiteral("no output file: give -o FILE (.bmp, .png, .svg or .pdf), or --frames N to "
                                     "time only");
        return r;
    }
    o.ToStandardOutput = o.Output == QLatin1String("-");
    const TRenderFormat named = o.ToStandardOutput ? TRenderFormat::None : FormatOf(o.Output);
    o.Format = asked != TRenderFormat::None ? asked : named;
    if (o.ToStandardOutput && asked == TRenderFormat::None)
        r.Error = QStringLiteral("-o -: the standard output has no extension; give --format bmp, png, svg or pdf");
    else if (o.ToStandardOutput && o.Frames > 0)
        r.Error = QStringLiteral("--frames: the figure goes to the standard output, which -o - gives to the picture");
    else if (o.Format == TRenderFormat::None)
        r.Error = QStringLiteral("-o: the file name must end in .bmp, .png, .svg or .pdf (or give --format): ") +
                  Quoted(o.Output);
    else if (asked != TRenderFormat::None && named != TRenderFormat::None && named != asked)
        r.Error = QStringLiteral("--format %1: the file name ends in .%2: ").arg(FormatName(asked), FormatName(named)) +
                  Quoted(o.Output);
    else if ((o.Format == TRenderFormat::Svg || o.Format == TRenderFormat::Pdf) && p.isSet(Name::Scale))
        r.Error = QStringLiteral("--scale: a vector output (.svg, .pdf) has no pixel ratio; leave --scale out");
    // A vector output is smooth at any size: --antialias, which a command copied from the
    // window may carry into one, is taken and changes nothing.
    if (o.Format == TRenderFormat::Svg || o.Format == TRenderFormat::Pdf)
        o.Picture.Antialias = false;
    return r;
}

QString RenderUsage()
{
    QCommandLineParser p;
    AddOptions(p);
    return p.helpText() +
           QStringLiteral("\n"
                          "Examples:\n"
                          "  graphique3d-render -o chart.pdf --value-scale --caption \"Températures "
                          "d'ébullition\"\n"
                          "  graphique3d-render -o heat.png --theta 90 --phi 270 --color-by value --celsius\n"
                          "  graphique3d-render --property electronegativity --color-by value --value-scale "
                          "-o en.pdf\n"
                          "  graphique3d-render -o chart.png --size 700x450 --scale 3 --color 'Haut=#FFCC00'\n"
                          "  graphique3d-render -o chart.png --theta 180 --phi 359 --fit --symbols front "
                          "--antialias\n"
                          "  graphique3d-render -o - --format svg > chart.svg\n"
                          "\n"
                          "On a bad argument, a file that cannot be written or a data set that cannot be\n"
                          "read, prints one line on stderr, exits with status 2 (arguments) or 1 (files),\n"
                          "and leaves the old file as it was and no new one behind.\n");
}

QString RenderVersion() { return QStringLiteral("graphique3d-render " G3D_VERSION); }
