// The text cache: boxes and glyph masks of the strings the chart writes, per font.
#include "platform/GlyphCache.h"

#include <QCache>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QStaticText>

#include <map>
#include <utility>

namespace {
// The chart writes 103 symbols, three labels, a caption and the overlay in one or two
// fonts; these bounds leave room for that many times over. Past them the least recently
// used font, or string of a font, goes first.
constexpr qsizetype MaxFonts = 8;
constexpr qsizetype MaxStringsPerFont = 1024;
constexpr int MaxRatio = 2;       // aliased masks
constexpr int MaxSmoothRatio = 4; // grey masks
// Halos kept per string: the chart draws one radius at one ratio at a time.
constexpr size_t MaxHalos = 4;

struct TEntry {
    int Advance = 0;
    std::shared_ptr<const TGlyphMask> Masks[MaxRatio]; // made on first use per ratio
    std::shared_ptr<const TGlyphMask> SmoothMasks[MaxSmoothRatio];
    std::map<std::pair<int, int>, std::shared_ptr<const TGlyphMask>> Halos; // by ratio and radius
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
// The text smoothed, in white on nothing, at that ratio, as QPainter smooths it on an
// anti-aliased surface: its glyphs (radius 0) or its halo, the glyphs at every offset
// within `radius` pixels; each pixel's opacity is its coverage.
std::shared_ptr<const TGlyphMask> MakeGreyMask(const QFont& font, int ratio, const QString& text, int radius)
{
    QFont smooth = font;
    smooth.setStyleStrategy(QFont::PreferAntialias);
    const QFontMetrics metrics(smooth);
    // Room around the text's box for the glyphs that reach beyond it and for the halo.
    const int pad = metrics.height() / 2 + radius + 1;
    const int w = metrics.horizontalAdvance(text) + 2 * pad;
    const int h = metrics.height() + 2 * pad;
    auto mask = std::make_shared<TGlyphMask>();
    QImage image(w * ratio, h * ratio, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return mask;
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setFont(smooth);
        p.setPen(Qt::white);
        if (radius > 0) {
            // The glyphs at every offset within the radius, as QPainter draws a halo. Not
            // the stroke of the text's outline: Qt lays a path's glyphs out from what its
            // font engine holds, otherwise before they were first drawn than after.
            for (int dy = -radius; dy <= radius; ++dy)
                for (int dx = -radius; dx <= radius; ++dx)
                    if ((dx || dy) && dx * dx + dy * dy <= radius * radius + radius)
                        p.drawText(QPointF(pad + dx, pad + metrics.ascent() + dy), text);
        } else {
            p.drawText(QPointF(pad, pad + metrics.ascent()), text);
        }
    }
    const int origin = pad * ratio;
    int firstRow = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
        const size_t before = mask->Runs.size();
        for (int x = 0; x < image.width();) {
            if (qAlpha(row[x]) == 0) {
                ++x;
                continue;
            }
            const int start = x;
            const uint32_t offset = uint32_t(mask->Coverage.size());
            for (; x < image.width() && qAlpha(row[x]) != 0; ++x)
                mask->Coverage.push_back(uint8_t(qAlpha(row[x])));
            mask->Runs.push_back({start - origin, x - start, offset});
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
    while (mask->RowStart.size() > 1 && mask->RowStart.back() == mask->Runs.size())
        mask->RowStart.pop_back();
    mask->RowStart.push_back(uint32_t(mask->Runs.size()));
    return mask;
}

// The string's entry in the font's cache, made if need be.
TEntry* EntryFor(const QFont& font, const QString& fontKey, const QString& text, TFontEntries** entriesOut)
{
    TFontEntries& entries = EntriesFor(font, fontKey);
    TEntry* entry = entries.Strings.object(text);
    if (!entry) {
        entry = new TEntry;
        entry->Advance = QFontMetrics(font).horizontalAdvance(text);
        entries.Strings.insert(text, entry);
    }
    if (entriesOut)
        *entriesOut = &entries;
    return entry;
}
} // namespace

TTextLayout GlyphLayout(const QFont& font, const QString& fontKey, int ratio, const QString& text, bool smooth)
{
    TFontEntries* entries = nullptr;
    TEntry* entry = EntryFor(font, fontKey, text, &entries);
    TTextLayout layout;
    layout.Advance = entry->Advance;
    layout.Height = entries->Height;
    if (smooth) {
        if (ratio >= 1 && ratio <= MaxSmoothRatio) {
            auto& mask = entry->SmoothMasks[ratio - 1];
            if (!mask)
                mask = MakeGreyMask(font, ratio, text, 0);
            layout.Mask = mask;
        }
    } else if (ratio >= 1 && ratio <= MaxRatio) {
        auto& mask = entry->Masks[ratio - 1];
        if (!mask)
            mask = MakeMask(font, ratio, text, layout.Advance, layout.Height);
        layout.Mask = mask;
    }
    return layout;
}

std::shared_ptr<const TGlyphMask> HaloMask(const QFont& font, const QString& fontKey, int ratio,
                                           const QString& text, int radius)
{
    if (ratio < 1 || ratio > MaxSmoothRatio || radius <= 0)
        return nullptr;
    TEntry* entry = EntryFor(font, fontKey, text, nullptr);
    auto& halos = entry->Halos;
    const std::pair<int, int> key{ratio, radius};
    if (const auto it = halos.find(key); it != halos.end())
        return it->second;
    if (halos.size() >= MaxHalos)
        halos.clear();
    return halos[key] = MakeGreyMask(font, ratio, text, radius);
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
