#pragma once
// Where a context menu opens so that all of it can be seen and reached. On X11 Qt moves a
// menu back inside the screen; on Wayland a program knows neither where its window is nor
// where the screen ends, and a menu opened low in the window runs off the screen. The
// window itself is on the screen: a menu that opens inside the window can be reached
// whole, whatever the platform.

#include <QPoint>
#include <QRect>
#include <QSize>

class QMenu;
class QWidget;

// The top-left corner of a menu of size `menu` asked for at `at` (the point it opens
// from), in the coordinates of `window`, the rectangle of the window it opens over: where
// it fits to the right and below `at`, there; where it does not, it opens to the left or
// above instead; a menu larger than the window starts at the window's edge.
QPoint MenuCornerInWindow(const QSize& menu, const QRect& window, const QPoint& at);

// Opens menu at the point `at` of widget, moved by MenuCornerInWindow inside the window of
// widget.
void PopupInWindow(QMenu* menu, QWidget* widget, const QPoint& at);
