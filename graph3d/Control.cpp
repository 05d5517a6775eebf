// The control's lifecycle, its published properties, its paint and size handling, and the
// continuous redraw loop.
#include "graph3d/Graph3D.h"

#include "graph3d/ChartAccessible.h"
#include "picture/ValuesDrawn.h"
#include "platform/System.h"

#include <QPointer>

#include <limits>

TGraph3D::TGraph3D(QObject* owner) : TCustomControl(owner)
{
    // The initial values stand with the fields; what remains are the steps whose order
    // matters: the size first, the origin at its middle, then the angles and the pan
    // through their writers, which raise their dirty flags.
    resize(100, 100);
    FOrigin = {Width() / 2, Height() / 2};
    SetTheta(240);
    SetPhi(300);
    SetPanOffset({0, -Height() / 10});
    // A Tab stop and a click both give the chart the keys.
    setFocusPolicy(Qt::StrongFocus);
    InstallChartAccessibility();
}

TGraph3D::~TGraph3D()
{
    if (FScrolling)
        StopScrolling();
    DestroyFaces();
}

void TGraph3D::DestroyFaces() { FreeFaces(); }

void TGraph3D::SetShowFrame(bool value)
{
    if (value == FShowFrame)
        return;
    FShowFrame = value;
    if (value)
        DrawFrame(Canvas());
    else
        EraseFrame(Canvas());
}

void TGraph3D::SetDataColor(TColor value) { FDataColor = value; }

void TGraph3D::SetAxesColor(TColor value) { FAxesColor = value; }

void TGraph3D::SetLabelX(const QString& value) { FLabelX = value; }

void TGraph3D::SetLabelY(const QString& value) { FLabelY = value; }

void TGraph3D::SetLabelZ(const QString& value) { FLabelZ = value; }

namespace {
// Removes every leading and trailing character with a code from 0 to 32. Not
// QString::trimmed(): that keeps control codes such as 0x01 and removes Unicode spaces
// such as U+00A0.
QString TrimControls(const QString& s)
{
    qsizetype first = 0;
    qsizetype last = s.size();
    while (first < last && s.at(first).unicode() <= 32)
        ++first;
    while (last > first && s.at(last - 1).unicode() <= 32)
        --last;
    return s.mid(first, last - first);
}
} // namespace

void TGraph3D::SetCaption(const QString& value)
{
    const QString trimmed = TrimControls(value);
    if (trimmed == FCaption)
        return;
    FCaption = trimmed;
    // Drawn over the current picture: the previous caption stays until the next full
    // redraw, and an empty caption draws nothing.
    DrawCaption(Canvas());
}

void TGraph3D::SetDrawHiddenLines(bool value)
{
    if (value == FDrawHiddenLines)
        return;
    FDrawHiddenLines = value;
    if (value)
        DrawFaces(Canvas());
    else
        Redraw(Canvas(), true);
}

void TGraph3D::SetUseColors(bool value)
{
    if (value == FUseColors)
        return;
    FUseColors = value;
    UpdateGeometry();
    DrawFaces(Canvas());
}

void TGraph3D::SetDrawAxes(bool value)
{
    if (value == FDrawAxes)
        return;
    FDrawAxes = value;
    Redraw(Canvas(), true);
}

void TGraph3D::SetPictureOptions(const TPictureOptions& value)
{
    if (value == FPictureOptions)
        return;
    FPictureOptions = value;
    Invalidate();
}

void TGraph3D::SetFont(const TFont* font)
{
    TFont* own = Font();
    if (!font || font == own)
        return;
    own->Assign(*font);
    SetParentFont(false);
    Redraw(Canvas(), true);
}

void TGraph3D::Paint() { Redraw(Canvas(), true); }

void TGraph3D::Resized()
{
    if (FFaces.size() > 1) {
        UpdateScale();
        CentreView();
    }
    FZoomChanged = true;
}

bool TGraph3D::IsMouseInside() const
{
    // The global position where the platform has one; otherwise what the control's own
    // enter, leave and moves said last.
    TPoint p;
    if (GetCursorPos(&p))
        p = ScreenToClient(this, p);
    else if (PointerOver())
        p = PointerPos();
    else
        return false;
    // Both ends inclusive: the column x = Width and the row y = Height count as inside.
    return p.X >= 0 && p.X <= Width() && p.Y >= 0 && p.Y <= Height();
}

void TGraph3D::StartScrolling()
{
    // Any handler may run inside the message step, one that destroys this control
    // included: from then on the loop must not touch it.
    QPointer<TGraph3D> self(this);
    FScrolling = true;
    FScrollBreak = false;
    while (FScrolling && !FScrollBreak) {
        if (!IsMouseInside()) {
            StopScrolling();
            if (!self)
                return;
            continue;
        }
        ProcessMessages();
        if (!self)
            return;
        Sleep(FScrollSpeed);
        if (FIncrementalScroll) {
            UpdateGeometry();
            DrawFaces(Canvas());
            DrawFrame(Canvas());
        } else {
            Redraw(Canvas(), false);
        }
        if (FOnScroll) {
            // A copy: the handler may replace the callback or destroy the control.
            const TNotifyEvent onScroll = FOnScroll;
            onScroll(this);
            if (!self)
                return;
        }
        if (FScrollIndex < std::numeric_limits<int32_t>::max())
            ++FScrollIndex;
    }
}

void TGraph3D::StopScrolling()
{
    FScrolling = false;
    FScrollBreak = false;
    if (FOnStopScrolling) {
        const TNotifyEvent onStop = FOnStopScrolling;
        onStop(this);
    }
}
