#pragma once
// The text cache: for each font, device pixel ratio and string, the text's box (advance
// and height in logical pixels) and the mask of the pixels its aliased glyphs cover,
// as runs per row; for anti-aliased drawing, the grey mask of its smoothed glyphs (each
// pixel with its coverage) and of the halos around them. Drawing a cached text is then a
// copy of runs into the image, or a blend of them, with no text shaping or glyph
// rasterizing at all.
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
        int32_t X;           // first pixel, from the text's left edge
        int32_t Len;         // pixels
        uint32_t Offset = 0; // a grey mask's: the coverage of its first pixel in Coverage
    };
    int32_t Top = 0;                // first row, from the text's top edge
    std::vector<uint32_t> RowStart; // Runs index of each row, plus one past the last
    std::vector<TRun> Runs;
    // A grey mask's coverage of each pixel of its runs, run after run (0..255); empty for
    // an aliased mask, whose runs are covered whole.
    std::vector<uint8_t> Coverage;
    int Rows() const { return RowStart.empty() ? 0 : int(RowStart.size()) - 1; }
};

struct TTextLayout {
    int Advance = 0; // logical pixels: the width of the text's box
    int Height = 0;  // logical pixels: the font's line height
    std::shared_ptr<const TGlyphMask> Mask;
};

// The layout of `text` in `font`, with its mask at the device pixel ratio `ratio`: the
// aliased glyphs' (ratio 1 or 2), or with `smooth` the grey mask of the glyphs smoothed
// as QPainter smooths them (ratio 1 to 4); ratio 0 gives the box alone. `fontKey` is
// font.key(), which callers that write many texts in one font compute once.
TTextLayout GlyphLayout(const QFont& font, const QString& fontKey, int ratio, const QString& text,
                        bool smooth = false);
// The grey mask of a halo `radius` logical pixels wide around the smoothed glyphs of
// `text` (the glyphs at every offset within the radius), at the ratio (1 to 4);
// null for another ratio or radius 0.
std::shared_ptr<const TGlyphMask> HaloMask(const QFont& font, const QString& fontKey, int ratio,
                                           const QString& text, int radius);

// Empties the cache (the application object's end does it too).
void ClearGlyphCache();
// The number of strings cached over all fonts, for tests.
int GlyphCacheSize();
