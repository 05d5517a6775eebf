// The chart's context menu: groups of entries filled at each opening.
#include "app/ChartMenu.h"

#include "app/MenuPlacement.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QToolTip>
#include <QWidget>

TChartMenu::TChartMenu(QWidget* chart) : QObject(chart), FChart(chart)
{
    // The right button and the Menu key reach the chart as context-menu requests; the
    // chart sends one for Shift+F10 too.
    chart->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(chart, &QWidget::customContextMenuRequested, this, &TChartMenu::Popup);
    // The request carries no reason: the event it comes from does, and it comes first.
    chart->installEventFilter(this);
}

bool TChartMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FChart && event->type() == QEvent::ContextMenu)
        FByKeyboard = static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard;
    return QObject::eventFilter(watched, event);
}

void TChartMenu::AddGroup(TFill fill) { FGroups.push_back(std::move(fill)); }

void TChartMenu::Popup(const QPoint& pos)
{
    if (!FMenu) {
        FMenu = new QMenu(FChart);
        FMenu->setObjectName(QStringLiteral("ChartMenu"));
    }
    FPos = pos;
    FMenu->clear();
    // The submenus an opening made are children of the menu, which clear() leaves: they go
    // with it, or every opening would add to them.
    for (QMenu* submenu : FMenu->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        delete submenu;
    for (const TFill& fill : FGroups) {
        if (!FMenu->isEmpty())
            FMenu->addSeparator();
        fill(FMenu);
    }
    if (FMenu->isEmpty())
        return;
    // The current element's tooltip would stand over the menu, and on Wayland a menu
    // does not open while another popup is shown: the tooltip goes first, at once
    // (QToolTip::hideText takes it away only a moment later).
    QToolTip::hideText();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowType() == Qt::ToolTip && w->isVisible())
            w->hide();
    PopupInWindow(FMenu, FChart, pos);
}
