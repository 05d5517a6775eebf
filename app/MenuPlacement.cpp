// A context menu placed inside its window.
#include "app/MenuPlacement.h"

#include <QMenu>
#include <QWidget>

#include <algorithm>

namespace {
// One axis: the menu's extent from `at` forward when it fits before `hi`, else back from
// `at`, and never before `lo`.
int Place(int at, int extent, int lo, int hi)
{
    int start = at + extent <= hi ? at : at - extent;
    return std::max(lo, std::min(start, hi - extent));
}
} // namespace

QPoint MenuCornerInWindow(const QSize& menu, const QRect& window, const QPoint& at)
{
    const int right = window.x() + window.width();
    const int bottom = window.y() + window.height();
    return {Place(at.x(), menu.width(), window.x(), right), Place(at.y(), menu.height(), window.y(), bottom)};
}

void PopupInWindow(QMenu* menu, QWidget* widget, const QPoint& at)
{
    QWidget* window = widget->window();
    // The menu's size once it holds its entries.
    menu->ensurePolished();
    const QSize size = menu->sizeHint();
    const QRect area(window->mapToGlobal(QPoint(0, 0)), window->size());
    menu->popup(MenuCornerInWindow(size, area, widget->mapToGlobal(at)));
}
