// The chart's context menu: groups of entries filled at each opening.
#include "app/ChartMenu.h"

#include "app/MenuPlacement.h"

#include <QApplication>
#include <QMenu>
#include <QToolTip>
#include <QWidget>

TChartMenu::TChartMenu(QWidget* chart) : QObject(chart), FChart(chart)
{
    // The right button and the Menu key reach the chart as context-menu requests; the
    // chart sends one for Shift+F10 too.
    chart->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(chart, &QWidget::customContextMenuRequested, this, &TChartMenu::Popup);
}

void TChartMenu::AddGroup(TFill fill) { FGroups.push_back(std::move(fill)); }

void TChartMenu::Popup(const QPoint& pos)
{
    if (!FMenu) {
        FMenu = new QMenu(FChart);
        FMenu->setObjectName(QStringLiteral("ChartMenu"));
    }
    FMenu->clear();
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
