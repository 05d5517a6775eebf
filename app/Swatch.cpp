// A clickable colour panel: press and release of the left button inside it is a click,
// and so are Space and Return while it has the focus.
#include "app/Swatch.h"

#include "platform/ScreenReader.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionFocusRect>

TSwatch::TSwatch(QWidget* parent) : QLabel(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
    // A Tab stop; a click opens the dialog and leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
}

bool TSwatch::event(QEvent* event)
{
    // The hint stays in the design data, but with hints off it is never shown.
    if (event->type() == QEvent::ToolTip && !FShowHint)
        return true;
    return QLabel::event(event);
}

void TSwatch::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    // A new colour changes what a screen reader describes; the colours a window gives
    // its swatches before it is shown are no change to tell.
    if (event->type() == QEvent::PaletteChange && isVisible())
        NotifyAccessibleTextChanged(this, QAccessible::Description);
}

void TSwatch::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        FPressed = true;
    QLabel::mousePressEvent(event);
}

void TSwatch::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = FPressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        FPressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

void TSwatch::keyPressEvent(QKeyEvent* event)
{
    const bool press = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (press && !event->isAutoRepeat() && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void TSwatch::paintEvent(QPaintEvent*)
{
    // The frame and the caption as a label draws them with no focus: a label that takes
    // the focus lays its text out through a text control, a pixel higher.
    QPainter painter(this);
    drawFrame(&painter);
    QStyleOption option;
    option.initFrom(this);
    style()->drawItemText(&painter, contentsRect(), int(alignment()) | Qt::TextForceLeftToRight, option.palette,
                          isEnabled(), text(), foregroundRole());
    if (!hasFocus())
        return;
    // The style's focus frame inside the bevel, as a focused button shows it.
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = contentsRect().adjusted(2, 2, -2, -2);
    focus.backgroundColor = palette().color(backgroundRole());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}
