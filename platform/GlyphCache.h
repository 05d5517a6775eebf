#pragma once
// The text cache: for each font, device pixel ratio and string, the text's box (advance
// and height in logical pixels) and the mask of the pixels its aliased glyphs cover,
// as runs per row. Drawing a cached text is then a copy of runs into the image, with no
// text shaping or glyph rasterizing at all.
//
// The cache is bounded (a few fonts, a bounded number of strings per font) and holds no
// Qt font data, only plain numbers; it is emptied when the application object goes
// away. Entries are looked up by the font's full description, so a text drawn after a
// font change is laid out in the new font at once. Only the user-interface thread uses
// it; a mask handed out stays valid as long as its holder keeps it.

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QFont;

// The pixels one text covers, relative to its top-left corner, in device pixels.
struct TGlyphMask {
    struct TRun {
        int32_t X;   // first pixel, from the text's left edge
        int32_t Len; // pixels
    };
    int32_t Top = 0;                // first row, from the text's top edge
    std::vector<uint32_t> RowStart; // Runs index of each row, plus one past the last
    std::vector<TRun> Runs;
    int Rows() const { return RowStart.empty() ? 0 : int(RowStart.size()) - 1; }
};

struct TTextLayout {
    int Advance = 0; // logical pixels: the width of the text's box
    int Height = 0;  // logical pixels: the font's line height
    std::shared_ptr<const TGlyphMask> Mask;
};

// The layout of `text` in `font`, with its mask at the device pixel ratio `ratio` (1 or
// 2); ratio 0 gives the box alone. `fontKey` is font.key(), which callers that write
// many texts in one font compute once.
TTextLayout GlyphLayout(const QFont& font, const QString& fontKey, int ratio, const QString& text);

// Empties the cache (the application object's end does it too).
void ClearGlyphCache();
// The number of strings cached over all fonts, for tests.
int GlyphCacheSize();
