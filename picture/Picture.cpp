// The picture: its inputs, the update pipeline of its scene, and its drawing as the
// ordered list of its layers.
#include "picture/Picture.h"

#include "language/Language.h"
#include "picture/Axes.h"
#include "picture/BarScene.h"
#include "picture/ColorByValue.h"
#include "picture/Decorations.h"
#include "picture/ElementLooks.h"
#include "picture/FontSizeScope.h"
#include "picture/HeightScale.h"
#include "picture/Painter.h"
#include "picture/StateLegend.h"
#include "picture/Symbols.h"
#include "picture/ValueScale.h"
#include "picture/ValuesOnTops.h"
#include "picture/ValuesDrawn.h"
#include "platform/System.h"

#include <unordered_map>

TPicture::TPicture()
{
    // The steps whose order matters: the origin at the middle, then the angles and the
    // pan through their writers, which raise their dirty flags.
    FCamera.SetOrigin({FWidth / 2, FHeight / 2});
    FCamera.SetTheta(240);
    FCamera.SetPhi(300);
    // From the initial height of 100 this gives -10: ten pixels up, as screen Y grows downwards.
    // The first automatic build centres the view, which drops this pan.
    FCamera.SetPanOffset({0, -FHeight / 10});
}

TPicture::TPicture(const TPicture& other) { *this = other; }

TPicture& TPicture::operator=(const TPicture& other)
{
    // Without this test a self-assignment would clear FFaces below while still having to read them
    // from the same object.
    if (this == &other)
        return *this;
    FWidth = other.FWidth;
    FHeight = other.FHeight;
    FCamera = other.FCamera;
    FGiven = other.FGiven;
    FValues = other.FValues;
    // The shared objects are const and get replaced, not modified, so both pictures can hold the
    // same ones: a later SetFacts or SetValues on one leaves the other as it was.
    FFacts = other.FFacts;
    FLooksMemo = other.FLooksMemo;
    FColorValues = other.FColorValues;
    FColorScale = other.FColorScale;
    FBackground = other.FBackground;
    FAxesColor = other.FAxesColor;
    FFaceColors = other.FFaceColors;
    FLabelX = other.FLabelX;
    FLabelY = other.FLabelY;
    FLabelZ = other.FLabelZ;
    FCaption = other.FCaption;
    FShowFrame = other.FShowFrame;
    FDrawAxes = other.FDrawAxes;
    FDrawHiddenLines = other.FDrawHiddenLines;
    FOptions = other.FOptions;
    FCentre = other.FCentre;
    FAutoBuild = other.FAutoBuild;
    FSceneBuilt = other.FSceneBuilt;
    // Copied along with the memos below, whose keys hold this number: a view kept by the source
    // still matches in the copy.
    FSceneGeneration = other.FSceneGeneration;
    FCounts = other.FCounts;
    // The faces are copied in their order, and the painted ones are the copy's own.
    FFaces.clear();
    FFaces.reserve(other.FFaces.size());
    // Maps each source face to its copy, so that the painted list can be rebuilt with pointers
    // into this picture's own faces.
    std::unordered_map<const TTrapezeInfo*, const TTrapezeInfo*> mine;
    for (const auto& face : other.FFaces) {
        FFaces.push_back(std::make_unique<TTrapezeInfo>(*face));
        mine[face.get()] = FFaces.back().get();
    }
    FPainted.clear();
    // at() throws for a painted face that is not in the source's FFaces. FreeFaces keeps to this
    // by emptying both lists together.
    for (const TTrapezeInfo* face : other.FPainted)
        FPainted.push_back(mine.at(face));
    FFitMemo = other.FFitMemo ? std::make_unique<TFitMemo>(*other.FFitMemo) : nullptr;
    FLayoutMemo = other.FLayoutMemo ? std::make_unique<TLayoutMemo>(*other.FLayoutMemo) : nullptr;
    FValuesMemo = other.FValuesMemo ? std::make_unique<TValuesMemo>(*other.FValuesMemo) : nullptr;
    return *this;
}

TPicture::~TPicture() = default;

void TPicture::SetSize(int width, int height)
{
    FWidth = width;
    FHeight = height;
}

// The reference can dangle once MakeValuesDrawn has replaced FValues, so don't hold it across
// SetValues or SetOptions.
const TValuesDrawn& TPicture::Values() const { return FValues ? *FValues : BoilingValuesDrawn(); }

// The range goes to the heights under two conditions. With RangeLow 0, RangeHigh 1000 and no value
// scale, choice.Range stays empty; it also stays empty when ColorByValue is on and ColorBy names
// another property, as the range then belongs to the colours alone.
THeightChoice TPicture::HeightChoice() const
{
    THeightChoice choice;
    choice.Log = FOptions.LogHeights;
    // A fixed range is the heights' with the value scale, which shows it, and where the
    // colours are the bars' own.
    if (FOptions.Range && FOptions.ValueScale && (!FOptions.ColorByValue || FOptions.ColorBy.empty()))
        choice.Range = TValueRange{FOptions.RangeLow, FOptions.RangeHigh};
    return choice;
}

void TPicture::MakeValuesDrawn()
{
    const THeightChoice choice = HeightChoice();
    if (!FGiven && choice.Own())
        FValues = nullptr;
    else
        FValues = std::make_shared<const TValuesDrawn>(FGiven ? *FGiven : BoilingValues(), choice);
}

void TPicture::SetOptions(const TPictureOptions& value)
{
    // Read before FOptions is overwritten, since HeightChoice works from the current options.
    // Comparing the two choices rather than the raw options avoids a rebuild when, say, RangeHigh
    // changes while the value scale is off.
    const THeightChoice before = HeightChoice();
    FOptions = value;
    // Dropped before the early return below: the map, the range or the log of the colours may have
    // changed even where the heights did not.
    FColorScale.reset();
    const THeightChoice after = HeightChoice();
    if (before.Log == after.Log && before.Range.has_value() == after.Range.has_value() &&
        (!before.Range || (before.Range->Low == after.Range->Low && before.Range->High == after.Range->High)))
        return;
    // Must come before BuildScene, which takes its heights from Values().
    MakeValuesDrawn();
    // Needed for a scene not built yet, where nothing else marks the memos as out of date. With a
    // built scene FreeFaces raises the number again, which does no harm, as the keys are compared
    // for equality alone.
    ++FSceneGeneration;
    if (FSceneBuilt) {
        BuildScene();
        SortFaces();
        ProjectFaces();
    }
}

const TValuesDrawn& TPicture::ColorValues() const
{
    // Falls back to the bars' values when ColorBy names a property but SetColorValues has not been
    // called.
    return FOptions.ColorBy.empty() || !FColorValues ? Values() : *FColorValues;
}

void TPicture::SetColorValues(const TElementValues& values)
{
    FColorValues = std::make_shared<const TValuesDrawn>(values);
    FColorScale.reset();
}

TColorScale TPicture::ColorScale() const
{
    TColorChoice choice;
    choice.Map = FOptions.ColorMap;
    if (FOptions.Range)
        choice.Range = TValueRange{FOptions.RangeLow, FOptions.RangeHigh};
    choice.Log = FOptions.Log;
    // The kept scale is not checked against choice, so whatever changes an input must reset it, as
    // SetOptions, SetValues and SetColorValues do. A new setter that affects the colours has to do
    // the same.
    if (!FColorScale)
        FColorScale = ColorScaleFor(ColorValues(), choice);
    return *FColorScale;
}

void TPicture::SetValues(const TElementValues& values)
{
    FGiven = std::make_shared<const TElementValues>(values);
    MakeValuesDrawn();
    FColorScale.reset();
    ++FSceneGeneration;
    // Only the faces change: the view stays as it is, so the new bars are sorted and
    // projected for it rather than sent through the pipeline's first build, which would
    // centre the view again.
    if (FSceneBuilt) {
        // BuildScene sets the same constant centre as before, so the camera's eye still fits the
        // new faces and they can be sorted without UpdateEye.
        BuildScene();
        SortFaces();
        ProjectFaces();
    }
}

void TPicture::SetFacts(const TElementFacts& facts)
{
    FFacts = std::make_shared<const TElementFacts>(facts);
    // The memo recognises the facts by their address, and a later set could come to stand at an
    // address freed earlier; the reset rules out such a false match.
    FLooksMemo.reset();
}

// The looks and what they were made from.
struct TPicture::TLooksMemo {
    std::optional<double> StateAt;
    std::optional<TKnownIn> KnownIn;
    std::optional<TElementSet> Highlight;
    // Compared as an address in Looks(), not read through there.
    const TElementFacts* Facts;
    uint64_t Scene; // the generation of the values
    TElementLooks Looks;
};

// Compares the inputs kept in the memo with the current ones and makes a new memo on any
// difference. The old one is replaced rather than changed, because copies of the picture may share
// it. The returned reference therefore holds until a later call finds a difference or SetFacts
// drops the memo.
const TElementLooks& TPicture::Looks() const
{
    const TLooksMemo* m = FLooksMemo.get();
    if (!m || m->StateAt != FOptions.StateAt || m->KnownIn != FOptions.KnownIn || m->Highlight != FOptions.Highlight ||
        m->Facts != FFacts.get() || m->Scene != FSceneGeneration)
        FLooksMemo = std::make_shared<const TLooksMemo>(TLooksMemo{FOptions.StateAt, FOptions.KnownIn,
                                                                   FOptions.Highlight, FFacts.get(), FSceneGeneration,
                                                                   ElementLooks(FOptions, FFacts.get(), Values())});
    return FLooksMemo->Looks;
}

namespace {
// Removes every leading and trailing character with a code from 0 to 32.
QString TrimControls(const QString& s)
{
    // The kept text is the half-open range from first to last. For a tab, a space, "Ab", a space
    // and a newline, first stops at 2 and last at 4, leaving "Ab". If all the characters are
    // trimmed the two meet and the result is empty.
    qsizetype first = 0;
    qsizetype last = s.size();
    while (first < last && s.at(first).unicode() <= 32)
        ++first;
    while (last > first && s.at(last - 1).unicode() <= 32)
        --last;
    return s.mid(first, last - first);
}
} // namespace

void TPicture::SetCaption(const QString& value) { FCaption = TrimControls(value); }

void TPicture::BuildScene()
{
    ++FCounts.BuildScene;
    FreeFaces();
    FFaces = BuildBarFaces(TElementGrid{}, Values().Heights);
    // The middle of the floor, which is 100 wide and 50 deep, at a height of 50. CentreView and
    // UpdateEye read it, so the build comes before them.
    FCentre = {50, 25, 50};
    FSceneBuilt = true;
}

void TPicture::FreeFaces()
{
    // The painted list holds plain pointers into FFaces; left in place, it would hand destroyed
    // faces to hit tests.
    FPainted.clear();
    FFaces.clear();
    ++FSceneGeneration;
}

// Uses the eye as last computed, so UpdateEye must have run after a change of angles. The sort
// reorders the owning pointers and leaves the faces where they are in memory, so FPainted stays
// valid.
void TPicture::SortFaces()
{
    ++FCounts.SortFaces;
    SortNearestFirst(FFaces, FCamera.Eye());
}

// Stores the screen position of the four corners in each face. The points are not recomputed when
// the camera moves, so this has to run again after a change of zoom, angles or pan.
void TPicture::ProjectFaces()
{
    ++FCounts.ProjectFaces;
    for (const auto& face : FFaces)
        for (int j = 0; j < 4; ++j)
            face->ScreenPoints[j] = FCamera.Project(face->Corners[j]);
}

void TPicture::UpdateScale()
{
    ++FCounts.UpdateScale;
    FCamera.UpdateScale(FWidth, FHeight);
}

void TPicture::UpdateEye()
{
    ++FCounts.UpdateEye;
    FCamera.UpdateEye(FCentre);
}

void TPicture::CentreView()
{
    ++FCounts.CentreView;
    FCamera.CentreView(FCentre, FWidth, FHeight);
}

// Runs the steps that the change calls for: a pan alone needs just ProjectFaces, a zoom adds
// UpdateScale, and new angles need UpdateEye and SortFaces before the projection. A first build
// runs them all, whatever the flags say.
void TPicture::UpdateGeometry()
{
    const bool build = FAutoBuild && !FSceneBuilt;
    if (build)
        BuildScene();
    if (build || FCamera.ZoomChanged())
        UpdateScale();
    if (build)
        CentreView();
    if (build || FCamera.AnglesChanged()) {
        UpdateEye();
        SortFaces();
    }
    if (build || FCamera.ZoomChanged() || FCamera.AnglesChanged() || FCamera.PanChanged())
        ProjectFaces();
    // Last, because the steps above test the same flags more than once; cleared earlier, a zoom
    // would rescale the view but leave the faces projected at the old scale.
    FCamera.ClearChanges();
}

std::vector<const TLayer*> TPicture::Layers() const
{
    // One set of layers serves all pictures, so a layer must not keep the state of one of them;
    // Draw hands it the picture instead. The pointers returned are not owned by the caller and
    // stay valid between calls.
    static const TBackgroundLayer background;
    static const TFrameLayer frame;
    static const TCaptionLayer caption;
    static const TSourceLayer source;
    static const TScaleGridLayer scaleGrid;
    static const TScaleLabelsLayer scaleLabels;
    static const TScaleTitleLayer scaleTitle;
    static const TAxesLayer axesBehind(true);
    static const TFacesLayer faces;
    static const TSymbolsFrontLayer symbolsFront;
    static const TValuesLayer valuesOnTops;
    static const TAxesLayer axesInFront(false);
    static const THeightScaleLayer heightScale;
    static const TLegendLayer legend;
    static const TNotesLayer notes;
    static const TStateLegendLayer stateLegend;

    std::vector<const TLayer*> layers{&background};
    if (FShowFrame)
        layers.push_back(&frame);
    layers.push_back(&caption);
    if (FOptions.Source)
        layers.push_back(&source);
    // With the surface's other layers: the picture draws its layers stage by stage, in
    // their order.
    if (FOptions.KnownIn || FOptions.Highlight)
        layers.push_back(&notes);
    if (FOptions.ValueScale) {
        layers.push_back(&scaleGrid);
        layers.push_back(&scaleLabels);
        layers.push_back(&scaleTitle);
    }
    if (FDrawAxes)
        layers.push_back(&axesBehind);
    layers.push_back(&faces);
    // Before the values on the tops, which keep clear of the boxes this layer records in the
    // picture.
    if (FOptions.SymbolsFront)
        layers.push_back(&symbolsFront);
    if (FOptions.Values)
        layers.push_back(&valuesOnTops);
    if (FDrawAxes)
        layers.push_back(&axesInFront);
    if (DrawsHeightScale(*this))
        layers.push_back(&heightScale);
    // The states colour the tops in the place of the values.
    if (FOptions.StateAt)
        layers.push_back(&stateLegend);
    else if (FOptions.ColorByValue)
        layers.push_back(&legend);
    return layers;
}

void TPicture::Draw(TCanvas* canvas, TStageStamps* stamps)
{
    TStageStamps t{};
    t[0] = QueryPerformanceCounter();
    canvas->SetAntialiased(FOptions.Antialias);
    // Every text of the picture at the size asked for, and the canvas's own again after.
    const TFontSizeScope textSize(canvas, FOptions.TextSize);
    const std::vector<const TLayer*> layers = Layers();
    auto layer = layers.begin();
    // The layers of one step, in order, then the counter's reading at its end.
    const auto drawStage = [&](TStage stage, int stamp) {
        for (; layer != layers.end() && (*layer)->Stage() == stage; ++layer)
            (*layer)->Draw(*this, canvas);
        // The array holds five readings, 0 to 4, so the front stage's stamp 5 is not stored.
        if (stamp < int(t.size()))
            t[size_t(stamp)] = QueryPerformanceCounter();
    };
    drawStage(TStage::Surface, 1);
    UpdateGeometry();
    // After the geometry is up to date and before the first layer that depends on the view, since
    // the fit rewrites the zoom and the pan.
    if (FOptions.Fit)
        FitView(canvas->Font());
    t[2] = QueryPerformanceCounter();
    drawStage(TStage::Behind, 3);
    drawStage(TStage::Faces, 4);
    drawStage(TStage::Front, 5);
    if (stamps)
        *stamps = t;
}

TPicture::TViewKey TPicture::KeyOf(const TFont& font) const
{
    // The values follow the order of TViewKey's fields. The three labels and the caption have the
    // same type, so swapping them would still compile. The generation stands in for the faces and
    // values, which are not compared themselves.
    return {FWidth,  FHeight,         FOptions, FDrawAxes, FLabelX, FLabelY, FLabelZ, FCaption, font.QtFont(),
            FSceneGeneration, CurrentLanguage()};
}
