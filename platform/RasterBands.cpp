// Band drawing: the list of a canvas's operations and the pool that draws its bands.
#include "platform/RasterBands.h"

#include "platform/GlyphCache.h"
#include "platform/SmoothRaster.h"

#include <QMutex>
#include <QThreadPool>
#include <QWaitCondition>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include <sched.h>

namespace {
// Just below a 1920 x 1080 surface. Measured with the chart: at 1400 x 900 device pixels
// one thread is faster than bands (0.8 ms against 0.9 to 1 ms a frame: waking the others
// costs more than they save); at 1920 x 1080 bands save a fifth, at 3840 x 2160 half.
constexpr int64_t DefaultBandMinPixels = 2000000;
// Each band of at least this many device pixels; fewer, larger bands below that.
constexpr int64_t MinPixelsPerBand = 250000;
// The pool stays small: memory bandwidth, not arithmetic, bounds a large fill.
constexpr int MaxPoolThreads = 8;

std::atomic<int> gThreads{0};
std::atomic<int64_t> gBandMinPixels{0};

// The band threads: a QThreadPool of their own, so that bands never wait behind other
// work and the pool keeps the size chosen here. Run hands the helpers the bands of one
// picture and draws bands itself until none is left, then waits until every band is
// drawn, not for helpers that have not started yet: on a busy or single core one may
// start only after the caller has drawn every band, and it then finds none left.
class TBandPool {
public:
    explicit TBandPool(int workers) : FWorkers(workers)
    {
        FPool.setMaxThreadCount(std::max(workers, 1));
        FPool.setExpiryTimeout(-1); // the threads stay: starting one costs more than a band
    }
    int Size() const { return FWorkers + 1; }

    void Run(int jobs, const std::function<void(int)>& job)
    {
        // Shared with the helpers, which may outlive this call; `job` is called only
        // for a band not yet drawn, so while this call still waits.
        struct TBatch {
            const std::function<void(int)>* Job;
            int Jobs;
            std::atomic<int> Next{0};
            std::atomic<int> Done{0};
            QMutex Mutex;
            QWaitCondition Finished;
        };
        const auto batch = std::make_shared<TBatch>();
        batch->Job = &job;
        batch->Jobs = jobs;
        const auto work = [batch] {
            for (int i = batch->Next++; i < batch->Jobs; i = batch->Next++) {
                (*batch->Job)(i);
                if (++batch->Done == batch->Jobs) {
                    QMutexLocker lock(&batch->Mutex);
                    batch->Finished.wakeAll();
                }
            }
        };
        for (int h = std::min(jobs - 1, FWorkers); h > 0; --h)
            FPool.start(work);
        work();
        QMutexLocker lock(&batch->Mutex);
        while (batch->Done.load() < jobs)
            batch->Finished.wait(&batch->Mutex);
    }

private:
    int FWorkers;
    QThreadPool FPool;
};

// The cores this process may run on (a process pinned with taskset or a container's
// CPU set has fewer than the machine), read once: the library reads them each time.
int Cores()
{
    static const int cores = [] {
        cpu_set_t set;
        CPU_ZERO(&set);
        if (sched_getaffinity(0, sizeof(set), &set) == 0 && CPU_COUNT(&set) > 0)
            return int(CPU_COUNT(&set));
        const unsigned n = std::thread::hardware_concurrency();
        return n == 0 ? 1 : int(n);
    }();
    return cores;
}

TBandPool& Pool()
{
    static TBandPool pool(std::min(Cores(), MaxPoolThreads) - 1);
    return pool;
}

int64_t BandMinPixels()
{
    const int64_t v = gBandMinPixels.load();
    return v > 0 ? v : DefaultBandMinPixels;
}
} // namespace

bool TRasterList::Banded(int64_t devicePixels)
{
    const int threads = gThreads.load();
    if (threads == 1 || std::min(Cores(), MaxPoolThreads) < 2)
        return false;
    return devicePixels >= BandMinPixels();
}

void TRasterList::FillRect(const TRect& r, uint32_t color)
{
    TOp op;
    op.Kind = TOp::Rect;
    op.Box = r;
    op.Color = color;
    FArea += (int64_t(r.Right) - r.Left) * (int64_t(r.Bottom) - r.Top);
    FOps.push_back(std::move(op));
}

void TRasterList::Line(TPoint from, TPoint to, bool dashed, const TRect& clip, uint32_t color)
{
    AddLine(TOp::Line, from, to, dashed, clip, color);
}

void TRasterList::SmoothLine(TPoint from, TPoint to, bool dashed, const TRect& clip, uint32_t color)
{
    AddLine(TOp::SmoothLine, from, to, dashed, clip, color);
}

void TRasterList::Polygon(const TPoint* points, int count, bool fill, uint32_t fillColor, uint32_t penColor)
{
    AddPolygon(TOp::Polygon, points, count, fill, fillColor, penColor);
}

void TRasterList::SmoothPolygon(const TPoint* points, int count, bool fill, uint32_t fillColor, uint32_t penColor)
{
    AddPolygon(TOp::SmoothPolygon, points, count, fill, fillColor, penColor);
}

void TRasterList::AddLine(TOp::TKind kind, TPoint from, TPoint to, bool dashed, const TRect& clip, uint32_t color)
{
    TOp op;
    op.Kind = kind;
    op.A = from;
    op.B = to;
    op.Flag = dashed;
    op.Box = clip;
    op.Color = color;
    FOps.push_back(std::move(op));
}

void TRasterList::BlendPolygon(const TPoint* points, int count, uint32_t color, int alpha)
{
    // A blend always fills; its opacity rides in the pen's colour.
    AddPolygon(TOp::Blend, points, count, true, color, uint32_t(alpha));
}

void TRasterList::AddPolygon(TOp::TKind kind, const TPoint* points, int count, bool fill, uint32_t fillColor,
                             uint32_t penColor)
{
    TOp op;
    op.Kind = kind;
    op.First = uint32_t(FPoints.size());
    op.Count = uint32_t(count);
    op.Flag = fill;
    op.Color = fillColor;
    op.PenColor = penColor;
    FPoints.insert(FPoints.end(), points, points + count);
    int64_t left = points[0].X, right = left, top = points[0].Y, bottom = top;
    for (int i = 1; i < count; ++i) {
        left = std::min<int64_t>(left, points[i].X);
        right = std::max<int64_t>(right, points[i].X);
        top = std::min<int64_t>(top, points[i].Y);
        bottom = std::max<int64_t>(bottom, points[i].Y);
    }
    if (fill)
        FArea += std::min<int64_t>((right - left) * (bottom - top), int64_t(1) << 40);
    FOps.push_back(std::move(op));
}

void TRasterList::Glyphs(int x, int y, std::shared_ptr<const TGlyphMask> mask, uint32_t color)
{
    TOp op;
    op.Kind = TOp::Glyphs;
    op.A = {x, y};
    op.Mask = std::move(mask);
    op.Color = color;
    FOps.push_back(std::move(op));
}

void TRasterList::Clear()
{
    FOps.clear();
    FPoints.clear();
    FArea = 0;
}

void TRasterList::DrawBand(const TRasterTarget& t, TBand band) const
{
    for (const TOp& op : FOps) {
        switch (op.Kind) {
        case TOp::Rect: RasterCore::FillRect(t, band, op.Box, op.Color); break;
        case TOp::Line: RasterCore::Line(t, band, op.A, op.B, op.Flag, op.Box, op.Color); break;
        case TOp::Polygon:
            RasterCore::Polygon(t, band, FPoints.data() + op.First, int(op.Count), op.Flag, op.Color, op.PenColor);
            break;
        case TOp::Blend:
            RasterCore::BlendPolygon(t, band, FPoints.data() + op.First, int(op.Count), op.Color, int(op.PenColor));
            break;
        case TOp::SmoothLine: SmoothRaster::Line(t, band, op.A, op.B, op.Flag, op.Box, op.Color); break;
        case TOp::SmoothPolygon:
            SmoothRaster::Polygon(t, band, FPoints.data() + op.First, int(op.Count), op.Flag, op.Color,
                                  op.PenColor);
            break;
        case TOp::Glyphs:
            if (op.Mask->Coverage.empty())
                RasterCore::Glyphs(t, band, op.A.X, op.A.Y, *op.Mask, op.Color);
            else
                SmoothRaster::Glyphs(t, band, op.A.X, op.A.Y, *op.Mask, op.Color);
            break;
        }
    }
}

void TRasterList::Draw(const TRasterTarget& target)
{
    if (FOps.empty() || !target.Bits)
        return Clear();
    // The pixels the list may write: its fills' extent on the surface, its lines and
    // texts counted as nothing much.
    const int64_t pixels = std::min<int64_t>(int64_t(target.Width) * target.Height,
                                             std::min<int64_t>(FArea, int64_t(1) << 40) * target.Ratio * target.Ratio);
    const int forced = gThreads.load();
    const int64_t needed = forced > 0 && gBandMinPixels.load() > 0 ? int64_t(target.Width) * target.Height : pixels;
    const int bands =
        needed < BandMinPixels() ? 1 : int(std::clamp<int64_t>(needed / MinPixelsPerBand, 1, RasterBandThreads()));
    if (bands <= 1) {
        DrawBand(target, {0, target.Height});
        return Clear();
    }
    // Bands of whole pairs of rows, so that no 2 x 2 block of a ratio-2 line is split.
    const int pairs = (target.Height + 1) / 2;
    const std::function<void(int)> job = [&](int i) {
        const int top = int(int64_t(pairs) * i / bands) * 2;
        const int bottom = std::min(int(int64_t(pairs) * (i + 1) / bands) * 2, target.Height);
        DrawBand(target, {top, bottom});
    };
    Pool().Run(bands, job);
    Clear();
}

void SetRasterThreads(int threads) { gThreads.store(std::max(threads, 0)); }

void SetRasterBandMinPixels(int64_t pixels) { gBandMinPixels.store(std::max<int64_t>(pixels, 0)); }

int RasterPoolSize() { return Pool().Size(); }

int RasterBandThreads()
{
    const int forced = gThreads.load();
    const int size = Pool().Size();
    return forced > 0 ? std::min(forced, size) : size;
}
