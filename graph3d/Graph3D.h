#pragma once
// TGraph3D: the 3D bar chart of the boiling temperatures, laid out like the periodic
// table. It builds the bar scene from the element table, keeps the camera (two angles,
// zoom, pan), projects and depth-sorts the 618 faces, paints them with axes and overlay
// texts, renders the picture into a bitmap, and turns, pans and zooms under the mouse.
//
// Its members are spread over files by concern, as the sections below say:
//   Camera.cpp       angles, zoom, scales, pan, eye point, the projection
//   View.cpp         the one path of a change of view
//   Scene.cpp        the faces built from the values drawn (BarScene.h), their projection
//   Painter.cpp      the depth sort, face visibility and colours, painting the faces
//   Redraw.cpp       the update pipeline, the full redraw and its timing, the bitmap copy
//   VectorPicture.cpp the picture as an SVG or PDF document
//   Axes.cpp         the five axis lines and the drag's axes preview
//   ValueScale.cpp   the grid of values on the two back walls, and its labels
//   ColorByValue.cpp the colours by value and their legend (ValuesDrawn.h, ColorMap.h)
//   Symbols.cpp      the symbols' size, place, ink and halo
//   Fit.cpp          the view fitted to the control
//   Decorations.cpp  background, frame, caption and the scale's title, source line, overlay,
//                    the size of every text
//   Control.cpp      lifecycle, properties, paint and size, the continuous redraw loop
//   Mouse.cpp        dragging with its axes preview
//   Gestures.cpp     hover, wheel and keys
// ColorRoles.h holds the swatch colours, ElementInfo.h the tooltip text, SymbolPlacement.h
// where the symbols in front stand, Contrast.h the ink that reads on a colour.
//
// What a writer does to the picture is said at each one: it draws now (on the own
// surface, at once), it only stores (the next full redraw shows it), or it requests a
// repaint (the next paint event runs the full redraw).

#include "graph3d/Graph3DHost.h"
#include "graph3d/PictureOptions.h"
#include "graph3d/Point3D.h"
#include "graph3d/TrapezeInfo.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/CustomControl.h"

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QPaintDevice;
class QTimer;
class TGraph3D;
struct TLegendLayout;
struct TValuesDrawn;
struct TValueScaleLayout;
struct TElementValues;

// A notification; receives the control as sender. An empty one is not called.
using TNotifyEvent = std::function<void(TGraph3D* Sender)>;

// What a left-button drag does. The byte values are those of the enumeration's order.
enum TMouseControl : uint8_t { mcNone = 0, mcMove = 1, mcRotate = 2, mcZoom = 3 };

// How often each step of the update pipeline ran, for diagnostics and tests.
struct TPipelineCounts {
    int BuildScene = 0;
    int UpdateScale = 0;
    int CentreView = 0;
    int UpdateEye = 0;
    int SortFaces = 0;
    int ProjectFaces = 0;
    friend bool operator==(const TPipelineCounts&, const TPipelineCounts&) = default;
};

class TGraph3D : public TCustomControl {
public:
    static constexpr int FaceCapacity = 618;
    // The axes colour the control starts with (the window's "Axes" swatch starts with
    // another shade, which the chart takes only once the user picks it).
    static constexpr TColor InitialAxesColor = clBlue;

    explicit TGraph3D(QObject* owner = nullptr);
    ~TGraph3D() override;

    // The window that supplies the face colours and the live-redraw switch (not owned).
    void SetHost(IGraph3DHost* host) { FHost = host; }
    IGraph3DHost* Host() const { return FHost; }

    // --- Camera (Camera.cpp) ------------------------------------------------------
    // Angles in whole degrees 0..360; written values wrap into that range. Only stores
    // and marks the angles changed: the next full redraw shows the new view.
    int Theta() const;
    void SetTheta(int value);
    int Phi() const;
    void SetPhi(int value);
    // Zoom factors, always within 0.1..3. Only stores and marks the zoom changed.
    float ZoomX() const { return FZoomX; }
    void SetZoomX(float value);
    float ZoomY() const { return FZoomY; }
    void SetZoomY(float value);

    // Scene point to control pixel (parallel projection).
    TPoint Project(const TPoint3D& P) const;
    // Moves the origin so that the total pan applied since the last centring is P. Only
    // stores and marks the pan changed.
    void SetPanOffset(TPoint P);
    void UpdateScale();
    void UpdateEye();
    // Places the scene centre at the middle of the control and discards the pan. Draws
    // nothing.
    void CentreView();

    // --- Changes of view (View.cpp) -------------------------------------------------
    // The window's preset views: both angles, centring, then a repaint request.
    void ShowView(int theta, int phi);
    // The window's "Centre": centring, then a repaint request.
    void ShowCentred();

    // --- Scene (Scene.cpp) --------------------------------------------------------
    // The values the bars stand for: the built-in boiling temperatures (BoilingValues)
    // until SetElementValues gives others. The same object as ValuesDrawn().
    const TElementValues& ElementValues() const;
    // Keeps a copy of values, which the scale, the colours by value, their legend and
    // the tooltip then read too. A scene already built is built again from their heights
    // at once, sorted and projected for the view as it is; then a repaint request, and
    // for values of another property a listening screen reader hears the chart's new name.
    void SetElementValues(const TElementValues& values);
    // The faces from the built-in grid and the heights of ElementValues.
    void BuildScene();
    void ProjectFaces();
    void FreeFaces();
    // The scene Z of the top of a bar of normalised height (NormalizeHeights' 1..101).
    static double BarTop(double height);

    // --- Depth order and faces (Painter.cpp) ---------------------------------------
    void SortFaces();
    // Negative when A comes first; differences of 0.5 or less count as equal.
    static int CompareFaces(const TTrapezeInfo& A, const TTrapezeInfo& B);
    void DrawFaces(TCanvas* canvas);
    // Whether a face of this kind is painted at these angles (whole degrees).
    static bool FaceVisible(TFaceKind kind, int theta, int phi);
    // The fill colour of a face by the colour rules, in their order; a bar lower than one
    // scene unit counts as one without a value.
    static TColor FaceColor(const TTrapezeInfo& face, const TFaceColors& colors);
    static TColor FaceColor(const TTrapezeInfo& face, const TFaceColors& colors, bool withoutValue);
    // The fill colour DrawFaces gives a face: by value when the bars are coloured by value,
    // otherwise FaceColor's, where an element with a value is never one without, whatever
    // its height.
    TColor BarFaceColor(const TTrapezeInfo& face, const TFaceColors& colors) const;

    // --- Update pipeline and full redraw (Redraw.cpp) -------------------------------
    // Brings the scene up to date with what the dirty flags say changed, then clears them.
    void UpdateGeometry();
    // The whole picture on target (the own surface, or a bitmap's): background, frame,
    // caption, value scale, axes behind, faces, axes in front, legend (the scale and the
    // legend when the picture options ask for them). Whatever the target, the frame is
    // drawn once more and the overlay written on the own surface; AfterDraw follows if
    // notify.
    void Redraw(TCanvas* target, bool notify);
    // A new bitmap with the picture, owned by the caller; the frame and the overlay of
    // this redraw go to the own surface, not into the bitmap. At pixelRatio r it holds
    // r x r device pixels per pixel, drawn as the own surface draws them at that ratio.
    std::unique_ptr<TBitmap> RenderToBitmap(qreal pixelRatio = 1);
    // VectorPicture.cpp: the same picture as an SVG document, or as one PDF page, of the
    // control's size at 96 pixels per inch; the symbols stay text. The frame and the
    // overlay of these redraws go to the own surface too.
    QByteArray RenderToSvg();
    QByteArray RenderToPdf(const QString& creator);
    static int64_t ReadTimer();
    static int32_t ElapsedMs(int64_t start, int64_t stop);
    // ElapsedMs for a given counter frequency; a frequency of zero or less gives 0.
    static int32_t ElapsedMsAt(int64_t start, int64_t stop, int64_t frequency);

    // --- Axes (Axes.cpp) ----------------------------------------------------------------
    // One line each, on canvas: in AxesColor, or in Color to erase it.
    void DrawAxisX(bool useAxesColor, TPenStyle style, TCanvas* canvas);
    void DrawAxisY(bool useAxesColor, TPenStyle style, TCanvas* canvas);
    void DrawAxisZ(bool useAxesColor, TPenStyle style, TCanvas* canvas);
    void DrawEdgeX(bool useAxesColor, TPenStyle style, TCanvas* canvas);
    void DrawEdgeY(bool useAxesColor, TPenStyle style, TCanvas* canvas);
    // The five lines, solid, always on the own surface: in AxesColor, or in Color to erase.
    void DrawAxesPreview(bool useAxesColor);
    // Whether each of the five lines (X, Y, Z, edge X, edge Y) lies behind the bars.
    std::array<bool, 5> AxesBehind() const;

    // --- Background, frame and caption (Decorations.cpp) -----------------------------
    void DrawBackground(TCanvas* canvas);
    // DrawBackground on the own surface.
    void ClearGraph();
    // The sunken frame on the outermost ring of pixels; EraseFrame covers that ring in Color.
    void DrawFrame(TCanvas* canvas);
    void EraseFrame(TCanvas* canvas);
    void DrawCaption(TCanvas* canvas);
    // The line at the bottom that names the values' source, when the picture options ask
    // for it.
    void DrawSource(TCanvas* canvas);

    // --- Properties (Control.cpp) --------------------------------------------------
    // Every writer does nothing when the value is the one it holds.
    // Draws now: the frame (DrawFrame), or its ring covered (EraseFrame).
    bool ShowFrame() const { return FShowFrame; }
    void SetShowFrame(bool value);
    // Only stores: nothing draws with it.
    TColor DataColor() const { return FDataColor; }
    void SetDataColor(TColor value);
    // Only stores: the next axes, preview or caption take it.
    TColor AxesColor() const { return FAxesColor; }
    void SetAxesColor(TColor value);
    // Only store: the next full redraw shows them.
    QString LabelX() const { return FLabelX; }
    void SetLabelX(const QString& value);
    QString LabelY() const { return FLabelY; }
    void SetLabelY(const QString& value);
    QString LabelZ() const { return FLabelZ; }
    void SetLabelZ(const QString& value);
    // Stored trimmed of leading and trailing codes 0..32. Draws now: the new caption over
    // the picture (the old one stays until the next full redraw; an empty one draws nothing).
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& value);
    // Only store: the redraw loop reads them.
    uint8_t ScrollSpeed() const { return FScrollSpeed; }
    void SetScrollSpeed(uint8_t value) { FScrollSpeed = value; }
    bool IncrementalScroll() const { return FIncrementalScroll; }
    void SetIncrementalScroll(bool value) { FIncrementalScroll = value; }
    // Draws now: turned on, the faces over the picture; turned off, the full redraw.
    // Either way the faces are filled (see DrawFaces).
    bool DrawHiddenLines() const { return FDrawHiddenLines; }
    void SetDrawHiddenLines(bool value);
    // Draws now: the update pipeline, then the faces over the picture.
    bool UseColors() const { return FUseColors; }
    void SetUseColors(bool value);
    // Draws now: the full redraw, with AfterDraw.
    bool DrawAxes() const { return FDrawAxes; }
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
    // Writing another font object copies its attributes and draws now (the full redraw,
    // with AfterDraw); writing the own surface's font object does nothing.
    void SetFont(const TFont* font);

    // --- Picture options (PictureOptions.h) ------------------------------------------
    // All off at first. Writing requests a repaint: the next paint event draws with them.
    const TPictureOptions& PictureOptions() const { return FPictureOptions; }
    void SetPictureOptions(const TPictureOptions& value);
    // Symbols.cpp: the symbols SymbolSizeStep pixels larger a step (smaller for steps
    // below 0) than they are drawn now, within MinSymbolSize..MaxSymbolSize; requests a
    // repaint. Ctrl++ and Ctrl+- on the control do it.
    static constexpr int SymbolSizeStep = 2;
    void StepSymbolSize(int steps);
    // Decorations.cpp: every text of the picture TextSizeStep pixels larger a step
    // (smaller for steps below 0) than it is drawn now, within MinTextSize..MaxTextSize,
    // symbols of a size of their own with them; requests a repaint.
    static constexpr int TextSizeStep = 2;
    void StepTextSize(int steps);

    // --- Value scale and colours by value (ValueScale.cpp, ColorByValue.cpp) ---------
    // What the bars stand for: the values given by SetElementValues (the built-in
    // boiling temperatures before), with the ends of the bars' scale.
    const TValuesDrawn& ValuesDrawn() const;
    // The value scale's other name, for the callers written before the picture options:
    // reads and writes PictureOptions().ValueScale (writing requests a repaint).
    bool KelvinScale() const { return FPictureOptions.ValueScale; }
    void SetKelvinScale(bool value);
    // The fill colour of a face when the bars are coloured by value: a top takes the
    // colour map's colour of its element's value, the walls a darker shade of it; floors
    // and the bars without a value keep FaceColor's.
    TColor ValueFaceColor(const TTrapezeInfo& face, const TFaceColors& colors) const;
    // Where the legend of the colours by value stands when drawn in this font: its panel
    // at the right edge of the picture, labels included; empty when it cannot fit.
    TRect LegendBounds(const TFont& font) const;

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
    // The control's inner state, read-only, for tests and diagnostics.
    const TFaceList& Faces() const { return FFaces; }
    TPoint3D Centre() const { return FCentre; }
    TPoint3D Eye() const { return FEye; }
    TPoint Origin() const { return FOrigin; }
    TPoint PanOffset() const { return FPanOffset; }
    float ThetaRad() const { return FThetaRad; }
    float PhiRad() const { return FPhiRad; }
    float CosTheta() const { return FCosTheta; }
    float SinTheta() const { return FSinTheta; }
    float CosPhi() const { return FCosPhi; }
    float SinPhi() const { return FSinPhi; }
    float ScaleX() const { return FScaleX; }
    float ScaleY() const { return FScaleY; }
    bool AutoBuild() const { return FAutoBuild; }
    bool SceneBuilt() const { return FSceneBuilt; }
    bool ZoomChanged() const { return FZoomChanged; }
    bool PanChanged() const { return FPanChanged; }
    bool AnglesChanged() const { return FAnglesChanged; }
    TPoint LastMouse() const { return FLastMouse; }
    bool Dragging() const { return FDragging; }
    bool PreviewDrawn() const { return FPreviewDrawn; }
    bool Scrolling() const { return FScrolling; }
    bool ScrollBreak() const { return FScrollBreak; }
    const TPipelineCounts& PipelineCounts() const { return FCounts; }
    // The faces DrawFaces painted last, farthest first (for hit tests).
    const std::vector<const TTrapezeInfo*>& PaintedFaces() const { return FPainted; }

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

    enum TAxisLine { AxisX, AxisY, AxisZ, EdgeX, EdgeY };
    void DrawAxisLine(TAxisLine line, bool useAxesColor, TPenStyle style, TCanvas* canvas);
    // The lines whose class (behind or not) is `behind`, in the axes colour, in order.
    void DrawAxes(TPenStyle style, bool behind, const std::array<bool, 5>& classes, TCanvas* canvas);
    // Symbols (Symbols.cpp): centred on their tops when they have a size of their own or
    // stand in front; SymbolCorner is the top-left corner of a symbol's box (advance x
    // height); SymbolHalo the halo's radius around symbols of a pixel height. Not
    // centred, a symbol's corner stands PlainSymbolDx, PlainSymbolDy from its top's centre.
    static constexpr int PlainSymbolDx = -7;
    static constexpr int PlainSymbolDy = -6;
    bool CentredSymbols() const;
    TPoint SymbolCorner(const TTrapezeInfo& top, int advance, int height) const;
    static int SymbolHalo(int fontHeight);
    // The symbols' colour over a face of this colour: black or white, whichever reads
    // better on it, when the bars are coloured by value; otherwise the canvas's font colour.
    TColor SymbolInk(TColor under, const TCanvas& canvas) const;
    void DrawSymbol(const TTrapezeInfo& top, TColor topColor, TCanvas* canvas);
    // After all faces, each top's symbol where its own element is seen (SymbolPlacement.h),
    // or none where the element is hidden.
    void DrawSymbolsFront(TCanvas* canvas);
    // Fit.cpp: writes the zoom and the pan that make what the redraw puts on canvas fill
    // the control with a margin, centred; the geometry is brought up to date.
    void FitView(TCanvas* canvas);
    // The value scale: the grid on the two back walls and its labels, before the bars.
    void DrawValueScale(TCanvas* canvas);
    // Where the value scale's lines and labels stand in the current view, the labels in
    // this font (ValueScale.cpp): what DrawValueScale draws and FitView keeps room for.
    TValueScaleLayout LayOutValueScale(const TFont& font) const;
    // The colour map's legend at the right edge, over the picture.
    void DrawLegend(TCanvas* canvas);
    // Where the legend's parts stand when drawn in this font (ColorByValue.cpp).
    TLegendLayout LayOutLegend(const TFont& font) const;
    // Decorations.cpp: the texts at the picture's top left, the caption and under it the
    // value scale's title, in this font: the row where the scale's title starts, and the
    // first row below them both that the chart may take (0 when neither is drawn).
    int ScaleTitleTop(const TFont& font) const;
    void DrawScaleTitle(TCanvas* canvas);
    int HeadingBottom(const TFont& font) const;
    // The first row of the source line, when drawn in this font; Height() without it.
    int SourceTop(const TFont& font) const;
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
    void DestroyFaces();
    // The full redraw onto a device, its painter ended so that the device is complete.
    void RedrawOnto(QPaintDevice* device);

    // Fields in the order of the original control; each starts at its initial value,
    // except those the constructor sets in its ordered steps (the size, the origin that
    // follows from it, the angles and the pan).
    TNotifyEvent FAfterDraw;
    TNotifyEvent FOnScroll;
    TNotifyEvent FOnStopScrolling;
    TFaceList FFaces;
    TPoint3D FCentre;
    bool FAutoBuild = true;
    bool FSceneBuilt = false;
    float FThetaRad = 0;
    float FPhiRad = 0;
    TPoint FPanOffset;
    float FCosTheta = 0;
    float FSinTheta = 0;
    float FCosPhi = 0;
    float FSinPhi = 0;
    float FScaleX = 0.5f;
    float FScaleY = 0.5f;
    TPoint3D FEye = {1, 1, 1};
    bool FZoomChanged = false;
    bool FPanChanged = false;
    bool FAnglesChanged = false;
    TPoint FOrigin;
    TMouseControl FMouseControl = mcNone;
    TPoint FLastMouse;
    bool FDragging = false;
    bool FPreviewDrawn = false;
    bool FScrolling = false;
    bool FScrollBreak = false;
    int32_t FScrollIndex = 0;
    uint8_t FScrollSpeed = 0;
    bool FIncrementalScroll = true;
    QString FCaption;
    QString FLabelX = QStringLiteral("Colonne");
    QString FLabelY = QStringLiteral("Ligne");
    QString FLabelZ = QStringLiteral("Valeur");
    TColor FAxesColor = InitialAxesColor;
    TColor FDataColor = clBlack;
    bool FShowFrame = true;
    bool FDrawAxes = false;
    bool FDrawHiddenLines = true;
    float FZoomX = 0.85f;
    float FZoomY = 0.65f;
    bool FUseColors = true;
    TPictureOptions FPictureOptions;

    IGraph3DHost* FHost = nullptr;
    std::unique_ptr<const TValuesDrawn> FValues; // null: the built-in values
    TPipelineCounts FCounts;
    std::vector<const TTrapezeInfo*> FPainted;
    QTimer* FHoverTimer = nullptr; // child of the control
    QPoint FHoverPos;
    int FWheelRemainder = 0;
    int FCurrentElement = -1;
};
