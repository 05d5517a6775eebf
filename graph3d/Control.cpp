// The control's lifecycle, its published properties, the values it draws, its paint and
// size handling, and the continuous redraw loop.
#include "graph3d/Graph3D.h"

#include "graph3d/ChartAccessible.h"
#include "picture/Decorations.h"
#include "picture/Painter.h"
#include "picture/ValuesDrawn.h"
#include "platform/System.h"

#include <QFontMetrics>
#include <QPointer>

#include <limits>

TGraph3D::TGraph3D(QObject* owner) : TCustomControl(owner)
{
    // The picture starts in the view of a 100 x 100 control, the size given here.
    resize(FPicture.Width(), FPicture.Height());
    // A Tab stop and a click both give the chart the keys.
    setFocusPolicy(Qt::StrongFocus);
    InstallChartAccessibility();
}

TGraph3D::~TGraph3D()
{
    if (FScrolling)
        StopScrolling();
}

TPicture& TGraph3D::Picture()
{
    // The control's size follows the widget's at once, also while it is hidden (when Qt
    // holds its size notification back); its colour may follow the window's.
    FPicture.SetSize(Width(), Height());
    FPicture.SetBackground(Color());
    FPicture.SetFaceColors(FHost ? FHost->FaceColors() : DefaultFaceColors);
    return FPicture;
}

const TElementValues& TGraph3D::ElementValues() const { return FPicture.Values(); }

const TElementValues* TGraph3D::ColourValues() const
{
    const TPictureOptions& o = FPicture.Options();
    const TElementValues& colours = FPicture.ColorValues();
    return o.ColorByValue && !o.ColorBy.empty() && &colours != &ElementValues() ? &colours : nullptr;
}

void TGraph3D::SetElementValues(const TElementValues& values)
{
    const bool renamed = values.Name != ElementValues().Name;
    Picture().SetValues(values);
    Invalidate();
    if (renamed)
        AnnounceName(this);
}

void TGraph3D::SetElementFacts(const TElementFacts& facts)
{
    Picture().SetFacts(facts);
    Invalidate();
}

void TGraph3D::SetColorValues(const TElementValues& values)
{
    Picture().SetColorValues(values);
    Invalidate();
}

void TGraph3D::SetShowFrame(bool value)
{
    if (value == ShowFrame())
        return;
    FPicture.SetShowFrame(value);
    if (value)
        DrawFrame(Picture(), Canvas());
    else
        EraseFrame(Picture(), Canvas());
}

void TGraph3D::SetCaption(const QString& value)
{
    const QString before = FPicture.Caption();
    FPicture.SetCaption(value);
    if (FPicture.Caption() == before)
        return;
    // Drawn over the current picture: the previous caption stays until the next full
    // redraw, and an empty caption draws nothing.
    DrawCaption(Picture(), Canvas());
}

void TGraph3D::SetDrawHiddenLines(bool value)
{
    if (value == DrawHiddenLines())
        return;
    FPicture.SetDrawHiddenLines(value);
    if (value)
        DrawFaces(Picture(), Canvas());
    else
        Redraw(Canvas(), true);
}

void TGraph3D::SetUseColors(bool value)
{
    if (value == FUseColors)
        return;
    FUseColors = value;
    UpdateGeometry();
    DrawFaces(Picture(), Canvas());
}

void TGraph3D::SetDrawAxes(bool value)
{
    if (value == DrawAxes())
        return;
    FPicture.SetDrawAxes(value);
    Redraw(Canvas(), true);
}

void TGraph3D::SetPictureOptions(const TPictureOptions& value)
{
    if (value == PictureOptions())
        return;
    FPicture.SetOptions(value);
    Invalidate();
}

void TGraph3D::SetKelvinScale(bool value)
{
    TPictureOptions options = PictureOptions();
    options.ValueScale = value;
    SetPictureOptions(options);
}

int TGraph3D::TextPixels()
{
    // The own surface's font, whose pixel size is unset when it was given in points.
    const int pixels = Font()->Height();
    return pixels > 0 ? pixels : QFontMetrics(Font()->QtFont()).height();
}

void TGraph3D::StepOption(const TPictureOptionRow& row, int steps)
{
    if (row.Steps.Step)
        SetPictureOptions(row.Steps.Step(PictureOptions(), steps, TextPixels()));
}

void TGraph3D::StepSymbolSize(int steps) { SetPictureOptions(SteppedSymbolSize(PictureOptions(), steps, TextPixels())); }

void TGraph3D::StepTextSize(int steps) { SetPictureOptions(SteppedTextSize(PictureOptions(), steps, TextPixels())); }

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
    TPicture& picture = Picture();
    if (picture.Faces().size() > 1) {
        picture.UpdateScale();
        picture.CentreView();
    }
    picture.Camera().MarkZoomChanged();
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
            DrawFaces(Picture(), Canvas());
            DrawFrame(Picture(), Canvas());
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
