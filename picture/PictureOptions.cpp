// The table of picture options, and the steps of the sizes.
#include "picture/PictureOptions.h"

#include <QtGlobal>

#include <algorithm>

TPictureOptions SteppedSymbolSize(const TPictureOptions& options, int steps, int fontPixels)
{
    // Without a size of its own a symbol is drawn in the text's size.
    const int now = options.SymbolPixels() > 0 ? options.SymbolPixels() : fontPixels;
    TPictureOptions o = options;
    o.SymbolSize =
        std::clamp(now + steps * SymbolSizeStep, TPictureOptions::MinSymbolSize, TPictureOptions::MaxSymbolSize);
    return o;
}

TPictureOptions SteppedTextSize(const TPictureOptions& options, int steps, int fontPixels)
{
    const int now = options.TextSize > 0 ? options.TextSize : fontPixels;
    TPictureOptions o = options;
    o.TextSize = std::clamp(now + steps * TextSizeStep, TPictureOptions::MinTextSize, TPictureOptions::MaxTextSize);
    if (o.SymbolSize > 0)
        o.SymbolSize = std::clamp(o.SymbolSize + steps * TextSizeStep, TPictureOptions::MinSymbolSize,
                                  TPictureOptions::MaxSymbolSize);
    return o;
}

namespace {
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
               .Step = SteppedTextSize}},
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
     .Switch = &TPictureOptions::Celsius},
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
     .Switch = &TPictureOptions::Antialias},
    {.Flag = "color-by",
     .Kind = TOptionKind::Word,
     .Word = "value",
     .ValueName = "WHAT",
     .Help = "'value': every top and wall in the colour of its element's value on the viridis map (dark violet "
             "low, yellow high, readable with colour-blindness), with a legend at the right edge titled with the "
             "property and its unit; the elements without a value in grey (\"sans valeur\"), those known since "
             "antiquity in a colour of their own (\"Antiquité\").",
     .MenuText = QT_TRANSLATE_NOOP("PictureOptions", "Couleur selon la valeur"),
     .MenuName = "ColorByValue",
     .Switch = &TPictureOptions::ColorByValue},
    {.Flag = "source",
     .Help = "A small line at the bottom that names where the values come from (\"Données : Blue Obelisk Data "
             "Repository\"), in French.",
     .MenuText = QT_TRANSLATE_NOOP("PictureOptions", "Source des données"),
     .MenuName = "Source",
     .Switch = &TPictureOptions::Source},
};
} // namespace

const std::span<const TPictureOptionRow> PictureOptionRows = Rows;

const TPictureOptionRow* PictureOptionFlagged(std::string_view flag)
{
    for (const TPictureOptionRow& row : PictureOptionRows)
        if (row.Flag == flag || (!row.Alias.empty() && row.Alias == flag))
            return &row;
    return nullptr;
}
