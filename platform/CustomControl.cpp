// TCustomControl: backing surface, repaint requests, mouse notifications, alignment.
#include "platform/CustomControl.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {
// The position is rounded to the nearest whole pixel, not cut off: an x of 9.6 becomes 10, which
// in a control 10 pixels wide already counts as outside for InClient.
TPoint ToPoint(const QPointF& p)
{
    const QPoint q = p.toPoint();
    return {q.x(), q.y()};
}
} // namespace

// The owner is only remembered in FOwner. The widget starts with no Qt parent, so nothing in Qt's
// object tree deletes it until SetParent gives it one.
TCustomControl::TCustomControl(QObject* owner) : QWidget(nullptr), FOwner(owner)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // Without tracking, Qt reports moves only while a button is held, and MouseMove would miss
    // plain hovering.
    setMouseTracking(true);
    FCanvas.SetOnBeginDrawing([this] {
        // Show the drawing once the current event is done; during a paint event the
        // image is shown at its end anyway, and asking again would paint forever.
        if (!FInPaint)
            update();
    });
}

TCustomControl::~TCustomControl()
{
    // The canvas was given a pointer to FSurface, so it is detached while the image still exists.
    FCanvas.SetDevice(nullptr);
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
}

void TCustomControl::SetParent(QWidget* parent)
{
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
    setParent(parent);
    if (parent) {
        parent->installEventFilter(this);
        // The event filter reports only later changes of the parent, so the present size has to be
        // applied here.
        ApplyAlign();
        if (FParentFont)
            FCanvas.Font().AssignQFont(font());
    }
    Invalidate();
}

void TCustomControl::SetOwnSurface(bool on)
{
    if (on == FOwnSurface)
        return;
    FOwnSurface = on;
    ResizeSurface();
}

void TCustomControl::EnsureSurface()
{
    if (!FOwnSurface)
        return;
    // A hidden widget learns of its size only when it is shown; the surface follows the
    // size at once so that drawing works before that, as it does in a render to bitmap.
    const qreal dpr = devicePixelRatioF();
    // The rounding must match ResizeSurface, or a fractional scale would look like a change on
    // every call: 101 wide at 1.5 is 151.5, so 152 in both. A null image reports a ratio of 1,
    // hence its exclusion from the ratio test.
    if (FSurface.width() != qRound(width() * dpr) || FSurface.height() != qRound(height() * dpr) ||
        (!FSurface.isNull() && FSurface.devicePixelRatio() != dpr))
        ResizeSurface();
}

// Brings the surface to the present size and ends drawing on it, but does not call Paint(), so a
// repaint still pending is not in the image. The image is null while the control has no surface of
// its own or no area.
const QImage& TCustomControl::Surface()
{
    EnsureSurface();
    FCanvas.EndPaint();
    return FSurface;
}

TColor TCustomControl::Color() const
{
    if (FParentColor && parentWidget())
        return WidgetColor(parentWidget());
    return FColor;
}

void TCustomControl::SetColor(TColor c)
{
    FParentColor = false;
    if (c == FColor)
        return;
    FColor = c;
    Invalidate();
}

void TCustomControl::SetParentColor(bool on)
{
    if (on == FParentColor)
        return;
    // Read while FParentColor is still set, so that Color() gives the parent's colour and the
    // control keeps the look it had. After the flag is cleared it would return the old FColor.
    if (!on)
        FColor = Color();
    FParentColor = on;
    Invalidate();
}

void TCustomControl::SetParentFont(bool on)
{
    FParentFont = on;
    if (on)
        FCanvas.Font().AssignQFont(font());
}

void TCustomControl::SetAlign(TAlign a)
{
    FAlign = a;
    ApplyAlign();
}

void TCustomControl::SetBounds(int left, int top, int w, int h)
{
    const QSize old = size();
    setGeometry(left, top, w < 0 ? 0 : w, h < 0 ? 0 : h);
    // Qt puts off the resize event of a hidden widget until it is shown. It is sent here instead,
    // so that the surface and Resized() follow at once, and the flag is cleared first so that
    // showing does not send it again.
    if (testAttribute(Qt::WA_PendingResizeEvent) && size() != old) {
        setAttribute(Qt::WA_PendingResizeEvent, false);
        QResizeEvent e(size(), old);
        QCoreApplication::sendEvent(this, &e);
    }
}

void TCustomControl::ApplyAlign()
{
    if (FAlign == TAlign::alClient && parentWidget()) {
        // The contents rectangle leaves out the parent's margins: a parent of 200 x 100 with
        // margins of 5 gives 5, 5, 190, 90.
        const QRect r = parentWidget()->contentsRect();
        SetBounds(r.x(), r.y(), r.width(), r.height());
    }
}

void TCustomControl::Invalidate()
{
    // The flag is what makes paintEvent call Paint(). A bare update() only copies the existing
    // surface to the screen again.
    FNeedsPaint = true;
    update();
}

void TCustomControl::ResizeSurface()
{
    // Painting has to end before the image is replaced below, since a painter must not outlive the
    // image it draws on.
    FCanvas.EndPaint();
    const qreal dpr = devicePixelRatioF();
    const QSize device(qRound(width() * dpr), qRound(height() * dpr));
    if (!FOwnSurface || device.width() <= 0 || device.height() <= 0) {
        FSurface = QImage();
        FCanvas.SetDevice(nullptr);
        return;
    }
    if (FSurface.size() != device || FSurface.devicePixelRatio() != dpr) {
        FSurface = QImage(device, QImage::Format_RGB32);
        FSurface.setDevicePixelRatio(dpr);
        // A new QImage holds uninitialised pixels, so it gets the background colour before
        // anything is drawn.
        FSurface.fill(ToQColor(Color()));
    }
    FCanvas.SetDevice(FSurface.isNull() ? nullptr : &FSurface);
}

void TCustomControl::paintEvent(QPaintEvent* event)
{
    EnsureSurface();
    if (FNeedsPaint) {
        // Cleared before Paint(), so that an Invalidate() made while painting is kept for the next
        // paint event.
        FNeedsPaint = false;
        FInPaint = true;
        Paint();
        FInPaint = false;
    }
    FCanvas.EndPaint();
    if (FSurface.isNull())
        return;
    QPainter p(this);
    const QRect r = event->rect();
    const qreal dpr = FSurface.devicePixelRatio();
    // The target is in logical units and the source in device pixels: at a ratio of 2, the
    // rectangle at 10, 20 of size 30 x 40 is read from 20, 40 with size 60 x 80.
    p.drawImage(QRectF(r), FSurface, QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr));
}

void TCustomControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The surface is resized before Resized() is called, so that a handler drawing there already
    // has the new size.
    ResizeSurface();
    Resized();
    Invalidate();
}

bool TCustomControl::InClient(const QPoint& p) const
{
    return p.x() >= 0 && p.y() >= 0 && p.x() < width() && p.y() < height();
}

// An exit can be noticed by a move, a release and leaveEvent alike. FOutside lets the first one
// call MouseLeave() and silences the others until a left press or a move inside, or an enter
// event, clears it.
void TCustomControl::LeaveOnce()
{
    if (FOutside)
        return;
    FOutside = true;
    MouseLeave();
}

void TCustomControl::mousePressEvent(QMouseEvent* event)
{
    // Accepted for every button, so presses do not pass on to the parent, though only the left one
    // reaches MouseDown().
    event->accept();
    FPointerPos = ToPoint(event->position());
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint p = event->position().toPoint();
    if (!InClient(p))
        return;
    FOutside = false;
    MouseDown(p.x(), p.y());
}

void TCustomControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The desktop reports a double click as a second press.
    mousePressEvent(event);
}

void TCustomControl::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    FPointerPos = ToPoint(event->position());
    const QPoint p = event->position().toPoint();
    // While a button is held Qt keeps sending moves from outside and holds the leave back.
    FPointerOver = InClient(p);
    if (!InClient(p)) {
        LeaveOnce();
        return;
    }
    FOutside = false;
    MouseMove(p.x(), p.y());
}

void TCustomControl::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    FPointerPos = ToPoint(event->position());
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint p = event->position().toPoint();
    // A press released outside ends without MouseUp(). The control hears at most MouseLeave(), and
    // not even that if a move outside has already reported it, so pressed state must be dropped
    // there too.
    if (!InClient(p)) {
        LeaveOnce();
        return;
    }
    MouseUp();
}

void TCustomControl::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    FPointerOver = false;
    LeaveOnce();
}

void TCustomControl::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    FPointerOver = true;
    FPointerPos = ToPoint(event->position());
    FOutside = false;
}

void TCustomControl::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    switch (event->type()) {
    // Color() may now give another value when it comes from the parent, so the surface has to be
    // painted anew.
    case QEvent::PaletteChange:
        if (FParentColor)
            Invalidate();
        break;
    case QEvent::FontChange:
        if (FParentFont)
            FCanvas.Font().AssignQFont(font());
        break;
    default:
        break;
    }
}

void TCustomControl::wheelEvent(QWheelEvent* event)
{
    // The delta is in eighths of a degree, 120 for a usual wheel notch. When MouseWheel()
    // declines, the base class ignores the event and Qt offers it to the parent.
    if (MouseWheel(event->angleDelta().y()))
        event->accept();
    else
        QWidget::wheelEvent(event);
}

void TCustomControl::keyPressEvent(QKeyEvent* event)
{
    if (KeyDown(event->key(), event->modifiers(), event->text()))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

bool TCustomControl::eventFilter(QObject* watched, QEvent* event)
{
    // A resize moves the contents rectangle, and so does a change of margins alone, so both
    // realign. The event is not consumed here and the parent still handles it.
    if (watched == parentWidget() && FAlign == TAlign::alClient &&
        (event->type() == QEvent::Resize || event->type() == QEvent::ContentsRectChange))
        ApplyAlign();
    return QWidget::eventFilter(watched, event);
}
