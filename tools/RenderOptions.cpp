// Strict reading of the render tool's arguments.
#include "tools/RenderOptions.h"

#include <QFileInfo>

#include <cstdint>
#include <limits>

namespace {
enum class TNumberStatus { Ok, Invalid, OutOfRange };

// An optionally signed run of ASCII digits and nothing else (no spaces, no "+", no
// Unicode digits), within min..max. Digits are accumulated with a saturating bound so
// that a number of any length is reported as out of range rather than wrapping.
TNumberStatus ParseInteger(QStringView s, int64_t min, int64_t max, int64_t* out)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < s.size() && s[i] == u'-') {
        negative = true;
        ++i;
    }
    if (i == s.size())
        return TNumberStatus::Invalid;
    constexpr int64_t Ceiling = int64_t(1) << 40; // far beyond any accepted value
    int64_t magnitude = 0;
    for (; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        if (c < u'0' || c > u'9')
            return TNumberStatus::Invalid;
        if (magnitude < Ceiling)
            magnitude = magnitude * 10 + (c - u'0');
    }
    const int64_t value = negative ? -magnitude : magnitude;
    if (value < min || value > max)
        return TNumberStatus::OutOfRange;
    *out = value;
    return TNumberStatus::Ok;
}

QString Quoted(const QString& s) { return QLatin1Char('\'') + s + QLatin1Char('\''); }

QString ReadAngle(const QString& option, const QString& value, int* out)
{
    int64_t v = 0;
    switch (ParseInteger(value, std::numeric_limits<int32_t>::min(),
                         std::numeric_limits<int32_t>::max(), &v)) {
    case TNumberStatus::Ok:
        *out = int(v);
        return {};
    case TNumberStatus::Invalid:
        return option + QStringLiteral(": not an integer: ") + Quoted(value);
    case TNumberStatus::OutOfRange:
        return option + QStringLiteral(": outside the 32-bit integer range: ") + Quoted(value);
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
        return QStringLiteral("--size: each side must be 1 to %1 pixels, got ")
                   .arg(TRenderOptions::MaxSide) +
               Quoted(value);
    *width = int(wv);
    *height = int(hv);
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
    return TRenderFormat::None;
}
} // namespace

TParseResult ParseRenderArgs(const QStringList& args)
{
    TParseResult r;
    TRenderOptions& o = r.Options;
    bool hasOutput = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const auto value = [&](QString* out) -> bool {
            if (i + 1 >= args.size()) {
                r.Error = a + QStringLiteral(": missing value");
                return false;
            }
            *out = args[++i];
            return true;
        };
        QString v;
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            o.Help = true;
        } else if (a == QLatin1String("-o")) {
            if (!value(&v))
                return r;
            if (v.isEmpty()) {
                r.Error = QStringLiteral("-o: empty path");
                return r;
            }
            o.Output = v;
            hasOutput = true;
        } else if (a == QLatin1String("--size")) {
            if (!value(&v))
                return r;
            r.Error = ReadSize(v, &o.Width, &o.Height);
        } else if (a == QLatin1String("--theta")) {
            if (!value(&v))
                return r;
            r.Error = ReadAngle(a, v, &o.Theta);
            o.HasTheta = true;
        } else if (a == QLatin1String("--phi")) {
            if (!value(&v))
                return r;
            r.Error = ReadAngle(a, v, &o.Phi);
            o.HasPhi = true;
        } else if (a == QLatin1String("--axes")) {
            o.Axes = true;
        } else if (a == QLatin1String("--frames")) {
            if (!value(&v))
                return r;
            int64_t n = 0;
            switch (ParseInteger(v, 1, TRenderOptions::MaxFrames, &n)) {
            case TNumberStatus::Ok: o.Frames = int(n); break;
            case TNumberStatus::Invalid:
                r.Error = QStringLiteral("--frames: not an integer: ") + Quoted(v);
                break;
            case TNumberStatus::OutOfRange:
                r.Error = QStringLiteral("--frames: must be 1 to %1, got ").arg(TRenderOptions::MaxFrames) + Quoted(v);
                break;
            }
        } else if (a.isEmpty()) {
            r.Error = QStringLiteral("empty argument");
        } else if (a.startsWith(QLatin1Char('-'))) {
            r.Error = QStringLiteral("unknown option ") + Quoted(a) + QStringLiteral(" (see --help)");
        } else {
            r.Error = QStringLiteral("unexpected argument ") + Quoted(a) + QStringLiteral(" (the output goes after -o)");
        }
        if (!r.Ok())
            return r;
    }
    if (o.Help)
        return r;
    if (!hasOutput) {
        if (o.Frames == 0)
            r.Error = QStringLiteral("no output file: give -o FILE (.bmp, .png or .svg), or --frames N to time only");
        return r;
    }
    o.Format = FormatOf(o.Output);
    if (o.Format == TRenderFormat::None)
        r.Error = QStringLiteral("-o: the file name must end in .bmp, .png or .svg: ") + Quoted(o.Output);
    return r;
}

QString RenderUsage()
{
    return QStringLiteral(
        "Usage: graphique3d-render -o FILE [options]\n"
        "Renders the boiling-temperature chart without a window, as the graph window's\n"
        "\"Copie image\" does, and writes it to FILE.\n"
        "\n"
        "  -o FILE        output file; its extension picks the format:\n"
        "                 .bmp, .png (raster) or .svg (vector, the same drawing)\n"
        "  --size WxH     picture size in pixels, 1 to 16384 per side (default 700x450)\n"
        "  --theta N      horizontal viewing angle in degrees (default 240)\n"
        "  --phi N        vertical viewing angle in degrees (default 300)\n"
        "                 angles take any 32-bit integer and wrap into 0..360\n"
        "  --axes         draw the axes and the far edges of the floor\n"
        "  --frames N     render N times (1 to 100000) and print the median\n"
        "                 milliseconds per frame on stdout, as a bare number; the file\n"
        "                 is not encoded in the timing. With --frames, -o may be left\n"
        "                 out: then nothing is written\n"
        "  -h, --help     show this text\n"
        "\n"
        "On a bad argument or a file that cannot be written, prints one line on stderr,\n"
        "exits with status 2 (arguments) or 1 (writing), and leaves no file behind.\n");
}
