// The value scale: a grid on the two back walls of the view, a line at every round value
// of the bars' scale, each labelled beyond a wall's outer edge, where no bar stands.
#include "graph3d/Graph3D.h"

#include "graph3d/FontColorScope.h"
#include "graph3d/ValuesDrawn.h"
#include "platform/Rounding.h"

#include <QColor>
#include <QFontMetrics>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {
constexpr int LabelGap = 4;      // pixels between a line's outer end and its label
constexpr int PictureMargin = 2; // pixels kept between a label and the picture's edge
constexpr int FaceClearance = 1; // pixels kept between a label and any face
constexpr double FloorX = 100;   // the floor's extent in scene units
constexpr double FloorY = 50;

// Whether the box, grown by FaceClearance on every side, and the convex polygon share
// any area: no axis of the box and no edge normal of the polygon separates them.
bool Overlaps(const TRect& box, const TPoint* poly, int n)
{
    const double l = double(box.Left) - FaceClearance, r = double(box.Right) + FaceClearance;
    const double t = double(box.Top) - FaceClearance, b = double(box.Bottom) + FaceClearance;
    double minX = std::numeric_limits<double>::max(), maxX = -minX, minY = minX, maxY = -minX;
    for (int i = 0; i < n; ++i) {
        minX = std::min(minX, double(poly[i].X));
        maxX = std::max(maxX, double(poly[i].X));
        minY = std::min(minY, double(poly[i].Y));
        maxY = std::max(maxY, double(poly[i].Y));
    }
    if (maxX <= l || minX >= r || maxY <= t || minY >= b)
        return false;
    const double corners[4][2] = {{l, t}, {r, t}, {r, b}, {l, b}};
    for (int i = 0; i < n; ++i) {
        const TPoint& p = poly[i];
        const TPoint& q = poly[(i + 1) % n];
        const double nx = -(double(q.Y) - p.Y), ny = double(q.X) - p.X;
        if (nx == 0 && ny == 0)
            continue;
        double polyMin = std::numeric_limits<double>::max(), polyMax = -polyMin;
        for (int j = 0; j < n; ++j) {
            const double d = nx * poly[j].X + ny * poly[j].Y;
            polyMin = std::min(polyMin, d);
            polyMax = std::max(polyMax, d);
        }
        double boxMin = std::numeric_limits<double>::max(), boxMax = -boxMin;
        for (const auto& c : corners) {
            const double d = nx * c[0] + ny * c[1];
            boxMin = std::min(boxMin, d);
            boxMax = std::max(boxMax, d);
        }
        if (polyMax <= boxMin || boxMax <= polyMin)
            return false;
    }
    return true;
}

bool Intersect(const TRect& a, const TRect& b)
{
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// A label of w x h beside its anchor, on the left of it or on the right, centred on its
// height; then moved as little as needed to lie inside a picture of width x height.
TRect LabelBox(TPoint anchor, bool onLeft, int w, int h, int width, int height)
{
    int x = onLeft ? SaturatingAdd(anchor.X, -int64_t(LabelGap) - w) : SaturatingAdd(anchor.X, LabelGap);
    int y = SaturatingAdd(anchor.Y, -(h / 2));
    x = std::max(std::min(x, width - PictureMargin - w), PictureMargin);
    y = std::max(std::min(y, height - PictureMargin - h), PictureMargin);
    return {x, y, x + w, y + h};
}

// The grid's colour: halfway between the axes colour and the background, so that the
// lines recede behind the labels and the bars.
TColor Halfway(TColor a, TColor b)
{
    const QColor p = ToQColor(a), q = ToQColor(b);
    return RGBColor((p.red() + q.red()) / 2, (p.green() + q.green()) / 2, (p.blue() + q.blue()) / 2);
}
} // namespace

void TGraph3D::SetKelvinScale(bool value)
{
    TPictureOptions options = FPictureOptions;
    options.ValueScale = value;
    SetPictureOptions(options);
}

void TGraph3D::DrawValueScale(TCanvas* canvas)
{
    const TValuesDrawn& values = ValuesDrawn();
    const std::vector<TScaleTick> ticks = ScaleTicks(values, FPictureOptions.Celsius);
    if (ticks.empty())
        return;
    // The back walls: of each pair of opposite walls, the one on the far side of the
    // scene centre from the eye.
    const double farX = double(FEye.X) > FCentre.X ? 0 : FloorX;
    const double farY = double(FEye.Y) > FCentre.Y ? 0 : FloorY;
    const double nearX = FloorX - farX;
    const double nearY = FloorY - farY;

    // Each line runs from the outer edge of one wall to the corner they share and on to
    // the outer edge of the other.
    struct TLine {
        TPoint EndA, Corner, EndB;
    };
    std::vector<TLine> lines;
    for (const TScaleTick& tick : ticks) {
        const double z = ValueZ(values, tick.Value);
        lines.push_back({Project(MakePoint3D(nearX, farY, z)), Project(MakePoint3D(farX, farY, z)),
                         Project(MakePoint3D(farX, nearY, z))});
    }
    canvas->SetPenColor(Halfway(FAxesColor, Color()));
    canvas->SetPenStyle(TPenStyle::psSolid);
    canvas->SetBrushStyle(TBrushStyle::bsClear);
    for (const TLine& line : lines) {
        canvas->MoveTo(line.EndA.X, line.EndA.Y);
        canvas->LineTo(line.Corner.X, line.Corner.Y);
        canvas->LineTo(line.EndB.X, line.EndB.Y);
    }
    // The walls' three upright edges, from the lowest line to the highest.
    const TLine& low = lines.front();
    const TLine& high = lines.back();
    for (auto edge : {&TLine::EndA, &TLine::Corner, &TLine::EndB}) {
        canvas->MoveTo((low.*edge).X, (low.*edge).Y);
        canvas->LineTo((high.*edge).X, (high.*edge).Y);
    }

    // Beyond the outer edges nothing of the scene stands, since the bars rise straight
    // up from the floor; where the picture's edge pushes a label back over the scene, it
    // is kept clear of every face painted in this view. All labels go to one side, the
    // one where more of them lie clear (the left on a tie); a label that is clear only
    // elsewhere goes there; one that overlaps an earlier label is left out, as in the
    // view from above, where the lines meet.
    std::vector<const TTrapezeInfo*> faces;
    const int theta = Theta(), phi = Phi();
    for (const auto& face : FFaces)
        if (FaceVisible(face->Kind, theta, phi))
            faces.push_back(face.get());
    // The legend of the colours by value, drawn over the picture later, is kept clear too.
    const TRect legend = FPictureOptions.ColorByValue ? LegendBounds(canvas->Font()) : TRect{};
    const auto clear = [&](const TRect& box) {
        const TRect grown{box.Left - FaceClearance, box.Top - FaceClearance, box.Right + FaceClearance,
                          box.Bottom + FaceClearance};
        return !Intersect(grown, legend) &&
               std::none_of(faces.begin(), faces.end(),
                            [&](const TTrapezeInfo* f) { return Overlaps(box, f->ScreenPoints, 4); });
    };
    const QFontMetrics metrics(canvas->Font().QtFont());
    const int h = metrics.height();
    // A wall seen nearly edge on, its lines steeper on the screen than they are wide,
    // gives no height to read against at its outer end: there the corner takes its place.
    const auto wide = [](TPoint end, TPoint corner, int64_t* dx, int64_t* dy) {
        *dx = std::abs(int64_t(end.X) - corner.X);
        *dy = std::abs(int64_t(end.Y) - corner.Y);
        return *dx >= *dy;
    };
    int64_t dxA = 0, dyA = 0, dxB = 0, dyB = 0;
    bool useA = wide(low.EndA, low.Corner, &dxA, &dyA);
    bool useB = wide(low.EndB, low.Corner, &dxB, &dyB);
    if (!useA && !useB) {
        useA = dxA * dyB >= dxB * dyA; // the less steep of the two
        useB = !useA;
    }
    // Each label's places: beside the line's leftmost and rightmost points on the screen
    // (of those it may be read at), at the line's height, then half a label higher or
    // lower, which still reads as the line's.
    const int shifts[3] = {0, -(h / 2), h / 2};
    struct TPlace {
        TRect Box[3][2]; // by shift, then on the left and on the right
        bool Clear[3][2];
    };
    std::vector<TPlace> places;
    int clearCount[2] = {0, 0}; // at the line's own height
    for (size_t i = 0; i < ticks.size(); ++i) {
        const TLine& line = lines[i];
        TPoint ends[2] = {line.Corner, line.Corner};
        for (const TPoint* end : {useA ? &line.EndA : nullptr, useB ? &line.EndB : nullptr}) {
            if (!end)
                continue;
            ends[0] = end->X < ends[0].X ? *end : ends[0];
            ends[1] = end->X > ends[1].X ? *end : ends[1];
        }
        const int w = metrics.horizontalAdvance(ticks[i].Label);
        TPlace place;
        for (int k = 0; k < 3; ++k)
            for (int side = 0; side < 2; ++side) {
                const TPoint anchor = {ends[side].X, SaturatingAdd(ends[side].Y, shifts[k])};
                place.Box[k][side] = LabelBox(anchor, side == 0, w, h, Width(), Height());
                place.Clear[k][side] = clear(place.Box[k][side]);
            }
        clearCount[0] += place.Clear[0][0];
        clearCount[1] += place.Clear[0][1];
        places.push_back(place);
    }
    const int side = clearCount[1] > clearCount[0] ? 1 : 0;

    const TFontColorScope labelColour(canvas, FAxesColor);
    std::vector<TRect> placed;
    for (size_t i = 0; i < ticks.size(); ++i) {
        const TPlace& place = places[i];
        // The first clear place: the chosen side, the other, each at the line's height
        // first; where none is clear, the chosen side at the line's height.
        const TRect* box = &place.Box[0][side];
        bool found = false;
        for (int k = 0; k < 3 && !found; ++k)
            for (int s : {side, 1 - side})
                if (!found && place.Clear[k][s]) {
                    box = &place.Box[k][s];
                    found = true;
                }
        if (std::any_of(placed.begin(), placed.end(), [&](const TRect& r) { return Intersect(r, *box); }))
            continue;
        placed.push_back(*box);
        canvas->TextOut(box->Left, box->Top, ticks[i].Label);
    }
}
