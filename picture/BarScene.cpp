// The bar scene as plain geometry: six faces per element from the element grid and one
// height per element.
#include "picture/BarScene.h"

// Turns the element grid and the heights into a flat list of faces, with no drawing and no state
// kept between calls. BuildBarFaces takes each element's cell from its column and row, gets the
// top from BarTop, and fills in corners, centre, kind and element index for each face.
// FaceKindName stands apart and gives a kind's lower-case name.
const char* FaceKindName(TFaceKind kind)
{
    switch (kind) {
    case TFaceKind::Sol: return "sol";
    case TFaceKind::Haut: return "haut";
    case TFaceKind::Devant: return "devant";
    case TFaceKind::Derriere: return "derriere";
    case TFaceKind::Droite: return "droite";
    case TFaceKind::Gauche: return "gauche";
    }
    // Reached only by a kind without a case above; running off the end here would be undefined
    // behaviour.
    return "";
}

namespace {
// Scene extent: columns 0..18 and heights 0..101 both map onto 0..100 scene units;
// rows use the column scale so that grid cells are square.
constexpr double ColumnRange = 18 - 0;
constexpr double HeightRange = 101 - 0;

TPoint3D Corner(double x, double y, double z) { return MakePoint3D(x, y, z); }

// Adds in double and narrows to float once, at the end.
float MeanOf(float c0, float c1, float c2, float c3)
{
    return static_cast<float>((double(c1) + double(c2) + double(c3) + double(c0)) * 0.25);
}
} // namespace

// Face k of element i lands at index 6 * i + k, so element 2's top, k = 1, is face 13.
TFaceList BuildBarFaces(const TElementGrid& grid, std::span<const double, ElementCount> heights)
{
    TFaceList faces;
    faces.reserve(FaceCapacity);
    const double SX = 100 / ColumnRange;
    const double SY = 100 / ColumnRange;

    for (int i = 0; i < ElementCount; ++i) {
        const double c = grid.Columns[i];
        const double r = grid.Rows[i];
        const double h = heights[i];
        // Columns and rows count from 1: column 18 spans about 94.4 to 100, and row 9 ends at 50,
        // where the far X edge line runs.
        const double x0 = (c - 1) * SX, x1 = c * SX;
        const double y0 = (r - 1) * SY, y1 = r * SY;
        const double z1 = BarTop(h);

        struct FaceCorners {
            TFaceKind Kind;
            TPoint3D C[4];
        };
        // Corners go round each rectangle's outline, never across its diagonal.
        const FaceCorners bar[6] = {
            {TFaceKind::Sol, {Corner(x0, y1, 0), Corner(x1, y1, 0), Corner(x1, y0, 0), Corner(x0, y0, 0)}},
            {TFaceKind::Haut, {Corner(x0, y1, z1), Corner(x1, y1, z1), Corner(x1, y0, z1), Corner(x0, y0, z1)}},
            {TFaceKind::Devant, {Corner(x0, y1, 0), Corner(x1, y1, 0), Corner(x1, y1, z1), Corner(x0, y1, z1)}},
            {TFaceKind::Derriere, {Corner(x1, y0, 0), Corner(x0, y0, 0), Corner(x0, y0, z1), Corner(x1, y0, z1)}},
            {TFaceKind::Droite, {Corner(x1, y0, 0), Corner(x1, y1, 0), Corner(x1, y1, z1), Corner(x1, y0, z1)}},
            {TFaceKind::Gauche, {Corner(x0, y1, 0), Corner(x0, y0, 0), Corner(x0, y0, z1), Corner(x0, y1, z1)}},
        };
        for (const FaceCorners& f : bar) {
            auto face = std::make_unique<TTrapezeInfo>();
            for (int j = 0; j < 4; ++j)
                face->Corners[j] = f.C[j];
            const TPoint3D* k = face->Corners;
            face->Centre = {MeanOf(k[0].X, k[1].X, k[2].X, k[3].X), MeanOf(k[0].Y, k[1].Y, k[2].Y, k[3].Y),
                            MeanOf(k[0].Z, k[1].Z, k[2].Z, k[3].Z)};
            face->Kind = f.Kind;
            if (f.Kind == TFaceKind::Haut)
                face->Symbol = QString::fromLatin1(grid.Symbols[i]);
            // Counts from 0; ValueFaceColor looks up the bar's value by it.
            face->Element = i;
            faces.push_back(std::move(face));
        }
    }
    return faces;
}

// Nothing is clamped: 101 gives 100, and 1 gives about 0.99, so the lowest bar still has some
// thickness.
double BarTop(double height) { return height * (100 / HeightRange); }
