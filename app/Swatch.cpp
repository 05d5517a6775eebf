// A clickable colour panel: press and release of the left button inside it is a click.
#include "app/Swatch.h"

#include <QAccessible>
#include <QEvent>
#include <QMouseEvent>
#include <QPalette>

TSwatch::TSwatch(QWidget* parent) : QLabel(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
    setFocusPolicy(Qt::NoFocus);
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
    // A new colour changes what a screen reader describes.
    if (event->type() == QEvent::PaletteChange && QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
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
