// The kelvin scale on the Z axis: what a bar's height means, for a printed figure that
// has no tooltip.
#include "graph3d/Graph3D.h"

#include "elements/Elements.h"
#include "graph3d/ElementInfo.h"
#include "platform/Rounding.h"

#include <QFontMetrics>

namespace {
constexpr int StepKelvin = 1000;
constexpr int TickLength = 5; // pixels, away from the axis
constexpr int LabelGap = 3;   // pixels between the tick and its label
} // namespace

std::vector<TGraph3D::TKelvinTick> TGraph3D::KelvinTicks()
{
    // Written as the tooltip writes its temperatures: French grouping with a narrow
    // no-break space (U+202F) between the thousands, the unit after a plain space.
    std::vector<TKelvinTick> ticks;
    const double highest = HighestBoilingPoint();
    for (int k = 0; k <= highest; k += StepKelvin)
        ticks.push_back({k, BarTop(NormalizedHeight(k)), FrenchNumber(k, 0) + QStringLiteral(" K")});
    return ticks;
}

void TGraph3D::DrawKelvinScale(TCanvas* canvas)
{
    // The labels go on the side of the axis away from the scene centre, where the bars
    // crowd them least.
    const bool leftSide = Project(FCentre).X > Project(MakePoint3D(0, 0, 0)).X;
    const QFontMetrics metrics(canvas->Font().QtFont());
    for (const TKelvinTick& tick : KelvinTicks()) {
        const TPoint p = Project(MakePoint3D(0, 0, tick.Z));
        const int end = SaturatingAdd(p.X, leftSide ? -TickLength : TickLength);
        canvas->MoveTo(p.X, p.Y);
        canvas->LineTo(end, p.Y);
        const int width = metrics.horizontalAdvance(tick.Label);
        const int x = leftSide ? SaturatingAdd(end, -LabelGap - width) : SaturatingAdd(end, LabelGap);
        // A box in the background colour keeps the label readable where it lies over
        // bars; the brush is clear again afterwards, as the axis routine leaves it.
        canvas->SetBrushColor(Color());
        canvas->TextOut(x, SaturatingAdd(p.Y, -metrics.height() / 2), tick.Label);
        canvas->SetBrushStyle(TBrushStyle::bsClear);
    }
}
