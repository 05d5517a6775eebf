#pragma once
// TGraph3D: the 3D bar chart of the boiling temperatures, laid out like the periodic
// table. It builds the bar scene from the element table, keeps the camera (two angles,
// zoom, pan), projects and depth-sorts the 618 faces, paints them with axes and overlay
// texts, renders the picture into a bitmap, and turns, pans and zooms under the mouse.
//
// Its members are spread over files by concern: Camera.cpp, Scene.cpp, Painter.cpp,
// Redraw.cpp, Control.cpp, Mouse.cpp and KelvinScale.cpp.

#include "graph3d/Graph3DHost.h"
#include "graph3d/Point3D.h"
#include "graph3d/TrapezeInfo.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/CustomControl.h"

#include <QPoint>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QTimer;
class TGraph3D;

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

using TFaceList = std::vector<std::unique_ptr<TTrapezeInfo>>;

class TGraph3D : public TCustomControl {
public:
    static constexpr int FaceCapacity = 618;

    explicit TGraph3D(QObject* owner = nullptr);
    ~TGraph3D() override;

    // The window that supplies the face colours and the live-redraw switch (not owned).
    void SetHost(IGraph3DHost* host) { FHost = host; }
    IGraph3DHost* Host() const { return FHost; }

    // --- Camera (Camera.cpp) ------------------------------------------------------
    // Angles in whole degrees 0..360; written values wrap into that range.
    int Theta() const;
    void SetTheta(int value);
    int Phi() const;
    void SetPhi(int value);
    // Zoom factors, always within 0.1..3.
    float ZoomX() const { return FZoomX; }
    void SetZoomX(float value);
    float ZoomY() const { return FZoomY; }
    void SetZoomY(float value);

    // Scene point to control pixel (parallel projection).
    TPoint Project(const TPoint3D& P) const;
    // Moves the origin so that the total pan applied since the last centring is P.
    void SetPanOffset(TPoint P);
    void UpdateScale();
    void UpdateEye();
    // Places the scene centre at the middle of the control and discards the pan.
    void CentreView();

    // --- Scene (Scene.cpp) --------------------------------------------------------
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
    // The fill colour of a face by the colour rules, in their order.
    static TColor FaceColor(const TTrapezeInfo& face, const TFaceColors& colors);

    // --- Update pipeline and full redraw (Redraw.cpp) -------------------------------
    void UpdateGeometry();
    void Redraw(TCanvas* target, bool notify);
    void DrawAxisX(bool useAxesColor, TPenStyle style, TCanvas* canvas);
    void DrawAxisY(bool useAxesColor, TPenStyle style, TCanvas* canvas);
    void DrawAxisZ(bool useAxesColor, TPenStyle style, TCanvas* canvas);
    void DrawEdgeX(bool useAxesColor, TPenStyle style, TCanvas* canvas);
    void DrawEdgeY(bool useAxesColor, TPenStyle style, TCanvas* canvas);
    // The five lines, solid, on the own surface: in AxesColor, or in Color to erase.
    void DrawAxesPreview(bool useAxesColor);
    void DrawBackground(TCanvas* canvas);
    void ClearGraph();
    void DrawFrame(TCanvas* canvas);
    void EraseFrame(TCanvas* canvas);
    void DrawCaption(TCanvas* canvas);
    // A new bitmap with the picture, owned by the caller; the overlay stays on screen.
    std::unique_ptr<TBitmap> RenderToBitmap();
    static int64_t ReadTimer();
    static int32_t ElapsedMs(int64_t start, int64_t stop);
    // ElapsedMs for a given counter frequency; a frequency of zero or less gives 0.
    static int32_t ElapsedMsAt(int64_t start, int64_t stop, int64_t frequency);
    // Whether each of the five lines (X, Y, Z, edge X, edge Y) lies behind the bars.
    std::array<bool, 5> AxesBehind() const;

    // --- Properties (Control.cpp) --------------------------------------------------
    bool ShowFrame() const { return FShowFrame; }
    void SetShowFrame(bool value);
    TColor DataColor() const { return FDataColor; }
    void SetDataColor(TColor value);
    TColor AxesColor() const { return FAxesColor; }
    void SetAxesColor(TColor value);
    QString LabelX() const { return FLabelX; }
    void SetLabelX(const QString& value);
    QString LabelY() const { return FLabelY; }
    void SetLabelY(const QString& value);
    QString LabelZ() const { return FLabelZ; }
    void SetLabelZ(const QString& value);
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& value);
    uint8_t ScrollSpeed() const { return FScrollSpeed; }
    void SetScrollSpeed(uint8_t value) { FScrollSpeed = value; }
    bool IncrementalScroll() const { return FIncrementalScroll; }
    void SetIncrementalScroll(bool value) { FIncrementalScroll = value; }
    bool DrawHiddenLines() const { return FDrawHiddenLines; }
    void SetDrawHiddenLines(bool value);
    bool UseColors() const { return FUseColors; }
    void SetUseColors(bool value);
    bool DrawAxes() const { return FDrawAxes; }
    void SetDrawAxes(bool value);
    TMouseControl MouseControl() const { return FMouseControl; }
    void SetMouseControl(TMouseControl value) { FMouseControl = value; }
    int32_t ScrollIndex() const { return FScrollIndex; }
    const TNotifyEvent& AfterDraw() const { return FAfterDraw; }
    void SetAfterDraw(TNotifyEvent cb) { FAfterDraw = std::move(cb); }
    const TNotifyEvent& OnStopScrolling() const { return FOnStopScrolling; }
    void SetOnStopScrolling(TNotifyEvent cb) { FOnStopScrolling = std::move(cb); }
    const TNotifyEvent& OnScroll() const { return FOnScroll; }
    void SetOnScroll(TNotifyEvent cb) { FOnScroll = std::move(cb); }
    // Writing another font object copies its attributes and redraws; writing the own
    // surface's font object does nothing.
    void SetFont(const TFont* font);

    // --- Kelvin scale on the Z axis (KelvinScale.cpp) --------------------------------
    // Off at first. While on, the Z axis carries a tick and a French label ("1 000 K")
    // at every 1000 K from 0 K up to the highest boiling temperature, at the height a bar
    // of that temperature reaches; they are drawn with the Z axis, so behind or in front
    // of the bars as it is, and in its colour. Writing only stores the value: the next
    // drawing of the axes shows it.
    bool KelvinScale() const { return FKelvinScale; }
    void SetKelvinScale(bool value) { FKelvinScale = value; }
    struct TKelvinTick {
        int Kelvin;
        double Z; // scene height of the tick
        QString Label;
    };
    // The ticks of the scale, from 0 K upward.
    static std::vector<TKelvinTick> KelvinTicks();

    // --- Continuous redraw loop (Mouse.cpp) ----------------------------------------
    void StartScrolling();
    void StopScrolling();
    bool IsMouseInside() const;

    // --- Pointer, wheel and keyboard (Gestures.cpp) ----------------------------------
    // The nearest painted face whose outline holds the point, or null.
    const TTrapezeInfo* FaceAt(int x, int y) const;
    // The tooltip for the point: the element of the face under it, or "".
    QString TooltipAt(int x, int y) const;
    // Zooms both axes by whole wheel notches (positive: away from the user, times 1.1
    // each), re-centres and redraws once.
    void ZoomByNotches(int notches);
    // How long the pointer rests before the element under it is named, in ms.
    static constexpr int HoverDelayMs = 500;

    // --- Inspection ------------------------------------------------------------------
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
    bool KeyDown(int key, const QString& text) override;

private:
    enum TAxisLine { AxisX, AxisY, AxisZ, EdgeX, EdgeY };
    void DrawAxisLine(TAxisLine line, bool useAxesColor, TPenStyle style, TCanvas* canvas);
    void DrawAxes(TPenStyle style, bool behind, const std::array<bool, 5>& classes, TCanvas* canvas);
    // The kelvin ticks and labels, in the pen and font colour and pen style set for the Z axis.
    void DrawKelvinScale(TCanvas* canvas);
    void EndDrag();
    void HoverMoved(int x, int y);
    void HoverStop();
    void ShowHoverTip();
    void DestroyFaces();

    TNotifyEvent FAfterDraw;
    TNotifyEvent FOnScroll;
    TNotifyEvent FOnStopScrolling;
    TFaceList FFaces;
    TPoint3D FCentre;
    bool FAutoBuild = false;
    bool FSceneBuilt = false;
    float FThetaRad = 0;
    float FPhiRad = 0;
    TPoint FPanOffset;
    float FCosTheta = 0;
    float FSinTheta = 0;
    float FCosPhi = 0;
    float FSinPhi = 0;
    float FScaleX = 0;
    float FScaleY = 0;
    TPoint3D FEye;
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
    bool FIncrementalScroll = false;
    QString FCaption;
    QString FLabelX;
    QString FLabelY;
    QString FLabelZ;
    TColor FAxesColor = 0;
    TColor FDataColor = 0;
    bool FShowFrame = false;
    bool FDrawAxes = false;
    bool FDrawHiddenLines = false;
    float FZoomX = 0;
    float FZoomY = 0;
    bool FUseColors = false;
    bool FKelvinScale = false;

    IGraph3DHost* FHost = nullptr;
    TPipelineCounts FCounts;
    std::vector<const TTrapezeInfo*> FPainted;
    QTimer* FHoverTimer = nullptr; // child of the control
    QPoint FHoverPos;
    int FWheelRemainder = 0;
};
