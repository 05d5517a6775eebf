// Timings of the chart's stages at the graph window's chart size: the full redraw, the
// bitmap rendering, the faces, the depth sort and the projection, the update pipeline
// after a turn, the axes preview, one drag move and one turn of the redraw loop; the
// full redraw on the control's own surface at window sizes up to 3840 x 2160, plain and
// anti-aliased, beside one thread's clear-and-fill of that surface (its faces filled, no
// more) and the memory's floor (every pixel written twice); the same frame drawn by
// QPainter alone; the anti-aliased frame beside the plain one; the fitted frame; the
// symbols in front; the values on the tops; a frame while a teaching tool moves; a switch
// of property, the first with the reading of the element data set; and the render tool as
// a whole process. Every case reports the median over its repetitions.
//
// --ratio=2 runs every case on screens of two device pixels per logical pixel (as
// QT_SCALE_FACTOR=2 does); each case's label names the ratio and the device size.
#include "elements/Elements.h"
#include "graph3d/Graph3D.h"
#include "picture/Decorations.h"
#include "picture/Painter.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/RasterCore.h"
#include "platform/SmoothRaster.h"
#include "properties/Properties.h"
#include "elements/ElementSet.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {
// The chart's size inside the graph window.
constexpr int ChartWidth = 700;
constexpr int ChartHeight = 450;
constexpr int Repetitions = 7;

// A chart with its scene built and up to date, in the control's initial view.
std::unique_ptr<TGraph3D> MakeChart()
{
    auto chart = std::make_unique<TGraph3D>();
    chart->resize(ChartWidth, ChartHeight);
    chart->UpdateGeometry();
    return chart;
}

// Turns the view by one degree and back on alternate calls, so that every call moves
// the eye, as a turning animation does.
void Nudge(TGraph3D& chart, int64_t i) { chart.SetTheta(i % 2 ? 241 : 240); }

void SendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), Qt::LeftButton, buttons,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

void BM_Redraw(benchmark::State& state)
{
    auto chart = MakeChart();
    TBitmap bitmap(ChartWidth, ChartHeight);
    for (auto _ : state)
        chart->Redraw(bitmap.Canvas(), false);
}

// The full redraw into a bitmap, completed, plain (argument 0) or anti-aliased (1).
void BM_RedrawAntialias(benchmark::State& state)
{
    auto chart = MakeChart();
    TPictureOptions options;
    options.Antialias = state.range(0) != 0;
    chart->SetPictureOptions(options);
    TBitmap bitmap(ChartWidth, ChartHeight);
    for (auto _ : state) {
        chart->Redraw(bitmap.Canvas(), false);
        bitmap.Canvas()->EndPaint();
    }
    state.SetLabel(options.Antialias ? "anti-aliased" : "plain");
}

// The full redraw fitted to the picture (argument 0: with the axes; 1: with the value
// scale, whose labels the fit keeps room for; 2: the value scale and the legend; 3: the
// same with every text 20 pixels high and the source line, as for a projector; 4: the
// fitted chart alone). Each redraw shows the same view: what the view's fit and the
// scale's layout found is kept from one redraw to the next, as in a window that repaints.
// With 1 as the second argument the view turns by a degree at every redraw, as under the
// keys, so that every redraw fits a new view.
void BM_RedrawFitted(benchmark::State& state)
{
    auto chart = MakeChart();
    TPictureOptions options;
    options.Fit = true;
    chart->SetDrawAxes(state.range(0) == 0);
    options.ValueScale = state.range(0) != 0 && state.range(0) != 4;
    options.ColorByValue = state.range(0) == 2 || state.range(0) == 3;
    if (state.range(0) == 3) {
        options.TextSize = 20;
        options.Source = true;
    }
    chart->SetPictureOptions(options);
    const bool turning = state.range(1) != 0;
    TBitmap bitmap(ChartWidth, ChartHeight);
    int64_t i = 0;
    for (auto _ : state) {
        if (turning)
            Nudge(*chart, i++);
        chart->Redraw(bitmap.Canvas(), false);
    }
    const char* const labels[] = {"axes", "value scale", "value scale, legend", "value scale, legend, text 20",
                                  "alone"};
    state.SetLabel(std::string(labels[state.range(0)]) + (turning ? ", turning" : ""));
}

// The full redraw into a bitmap of the size given by the last two arguments, completed,
// with the symbols in place (argument 0: 0) or in front (1), where each is placed over
// what the picture shows of its own element.
void BM_RedrawSymbolsFront(benchmark::State& state)
{
    const bool front = state.range(0) != 0;
    const int w = int(state.range(1)), h = int(state.range(2));
    auto chart = std::make_unique<TGraph3D>();
    chart->SetSize(w, h);
    chart->UpdateGeometry();
    TPictureOptions options;
    options.SymbolsFront = front;
    chart->SetPictureOptions(options);
    TBitmap bitmap(w, h);
    for (auto _ : state) {
        chart->Redraw(bitmap.Canvas(), false);
        bitmap.Canvas()->EndPaint();
    }
    state.SetLabel(std::string(front ? "in front" : "in place") + ", " + std::to_string(w) + "x" + std::to_string(h));
}

// The full redraw into a bitmap of the chart's size, completed, with each element's value
// written on its top (first argument 0: the symbols in place; 1: in front), placed by the
// symbols' rule over what the picture shows of its own element; the view still (second
// argument 0: a redraw of the same view takes the places found for it) or turning by one
// degree at every frame (1: the places are found anew at each).
void BM_RedrawValues(benchmark::State& state)
{
    auto chart = MakeChart();
    TPictureOptions options;
    options.SymbolsFront = state.range(0) != 0;
    options.Values = true;
    chart->SetPictureOptions(options);
    const bool turning = state.range(1) != 0;
    TBitmap bitmap(ChartWidth, ChartHeight);
    int64_t i = 0;
    for (auto _ : state) {
        if (turning)
            Nudge(*chart, i++);
        chart->Redraw(bitmap.Canvas(), false);
        bitmap.Canvas()->EndPaint();
    }
    state.SetLabel(std::string(state.range(0) ? "symbols in front" : "symbols in place") +
                   (turning ? ", turning" : ", still"));
}

// The full redraw on the control's own surface (the backing image, at the screen's
// device pixel ratio), at the size given by the first two arguments, plain (third
// argument 0) or anti-aliased (1).
void BM_RedrawOwn(benchmark::State& state)
{
    auto chart = std::make_unique<TGraph3D>();
    chart->SetSize(int(state.range(0)), int(state.range(1))); // with its size notification
    TPictureOptions options;
    options.Antialias = state.range(2) != 0;
    chart->SetPictureOptions(options);
    chart->UpdateGeometry();
    TCanvas* own = chart->Canvas();
    for (auto _ : state) {
        chart->Redraw(own, false);
        own->EndPaint(); // every drawing is in the image, as before it is shown
    }
    const QImage& surface = chart->Surface();
    state.SetLabel(std::to_string(surface.width()) + "x" + std::to_string(surface.height()) +
                   " device px, ratio " + std::to_string(surface.devicePixelRatio()).substr(0, 3) +
                   (options.Antialias ? ", anti-aliased" : ", plain"));
}

// The memory's floor under a redraw on a surface of the size given by the two arguments
// (logical pixels, at the screen's device pixel ratio): the surface cleared and written
// over once more, every pixel twice, by one thread.
void BM_SurfaceWrites(benchmark::State& state)
{
    const qreal ratio = qApp->devicePixelRatio();
    QImage surface(int(state.range(0) * ratio), int(state.range(1) * ratio), QImage::Format_RGB32);
    surface.setDevicePixelRatio(ratio);
    int64_t i = 0;
    for (auto _ : state) {
        surface.fill(0xFFF0F0F0u);
        surface.fill(i++ % 2 ? 0xFF4FA8C8u : 0xFFF7A222u);
        benchmark::DoNotOptimize(surface.constBits());
    }
    state.SetLabel(std::to_string(surface.width()) + "x" + std::to_string(surface.height()) + " device px");
}

// One thread's clear-and-fill of a redraw's surface, the size given by the two
// arguments at the screen's device pixel ratio: the surface cleared, and the faces of
// the chart's frame (recorded once) filled as the raster core fills them, with no
// outline, symbol or text: what a frame cannot do without. The faces together cover
// about the whole surface once.
void BM_ClearAndFill(benchmark::State& state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    auto chart = std::make_unique<TGraph3D>();
    chart->SetSize(w, h);
    chart->UpdateGeometry();
    TBitmap recorder(w, h);
    recorder.Canvas()->SetRecording(true);
    chart->Redraw(recorder.Canvas(), false);
    recorder.Canvas()->EndPaint();
    std::vector<TCanvasOp> faces;
    for (const TCanvasOp& op : recorder.Canvas()->Ops())
        if (op.Kind == TCanvasOp::Polygon && op.BrushStyle == TBrushStyle::bsSolid)
            faces.push_back(op);
    const int ratio = int(qApp->devicePixelRatio());
    QImage surface(w * ratio, h * ratio, QImage::Format_RGB32);
    surface.setDevicePixelRatio(ratio);
    const TRasterTarget target = RasterCore::Attach(&surface, ratio);
    const TBand whole{0, target.Height};
    for (auto _ : state) {
        RasterCore::FillRect(target, whole, {0, 0, w, h}, 0xFFF0F0F0u);
        for (const TCanvasOp& op : faces)
            RasterCore::Fill(target, whole, op.Points.data(), int(op.Points.size()), RasterCore::Pixel(op.BrushColor));
    }
    state.SetLabel(std::to_string(target.Width) + "x" + std::to_string(target.Height) + " device px, " +
                   std::to_string(faces.size()) + " faces");
}

// What Qt's raster engine takes for the same frame: the operations of one full redraw
// at the graph window's chart size (recorded once) drawn again with QPainter alone onto
// an image at the screen's device pixel ratio: the faces as filled and outlined polygons,
// the lines as strokes, the rectangles and the symbols in the canvas's font. Beside
// BM_Redraw, which draws the same frame through the raster core.
void BM_QPainterFrame(benchmark::State& state)
{
    auto chart = MakeChart();
    TBitmap recorder(ChartWidth, ChartHeight);
    TCanvas* canvas = recorder.Canvas();
    canvas->SetRecording(true);
    chart->Redraw(canvas, false);
    canvas->EndPaint();
    const std::vector<TCanvasOp> ops = canvas->Ops();
    const QFont font = TFont().QtFont();
    const qreal ratio = qApp->devicePixelRatio();
    QImage image(int(ChartWidth * ratio), int(ChartHeight * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    std::vector<QPoint> points;
    for (auto _ : state) {
        QPainter p(&image);
        p.setFont(font);
        QPoint pen;
        for (const TCanvasOp& op : ops) {
            QPen qpen(ToQColor(op.PenColor), op.PenWidth == 1 ? 0 : op.PenWidth);
            if (op.PenStyle == TPenStyle::psDash)
                qpen.setStyle(Qt::DashLine);
            switch (op.Kind) {
            case TCanvasOp::MoveTo: pen = QPoint(op.Points[0].X, op.Points[0].Y); break;
            case TCanvasOp::LineTo:
                p.setPen(qpen);
                p.drawLine(pen, QPoint(op.Points[0].X, op.Points[0].Y));
                pen = QPoint(op.Points[0].X, op.Points[0].Y);
                break;
            case TCanvasOp::Polygon:
                points.clear();
                for (const TPoint& q : op.Points)
                    points.emplace_back(q.X, q.Y);
                p.setPen(qpen);
                if (op.BrushStyle == TBrushStyle::bsSolid)
                    p.setBrush(ToQColor(op.BrushColor));
                else
                    p.setBrush(Qt::NoBrush);
                p.drawPolygon(points.data(), int(points.size()), Qt::OddEvenFill);
                break;
            case TCanvasOp::FillRect:
                if (op.BrushStyle == TBrushStyle::bsSolid)
                    p.fillRect(QRect(QPoint(op.Points[0].X, op.Points[0].Y),
                                     QPoint(op.Points[1].X - 1, op.Points[1].Y - 1)),
                               ToQColor(op.BrushColor));
                break;
            case TCanvasOp::TextOut:
                p.setPen(ToQColor(op.FontColor));
                p.drawText(QRect(op.Points[0].X, op.Points[0].Y, 1000, 100), Qt::AlignLeft | Qt::AlignTop, op.Text);
                break;
            case TCanvasOp::BlendPolygon: {
                points.clear();
                for (const TPoint& q : op.Points)
                    points.emplace_back(q.X, q.Y);
                QColor c = ToQColor(op.BrushColor);
                c.setAlpha(op.Alpha);
                p.setPen(Qt::NoPen);
                p.setBrush(c);
                p.drawPolygon(points.data(), int(points.size()), Qt::OddEvenFill);
                break;
            }
            }
        }
    }
    state.SetLabel(std::to_string(image.width()) + "x" + std::to_string(image.height()) + " device px, " +
                   std::to_string(ops.size()) + " operations");
}

// The faces of one redraw at the graph window's chart size (recorded once) drawn again
// by a raster core alone, at the screen's device pixel ratio: filled and outlined by the
// plain core (argument 0) or the anti-aliased one (1); the rest of the frame left out.
void BM_FacesCore(benchmark::State& state)
{
    const bool smooth = state.range(0) != 0;
    auto chart = MakeChart();
    TBitmap recorder(ChartWidth, ChartHeight);
    TCanvas* canvas = recorder.Canvas();
    canvas->SetRecording(true);
    chart->Redraw(canvas, false);
    canvas->EndPaint();
    std::vector<TCanvasOp> faces;
    for (const TCanvasOp& op : canvas->Ops())
        if (op.Kind == TCanvasOp::Polygon)
            faces.push_back(op);
    const int ratio = int(qApp->devicePixelRatio());
    QImage image(ChartWidth * ratio, ChartHeight * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    const TRasterTarget target = RasterCore::Attach(&image, ratio);
    const TBand whole{0, target.Height};
    for (auto _ : state) {
        for (const TCanvasOp& op : faces) {
            const uint32_t fill = RasterCore::Pixel(op.BrushColor), pen = RasterCore::Pixel(op.PenColor);
            if (smooth)
                SmoothRaster::Polygon(target, whole, op.Points.data(), int(op.Points.size()), true, fill, pen);
            else
                RasterCore::Polygon(target, whole, op.Points.data(), int(op.Points.size()), true, fill, pen);
        }
    }
    state.SetLabel(std::to_string(faces.size()) + " faces, " + (smooth ? "anti-aliased" : "plain"));
}

// The full redraw on the own surface at the chart's size while a teaching tool moves, as
// the state window's sliders move it at every frame: argument 0, the plain chart for
// comparison; 1, the states at a temperature that moves by 10 K a frame, the plane at
// it cutting the boiling chart's bars; 2, the same on the electronegativity chart (the
// colours alone, no plane); 3, the timeline's year moving a year a frame; 4, the states
// and the timeline moving at once over a highlighted group; 5, the states and the plane
// at a temperature that stays (the same picture as 1 without the move).
void BM_RedrawTeaching(benchmark::State& state)
{
    static TPropertyValues values;
    const TElementFacts* facts = values.Facts();
    if (!facts) {
        state.SkipWithError("the data set cannot be read");
        return;
    }
    const int64_t what = state.range(0);
    auto chart = MakeChart();
    chart->SetElementFacts(*facts);
    if (what == 2)
        chart->SetElementValues(*values.Values(TProperty::Electronegativity));
    TPictureOptions options;
    if (what == 4)
        options.Highlight = TElementSet::Group(17);
    TCanvas* own = chart->Canvas();
    if (what == 5) {
        options.StateAt = 1500;
        chart->SetPictureOptions(options);
    }
    int64_t i = 0;
    for (auto _ : state) {
        ++i;
        if (what == 1 || what == 2 || what == 4)
            options.StateAt = double(298 + (i * 10) % 5700);
        if (what == 3 || what == 4)
            options.KnownIn = TKnownIn::In(int(1650 + i % 312));
        if (what != 0 && what != 5)
            chart->SetPictureOptions(options);
        chart->Redraw(own, false);
        own->EndPaint();
    }
    const char* const labels[] = {"plain", "state moving, plane", "state moving, no plane", "year moving",
                                  "state and year moving, highlight", "state and plane still"};
    state.SetLabel(labels[what]);
}

void BM_RenderToBitmap(benchmark::State& state)
{
    auto chart = MakeChart();
    for (auto _ : state)
        benchmark::DoNotOptimize(chart->RenderToBitmap());
}

void BM_DrawFaces(benchmark::State& state)
{
    auto chart = MakeChart();
    TBitmap bitmap(ChartWidth, ChartHeight);
    TPicture& picture = chart->Picture();
    for (auto _ : state)
        DrawFaces(picture, bitmap.Canvas());
}

// The sort after an angle change (the eye moves, so the order changes), with the eye
// update that precedes it in the pipeline.
void BM_SortFaces(benchmark::State& state)
{
    auto chart = MakeChart();
    TPicture& picture = chart->Picture();
    int64_t i = 0;
    for (auto _ : state) {
        Nudge(*chart, i++);
        picture.UpdateEye();
        picture.SortFaces();
    }
}

void BM_ProjectFaces(benchmark::State& state)
{
    auto chart = MakeChart();
    TPicture& picture = chart->Picture();
    for (auto _ : state)
        picture.ProjectFaces();
}

void BM_UpdateGeometryAfterTurn(benchmark::State& state)
{
    auto chart = MakeChart();
    int64_t i = 0;
    for (auto _ : state) {
        Nudge(*chart, i++);
        chart->UpdateGeometry();
    }
}

void BM_DrawAxesPreview(benchmark::State& state)
{
    auto chart = MakeChart();
    for (auto _ : state) {
        chart->DrawAxesPreview(true);
        chart->Canvas()->EndPaint(); // the preview's drawing complete
    }
}

// One drag move in rotate mode through the real mouse path: a move event to a shown
// control erases the preview, writes both angles, centres the view and draws the new
// preview. The moves alternate between two points inside the control, 10 pixels apart
// (about 3 degrees each way). Arg 0 completes the move's drawing on the surface; arg 1
// also lets Qt flush the surface to the window, as the event loop does after every move.
void BM_DragMove(benchmark::State& state)
{
    const bool flush = state.range(0) != 0;
    auto chart = MakeChart();
    chart->SetMouseControl(mcRotate);
    chart->show();
    QCoreApplication::processEvents();
    const QPoint a(300, 200);
    const QPoint b(310, 210);
    SendMouse(chart.get(), QEvent::MouseButtonPress, a, Qt::LeftButton);
    SendMouse(chart.get(), QEvent::MouseMove, b, Qt::LeftButton); // the first move clears
    int64_t i = 0;
    for (auto _ : state) {
        SendMouse(chart.get(), QEvent::MouseMove, i++ % 2 ? b : a, Qt::LeftButton);
        if (flush)
            QCoreApplication::processEvents();
        else
            chart->Canvas()->EndPaint(); // the move's drawing complete, not yet shown
    }
    if (!chart->Dragging())
        state.SkipWithError("the drag ended: the moves did not reach MouseMove");
    SendMouse(chart.get(), QEvent::MouseButtonRelease, a, Qt::NoButton);
}

// The work of one turn of the continuous loop in incremental mode: UpdateGeometry,
// DrawFaces and DrawFrame on the own surface. The loop itself waits for the cursor to
// be inside the control, which the offscreen platform cannot arrange, and its message
// step and sleep are not the chart's work. Arg 0: nothing changed between turns (the
// pipeline has nothing to do); arg 1: an OnScroll handler turns the view by a degree
// each turn, so the pipeline re-sorts and reprojects.
void BM_LoopTurn(benchmark::State& state)
{
    const bool turning = state.range(0) != 0;
    auto chart = MakeChart();
    TCanvas* own = chart->Canvas();
    int64_t i = 0;
    for (auto _ : state) {
        if (turning)
            Nudge(*chart, i++);
        chart->UpdateGeometry();
        DrawFaces(chart->Picture(), own);
        DrawFrame(chart->Picture(), own);
        own->EndPaint(); // the turn's drawing is complete before the loop shows it
    }
}

// A new control up to its first painted frame: construction, showing, the scene built
// in the first paint event, and the full redraw.
void BM_FirstPaint(benchmark::State& state)
{
    for (auto _ : state) {
        TGraph3D chart;
        chart.resize(ChartWidth, ChartHeight);
        chart.show();
        // The first paint event comes once the platform has exposed the window.
        for (int spins = 0; !chart.SceneBuilt() && spins < 10000; ++spins)
            QCoreApplication::processEvents();
        if (!chart.SceneBuilt()) {
            state.SkipWithError("the control was not painted");
            break;
        }
    }
}

// A switch of property on a live chart, as the window makes it: the values taken, the
// bars built again (sorted and projected for the view), and the full redraw on the
// control's own surface. The first switch (argument 1) reads bodr's elements.xml first,
// as the first request for a property beyond boiling does; later ones (0) answer from
// what that reading gave, alternating between two properties.
void BM_PropertySwitch(benchmark::State& state)
{
    const bool first = state.range(0) != 0;
    auto chart = MakeChart();
    TCanvas* own = chart->Canvas();
    auto data = std::make_unique<TPropertyValues>();
    if (!data->Load()) {
        state.SkipWithError(data->Error().toStdString().c_str());
        return;
    }
    int64_t n = 0;
    for (auto _ : state) {
        if (first) {
            state.PauseTiming();
            data = std::make_unique<TPropertyValues>();
            chart->SetElementValues(BoilingValues());
            own->EndPaint();
            state.ResumeTiming();
        }
        const TElementValues* values = data->Values(n++ % 2 ? TProperty::Melting : TProperty::Electronegativity);
        if (!values) {
            state.SkipWithError("bodr's elements.xml could not be read");
            break;
        }
        chart->SetElementValues(*values);
        chart->Redraw(own, false);
        own->EndPaint();
    }
    state.SetLabel(first ? "first: elements.xml read" : "later");
}

// graphique3d-render -o chart.png as a whole process, from its start to its exit.
void BM_RenderProcess(benchmark::State& state)
{
    const std::string out = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") +
                            "/chart_bench_" + std::to_string(getpid()) + ".png";
    const std::string tool = G3D_RENDER_TOOL;
    for (auto _ : state) {
        char* argv[] = {const_cast<char*>(tool.c_str()), const_cast<char*>("-o"),
                        const_cast<char*>(out.c_str()), nullptr};
        pid_t pid = 0;
        if (posix_spawn(&pid, tool.c_str(), nullptr, nullptr, argv, environ) != 0) {
            state.SkipWithError("the render tool did not start");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the render tool failed");
            break;
        }
    }
    std::remove(out.c_str());
}

void Configure(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMicrosecond)->Repetitions(Repetitions)->ReportAggregatesOnly(true);
}
} // namespace

BENCHMARK(BM_Redraw)->Apply(Configure);
BENCHMARK(BM_RedrawAntialias)->Arg(0)->Arg(1)->Apply(Configure);
BENCHMARK(BM_QPainterFrame)->Apply(Configure);
BENCHMARK(BM_FacesCore)->Arg(0)->Arg(1)->Apply(Configure);
BENCHMARK(BM_RedrawFitted)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({3, 0})
    ->Args({4, 0})
    ->Args({2, 1})
    ->Args({4, 1})
    ->Apply(Configure);
BENCHMARK(BM_RedrawSymbolsFront)
    ->Args({0, ChartWidth, ChartHeight})
    ->Args({1, ChartWidth, ChartHeight})
    ->Args({0, 1920, 1080})
    ->Args({1, 1920, 1080})
    ->Apply(Configure);
BENCHMARK(BM_RedrawValues)->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1})->Apply(Configure);
BENCHMARK(BM_RedrawTeaching)->DenseRange(0, 5)->Apply(Configure);
BENCHMARK(BM_RenderToBitmap)->Apply(Configure);
BENCHMARK(BM_DrawFaces)->Apply(Configure);
BENCHMARK(BM_SortFaces)->Apply(Configure);
BENCHMARK(BM_ProjectFaces)->Apply(Configure);
BENCHMARK(BM_UpdateGeometryAfterTurn)->Apply(Configure);
BENCHMARK(BM_DrawAxesPreview)->Apply(Configure);
BENCHMARK(BM_DragMove)->Arg(0)->Arg(1)->Apply(Configure);
BENCHMARK(BM_LoopTurn)->Arg(0)->Arg(1)->Apply(Configure);
BENCHMARK(BM_FirstPaint)->Apply(Configure);
BENCHMARK(BM_PropertySwitch)->Arg(1)->Arg(0)->Apply(Configure);
BENCHMARK(BM_RenderProcess)->Unit(benchmark::kMillisecond)->Repetitions(Repetitions)->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--ratio=", 8) == 0) {
            setenv("QT_SCALE_FACTOR", argv[i] + 8, 1);
            std::copy(argv + i + 1, argv + argc + 1, argv + i); // argv[argc] is null
            --argc;
            break;
        }
    }
    QApplication app(argc, argv);
    // Qt read the scale at start-up; the render tool's process starts without it.
    unsetenv("QT_SCALE_FACTOR");
    // QApplication sets every locale category from the environment; the benchmark's flags
    // (--benchmark_min_time=0.5) and its figures are read and written with a decimal point.
    std::setlocale(LC_NUMERIC, "C");
    NormalizeHeights();
    // The window sizes of the own-surface redraw: up to 3840 x 2160 device pixels.
    const bool doubled = app.devicePixelRatio() >= 2;
    auto* own = benchmark::RegisterBenchmark("BM_RedrawOwn", BM_RedrawOwn);
    auto* floor = benchmark::RegisterBenchmark("BM_ClearAndFill", BM_ClearAndFill);
    auto* writes = benchmark::RegisterBenchmark("BM_SurfaceWrites", BM_SurfaceWrites);
    for (const auto& size : {std::pair{700, 450}, std::pair{1920, 1080}, std::pair{3840, 2160}}) {
        if (doubled && size.first > 1920)
            continue;
        own->Args({size.first, size.second, 0})->Args({size.first, size.second, 1});
        floor->Args({size.first, size.second});
        writes->Args({size.first, size.second});
    }
    own->Apply(Configure);
    floor->Apply(Configure);
    writes->Apply(Configure);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
