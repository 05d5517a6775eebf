// The table of picture options, and the steps of the sizes.
#include "picture/PictureOptions.h"

#include "picture/ElementInfo.h"
#include "picture/TeachingNames.h"
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

// Keeps the constant table that describes the picture's options, with the functions its rows point
// to. A row for a plain switch or a number names the field it sets, and a row with a value carries
// a reader, a writer and a test of whether it is on. Readers take command-line text, check it and
// set the options, or give a reason; writers turn the options back into such text. Writers of
// optional values dereference them, so the row's On must hold before its Write is called.
// Temperatures are kept in kelvin, and the Celsius switch must be set before a temperature is read
// or written. Lookup by flag and the size steps work on copies or constant data, so no state
// changes here.
TPictureOptions SteppedSymbolSize(const TPictureOptions& options, int steps, int fontPixels)
{
    // Without a size of its own a symbol is drawn in the text's size.
    const int now = options.SymbolPixels() > 0 ? options.SymbolPixels() : fontPixels;
    TPictureOptions o = options;
    // The clamp comes after the step, so a start outside the limits is also brought within them.
    // From a font of 13 pixels, one step up gives 13 + 2 = 15; from 95, one step up gives 97, held
    // at 96. The result is never 0, so after a step the symbols have a size of their own and no
    // longer follow the text.
    o.SymbolSize =
        std::clamp(now + steps * SymbolSizeStep, TPictureOptions::MinSymbolSize, TPictureOptions::MaxSymbolSize);
    return o;
}

// Steps the text's size and, where the symbols have a size of their own, theirs by the same number
// of pixels. With text at 20 and symbols at 30, one step down gives 18 and 28.
TPictureOptions SteppedTextSize(const TPictureOptions& options, int steps, int fontPixels)
{
    // Only the text's own size is looked at, with the font standing in while it is 0; SymbolPixels
    // would wrongly bring in the symbols' size.
    const int now = options.TextSize > 0 ? options.TextSize : fontPixels;
    TPictureOptions o = options;
    o.TextSize = std::clamp(now + steps * TextSizeStep, TPictureOptions::MinTextSize, TPictureOptions::MaxTextSize);
    // Symbols at 0 must stay at 0: SymbolPixels then gives them the new text size by itself. The
    // two sizes are clamped apart, so at a limit the gap between them changes: text at 96 stays
    // there on a step up while symbols at 30 go to 32.
    if (o.SymbolSize > 0)
        o.SymbolSize = std::clamp(o.SymbolSize + steps * TextSizeStep, TPictureOptions::MinSymbolSize,
                                  TPictureOptions::MaxSymbolSize);
    return o;
}

namespace {
// A number of a range as the command line writes it: digits with a point as the decimal
// sign, an optional sign and exponent, whatever the locale; finite.
std::optional<double> ReadNumber(std::string_view text)
{
    // The empty test must come first, as front() needs a character. A leading plus is refused, but
    // one in the exponent is taken: "1e+3" reads as 1000.
    if (text.empty() || text.front() == '+')
        return std::nullopt;
    // This looks at the characters alone, not their order. "1-2" passes here and is refused below,
    // where the parse stops before the second sign.
    for (char c : text)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return std::nullopt; // no "inf", "nan" nor hexadecimal
    // from_chars leaves its target alone when it fails, so the variable needs a value from the
    // start.
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Being at the end of the text matters as much as the error code: from_chars is content with a
    // valid beginning, and "12e" would otherwise read as 12. A number too large for a double, such
    // as "1e999", comes back as an error.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    // Adding positive zero changes no other number. Without it WriteNumber would give "-0" for a
    // range that starts at zero.
    return value + 0.0; // "-0" is zero
}

// The shortest form that reads back as the same number.
std::string WriteNumber(double value)
{
    // The shortest form of a double takes at most 24 characters, so the buffer cannot run out and
    // the error code is not looked at. to_chars writes no closing null, hence the string made from
    // both ends.
    char digits[64];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return std::string(digits, end);
}

// The word "value" is stored as an empty ColorBy, which stands for the bars' own property. Other
// text that is not empty is kept as given: nothing here checks that a property has that name. On
// empty text the options stay as they were.
bool ReadColorBy(std::string_view text, TPictureOptions& o, std::string& error)
{
    if (text.empty()) {
        error = "expected 'value' or the name of a property, got ''";
        return false;
    }
    o.ColorByValue = true;
    o.ColorBy = text == "value" ? std::string() : std::string(text);
    return true;
}
// The reverse of ReadColorBy: an empty name becomes "value" again, so the written text is never
// the empty one the reader refuses.
std::string WriteColorBy(const TPictureOptions& o) { return o.ColorBy.empty() ? "value" : o.ColorBy; }
// The switch alone decides. A name left in ColorBy while ColorByValue is false does not turn the
// option on.
bool ColorByOn(const TPictureOptions& o) { return o.ColorByValue; }

// In the order of the table of maps.
constexpr std::array<std::string_view, 4> ColorMapNames = {"viridis", "cividis", "magma", "coolwarm"};
// The result of the lookup goes straight into the options, so an unknown name also clears a map
// chosen before. The range reader differs: it leaves the options alone on failure.
bool ReadColorMap(std::string_view text, TPictureOptions& o, std::string& error)
{
    o.ColorMap = FindColorMap(text);
    if (!o.ColorMap)
        error = "expected viridis, cividis, magma or coolwarm, got '" + std::string(text) + "'";
    return o.ColorMap.has_value();
}
// Needs a map to be set, as it dereferences the optional; ColorMapOn tells whether it is.
std::string WriteColorMap(const TPictureOptions& o) { return std::string(ColorMapInfo(*o.ColorMap).Name); }
bool ColorMapOn(const TPictureOptions& o) { return o.ColorMap.has_value(); }
// No choice clears the map, which leaves the picture to pick one from its values. A name that
// FindColorMap does not find has the same effect, without an error.
void ChooseColorMap(TPictureOptions& o, std::optional<std::string_view> choice)
{
    o.ColorMap = choice ? FindColorMap(*choice) : std::nullopt;
}

// Reads two numbers parted by a comma and touches the options only once both are found good, so a
// refused text leaves an earlier range whole.
bool ReadRange(std::string_view text, TPictureOptions& o, std::string& error)
{
    // The split is at the first comma. In "1,2,3" the upper part is then "2,3", which ReadNumber
    // refuses because a comma is not among its characters.
    const size_t comma = text.find(',');
    const std::optional<double> low = comma == std::string_view::npos ? std::nullopt : ReadNumber(text.substr(0, comma));
    // With the comma last, as in "5,", substr starts exactly at the end, which is allowed and
    // gives an empty text; ReadNumber turns that into none.
    const std::optional<double> high =
        comma == std::string_view::npos ? std::nullopt : ReadNumber(text.substr(comma + 1));
    if (!low || !high) {
        error = "expected LO,HI such as 0,6000 (a point as the decimal sign), got '" + std::string(text) + "'";
        return false;
    }
    // Equal ends are refused too, so "5,5" fails as "9,2" does. This keeps the rule that RangeLow
    // lies below RangeHigh whenever Range is set here.
    if (!(*low < *high)) {
        error = "LO must be below HI, got '" + std::string(text) + "'";
        return false;
    }
    o.Range = true;
    o.RangeLow = *low;
    o.RangeHigh = *high;
    return true;
}
// WriteNumber may choose an exponent when that is shorter: 100000 becomes "1e+05". ReadNumber
// accepts that form, so the range still reads back as the same two numbers.
std::string WriteRange(const TPictureOptions& o) { return WriteNumber(o.RangeLow) + "," + WriteNumber(o.RangeHigh); }
bool RangeOn(const TPictureOptions& o) { return o.Range; }

// Built by appending, since before C++26 a std::string and a std::string_view cannot be joined
// with +.
std::string Quoted(std::string_view text)
{
    std::string quoted = "'";
    quoted += text;
    quoted += '\'';
    return quoted;
}

// A decimal number written with a point, whatever the locale: an optional minus sign,
// digits, and a point with digits; none for anything else.
std::optional<double> Decimal(std::string_view text)
{
    // A comparison of its own rather than isdigit, whose answer is tied to the C locale and which
    // must not be given a negative char.
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    // Steps over a minus sign; `first` then marks where the digits must begin, so the sign is not
    // counted among them.
    size_t i = !text.empty() && text.front() == '-' ? 1 : 0;
    const size_t first = i;
    while (i < text.size() && digit(text[i]))
        ++i;
    // One to six digits must come before the point. This refuses an empty text, a lone "-", ".5"
    // and "1000000".
    if (i == first || i - first > 6)
        return std::nullopt;
    if (i < text.size() && text[i] == '.') {
        // Moves past the point and remembers the place after it, so that "25." is refused for want
        // of decimals. The limit of 17 is also the largest number of decimals StateTemperatureText
        // tries, so the forms it tests are not refused for their length.
        const size_t point = ++i;
        while (i < text.size() && digit(text[i]))
            ++i;
        if (i == point || i - point > 17)
            return std::nullopt;
    }
    // Whatever follows the number makes the text invalid: "25C" and "1e3" both stop short of the
    // end. Exponents are thus refused here, though ReadNumber takes them.
    if (i != text.size())
        return std::nullopt;
    double v = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (fault != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return v;
}

std::string ShortestText(double v)
{
    // At most 24 characters are needed for the shortest form of a double, so 32 are enough.
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
    return std::string(digits, end);
}

// Returns the reason for a refusal, or an empty string once StateAt is set. The text is taken as
// degrees or kelvin according to o.Celsius, so that switch must already have its final value: "25"
// means 298.15 K with it and 25 K without.
std::string StateAtFault(std::string_view text, TPictureOptions& o)
{
    const std::optional<double> v = Decimal(text);
    const char* unit = o.Celsius ? "degrees Celsius" : "kelvin";
    if (!v)
        return "expected a temperature in " + std::string(unit) + " such as " + (o.Celsius ? "25" : "298") +
               " (a point as the decimal sign), got " + Quoted(text);
    // The limits are tested after the conversion, so one pair in kelvin serves both units. "6000"
    // passes as kelvin, but in Celsius it becomes 6273.15 K and is refused. Both limits are
    // themselves allowed.
    const double kelvin = o.Celsius ? *v + CelsiusOffset : *v;
    if (!(kelvin >= TPictureOptions::MinStateKelvin && kelvin <= TPictureOptions::MaxStateKelvin))
        return o.Celsius ? "must be -273.15 to 5726.85 degrees Celsius (0 to 6000 K), got " + Quoted(text)
                         : "must be 0 to 6000 kelvin, got " + Quoted(text);
    // Kept in kelvin whichever unit was typed, so turning Celsius on or off later changes how the
    // temperature is written and not the temperature.
    o.StateAt = kelvin;
    return {};
}

// Sets the year or antiquity and returns an empty string, or returns the reason and leaves KnownIn
// as it was.
std::string KnownInFault(std::string_view text, TPictureOptions& o)
{
    if (text == "antiquity") {
        o.KnownIn = TKnownIn::Antiquity();
        return {};
    }
    int year = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), year);
    // Asks for a digit at the start, with the empty test before front(). The conditions after it
    // refuse what from_chars only partly reads, such as "1800x", a number too large for an int,
    // and years outside 1 to 9999 such as "0".
    const bool digits = !text.empty() && text.front() >= '0' && text.front() <= '9';
    if (!digits || fault != std::errc() || end != text.data() + text.size() || year < TPictureOptions::MinKnownYear ||
        year > TPictureOptions::MaxKnownYear)
        return "expected a year 1 to 9999 or 'antiquity', got " + Quoted(text);
    o.KnownIn = TKnownIn::In(year);
    return {};
}

// Made from the Families table, so the error message follows a change there without an edit here.
std::string FamilyNames()
{
    std::string names;
    for (const TFamilyInfo& f : Families) {
        // The separator goes before a name rather than after it, so that none is left at the end
        // of the list.
        if (!names.empty())
            names += ", ";
        names += f.Name;
    }
    return names;
}

// Leaves the parsing to ParseElementSet and only words the refusal. Highlight is replaced once the
// set is known to be good.
std::string HighlightFault(std::string_view text, TPictureOptions& o)
{
    const std::optional<TElementSet> set = ParseElementSet(text);
    if (!set)
        return "expected group:1..18, period:1..7, block:s|p|d|f or family:NAME (" + FamilyNames() + "), got " +
               Quoted(text);
    o.Highlight = *set;
    return {};
}

// The teaching tools' readers, as a row reads: false with the reason when the text is
// not one of the option's values.
template <std::string (*Fault)(std::string_view, TPictureOptions&)>
bool ReadWith(std::string_view text, TPictureOptions& o, std::string& error)
{
    // Success is told by an empty reason, so a Fault function must never refuse with an empty
    // text. As a template argument, Fault lets this be a plain function whose address fits
    // TOptionValue::Read.
    error = Fault(text, o);
    return error.empty();
}

// Gives one entry for a set it is handed, in the same order, then one that clears the highlight.
// With no sets, the clearing entry is still there.
std::vector<TOptionChoice> HighlightChoices(const TPictureOptions& o, const std::vector<TElementSet>& sets)
{
    std::vector<TOptionChoice> choices;
    for (const TElementSet& set : sets) {
        // A full copy, so choosing the entry changes the highlight and keeps the other options as
        // they were when the list was made.
        TPictureOptions with = o;
        with.Highlight = set;
        const std::string text = ElementSetText(set);
        // The object name uses only the part before the colon: "group:1" gives "Highlightgroup".
        // Two sets of the same kind would therefore share a name.
        std::string name = "Highlight" + text.substr(0, text.find(':'));
        // "Highlight" has nine letters, so index 9 is the first letter of the kind: 'g' becomes
        // 'G', giving "HighlightGroup". The sum works for a lower-case ASCII letter only, so the
        // set's text must begin with one.
        name[9] = char(name[9] - 'a' + 'A');
        // toStdString gives UTF-8, as TOptionChoice::Text requires.
        choices.push_back({SetNameText(set, true).toStdString(), name, with});
    }
    TPictureOptions none = o;
    none.Highlight.reset();
    // QT_TRANSLATE_NOOP only marks the text for the translation tools; the string stored here is
    // still the French source.
    choices.push_back({QT_TRANSLATE_NOOP("PictureOptions", "Aucun"), "HighlightNone", none});
    return choices;
}

const TPictureOptionRow Rows[] = {
    {.Flag = "symbol-size",
     .Kind = TOptionKind::Number,
     .ValueName = "PX",
     .Min = TPictureOptions::MinSymbolSize,
     .Max = TPictureOptions::MaxSymbolSize,
     .Help = "The element symbols PX pixels high, 6 to 96, each centred on its top (default: --text-size's, or "
             "else the window's font, as the window places it).",
     .MenuText = QT_TRANSLATE_NOOP("PictureOptions", "Taille des symboles"),
     .MenuName = "SymbolSize",
     .Number = &TPictureOptions::SymbolSize,
     .Steps = {.Larger = QT_TRANSLATE_NOOP("PictureOptions", "Plus grands"),
               .LargerName = "SymbolsLarger",
               .Smaller = QT_TRANSLATE_NOOP("PictureOptions", "Plus petits"),
               .SmallerName = "SymbolsSmaller",
               .Plain = QT_TRANSLATE_NOOP("PictureOptions", "Taille du texte"),
               .PlainName = "SymbolsPlain",
               .LargerKey = "Ctrl++",
               .SmallerKey = "Ctrl+-",
               .Step = SteppedSymbolSize}},
    {.Flag = "text-size",
     .Kind = TOptionKind::Number,
     .ValueName = "PX",
     .Min = TPictureOptions::MinTextSize,
     .Max = TPictureOptions::MaxTextSize,
     .Help = "Every text of the picture PX pixels high, 8 to 96: the symbols (unless --symbol-size gives them a "
             "size of their own), the scale's labels, the legend, the axes' names and the caption; for a "
             "projector (default: the window's font).",
     .MenuText = QT_TRANSLATE_NOOP("PictureOptions", "Taille du texte"),
     .MenuName = "TextSize",
     .Number = &TPictureOptions::TextSize,
     .Steps = {.Larger = QT_TRANSLATE_NOOP("PictureOptions", "Plus grand"),
               .LargerName = "TextLarger",
               .Smaller = QT_TRANSLATE_NOOP("PictureOptions", "Plus petit"),
               .SmallerName = "TextSmaller",
               .Plain = QT_TRANSLATE_NOOP("PictureOptions", "Taille d'origine"),
               .PlainName = "TextPlain",
               .Step = SteppedTextSize},
     .InProfile = true},
    {.Flag = "symbols",
     .Kind = TOptionKind::Word,
     .Word = "front",
     .ValueName = "front",
     .Help = "'front': every symbol drawn after all faces, on a halo, where its own element is seen: centred on "
             "its top when that shows, else on what shows of its bar, smaller where it has no room; never over "
             "another element or symbol. A bar hidden behind nearer ones has none (its tooltip and the screen "
             "reader still name it).",
     .MenuText = QT_TRANSLATE_NOOP("PictureOptions", "Symboles au premier plan"),
     .MenuName = "SymbolsFront",
     .Switch = &TPictureOptions::SymbolsFront},
    {.Flag = "value-scale",
     .Alias = "kelvin-scale",
     .Help = "Draw a grid on the two walls behind the bars, a line at every round value (every 1000 kelvin for "
             "boiling), each labelled beside the chart in the property's unit. A bar's height is the element's "
             "value on a linear scale, from 0 to the highest value (boiling: W, 5 930 K), or from the lowest to "
             "the highest for the electron affinity and the year of discovery; each line stands at the height a "
             "bar of that value reaches. A title at the top left names the property and its unit.",
     .MenuText = QT_TRANSLATE_NOOP("PictureOptions", "Échelle des valeurs"),
     .MenuName = "ValueScale",
     .BoilingMenuText = QT_TRANSLATE_NOOP("PictureOptions", "Échelle de température"),
     .Switch = &TPictureOptions::ValueScale},
    {.Flag = "celsius",
     .Help = "Label the value scale and the legend of a temperature (boiling, melting) in degrees Celsius, a line "
             "every 1000 °C for boiling.",
     .MenuText = QT_TRANSLATE_NOOP("PictureOptions", "Degrés Celsius"),
     .MenuName = "Celsius",
     .Switch = &TPictureOptions::Celsius,
     .InProfile = true},
    {.Flag = "fit",
     .Help = "The zoom and pan that make the bars, the symbols and the axes with their labels fill the picture, "
             "with a margin of 3% on the tighter side, centred (in place of --zoom and --pan).",
     .MenuText = QT_TRANSLATE_NOOP("PictureOptions", "Ajuster à la fenêtre"),
     .MenuName = "Fit",
     .Switch = &TPictureOptions::Fit},
    {.Flag = "antialias",
     .Help = "Smooth edges in a {smoothed}; with --scale N the outlines and the axes are N pixels wide. A "
             "{unsmoothed} is smooth without it: there it changes nothing.",
     .MenuText = QT_TRANSLATE_NOOP("PictureOptions", "Lissage"),
     .MenuName = "Antialias",
     .Switch = &TPictureOptions::Antialias,
     .InProfile = true},
    {.Flag = "color-by",
     .Kind = TOptionKind::Value,
     .ValueName = "PROPERTY",
     .Help = "'value': every top and wall in the colour of its element's value on the viridis map (dark violet "
             "low, yellow high, readable with colour-blindness), with a legend at the right edge titled with the "
             "property and its unit; the elements without a value in grey (\"sans valeur\"), those known since "
             "antiquity in a colour of their own (\"Antiquité\"). The name of another property (as --property "
             "takes it): the heights from --property, the colours from that one, each with its titled legend; an "
             "element without a colour value in grey.",
     .MenuText = QT_TRANSLATE_NOOP("PictureOptions", "Couleur selon la valeur"),
     .MenuName = "ColorByValue",
     .Switch = &TPictureOptions::ColorByValue,
     .Value = {.Read = ReadColorBy, .Write = WriteColorBy, .On = ColorByOn}},
    {.Flag = "colormap",
     .Kind = TOptionKind::Value,
     .ValueName = "NAME",
     .Help = "The colour map of --color-by: viridis, cividis or magma (perceptual, dark to light) or coolwarm "
             "(diverging: blue below zero, grey at zero, red above). Default: coolwarm for a property of either "
             "sign (the electron affinity, a table's column with a negative value), viridis otherwise.",
     .MenuText = QT_TRANSLATE_NOOP("PictureOptions", "Palette"),
     .MenuName = "ColorMap",
     .Value = {.Read = ReadColorMap,
               .Write = WriteColorMap,
               .On = ColorMapOn,
               .Choices = ColorMapNames,
               .Choose = ChooseColorMap},
     .Menu = TOptionMenu::Choices},
    {.Flag = "range",
     .Kind = TOptionKind::Value,
     .ValueName = "LO,HI",
     .Help = "A fixed range for the colours of --color-by and, with --value-scale, for the heights, with a point as "
             "the decimal sign: several pictures on the same scale. A value beyond it takes the colour (and the "
             "height) of its end, which the legend marks with an arrow.",
     .MenuText = QT_TRANSLATE_NOOP("PictureOptions", "Échelle fixe…"),
     .MenuName = "Range",
     .Value = {.Read = ReadRange, .Write = WriteRange, .On = RangeOn},
     .Menu = TOptionMenu::Dialog},
    {.Flag = "log",
     .Help = "The colours of --color-by on a log scale, the legend's ticks at 1, 2 and 5 times a power of ten; for "
             "a property whose values are all above zero.",
     .MenuText = QT_TRANSLATE_NOOP("PictureOptions", "Échelle logarithmique"),
     .MenuName = "Log",
     .Switch = &TPictureOptions::Log},
    {.Flag = "log-heights",
     .Help = "The heights on a log scale too, from the lowest value to the highest, the value scale's lines at 1, "
             "2 and 5 times a power of ten; for a property whose values are all above zero.",
     .MenuText = QT_TRANSLATE_NOOP("PictureOptions", "Hauteurs logarithmiques"),
     .MenuName = "LogHeights",
     .Switch = &TPictureOptions::LogHeights},
    {.Flag = "values",
     .Help = "Each element's value written on its top, where its own element is seen (as the symbols in front), in "
             "at most three significant digits and the ink that reads on its top; the unit in the legend only.",
     .MenuText = QT_TRANSLATE_NOOP("PictureOptions", "Valeurs sur les barres"),
     .MenuName = "Values",
     .Switch = &TPictureOptions::Values},
    {.Flag = "source",
     .Help = "A small line at the bottom that names where the values come from (\"Données : Blue Obelisk Data "
             "Repository\"), in French.",
     .MenuText = QT_TRANSLATE_NOOP("PictureOptions", "Source des données"),
     .MenuName = "Source",
     .Switch = &TPictureOptions::Source,
     .InProfile = true},
    {.Flag = "state-at",
     .Kind = TOptionKind::Value,
     .ValueName = "T",
     .Help = "The state of matter of each element at T kelvin (0 to 6000, a point as the decimal sign; in "
             "degrees Celsius with --celsius), at one atmosphere, from the data set's melting and boiling "
             "points: every top and wall solid (dark blue), liquid (blue-green) or gaseous (light yellow), "
             "readable with colour-blindness and in grey, with a legend \"État à 298 K (25 °C)\"; an element "
             "that boils at or below its melting point sublimes, one without both points is \"état inconnu\" "
             "(grey). On the melting and boiling charts, a translucent plane at the height of T cuts the bars "
             "(there the state takes the temperatures the bars stand for). Needs the data set.",
     .MenuText = QT_TRANSLATE_NOOP("PictureOptions", "État à une température…"),
     .MenuName = "StateAt",
     .Value = {.Read = ReadWith<StateAtFault>,
               .Write = [](const TPictureOptions& o) { return StateTemperatureText(*o.StateAt, o.Celsius); },
               .On = [](const TPictureOptions& o) { return o.StateAt.has_value(); }},
     .Menu = TOptionMenu::Window},
    {.Flag = "known-in",
     .Kind = TOptionKind::Value,
     .ValueName = "YEAR",
     .Help = "The elements known at the end of YEAR (1 to 9999), or 'antiquity' for those known since "
             "antiquity alone: the others have no bar and no symbol, only the outline of their floor cell, and "
             "the picture names the year and the count (\"1800 : 32 éléments connus\"). Needs the data set.",
     .Value = {.Read = ReadWith<KnownInFault>,
               .Write = [](const TPictureOptions& o) {
                   // A moment without a year is written as the word KnownInFault reads for
                   // antiquity. KnownIn must be set, since it is dereferenced without a test.
                   return o.KnownIn->Year ? std::to_string(*o.KnownIn->Year) : std::string("antiquity");
               },
               .On = [](const TPictureOptions& o) { return o.KnownIn.has_value(); }},
     .Menu = TOptionMenu::None},
    {.Flag = "highlight",
     .Kind = TOptionKind::Value,
     .ValueName = "SET",
     .Help = "Bring one set of elements forward, the other bars faded: group:N (1 to 18, as the chart lays the "
             "groups out), period:N (1 to 7), block:s, block:p, block:d or block:f, or family:NAME, one of "
             "alkali-metals (métaux alcalins), alkaline-earth-metals (métaux alcalino-terreux), "
             "transition-metals (métaux de transition), lanthanides, other-metals (autres métaux: the metals "
             "after the transition metals and the actinides), metalloids (métalloïdes), nonmetals (non-métaux), "
             "halogens (halogènes) or noble-gases (gaz nobles). The picture names it (\"Mis en évidence : "
             "halogènes\"). Blocks and families need the data set.",
     .MenuText = QT_TRANSLATE_NOOP("PictureOptions", "Mettre en évidence"),
     .MenuName = "Highlight",
     .Value = {.Read = ReadWith<HighlightFault>,
               .Write = [](const TPictureOptions& o) { return ElementSetText(*o.Highlight); },
               .On = [](const TPictureOptions& o) { return o.Highlight.has_value(); }},
     .Menu = TOptionMenu::ElementChoices,
     .ElementChoices = HighlightChoices},
};
} // namespace

// The header's extern declaration makes this constant visible to other sources, while Rows itself
// stays private. The span owns nothing and looks into Rows, which lasts as long as the program.
const std::span<const TPictureOptionRow> PictureOptionRows = Rows;

// In Celsius, tries 0, 1, 2 and more decimals until the text leads back to the same kelvin. For
// 298 K the degrees are 24.85: "25" would give 298.15 and one decimal also misses, so the answer
// is "24.85".
std::string StateTemperatureText(double kelvin, bool celsius)
{
    if (!celsius)
        return ShortestText(kelvin);
    // The fewest decimals of the degrees that give this very temperature back.
    const double degrees = kelvin - CelsiusOffset;
    for (int decimals = 0; decimals <= 17; ++decimals) {
        char digits[64];
        // The fixed format keeps exponents out, which Decimal would refuse.
        const auto end = std::to_chars(digits, digits + sizeof digits, degrees, std::chars_format::fixed, decimals).ptr;
        const std::string text(digits, end);
        // The comparison is exact on purpose. It repeats the very sum StateAtFault makes, so a
        // temperature typed as "25" is found again at no decimals, even where the subtraction
        // above was rounded.
        if (const std::optional<double> back = Decimal(text); back && *back + CelsiusOffset == kelvin)
            return text == "-0" ? "0" : text;
    }
    return ShortestText(degrees);
}

// Looks for the name without its leading "--" and gives the first row that matches; "kelvin-scale"
// finds the "value-scale" row. The pointer leads into the constant table, so it stays valid and
// must not be freed.
const TPictureOptionRow* PictureOptionFlagged(std::string_view flag)
{
    // Rows without an alias hold an empty one, so the alias is compared only when there is one.
    // Otherwise an empty flag would match the first such row instead of giving null.
    for (const TPictureOptionRow& row : PictureOptionRows)
        if (row.Flag == flag || (!row.Alias.empty() && row.Alias == flag))
            return &row;
    return nullptr;
}
