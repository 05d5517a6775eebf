#pragma once
// TPictureOptions: the choices that change how the chart is drawn, beyond its camera and
// its colours, and the one table that names each of them for all that read it: the render
// tool's parser and --help, the chart's menu and "Copier la commande". So a view made in
// the window can be drawn again by the tool, and a new option is a row (and the layer
// that draws it). Every option is off by default, and with all of them off the picture is
// the one the control always drew.

#include "elements/ElementSet.h"
#include "elements/Timeline.h"
#include "picture/ColorMapPoints.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct TPictureOptions {
    // The symbols' pixel size: 0 keeps the canvas's font and its placement; otherwise
    // MinSymbolSize..MaxSymbolSize, the symbol centred on its top.
    static constexpr int MinSymbolSize = 6;
    static constexpr int MaxSymbolSize = 96;
    int SymbolSize = 0;
    // Every symbol drawn after all faces, centred on its top, on a halo of the background
    // colour, so that none is hidden by a nearer bar.
    bool SymbolsFront = false;
    // A grid on the two back walls of the view, a labelled line at every round value
    // (every 1 000 K for the boiling temperatures).
    bool ValueScale = false;
    // The scale and the legend labelled in degrees Celsius rather than kelvin.
    bool Celsius = false;
    // The zoom and pan that make the chart, its symbols and axis labels fill the picture.
    bool Fit = false;
    // Anti-aliased edges; at a pixel ratio N, outlines and axis lines N pixels wide.
    bool Antialias = false;
    // Tops and walls coloured by their value on a perceptual colour map, with a legend.
    bool ColorByValue = false;
    // The pixel size of every text of the picture (symbols, the scale's labels, the
    // legend, the axes' names, the caption): 0 keeps the canvas's font; otherwise
    // MinTextSize..MaxTextSize. Symbols of a size of their own (SymbolSize) keep it.
    static constexpr int MinTextSize = 8;
    static constexpr int MaxTextSize = 96;
    int TextSize = 0;
    // A small line at the bottom that names where the values come from.
    bool Source = false;
    // With ColorByValue, the property the colours stand for, by the name the command line
    // takes; empty: the bars' own ("value"). Whoever draws the picture gives it that
    // property's values (TPicture::SetColorValues).
    std::string ColorBy = {};
    // The colour map; none: the values' own (the diverging map for values of either sign,
    // viridis otherwise).
    std::optional<TColorMap> ColorMap = std::nullopt;
    // A fixed range of values, RangeLow below RangeHigh, for the colours and, with the
    // value scale, the heights: the same scale for several pictures. Values beyond it take
    // its ends.
    bool Range = false;
    double RangeLow = 0, RangeHigh = 0;
    // The colours on a log scale, and the heights with LogHeights; for values all above zero.
    bool Log = false;
    bool LogHeights = false;
    // Each element's value written on its top, where its own element is seen.
    bool Values = false;
    // The state of matter of each element at this temperature, in kelvin
    // (MinStateKelvin..MaxStateKelvin): tops and walls in the state's colour, with its
    // legend; on the charts of a change of state's temperatures, a translucent plane at
    // that temperature's height cutting the bars.
    static constexpr double MinStateKelvin = 0;
    static constexpr double MaxStateKelvin = 6000;
    std::optional<double> StateAt = std::nullopt;
    // The elements known at that moment: the others have no bar and no symbol, only the
    // outline of their floor cell; the picture names the moment and the count.
    std::optional<TKnownIn> KnownIn = std::nullopt;
    static constexpr int MinKnownYear = 1;
    static constexpr int MaxKnownYear = 9999;
    // One group, period, block or family brought forward: the other elements' bars faded.
    std::optional<TElementSet> Highlight = std::nullopt;

    // The symbols' pixel size: their own, or else the text's; 0 where neither is set.
    int SymbolPixels() const { return SymbolSize > 0 ? SymbolSize : TextSize; }

    friend bool operator==(const TPictureOptions&, const TPictureOptions&) = default;
};

// How an option is written on the render tool's command line.
enum class TOptionKind {
    Switch, // the flag alone turns it on
    Word,   // the flag and its one word ("--symbols front") turn it on
    Number, // the flag and a whole number within Min..Max; 0, not given, is off
    Value,  // the flag and a value that the row's own functions read and write
};

// How a Value option shows in the chart's menu.
enum class TOptionMenu {
    Check,          // a check box that turns its Switch on and off
    Choices,        // a submenu of its Choices, and "Automatique" for none
    Dialog,         // an entry that opens the window's dialog for it (by its MenuName), checked while on
    None,           // the window offers it otherwise (by its MenuName)
    Window,         // an entry that opens the window of its tool (by its MenuName), whose controls set it
    ElementChoices, // a submenu of the row's ElementChoices for the element the menu is for
};

// A Value option's reading and writing, in ASCII as the command line has them.
struct TOptionValue {
    // Sets the option from its text; false, with a reason after "--flag: ", when the text
    // is not one of its values. The switches are read before, so that a value may depend
    // on one (--celsius).
    bool (*Read)(std::string_view text, TPictureOptions& options, std::string& error) = nullptr;
    // The text of an option that is on, which Read reads back as it.
    std::string (*Write)(const TPictureOptions& options) = nullptr;
    // Whether it is on.
    bool (*On)(const TPictureOptions& options) = nullptr;
    // A Choices menu's values, in the menu's order.
    std::span<const std::string_view> Choices = {};
    // Sets the choice, or none for "Automatique" (Choices menus only).
    void (*Choose)(TPictureOptions& options, std::optional<std::string_view> choice) = nullptr;
};

// A choice of an ElementChoices submenu in the chart's menu: its text and object name, and
// the options it gives.
struct TOptionChoice {
    std::string Text; // UTF-8
    std::string Name;
    TPictureOptions Options;
};
// What the chart's menu knows when it lists the choices: the options now, the element the
// entries are for (-1: none) and its sets (none where unknown).
using TOptionChoices = std::vector<TOptionChoice> (*)(const TPictureOptions& options,
                                                      const std::vector<TElementSet>& sets);

// A number option's entries in the chart's menu: a submenu of steps up and down and back
// to the option off, with the keys the chart takes for the steps where it has any.
struct TOptionSteps {
    std::string_view Larger = {}, LargerName = {};   // UTF-8 text and object name
    std::string_view Smaller = {}, SmallerName = {};
    std::string_view Plain = {}, PlainName = {};
    std::string_view LargerKey = {}, SmallerKey = {}; // as a menu shows them ("Ctrl++"); empty: none
    // The options a step larger (steps > 0) or smaller, from a picture whose text is
    // fontPixels high while the option is 0.
    TPictureOptions (*Step)(const TPictureOptions& options, int steps, int fontPixels) = nullptr;
};

// One picture option, named once for every reader of it.
struct TPictureOptionRow {
    std::string_view Flag = {};  // the tool's flag after "--"
    std::string_view Alias = {}; // another name of the flag; empty: none
    TOptionKind Kind = TOptionKind::Switch;
    std::string_view Word = {};      // a Word option's word
    std::string_view ValueName = {}; // what --help calls the value after the flag
    int Min = 0, Max = 0;            // a Number option's range
    // The --help text, UTF-8; "{smoothed}" and "{unsmoothed}" stand for the output formats
    // the option smooths and those it leaves as they are.
    std::string_view Help = {};
    // The chart menu's entry: a check box for a Switch or a Word, the submenu of Steps for a
    // Number; its text while the boiling temperatures are drawn when it is another one.
    std::string_view MenuText = {}, MenuName = {}, BoilingMenuText = {};
    bool TPictureOptions::*Switch = nullptr; // a Switch's or a Word's field
    int TPictureOptions::*Number = nullptr;  // a Number's field
    TOptionSteps Steps = {};
    TOptionValue Value = {}; // a Value's
    TOptionMenu Menu = TOptionMenu::Check; // a Value's entry in the menu
    // An ElementChoices menu's choices.
    TOptionChoices ElementChoices = nullptr;
    // Whether it applies to a profile (ProfilePicture.h) too.
    bool InProfile = false;

    // Whether the option is on in these options.
    bool On(const TPictureOptions& o) const
    {
        return Value.On ? Value.On(o) : Switch ? o.*Switch : o.*Number > 0;
    }
};

// The steps of the symbols' size and of every text's (TPictureOptions' SymbolSizeStep
// pixels, TextSizeStep pixels each); stepping the text steps symbols of a size of their own
// with it.
inline constexpr int SymbolSizeStep = 2;
inline constexpr int TextSizeStep = 2;
TPictureOptions SteppedSymbolSize(const TPictureOptions& options, int steps, int fontPixels);
TPictureOptions SteppedTextSize(const TPictureOptions& options, int steps, int fontPixels);

// In the order of the chart's menu, of --help and of "Copier la commande".
extern const std::span<const TPictureOptionRow> PictureOptionRows;

// The row of the option of this flag (or alias), or null.
const TPictureOptionRow* PictureOptionFlagged(std::string_view flag);

// A temperature in kelvin as --state-at writes it, in degrees Celsius when `celsius`: the
// shortest decimals that read back as that very temperature ("298.15", "25").
std::string StateTemperatureText(double kelvin, bool celsius);
