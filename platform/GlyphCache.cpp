// The text cache: boxes and glyph masks of the strings the chart writes, per font.
#include "platform/GlyphCache.h"

#include <QCache>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStaticText>

namespace {
// The chart writes 103 symbols, three labels, a caption and the overlay in one or two
// fonts; these bounds leave room for that many times over. Past them the least recently
// used font, or string of a font, goes first.
constexpr qsizetype MaxFonts = 8;
constexpr qsizetype MaxStringsPerFont = 1024;
constexpr int MaxRatio = 2;

struct TEntry {
    int Advance = 0;
    std::shared_ptr<const TGlyphMask> Masks[MaxRatio]; // made on first use per ratio
};

struct TFontEntries {
    int Height = 0;
    QCache<QString, TEntry> Strings{MaxStringsPerFont};
};

struct TCache {
    QCache<QString, TFontEntries> Fonts{MaxFonts}; // by the font's full description
    bool Registered = false;
};

TCache& Cache()
{
    static TCache cache;
    return cache;
}

TFontEntries& EntriesFor(const QFont& font, const QString& key)
{
    TCache& cache = Cache();
    if (!cache.Registered && QCoreApplication::instance()) {
        qAddPostRoutine(ClearGlyphCache);
        cache.Registered = true;
    }
    if (TFontEntries* entries = cache.Fonts.object(key))
        return *entries;
    auto* entries = new TFontEntries;
    entries->Height = QFontMetrics(font).height();
    cache.Fonts.insert(key, entries); // a cost of 1 within the bound: kept
    return *entries;
}

// The text drawn once, white on black, exactly as it is drawn onto a surface of that
// ratio (a static text laid out for the font, at a whole-pixel position, aliased), with
// room around its box for glyphs that reach beyond it; the white pixels are the mask.
// Aliased glyphs at whole-pixel positions are the same wherever they are drawn, so the
// mask serves every position.
std::shared_ptr<const TGlyphMask> MakeMask(const QFont& font, int ratio, const QString& text, int advance,
                                           int height)
{
    const int pad = height + 2;
    QImage image((advance + 2 * pad) * ratio, (height + 2 * pad) * ratio, QImage::Format_RGB32);
    auto mask = std::make_shared<TGlyphMask>();
    if (image.isNull())
        return mask;
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    {
        QStaticText layout(text);
        layout.setTextFormat(Qt::PlainText);
        layout.setPerformanceHint(QStaticText::AggressiveCaching);
        layout.prepare(QTransform(), font);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawStaticText(pad, pad, layout);
    }
    const uint32_t black = 0xFF000000u;
    const int origin = pad * ratio;
    int firstRow = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
        const size_t before = mask->Runs.size();
        for (int x = 0; x < image.width();) {
            if (row[x] == black) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < image.width() && row[x] != black)
                ++x;
            mask->Runs.push_back({start - origin, x - start});
        }
        const bool inked = mask->Runs.size() > before;
        if (firstRow < 0 && !inked)
            continue;
        if (firstRow < 0) {
            firstRow = y;
            mask->Top = y - origin;
        }
        mask->RowStart.push_back(uint32_t(before));
    }
    if (firstRow < 0)
        return mask;
    // Trailing rows without ink are dropped; the last start closes the last row.
    while (mask->RowStart.size() > 1 && mask->RowStart.back() == mask->Runs.size())
        mask->RowStart.pop_back();
    mask->RowStart.push_back(uint32_t(mask->Runs.size()));
    return mask;
}
} // namespace

TTextLayout GlyphLayout(const QFont& font, const QString& fontKey, int ratio, const QString& text)
{
    TFontEntries& entries = EntriesFor(font, fontKey);
    TEntry* entry = entries.Strings.object(text);
    if (!entry) {
        entry = new TEntry;
        entry->Advance = QFontMetrics(font).horizontalAdvance(text);
        entries.Strings.insert(text, entry);
    }
    TTextLayout layout;
    layout.Advance = entry->Advance;
    layout.Height = entries.Height;
    if (ratio >= 1 && ratio <= MaxRatio) {
        auto& mask = entry->Masks[ratio - 1];
        if (!mask)
            mask = MakeMask(font, ratio, text, layout.Advance, layout.Height);
        layout.Mask = mask;
    }
    return layout;
}

void ClearGlyphCache()
{
    TCache& cache = Cache();
    cache.Fonts.clear();
    cache.Registered = false;
}

int GlyphCacheSize()
{
    TCache& cache = Cache();
    qsizetype n = 0;
    for (const QString& key : cache.Fonts.keys())
        n += cache.Fonts.object(key)->Strings.size();
    return int(n);
}
