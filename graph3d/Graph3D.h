#pragma once
// TGraph3D: the chart control. It holds the chart's picture (picture/Picture.h: the bar
// scene, the camera, the colours, the options and the layers that draw them) and does the
// control's jobs: its properties and their drawing at once, the redraw on its own surface
// with the stage times, turning, panning and zooming under the mouse, the wheel and the
// keys, the element under the pointer, the current element, the continuous redraw loop
// and the chart's accessible interface. Its members are spread over files by job:
//   Control.cpp   lifecycle, properties, the values drawn, paint and size, the loop
//   Redraw.cpp    the full redraw with its timing and overlay, the bitmap copy
//   View.cpp      the one path of a change of view
//   Mouse.cpp     dragging with its axes preview
//   Gestures.cpp  hover, wheel, keys and the current element
//
// What a writer does to the picture is said at each one: it draws now (on the own
// surface, at once), it only stores (the next full redraw shows it), or it requests a
// repaint (the next paint event runs the full redraw).

#include "graph3d/Graph3DHost.h"
#include "picture/BarScene.h"
#include "picture/Picture.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/CustomControl.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QTimer;
class TGraph3D;
struct TValuesDrawn;
struct TElementFacts;
struct TElementValues;

// A notification; receives the control as sender. An empty one is not called.
using TNotifyEvent = std::function<void(TGraph3D* Sender)>;

// What a left-button drag does. The byte values are those of the enumeration's order.
enum TMouseControl : uint8_t { mcNone = 0, mcMove = 1, mcRotate = 2, mcZoom = 3 };

class TGraph3D : public TCustomControl {
public:
    static constexpr int FaceCapacity = ::FaceCapacity;
    // The axes colour the control starts with (the window's "Axes" swatch starts with
    // another shade, which the chart takes only once the user picks it).
    static constexpr TColor InitialAxesColor = TPicture::InitialAxesColor;

    explicit TGraph3D(QObject* owner = nullptr);
    ~TGraph3D() override;

    // The window that supplies the face colours and the live-redraw switch (not owned).
    void SetHost(IGraph3DHost* host) { FHost = host; }
    IGraph3DHost* Host() const { return FHost; }

    // The picture the control draws. The writable one is first brought up to the
    // control's inputs (its size, its colour and the host's face colours), so that what
    // is drawn with it or copied from it is what the control shows.
    TPicture& Picture();
    const TPicture& Picture() const { return FPicture; }

    // --- The view ------------------------------------------------------------------------
    // Angles in whole degrees 0..360; written values wrap into that range. Only stores
    // and marks the angles changed: the next full redraw shows the new view.
    int Theta() const { return FPicture.Camera().Theta(); }
    void SetTheta(int value) { FPicture.Camera().SetTheta(value); }
    int Phi() const { return FPicture.Camera().Phi(); }
    void SetPhi(int value) { FPicture.Camera().SetPhi(value); }
    // Zoom factors, always within 0.1..3. Only stores and marks the zoom changed.
    float ZoomX() const { return FPicture.Camera().ZoomX(); }
    void SetZoomX(float value) { FPicture.Camera().SetZoomX(value); }
    float ZoomY() const { return FPicture.Camera().ZoomY(); }
    void SetZoomY(float value) { FPicture.Camera().SetZoomY(value); }
    // The pan applied since the last centring. Only stores and marks the pan changed.
    TPoint PanOffset() const { return FPicture.Camera().PanOffset(); }
    void SetPanOffset(TPoint P) { FPicture.Camera().SetPanOffset(P); }
    // Scene point to control pixel (parallel projection).
    TPoint Project(const TPoint3D& P) const { return FPicture.Project(P); }
    // Brings the scene up to date with what the view's dirty flags say changed.
    void UpdateGeometry() { Picture().UpdateGeometry(); }
    // The window's preset views: both angles, centring, then a repaint request.
    void ShowView(int theta, int phi);
    // The window's "Centre": centring, then a repaint request.
    void ShowCentred();

    // --- The values drawn --------------------------------------------------------------
    // The values the bars stand for: the built-in boiling temperatures (BoilingValues)
    // until SetElementValues gives others, with the ends of the bars' scale.
    const TElementValues& ElementValues() const;
    // The values the colours stand for when they stand for another property than the
    // bars' (--color-by PROPERTY); null otherwise.
    const TElementValues* ColourValues() const;
    const TValuesDrawn& ValuesDrawn() const { return FPicture.Values(); }
    // Keeps a copy of values, which the scale, the colours by value, their legend and
    // the tooltip then read too. A scene already built is built again from their heights
    // at once, sorted and projected for the view as it is; then a repaint request, and
    // for values of another property a listening screen reader hears the chart's new name.
    void SetElementValues(const TElementValues& values);
    // What the teaching tools read of each element (TPicture::SetFacts); a copy is kept.
    // Requests a repaint.
    void SetElementFacts(const TElementFacts& facts);
    // The values of the property the colours stand for when the picture options colour by
    // another one (TPictureOptions::ColorBy), kept as a copy; a repaint request.
    void SetColorValues(const TElementValues& values);

    // --- Full redraw (Redraw.cpp) --------------------------------------------------------
    // The whole picture on target (the own surface, or a bitmap's), as TPicture::Draw
    // draws it. Whatever the target, the frame is drawn once more and the overlay written
    // on the own surface; AfterDraw follows if notify.
    void Redraw(TCanvas* target, bool notify);
    // A new bitmap with the picture, owned by the caller; the frame and the overlay of
    // this redraw go to the own surface, not into the bitmap. At pixelRatio r it holds
    // r x r device pixels per pixel, drawn as the own surface draws them at that ratio.
    std::unique_ptr<TBitmap> RenderToBitmap(qreal pixelRatio = 1);
    // The background on the own surface.
    void ClearGraph();
    // The five axis lines, solid, on the own surface: in AxesColor, or in Color to erase
    // them (the drag's preview).
    void DrawAxesPreview(bool useAxesColor);
    static int64_t ReadTimer();
    static int32_t ElapsedMs(int64_t start, int64_t stop);
    // ElapsedMs for a given counter frequency; a frequency of zero or less gives 0.
    static int32_t ElapsedMsAt(int64_t start, int64_t stop, int64_t frequency);

    // --- Properties (Control.cpp) --------------------------------------------------
    // Every writer does nothing when the value is the one it holds.
    // Draws now: the frame, or its ring covered.
    bool ShowFrame() const { return FPicture.ShowFrame(); }
    void SetShowFrame(bool value);
    // Only stores: nothing draws with it.
    TColor DataColor() const { return FDataColor; }
    void SetDataColor(TColor value) { FDataColor = value; }
    // Only stores: the next axes, preview or caption take it.
    TColor AxesColor() const { return FPicture.AxesColor(); }
    void SetAxesColor(TColor value) { FPicture.SetAxesColor(value); }
    // Only store: the next full redraw shows them.
    QString LabelX() const { return FPicture.LabelX(); }
    void SetLabelX(const QString& value) { FPicture.SetLabelX(value); }
    QString LabelY() const { return FPicture.LabelY(); }
    void SetLabelY(const QString& value) { FPicture.SetLabelY(value); }
    QString LabelZ() const { return FPicture.LabelZ(); }
    void SetLabelZ(const QString& value) { FPicture.SetLabelZ(value); }
    // Stored trimmed of leading and trailing codes 0..32. Draws now: the new caption over
    // the picture (the old one stays until the next full redraw; an empty one draws nothing).
    QString Caption() const { return FPicture.Caption(); }
    void SetCaption(const QString& value);
    // Only store: the redraw loop reads them.
    uint8_t ScrollSpeed() const { return FScrollSpeed; }
    void SetScrollSpeed(uint8_t value) { FScrollSpeed = value; }
    bool IncrementalScroll() const { return FIncrementalScroll; }
    void SetIncrementalScroll(bool value) { FIncrementalScroll = value; }
    // Draws now: turned on, the faces over the picture; turned off, the full redraw.
    // Either way the faces are filled (see TPicture::DrawHiddenLines).
    bool DrawHiddenLines() const { return FPicture.DrawHiddenLines(); }
    void SetDrawHiddenLines(bool value);
    // Draws now: the update pipeline, then the faces over the picture.
    bool UseColors() const { return FUseColors; }
    void SetUseColors(bool value);
    // Draws now: the full redraw, with AfterDraw.
    bool DrawAxes() const { return FPicture.DrawAxes(); }
    void SetDrawAxes(bool value);
    // Only stores: the next drag reads it.
    TMouseControl MouseControl() const { return FMouseControl; }
    void SetMouseControl(TMouseControl value) { FMouseControl = value; }
    int32_t ScrollIndex() const { return FScrollIndex; }
    // The notifications only store their callback.
    const TNotifyEvent& AfterDraw() const { return FAfterDraw; }
    void SetAfterDraw(TNotifyEvent cb) { FAfterDraw = std::move(cb); }
    const TNotifyEvent& OnStopScrolling() const { return FOnStopScrolling; }
    void SetOnStopScrolling(TNotifyEvent cb) { FOnStopScrolling = std::move(cb); }
    const TNotifyEvent& OnScroll() const { return FOnScroll; }
    void SetOnScroll(TNotifyEvent cb) { FOnScroll = std::move(cb); }
    // Called after the current element changed (SetCurrentElement).
    const TNotifyEvent& OnCurrentElement() const { return FOnCurrentElement; }
    void SetOnCurrentElement(TNotifyEvent cb) { FOnCurrentElement = std::move(cb); }
    // Writing another font object copies its attributes and draws now (the full redraw,
    // with AfterDraw); writing the own surface's font object does nothing.
    void SetFont(const TFont* font);

    // --- Picture options (PictureOptions.h) ------------------------------------------
    // All off at first. Writing requests a repaint: the next paint event draws with them.
    const TPictureOptions& PictureOptions() const { return FPicture.Options(); }
    void SetPictureOptions(const TPictureOptions& value);
    // A number option of the table of picture options a step larger (steps > 0) or
    // smaller than it is drawn now in the control's font, by the row's steps; requests a
    // repaint.
    void StepOption(const TPictureOptionRow& row, int steps);
    // The symbols SymbolSizeStep pixels larger a step (smaller for steps below 0) than
    // they are drawn now, within MinSymbolSize..MaxSymbolSize; requests a repaint. Ctrl++
    // and Ctrl+- on the control do it.
    static constexpr int SymbolSizeStep = ::SymbolSizeStep;
    void StepSymbolSize(int steps);
    // Every text of the picture TextSizeStep pixels larger a step (smaller for steps below
    // 0) than it is drawn now, within MinTextSize..MaxTextSize, symbols of a size of their
    // own with them; requests a repaint.
    static constexpr int TextSizeStep = ::TextSizeStep;
    void StepTextSize(int steps);
    // The value scale's other name, for the callers written before the picture options:
    // reads and writes PictureOptions().ValueScale (writing requests a repaint).
    bool KelvinScale() const { return FPicture.Options().ValueScale; }
    void SetKelvinScale(bool value);

    // --- Continuous redraw loop (Control.cpp) --------------------------------------
    // Redraws while the pointer stays inside, pumping messages between frames, until
    // StopScrolling or the pointer leaves.
    void StartScrolling();
    void StopScrolling();
    bool IsMouseInside() const;

    // --- Pointer, wheel and keyboard (Gestures.cpp) ----------------------------------
    // The nearest painted face whose outline holds the point, or null.
    const TTrapezeInfo* FaceAt(int x, int y) const;
    // The tooltip for the point: the element of the face under it, or "".
    QString TooltipAt(int x, int y) const;
    // Zooms both axes by whole wheel notches (positive: away from the user, times 1.1
    // each), re-centres and draws now (the full redraw, once).
    void ZoomByNotches(int notches);
    // How long the pointer rests before the element under it is named, in ms.
    static constexpr int HoverDelayMs = 500;

    // The keys do what the drags do: Shift and an arrow pans by KeyPanPixels, Ctrl+Shift
    // and an arrow zooms across (Left, Right) or up (Down, Up) by KeyStretch.
    static constexpr int KeyPanPixels = 10;
    static constexpr double KeyStretch = 1.1;

    // --- The current element, for the keyboard and screen readers (Gestures.cpp) -----
    // An index in the element table, or -1 for none (at first). With the keyboard focus,
    // PageDown and PageUp move it to the next or previous atomic number, Ctrl+arrows
    // across the table, Escape clears it. While one is set, every full redraw on the own
    // surface outlines its top in the axes colour; without one the picture is unchanged.
    int CurrentElement() const { return FCurrentElement; }
    // Draws now (the full redraw, with AfterDraw), names the element in the tooltip and
    // announces it to a listening screen reader. An index outside the table clears it.
    void SetCurrentElement(int element);
    // The element one step from `element` across the table (dColumn or dRow of -1 or 1):
    // the nearest one that way in its row or its column, or `element` when there is none.
    static int ElementNeighbour(int element, int dColumn, int dRow);
    // The bounding box of the element's painted faces in control pixels; empty when none
    // of them is painted.
    QRect ElementBounds(int element) const;
    // The keyboard's place (Qt::ImCursorRectangle), where the Menu key and Shift+F10 open
    // the context menu: the current element's bar, or the whole control without one.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    // --- Inspection ------------------------------------------------------------------
    // The control's inner state, read-only, for tests and diagnostics; the picture's is
    // read through Picture().
    const TFaceList& Faces() const { return FPicture.Faces(); }
    bool SceneBuilt() const { return FPicture.SceneBuilt(); }
    const TPipelineCounts& PipelineCounts() const { return FPicture.PipelineCounts(); }
    // The faces the last redraw painted, farthest first (for hit tests).
    const std::vector<const TTrapezeInfo*>& PaintedFaces() const { return FPicture.PaintedFaces(); }
    TPoint LastMouse() const { return FLastMouse; }
    bool Dragging() const { return FDragging; }
    bool PreviewDrawn() const { return FPreviewDrawn; }
    bool Scrolling() const { return FScrolling; }
    bool ScrollBreak() const { return FScrollBreak; }

protected:
    void Paint() override;
    void Resized() override;
    void MouseDown(int x, int y) override;
    void MouseMove(int x, int y) override;
    void MouseUp() override;
    void MouseLeave() override;
    bool MouseWheel(int angleDelta) override;
    bool KeyDown(int key, Qt::KeyboardModifiers modifiers, const QString& text) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // How a change of view is fitted to the control before it is shown: a pan keeps its
    // offset; a turn centres again; a zoom rescales, then centres.
    enum class TViewFit { KeepPan, Centre, RescaleAndCentre };
    // How it reaches the picture: a repaint request (the window's buttons), the full
    // redraw at once (keys, wheel), or the drag's axes preview, followed by the full
    // redraw when the host asks for live redraw.
    enum class TViewEnding { RepaintRequest, RedrawNow, DragPreview };
    // The one path after the camera was written: fit, then bring the picture up to date.
    void ViewChanged(TViewFit fit, TViewEnding ending);

    // The pixel height of the own surface's font.
    int TextPixels();
    // The six stage times of one redraw in ms, in the overlay's order.
    using TStageTimes = std::array<int32_t, 6>;
    // The overlay: stage times and the two angles, always on the own surface, in the
    // font, font colour and brush that the steps before left there.
    void DrawOverlay(const TStageTimes& stageMs);
    // The outline of the current element's top, on the own surface; the canvas state is
    // left as it was.
    void DrawCurrentElement();
    void EndDrag();
    // The arrows, Home, + and -: turn, centre or zoom; false for any other key.
    bool TurnOrZoomKey(int key, const QString& text);
    // Shift+arrows pan, Ctrl+Shift+arrows zoom across or up; false for any other key.
    bool PanOrStretchKey(int key, Qt::KeyboardModifiers modifiers);
    void HoverMoved(int x, int y);
    void HoverStop();
    void ShowHoverTip();

    TNotifyEvent FAfterDraw;
    TNotifyEvent FOnScroll;
    TNotifyEvent FOnStopScrolling;
    TNotifyEvent FOnCurrentElement;
    TPicture FPicture;
    TMouseControl FMouseControl = mcNone;
    TPoint FLastMouse;
    bool FDragging = false;
    bool FPreviewDrawn = false;
    bool FScrolling = false;
    bool FScrollBreak = false;
    int32_t FScrollIndex = 0;
    uint8_t FScrollSpeed = 0;
    bool FIncrementalScroll = true;
    TColor FDataColor = clBlack;
    bool FUseColors = true;

    IGraph3DHost* FHost = nullptr;
    QTimer* FHoverTimer = nullptr; // child of the control
    QPoint FHoverPos;
    int FWheelRemainder = 0;
    int FCurrentElement = -1;
};
