#pragma once
// TPicture: the chart's picture as a plain object, with no widget and no event. In: the
// values drawn, the view (the camera and the picture's size in pixels), the colours, the
// texts and the picture options. Out: the picture on a canvas, drawn as an ordered list of
// layers (Layer.h), each of which also tells the extent of what it draws; the fit reads
// those extents. The chart control holds one and asks it to draw; the render tool and the
// copy window each draw one of their own.
//
// The picture draws in the font of the canvas it is given. Its writers only store: a
// change shows at the next Draw (the update pipeline brings the scene up to date first).

#include "picture/Camera.h"
#include "picture/ColorScale.h"
#include "picture/ColorRoles.h"
#include "picture/PictureOptions.h"
#include "picture/TrapezeInfo.h"
#include "platform/Canvas.h"

#include <QFont>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class TLayer;
struct TElementFacts;
struct TElementLooks;
struct TElementValues;
struct TExtent;
struct TExtentItem;
struct TValuesDrawn;
struct THeightChoice;
struct TValueScaleLayout;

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

// The redraw's steps, in order: the surface (background, frame, caption), the geometry
// (the update pipeline and the fit), what lies behind the bars, the faces, what lies in
// front. A layer belongs to one of the drawing steps.
enum class TStage { Surface, Geometry, Behind, Faces, Front };
// The counter's reading (QueryPerformanceCounter) at the start of the redraw and at the
// end of each of its steps but the last (the caller reads the counter when it has ended).
using TStageStamps = std::array<int64_t, 5>;

class TPicture {
public:
    // The axes colour a picture starts with.
    static constexpr TColor InitialAxesColor = clBlue;

    // The view a chart starts with, on a picture of 100 x 100 pixels: the origin at the
    // middle, the angles 240 and 300, the pan a tenth of the height up; no scene yet.
    TPicture();
    // A copy holds faces of its own, and its painted faces are its own.
    TPicture(const TPicture& other);
    TPicture& operator=(const TPicture& other);
    ~TPicture();

    // --- What is drawn, and how it is seen ---------------------------------------------
    // The picture's size in pixels. Only stores: the scales follow at the next update of
    // the zoom (the chart control marks one at its size notification).
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetSize(int width, int height);
    TCamera& Camera() { return FCamera; }
    const TCamera& Camera() const { return FCamera; }
    // The values the bars stand for: the built-in boiling temperatures until SetValues
    // gives others, with the ends of the bars' scale. SetValues keeps a copy; a scene
    // already built is built again from the new heights at once, sorted and projected for
    // the view as it is.
    const TValuesDrawn& Values() const;
    void SetValues(const TElementValues& values);
    // What the teaching tools read of each element (melting and boiling points, years of
    // discovery, blocks and families); null until SetFacts gives them (a copy is kept).
    // Without them the states are unknown, every element is known, and a block or a
    // family highlights none.
    const TElementFacts* Facts() const { return FFacts.get(); }
    void SetFacts(const TElementFacts& facts);
    // How each element is drawn under the options' teaching tools (ElementLooks.h): made
    // again only when the values, the facts or those options changed.
    const TElementLooks& Looks() const;
    // The values the colours stand for: those of SetColorValues while the options colour by
    // another property (ColorBy), the bars' own otherwise.
    const TValuesDrawn& ColorValues() const;
    void SetColorValues(const TElementValues& values);
    // How the colours take the values, from ColorValues() and the options.
    TColorScale ColorScale() const;

    // --- Colours and texts ---------------------------------------------------------------
    TColor Background() const { return FBackground; }
    void SetBackground(TColor value) { FBackground = value; }
    TColor AxesColor() const { return FAxesColor; }
    void SetAxesColor(TColor value) { FAxesColor = value; }
    const TFaceColors& FaceColors() const { return FFaceColors; }
    void SetFaceColors(const TFaceColors& value) { FFaceColors = value; }
    const QString& LabelX() const { return FLabelX; }
    void SetLabelX(const QString& value) { FLabelX = value; }
    const QString& LabelY() const { return FLabelY; }
    void SetLabelY(const QString& value) { FLabelY = value; }
    const QString& LabelZ() const { return FLabelZ; }
    void SetLabelZ(const QString& value) { FLabelZ = value; }
    // Stored trimmed of leading and trailing codes 0..32 (not QString::trimmed(), which
    // keeps control codes such as 0x01 and removes Unicode spaces such as U+00A0).
    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& value);

    // --- Switches and picture options -------------------------------------------------------
    bool ShowFrame() const { return FShowFrame; }
    void SetShowFrame(bool value) { FShowFrame = value; }
    bool DrawAxes() const { return FDrawAxes; }
    void SetDrawAxes(bool value) { FDrawAxes = value; }
    // The brush style the faces' step sets first; every face sets a brush colour of its
    // own, which makes the brush solid, so the faces are filled either way.
    bool DrawHiddenLines() const { return FDrawHiddenLines; }
    void SetDrawHiddenLines(bool value) { FDrawHiddenLines = value; }
    const TPictureOptions& Options() const { return FOptions; }
    // A change of the heights' scale (log heights, a fixed range with the value scale)
    // builds the bars again, in the view as it is.
    void SetOptions(const TPictureOptions& value);

    // --- Scene and update pipeline ------------------------------------------------------------
    const TFaceList& Faces() const { return FFaces; }
    // The scene's centre, which centring places at the middle of the picture.
    TPoint3D Centre() const { return FCentre; }
    bool SceneBuilt() const { return FSceneBuilt; }
    bool AutoBuild() const { return FAutoBuild; }
    // The faces from the built-in grid and the heights of Values().
    void BuildScene();
    void FreeFaces();
    // Farthest face last; the faces are painted from the end.
    void SortFaces();
    void ProjectFaces();
    void UpdateScale();
    void UpdateEye();
    // Places the scene centre at the middle of the picture and discards the pan.
    void CentreView();
    // Brings the scene up to date with what the camera's dirty flags say changed, then
    // clears them (the first update builds the scene and centres the view).
    void UpdateGeometry();
    const TPipelineCounts& PipelineCounts() const { return FCounts; }
    TPoint Project(const TPoint3D& P) const { return FCamera.Project(P); }

    // --- Drawing -----------------------------------------------------------------------------
    // The layers the picture is drawn as with its options, in their order, which is that
    // of their stages: background, frame, caption, source line, the teaching tools' notes;
    // the value scale's grid, labels and title; the axes behind the bars; the faces (with
    // the symbols on their tops); the symbols in front; the values on the tops; the axes
    // in front; the legend (or the states').
    std::vector<const TLayer*> Layers() const;
    // The whole picture on canvas: the surface's layers, then the geometry brought up to
    // date (and fitted when the options ask), then the other layers; stamps, when given,
    // get the counter's readings at each step.
    void Draw(TCanvas* canvas, TStageStamps* stamps = nullptr);
    // Fitted: writes the zoom and the pan that make what the layers draw in this font fill
    // the picture with a margin, centred, from the extents the layers tell (Fit.cpp). The
    // geometry is brought up to date. A view fitted before and unchanged since is kept.
    void FitView(const TFont& font);
    // The faces the faces' layer painted last, farthest first (for hit tests); it records
    // them here.
    const std::vector<const TTrapezeInfo*>& PaintedFaces() const { return FPainted; }
    void SetPaintedFaces(std::vector<const TTrapezeInfo*> painted) { FPainted = std::move(painted); }
    // The pixels the symbols in front covered where the symbols' layer placed them last (it
    // records them here), for the values on the tops to keep clear of.
    const std::vector<TRect>& SymbolBoxes() const { return FSymbolBoxes; }
    void SetSymbolBoxes(std::vector<TRect> boxes) { FSymbolBoxes = std::move(boxes); }
    // Where the value scale's lines and labels stand in the current view, the labels in
    // this font (ValueScale.cpp): made once per view, for the fit, the grid and the labels.
    const TValueScaleLayout& ValueScaleLayout(const TFont& font) const;
    // The values on the tops' places, kept from the last frame for the next one of the
    // same view (ValuesOnTops.cpp).
    struct TValuesMemo;
    std::unique_ptr<TValuesMemo>& ValuesMemo() const { return FValuesMemo; }

private:
    // What a view's fit and the value scale's layout depend on besides the camera; equal
    // keys and an equal camera give the same result.
    struct TViewKey {
        int Width = 0, Height = 0;
        TPictureOptions Options;
        bool DrawAxes = false;
        QString LabelX, LabelY, LabelZ, Caption;
        QFont Font;
        uint64_t Scene = 0; // the generation of the faces and the values
        QString Language;   // the language of the texts, whose widths the fit takes in
        friend bool operator==(const TViewKey&, const TViewKey&) = default;
    };
    TViewKey KeyOf(const TFont& font) const;
    // Fits to the extent items within the room that the edges kept by the layers leave
    // (Fit.cpp).
    void FitTo(const std::vector<TExtentItem>& items, const TExtent& edges);

    int FWidth = 100;
    int FHeight = 100;
    TCamera FCamera;
    std::shared_ptr<const TElementFacts> FFacts;
    struct TLooksMemo;
    mutable std::shared_ptr<const TLooksMemo> FLooksMemo;
    // The values' heights on the scale the options ask for.
    THeightChoice HeightChoice() const;
    // The values drawn made anew from the values given, for the options' heights.
    void MakeValuesDrawn();

    std::shared_ptr<const TElementValues> FGiven; // null: the built-in values
    std::shared_ptr<const TValuesDrawn> FValues;  // null: the built-in values on their own scale
    std::shared_ptr<const TValuesDrawn> FColorValues; // null: none given
    mutable std::optional<TColorScale> FColorScale; // made at the first ask after a change
    TColor FBackground = clWindow;
    TColor FAxesColor = InitialAxesColor;
    TFaceColors FFaceColors = DefaultFaceColors;
    // The axes' names, drawn in the language in use (the context "Axes").
    QString FLabelX = QString::fromUtf8(QT_TRANSLATE_NOOP("Axes", "Colonne"));
    QString FLabelY = QString::fromUtf8(QT_TRANSLATE_NOOP("Axes", "Ligne"));
    QString FLabelZ = QString::fromUtf8(QT_TRANSLATE_NOOP("Axes", "Valeur"));
    QString FCaption;
    bool FShowFrame = true;
    bool FDrawAxes = false;
    bool FDrawHiddenLines = true;
    TPictureOptions FOptions;

    TFaceList FFaces;
    TPoint3D FCentre;
    bool FAutoBuild = true;
    bool FSceneBuilt = false;
    uint64_t FSceneGeneration = 0;
    TPipelineCounts FCounts;
    std::vector<const TTrapezeInfo*> FPainted;
    std::vector<TRect> FSymbolBoxes;

    // The last fit: its key and the camera it left.
    struct TFitMemo {
        TViewKey Key;
        TCamera Camera;
    };
    std::unique_ptr<TFitMemo> FFitMemo;
    struct TLayoutMemo;
    mutable std::unique_ptr<TLayoutMemo> FLayoutMemo;
    mutable std::unique_ptr<TValuesMemo> FValuesMemo;
};
