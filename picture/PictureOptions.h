#pragma once
// TPictureOptions: the choices that change how the chart is drawn, beyond its camera and
// its colours. The render tool's options and the chart's context menu both set them, so
// a view made in the window can be drawn again by the tool. Every option is off by
// default, and with all of them off the picture is the one the control always drew.

struct TPictureOptions {
    // The symbols' pixel size: 0 keeps the control's font and its placement; otherwise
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

    // The symbols' pixel size: their own, or else the text's; 0 where neither is set.
    int SymbolPixels() const { return SymbolSize > 0 ? SymbolSize : TextSize; }

    friend bool operator==(const TPictureOptions&, const TPictureOptions&) = default;
};
