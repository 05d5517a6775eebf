// Strict reading of the render tool's arguments, through QCommandLineParser.
#include "tools/RenderOptions.h"

#include "properties/ValueTable.h"

#include <QColor>
#include <QCommandLineParser>
#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <system_error>

namespace {
namespace Name {
// Names stand without their dashes, as QCommandLineParser wants them and as the messages put them
// after "--". A name changed here changes the option, its messages and the lookups by isSet and
// values together; the help texts and the examples of RenderUsage spell other options out by hand
// and do not follow.
const QString Output = QStringLiteral("o");
const QString Format = QStringLiteral("format");
const QString Size = QStringLiteral("size");
const QString Scale = QStringLiteral("scale");
const QString Theta = QStringLiteral("theta");
const QString Phi = QStringLiteral("phi");
const QString Axes = QStringLiteral("axes");
const QString Color = QStringLiteral("color");
const QString Caption = QStringLiteral("caption");
const QString Font = QStringLiteral("font");
const QString Zoom = QStringLiteral("zoom");
const QString Pan = QStringLiteral("pan");
const QString Frames = QStringLiteral("frames");
const QString Data = QStringLiteral("data");
const QString Property = QStringLiteral("property");
const QString Profile = QStringLiteral("profile");
const QString ListProperties = QStringLiteral("list-properties");
const QString Help = QStringLiteral("help");
const QString Version = QStringLiteral("version");
} // namespace Name

// The lists of formats the texts name, from the table of formats.
QString AllFormats(QStringView prefix = {}) { return FormatNames(AnyFormat, u", ", u" or ", prefix); }
// These six predicates are handed to FormatNames as filters. The help texts sort formats by what
// the table of formats says of them, so no list of names is kept here. Scales and Smooths are
// separate from Vector, and ParseRenderArgs tests them separately too.
bool Raster(const TOutputFormat& f) { return !f.Vector; }
bool Vector(const TOutputFormat& f) { return f.Vector; }
bool Scaled(const TOutputFormat& f) { return f.Scales; }
bool Smoothed(const TOutputFormat& f) { return f.Smooths; }
bool Unscaled(const TOutputFormat& f) { return !f.Scales; }
bool Unsmoothed(const TOutputFormat& f) { return !f.Smooths; }

// The length goes along because a string view does not promise a closing zero. The pointer is
// followed unchecked: the caller must know that it is not null.
QString NameOf(const TOutputFormat* format) { return QString::fromLatin1(format->Name.data(), qsizetype(format->Name.size())); }

// The tables hold string views, while the parser and the messages want QString; UTF-8 keeps the
// accents of the help texts.
QString Text(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// The properties' names, from their table: "boiling (the default), melting, ... or
// discovery".
QString PropertyChoices()
{
    // The default is found by comparing with a fresh TRenderOptions, so the help follows a change
    // of the default in the struct without an edit here.
    QStringList names;
    for (const TPropertyInfo& info : Properties)
        names << QString::fromLatin1(info.Name) +
                     (QString::fromLatin1(info.Name) == TRenderOptions{}.Property ? QStringLiteral(" (the default)")
                                                                                  : QString());
    // takeLast needs a list that is not empty, so the table of properties must keep at least one
    // row. Taking the last name off lets it be joined with "or" where the others get commas.
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

// A picture option as the parser takes it, with its --help text.
QCommandLineOption OptionOf(const TPictureOptionRow& row)
{
    // The flag and the alias become names of one option, so isSet and values asked by the flag
    // also see what was given under the alias. An absent alias is left out, since
    // QCommandLineOption refuses an empty name.
    QStringList names{Text(row.Flag)};
    if (!row.Alias.empty())
        names << Text(row.Alias);
    // The table's help texts may hold these two marks where a list of formats belongs. A text
    // without them passes through unchanged.
    const QString help = Text(row.Help)
                             .replace(QStringLiteral("{smoothed}"), FormatNames(Smoothed, u", ", u" or ", u"."))
                             .replace(QStringLiteral("{unsmoothed}"), FormatNames(Unsmoothed, u", ", u" or ", u"."));
    // An option without a value name takes no value in Qt. A row of another kind therefore needs a
    // ValueName in the table: with an empty one, the value typed after the option would be read as
    // a stray positional argument.
    return row.Kind == TOptionKind::Switch ? QCommandLineOption(names, help)
                                           : QCommandLineOption(names, help, Text(row.ValueName));
}

// Every option with its --help text, in the order --help lists them: the tool's own, the
// picture options among them.
void AddOptions(QCommandLineParser& p)
{
    // Line breaks in this text are placed by hand and are part of the help as printed.
    p.setApplicationDescription(QStringLiteral(
        "Renders the boiling-temperature chart without a window, as the graph window's\n"
        "\"Copie image\" does, and writes it to FILE."));
    // ParseRenderArgs and RenderUsage both come here, so what is accepted and what --help shows
    // have one source. The defaults and limits quoted in these texts are plain words, though, and
    // must be kept in step with TRenderOptions by hand.
    p.addOptions({
        {Name::Output,
         QStringLiteral("Output file; its extension picks the format: %1 (raster), %2 (vector, the same drawing, "
                        "symbols as text; a PDF page is the picture at 96 pixels per inch). The file is replaced "
                        "only once the new one is complete; a symbolic link is followed; a FIFO or a device "
                        "(/dev/stdout) is written as a stream; - is the standard output, with --format.")
             .arg(FormatNames(Raster, u", ", u" or ", u"."), FormatNames(Vector, u", ", u" or ", u".")),
         QStringLiteral("FILE")},
        {Name::Format,
         QStringLiteral("The format, %1, for an output whose name has no such extension (-o -, /dev/stdout, a FIFO).")
             .arg(AllFormats()),
         QStringLiteral("NAME")},
        {Name::Size, QStringLiteral("Picture size in pixels, 1 to 16384 per side (default 700x450)."),
         QStringLiteral("WxH")},
        {Name::Scale,
         QStringLiteral("Device pixels per pixel of a %1, 1 to 4 (default 1): --size 700x450 --scale 3 gives "
                        "2100x1350 pixels, the text and the axes three times as large, as a screen of that pixel "
                        "ratio shows them; for print. At most 16384 pixels per side. A %2 has no pixels: there it "
                        "changes nothing.")
             .arg(FormatNames(Scaled, u", ", u" or ", u"."), FormatNames(Unscaled, u", ", u" or ", u".")),
         QStringLiteral("N")},
        {Name::Theta, QStringLiteral("Horizontal viewing angle in degrees (default 240)."), QStringLiteral("N")},
        {Name::Phi, QStringLiteral("Vertical viewing angle in degrees (default 300). Angles take any 32-bit "
                                   "integer and wrap into 0..360."),
         QStringLiteral("N")},
        {Name::Axes, QStringLiteral("Draw the axes and the far edges of the floor.")},
        {Name::Color, QStringLiteral("A colour of the graph window's swatches, repeatable: NAME is Fond "
                                     "(background), Axes (axes and caption), Haut (tops), Mur1 and Mur2 "
                                     "(walls), Bas (floors) or N/A (elements without a value)."),
         QStringLiteral("NAME=#RRGGBB")},
        {Name::Caption, QStringLiteral("A caption at the top left, in the axes colour."), QStringLiteral("TEXT")},
        {Name::Font, QStringLiteral("The installed face that draws the text where the windows ask for \"MS Sans "
                                    "Serif\", such as 'Nimbus Sans' (the graph window's \"Copier la commande\" "
                                    "names the one it uses); otherwise the one fontconfig chooses."),
         QStringLiteral("FAMILY")},
    });
    // The picture options, from their table.
    for (const TPictureOptionRow& row : PictureOptionRows)
        p.addOption(OptionOf(row));
    // Added after the table's rows because the help lists options in the order they were added. A
    // flag of the table must differ from the names given here, since the parser does not add a
    // second option under a name already taken.
    p.addOptions({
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
                                    "/usr/share/bodr/elements.xml, of the bodr package); or, for a name ending in "
                                    ".csv, .tsv or .txt, a table of one's own in UTF-8: a header row, then a row "
                                    "per element, its symbol or atomic number first, each other column a property "
                                    "named by its header with its unit in parentheses (\"Densité (g/cm3)\" is "
                                    "densite), separated by commas, tabs, or semicolons with a decimal comma. Both "
                                    "may be given."),
         QStringLiteral("FILE")},
        {Name::Property,
         QStringLiteral("The property the bars stand for: %1, or a column of the table of --data. The value scale, "
                        "the colours by value and their legend take its unit; a data set that cannot be read gives "
                        "one line on stderr and status 1.")
             .arg(PropertyChoices()),
         QStringLiteral("NAME")},
        {Name::Profile,
         QStringLiteral("Draw the property along one set of elements as a 2D picture, in the place of the chart: "
                        "a bar per element in the order of the atomic numbers (a point for a year), its symbol "
                        "under it and its value above it in French style, '?' where the data set has none, an "
                        "axis titled with the property and its unit. SET is period:N (1 to 7), group:N (1 to "
                        "18), block:s, block:p, block:d or block:f, or family:NAME as --highlight takes it. Every "
                        "output format; --size, --scale, --text-size, --celsius, --antialias, --source and the "
                        "colours Fond, Axes and Haut (the bars) apply to it, the options of the chart's view do "
                        "not."),
         QStringLiteral("SET")},
        {Name::ListProperties,
         QStringLiteral("Print one line per property and write no picture: its name, French name, unit and how "
                        "many of the 103 elements have a value, separated by tabs. A data set that cannot be "
                        "read gives one line on stderr and status 1.")},
        {{QStringLiteral("h"), Name::Help}, QStringLiteral("Show this text.")},
        {Name::Version, QStringLiteral("Show the version.")},
    });
}

// Malformed text and a number too large or too small are kept apart because the callers answer
// them with different messages.
enum class TNumberStatus { Ok, Invalid, OutOfRange };

// An optionally signed run of ASCII digits and nothing else (no spaces, no "+", no
// Unicode digits), within min..max; a number of any length beyond the 64-bit range is
// out of range, not wrapped.
TNumberStatus ParseInteger(QStringView s, int64_t min, int64_t max, int64_t* out)
{
    // Anything outside Latin-1 becomes '?', which is no digit either.
    const QByteArray text = s.toLatin1();
    // from_chars works on a pair of pointers, and the end is needed again below to see whether the
    // whole text was consumed.
    const char* const end = text.constData() + text.size();
    int64_t value = 0;
    // from_chars ignores the locale, skips no blanks and accepts a minus but no plus, which gives
    // the strict form promised above.
    const auto [stop, error] = std::from_chars(text.constData(), end, value);
    // For "12ab" the reading succeeds with 12 but stops at the "a", so the text is malformed.
    // Empty text gives invalid_argument. This test comes before the range test so that a very long
    // number followed by letters counts as malformed, not as too large.
    if (error == std::errc::invalid_argument || stop != end)
        return TNumberStatus::Invalid;
    // On overflow from_chars leaves value at its initial 0, which may well lie within min..max;
    // the error code must therefore be tested as well as the bounds.
    if (error == std::errc::result_out_of_range || value < min || value > max)
        return TNumberStatus::OutOfRange;
    *out = value;
    // The result is stored on this path alone, so after any other status the caller's variable
    // still holds what it held before.
    return TNumberStatus::Ok;
}

// The text is quoted as typed, without escaping. A line break inside it is turned into a blank
// later, by PrintError in tools/RenderMain.cpp.
QString Quoted(const QString& s) { return QLatin1Char('\'') + s + QLatin1Char('\''); }

// A whole number within min..max for the option --name; an empty string when it is one.
QString ReadBounded(const QString& name, const QString& value, int64_t min, int64_t max, int* out)
{
    // The narrowing to int below keeps the number intact only while min and max themselves lie
    // within the range of int, which is for the caller to see to.
    int64_t v = 0;
    switch (ParseInteger(value, min, max, &v)) {
    case TNumberStatus::Ok:
        *out = int(v);
        return {};
    case TNumberStatus::Invalid:
        // The user's text is appended after arg has run. Passed through arg before another
        // substitution, a value holding "%2" would have that part replaced as well.
        return QStringLiteral("--%1: not an integer: ").arg(name) + Quoted(value);
    case TNumberStatus::OutOfRange:
        return QStringLiteral("--%1: must be %2 to %3, got ").arg(name).arg(min).arg(max) + Quoted(value);
    }
    // The three statuses all return above; without this line a compiler may warn of a path that
    // returns nothing.
    return {};
}

// Like ReadBounded, but with a message that names the 32-bit range instead of printing its two
// long ends. The angle is stored as given: -90 goes out as -90, and no wrapping happens here.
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
    // The first x of either case separates the sides. In "700x450x3" the rest, "450x3", is then no
    // integer, so the whole is refused as malformed.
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
    // The bounds are deliberately wide here: "0x450" or a side of thirty digits has the right
    // shape, and should get the message about the limits below, not the one about the form.
    const TNumberStatus ws = ParseInteger(w, 0, std::numeric_limits<int64_t>::max(), &wv);
    const TNumberStatus hs = ParseInteger(h, 0, std::numeric_limits<int64_t>::max(), &hv);
    // Both sides are tested for their form before either is tested for its size, so a value with
    // one huge side and one malformed side is reported as malformed.
    if (ws == TNumberStatus::Invalid || hs == TNumberStatus::Invalid)
        return shape;
    // A side beyond 64 bits leaves its variable at 0 and arrives here as OutOfRange. Width and
    // height are stored together once both have passed, so a refused size changes neither.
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
    // The first "=" splits the value. The name part is compared with the table and the rest must
    // be a colour, so a second "=" ends up in the colour and is refused there.
    const qsizetype eq = value.indexOf(QLatin1Char('='));
    if (eq < 0)
        return QStringLiteral("--color: expected NAME=#RRGGBB such as Haut=#F7A222, got ") + Quoted(value);
    const QString name = value.left(eq);
    const QString hex = value.mid(eq + 1);
    const TColorSwatch* swatch = SwatchNamed(name.toStdString());
    if (!swatch) {
        // The list is built from the swatch table for the message alone; takeLast requires that
        // the table is not empty.
        QStringList names;
        for (const TColorSwatch& s : ColorSwatches)
            names << QString::fromUtf8(s.Name);
        const QString last = names.takeLast();
        return QStringLiteral("--color: unknown swatch ") + Quoted(name) + QStringLiteral(" (") +
               names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last + QLatin1Char(')');
    }
    // The pattern is needed before QColor sees the text, since QColor::fromString also takes names
    // such as "red" and the short form "#F00". It is static so that it is compiled once, however
    // often the option is repeated.
    static const QRegularExpression shape(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    if (!shape.match(hex).hasMatch())
        return QStringLiteral("--color: %1: expected a colour #RRGGBB such as #F7A222, got ").arg(name) +
               Quoted(hex);
    const TColor c = FromQColor(QColor::fromString(hex));
    // Repeated options add up in the same TSwatchColors: different swatches each keep their
    // colour, and for the same swatch the later one replaces the earlier. Fond and Axes stay unset
    // if not named, which SetUpPicture and SetUpProfile test for.
    switch (swatch->Role) {
    case TColorRole::Background: colors->Fond = c; break;
    case TColorRole::Axes: colors->Axes = c; break;
    // The row carries a pointer to the member of Faces that it colours, so one case serves all the
    // rows with this role.
    case TColorRole::Face: colors->Faces.*swatch->Face = c; break;
    }
    return {};
}

// The value of a picture option that takes one: its word, exactly as written, a whole
// number within its range, or a value its row reads.
QString ReadPictureOption(const TPictureOptionRow& row, const QString& value, TPictureOptions* out)
{
    // The row holds a pointer to the member it fills, and its own limits. Callers must not pass a
    // row of kind Switch: it has no value to read and would fall through to the word comparison at
    // the end.
    if (row.Kind == TOptionKind::Number)
        return ReadBounded(Text(row.Flag), value, row.Min, row.Max, &(out->*row.Number));
    if (row.Kind == TOptionKind::Value) {
        // The row's reader stores into the options itself and reports by its return value; error
        // is used only when that is false.
        std::string error;
        // Anything outside ASCII is no value of these options ('?' stands for it).
        if (row.Value.Read(value.toLatin1().toStdString(), *out, error))
            return {};
        return QStringLiteral("--%1: ").arg(Text(row.Flag)) + QString::fromStdString(error);
    }
    // What remains is an option with one accepted word. The comparison is exact, case included,
    // and its result is both the stored setting and the choice between success and the message.
    out->*row.Switch = value == Text(row.Word);
    return out->*row.Switch ? QString()
                            : QStringLiteral("--%1: expected '%2', got ").arg(Text(row.Flag), Text(row.Word)) + Quoted(value);
}

// A property's name: one of the data set's, exactly as written, or, with a table, any
// name (the table says whether it has it once it is read).
QString ReadProperty(const QString& value, bool table, QString* out)
{
    // With a table, an unknown name is let through here because its columns have not been read
    // yet; main looks it up in the catalog later and refuses it then. An empty name gets no such
    // credit.
    if (!FindProperty(value) && !(table && !value.isEmpty()))
        return QStringLiteral("--property: unknown property ") + Quoted(value) + QStringLiteral(" (") +
               PropertyNames() + QLatin1Char(')');
    *out = value;
    return {};
}

// A set of elements as --profile takes it.
QString ReadProfile(const QString& value, std::optional<TElementSet>* out)
{
    *out = ParseElementSet(value.toStdString());
    if (*out)
        return {};
    // The families are listed from their table, and only for the message. The set behind out holds
    // nothing at this point, and the message makes the caller stop.
    QStringList families;
    for (const TFamilyInfo& f : Families)
        families << QString::fromLatin1(f.Name.data(), qsizetype(f.Name.size()));
    return QStringLiteral("--profile: expected period:1..7, group:1..18, block:s|p|d|f or family:NAME (") +
           families.join(QStringLiteral(", ")) + QStringLiteral("), got ") + Quoted(value);
}

// With --profile, the first option given that draws the chart's view and not a profile.
QString NotInProfile(const QCommandLineParser& p)
{
    // Presence is what counts, not the value: --theta is refused with --profile even if it repeats
    // the default angle.
    for (const QString& name : {Name::Theta, Name::Phi, Name::Zoom, Name::Pan, Name::Axes, Name::Caption})
        if (p.isSet(name))
            return QStringLiteral("--profile: --%1 draws the chart, not a profile").arg(name);
    // For the table's options the column InProfile decides, so a new row must state whether a
    // profile can use it.
    for (const TPictureOptionRow& row : PictureOptionRows)
        if (!row.InProfile && p.isSet(Text(row.Flag)))
            return QStringLiteral("--profile: --%1 draws the chart, not a profile").arg(Text(row.Flag));
    return {};
}

// One zoom factor: digits with an optional point and digits, whatever the locale; nine
// decimals hold the shortest exact form of any float from 0.1 to 3 (the graph window's
// "Copier la commande" writes its zoom so).
std::optional<double> ReadZoomFactor(const QString& s)
{
    // Up to six digits are allowed before the point so that "50" passes as a number and is refused
    // later for its size. Forms such as ".5", "1.", "-1" and "1e2" do not match.
    static const QRegularExpression shape(QStringLiteral("^[0-9]{1,6}(\\.[0-9]{1,9})?$"));
    if (!shape.match(s).hasMatch())
        return std::nullopt;
    return s.toDouble(); // QString reads the C locale's numbers
}

// X[,Y]: one factor for both, or across and up.
QString ReadZoom(const QString& value, float* x, float* y)
{
    // The comma only separates the two factors. "1,2" therefore means 1 across and 2 up, not 1.2,
    // while "0,85" becomes 0 and 85 and is refused by the range test.
    const QStringList parts = value.split(QLatin1Char(','));
    const QString shape = QStringLiteral("--zoom: expected X or X,Y such as 0.85,0.65 (a point as the decimal "
                                         "sign), got ") + Quoted(value);
    if (parts.size() > 2)
        return shape;
    // split returns at least one part, even for empty text, so parts[0] exists. A single factor is
    // copied to the other direction.
    const std::optional<double> across = ReadZoomFactor(parts[0]);
    const std::optional<double> up = parts.size() == 2 ? ReadZoomFactor(parts[1]) : across;
    if (!across || !up)
        return shape;
    // The limits are compared before the narrowing to float: "0.1" reads as the same double as the
    // literal, so the end of the range is accepted.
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
    // The two results are addressed by index so that one loop reads both parts. If DY is refused,
    // DX has already been stored; that does no harm because the error ends the parsing and main
    // does not use the options then.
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

// QCommandLineParser also reads "--size=700x450". The tool takes one form only, the
// value as the next argument, as --help shows it; so an argument in the other form is
// refused, wherever it is not itself the value of the option before it.
QString AttachedValue(const QStringList& args)
{
    // An option that takes a value must be in this list. If it were missing, its value would be
    // examined as an option, and a caption such as "--a=b" would be refused. The table's rows add
    // themselves; an option of the tool's own has to be added by hand.
    static const QStringList valued = [] {
        QStringList names = {Name::Output, Name::Format,  Name::Size,  Name::Scale, Name::Theta, Name::Phi,
                             Name::Color,  Name::Caption, Name::Frames, Name::Zoom, Name::Pan,   Name::Data,
                             Name::Property, Name::Font, Name::Profile};
        for (const TPictureOptionRow& row : PictureOptionRows)
            if (row.Kind != TOptionKind::Switch)
                names << Text(row.Flag);
        return names;
    }();
    // The walk follows the parser's own reading: after an option with a value it steps over one
    // argument more, so that this argument is not judged.
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // After a bare "--" the parser takes everything as positional, so nothing behind it can be
        // an option with "=".
        if (a == QLatin1String("--"))
            return {};
        if (!a.startsWith(QLatin1String("--"))) {
            if (a == QLatin1String("-o"))
                ++i; // its value, whatever it looks like
            continue;
        }
        // For "--size=700x450" the name is "size=700x450", which is not in the list, so it reaches
        // the test for "=" below. For "--size" it is found and the next argument is skipped.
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

// The first fault found ends the reading with a single message in Error, and the options are then
// not to be used. It needs no application object, and main relies on that by calling it before it
// creates one. Faults of form come first, then each value by itself, then the combinations, and
// last what depends on the output.
TParseResult ParseRenderArgs(const QStringList& args)
{
    TParseResult r;
    TRenderOptions& o = r.Options;
    QCommandLineParser p;
    AddOptions(p);
    // The parser skips the first entry as the program's name, so one is put in front of the
    // arguments. parse is used because process would print and end the program by itself.
    const bool parsed = p.parse(QStringList{QStringLiteral("graphique3d-render")} + args);
    // An unknown option also makes parse return false, so it is looked at first to give the tool's
    // own message. Qt reads "-xy" as -x and -y, hence the single dash for a name of one letter.
    const QStringList unknown = p.unknownOptionNames();
    if (!unknown.isEmpty()) {
        const QString& n = unknown.first();
        r.Error = QStringLiteral("unknown option ") + Quoted((n.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + n) +
                  QStringLiteral(" (see --help)");
        return r;
    }
    // What is left for Qt's message is, for instance, an option at the end of the line without its
    // value.
    if (!parsed) {
        r.Error = p.errorText();
        return r;
    }
    // This runs once the names are known to be good. Qt has accepted the form with "=" without
    // complaint, so only the raw arguments still show it.
    r.Error = AttachedValue(args);
    if (!r.Ok())
        return r;
    const QStringList positional = p.positionalArguments();
    // The tool takes no positional arguments; a file name given without -o lands here, and the
    // message says where it belongs.
    if (!positional.isEmpty()) {
        const QString& a = positional.first();
        r.Error = a.isEmpty() ? QStringLiteral("empty argument")
                              : QStringLiteral("unexpected argument ") + Quoted(a) +
                                    QStringLiteral(" (the output goes after -o)");
        return r;
    }

    // Every value given is checked, also of an option given twice (the last one counts).
    const auto each = [&](const QString& name, const auto& read) {
        // For an option not given the list is empty, so read does not run and the field keeps its
        // default. The values come in the order given, and a later one overwrites an earlier one.
        for (const QString& v : p.values(name)) {
            r.Error = read(v);
            if (!r.Ok())
                return false;
        }
        return true;
    };
    // Stays null without --format; the tests further down use that to tell an asked format from
    // one taken from the file name.
    const TOutputFormat* asked = nullptr;
    // The chain stops at the first refusal, whose message is already in Error. Its order matters,
    // not that of the command line: --data is read before --property because a table changes which
    // names are acceptable, and --color-by is checked after the rows that fill it.
    const bool valuesOk =
        each(Name::Format,
             [&](const QString& v) {
                 asked = OutputFormatNamed(v);
                 return asked ? QString() : QStringLiteral("--format: expected %1, got ").arg(AllFormats()) + Quoted(v);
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
        each(Name::Frames,
             [&](const QString& v) { return ReadBounded(Name::Frames, v, 1, TRenderOptions::MaxFrames, &o.Frames); }) &&
        each(Name::Data,
             [&](const QString& v) {
                 (IsValueTablePath(v) ? o.TablePath : o.DataPath) = v;
                 // The ending of the name decides which of the two fields was filled, so --data
                 // given twice can supply both a data set and a table.
                 return v.isEmpty() ? QStringLiteral("--data: empty path") : QString();
             }) &&
        each(Name::Property, [&](const QString& v) { return ReadProperty(v, !o.TablePath.isEmpty(), &o.Property); }) &&
        each(Name::Profile, [&](const QString& v) { return ReadProfile(v, &o.Profile); }) &&
        // The switches first: a value may be read in the light of one (--state-at in degrees
        // Celsius with --celsius).
        std::all_of(PictureOptionRows.begin(), PictureOptionRows.end(),
                    [&](const TPictureOptionRow& row) {
                        if (row.Kind == TOptionKind::Switch)
                            o.Picture.*row.Switch = p.isSet(Text(row.Flag));
                        // Returning true makes all_of visit all the rows: here it is a loop that
                        // fits into the chain, not a test.
                        return true;
                    }) &&
        std::all_of(PictureOptionRows.begin(), PictureOptionRows.end(),
                    [&](const TPictureOptionRow& row) {
                        // Switches were settled in the pass before and count as passed.
                        return row.Kind == TOptionKind::Switch ||
                               each(Text(row.Flag), [&](const QString& v) { return ReadPictureOption(row, v, &o.Picture); });
                    }) &&
        [&] {
            // A colour property of the data set's, unless the table may have it.
            const QString& by = QString::fromStdString(o.Picture.ColorBy);
            // An empty name leaves nothing to check. With a table the question is put off, as for
            // --property, until main has read the columns.
            if (by.isEmpty() || FindProperty(by) || !o.TablePath.isEmpty())
                return true;
            r.Error = QStringLiteral("--color-by: unknown property ") + Quoted(by) + QStringLiteral(" (value, ") +
                      PropertyNames() + QLatin1Char(')');
            return false;
        }() &&
        each(Name::Font,
             [&](const QString& v) {
                 o.FontFamily = v;
                 // A family of blanks alone is refused, but the stored name keeps its blanks as
                 // typed.
                 return v.trimmed().isEmpty() ? QStringLiteral("--font: empty family") : QString();
             }) &&
        each(Name::Zoom, [&](const QString& v) { return ReadZoom(v, &o.ZoomX, &o.ZoomY); }) &&
        each(Name::Pan, [&](const QString& v) { return ReadPan(v, &o.PanX, &o.PanY); });
    if (!valuesOk)
        return r;
    // The side limit holds for the pixels written, so that a scaled picture costs no more
    // than the largest plain one; a vector output has none.
    const TOutputFormat* named = asked ? asked
                                       : p.isSet(Name::Output) && o.Output != QLatin1String("-") ? OutputFormatOf(o.Output)
                                                                                                : nullptr;
    // With no format known, as for --frames alone or "-o -" without --format, the limit applies:
    // Render draws a raster when none is set.
    const bool pixels = !named || named->Scales;
    // ReadSize has limited the plain sides; this limits the product. With the 16384 of the help,
    // 6000x4000 passes at scale 2 as 12000x8000 and is refused at scale 3, where the width would
    // be 18000.
    if (pixels && (qint64(o.Width) * o.Scale > TRenderOptions::MaxSide ||
                   qint64(o.Height) * o.Scale > TRenderOptions::MaxSide)) {
        r.Error = QStringLiteral("--scale: %1x%2 at scale %3 would be %4x%5 pixels; at most %6 per side")
                      .arg(o.Width)
                      .arg(o.Height)
                      .arg(o.Scale)
                      .arg(qint64(o.Width) * o.Scale)
                      .arg(qint64(o.Height) * o.Scale)
                      .arg(TRenderOptions::MaxSide);
        return r;
    }
    // The Has flags tell a value that was given from a default, so that SetUpPicture leaves the
    // camera alone when the option is absent.
    o.HasTheta = p.isSet(Name::Theta);
    o.HasPhi = p.isSet(Name::Phi);
    o.Axes = p.isSet(Name::Axes);
    // Zero itself is refused, since it has no logarithm. The negated comparison also catches a
    // value that is not a number.
    if ((o.Picture.Log || o.Picture.LogHeights) && o.Picture.Range && !(o.Picture.RangeLow > 0)) {
        // The message writes the range back through the table's own row. The lookup is not tested,
        // so the table must keep a row with the flag "range".
        r.Error = QStringLiteral("--range: a log scale has no place for %1; its ends must be above zero")
                      .arg(QString::fromStdString(PictureOptionFlagged("range")->Value.Write(o.Picture)));
        return r;
    }
    if (o.Profile) {
        r.Error = NotInProfile(p);
        if (!r.Ok())
            return r;
    }
    // Either option alone is fine; both would claim the same faces of the bars.
    if (o.Picture.StateAt && o.Picture.ColorByValue) {
        r.Error = QStringLiteral("--state-at and --color-by both colour the tops: give one of them");
        return r;
    }
    // An empty caption still counts as given, and value returns the last one if there are several.
    o.HasCaption = p.isSet(Name::Caption);
    o.HasZoom = p.isSet(Name::Zoom);
    o.HasPan = p.isSet(Name::Pan);
    o.Caption = p.value(Name::Caption);
    o.ListProperties = p.isSet(Name::ListProperties);
    o.Help = p.isSet(Name::Help);
    o.Version = p.isSet(Name::Version);
    // These three write no picture, so the lack of an output is no fault for them. The checks
    // above have already run, and a bad value beside --help is still refused.
    if (o.Help || o.Version || o.ListProperties)
        return r;

    if (!p.isSet(Name::Output)) {
        o.Format = asked;
        // Frames is 0 when the option is absent, since the smallest accepted value is 1. A format
        // asked for without -o is kept, so that the timing measures that format.
        if (o.Frames == 0)
            r.Error = QStringLiteral("no output file: give -o FILE (%1), or --frames N to time only")
                          .arg(AllFormats(u"."));
        return r;
    }
    o.ToStandardOutput = o.Output == QLatin1String("-");
    const TOutputFormat* extension = o.ToStandardOutput ? nullptr : OutputFormatOf(o.Output);
    // --format wins over the file name, but a contradiction between two known formats is refused
    // below; in effect it serves names whose ending says nothing.
    o.Format = asked ? asked : extension;
    // The standard output comes first because without --format it also leaves Format null, and
    // would otherwise get the message about file endings. The comparison of formats further down
    // is between addresses, so both lookups must return rows of the same table.
    if (o.ToStandardOutput && !asked)
        r.Error = QStringLiteral("-o -: the standard output has no extension; give --format %1").arg(AllFormats());
    else if (o.ToStandardOutput && o.Frames > 0)
        r.Error = QStringLiteral("--frames: the figure goes to the standard output, which -o - gives to the picture");
    else if (!o.Format)
        r.Error = QStringLiteral("-o: the file name must end in %1 (or give --format): ").arg(AllFormats(u".")) +
                  Quoted(o.Output);
    else if (asked && extension && extension != asked)
        r.Error = QStringLiteral("--format %1: the file name ends in .%2: ").arg(NameOf(asked), NameOf(extension)) +
                  Quoted(o.Output);
    // A vector output has no pixels: --scale and --antialias, which a command copied from
    // the window may carry into one, are taken and change nothing.
    if (o.Format && !o.Format->Scales)
        o.Scale = 1;
    // Format may be null here after an error, hence the test. Turning the setting off at this
    // point spares the drawing code a question about the format.
    if (o.Format && !o.Format->Smooths)
        o.Picture.Antialias = false;
    return r;
}

// Tells whether a property needs the data set to be loaded. Boiling does not, as its values are
// built in, and a name that FindProperty does not know gives false as well.
bool FromDataSet(const QString& property)
{
    const std::optional<TProperty> p = FindProperty(property);
    return p && *p != TProperty::Boiling;
}

QString RenderUsage()
{
    // A parser of its own, filled by the same AddOptions, is enough because nothing is parsed. An
    // application object must exist by now: helpText takes the program's name from it, and main
    // creates one just before.
    QCommandLineParser p;
    AddOptions(p);
    // The statuses named at the end repeat the Exit constants of tools/RenderMain.cpp and have to
    // change with them.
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

// G3D_VERSION must be a plain string literal, since it is joined to the text before it at compile
// time. The line break is added by main.
QString RenderVersion() { return QStringLiteral("graphique3d-render " G3D_VERSION); }
