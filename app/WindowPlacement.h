#pragma once
// Keeping every window of the program reachable: its whole frame, title bar included,
// inside the available area of its screen, whatever the screen's size and scale factor.

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

// The frame rectangle a window takes on a screen whose available area is `available`,
// for the frame rectangle `frame` it would take as placed. On each axis a frame that fits
// keeps its size, and its place when it lies inside (the design position, the centring);
// a frame that does not fit shrinks to the whole area. What lies outside then moves in
// by the least amount.
QRect FitFrame(const QRect& frame, const QRect& available);

// The frame a tool window of `size` (its frame's size) takes beside its opener's frame
// `opener` on a screen whose available area is `available`: to its right, top edges
// aligned (or bottom edges, when alignBottom), where it fits; else to its left; else over
// the opener's right edge, inside the area. Fitted into the area (FitFrame) in any case.
QRect BesideFrame(const QRect& opener, const QSize& size, const QRect& available, bool alignBottom = false);
// Watches window (a top-level window or a dialog) so that at each showing its frame lies
// inside its screen's available area: at the show, with the frame the window manager gave
// the program's windows before, and again once the window is on the screen and its own
// frame is known. The user may move or resize the window anywhere afterwards.
void KeepOnScreen(QWidget* window);

// The margins that the window manager puts around window, or, while it has not shown the
// window yet, those of another visible window of the program (none before the first).
QMargins FrameMargins(const QWidget* window);
