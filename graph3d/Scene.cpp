// The bar scene of the control: its faces built from the values drawn, and their
// projection to control pixels.
#include "graph3d/Graph3D.h"

#include "picture/BarScene.h"
#include "graph3d/ChartAccessible.h"

#include "elements/ElementValues.h"
#include "picture/ValuesDrawn.h"

void TGraph3D::BuildScene()
{
    ++FCounts.BuildScene;
    FreeFaces();
    FFaces = BuildBarFaces(TElementGrid{}, ElementValues().Heights);
    FCentre = {50, 25, 50};
    FSceneBuilt = true;
}

const TElementValues& TGraph3D::ElementValues() const { return ValuesDrawn(); }

const TValuesDrawn& TGraph3D::ValuesDrawn() const { return FValues ? *FValues : BoilingValuesDrawn(); }

void TGraph3D::SetElementValues(const TElementValues& values)
{
    const bool renamed = values.Name != ElementValues().Name;
    FValues = std::make_unique<const TValuesDrawn>(values);
    // Only the faces change: the view stays as it is, so the new bars are sorted and
    // projected for it rather than sent through the pipeline's first build, which would
    // centre the view again.
    if (FSceneBuilt) {
        BuildScene();
        SortFaces();
        ProjectFaces();
    }
    Invalidate();
    if (renamed)
        AnnounceName(this);
}

void TGraph3D::ProjectFaces()
{
    ++FCounts.ProjectFaces;
    for (const auto& face : FFaces)
        for (int j = 0; j < 4; ++j)
            face->ScreenPoints[j] = Project(face->Corners[j]);
}

void TGraph3D::FreeFaces()
{
    FPainted.clear();
    FFaces.clear();
}
