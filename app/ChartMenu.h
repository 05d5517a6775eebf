#pragma once
// TChartMenu: the chart's context menu, opened by the right button, the Menu key and
// Shift+F10 over the chart. Its entries come in groups, each added by one AddGroup call
// and filled anew at every opening (so that an entry can show the state of the moment);
// a line separates the groups. The graph window adds the seven colours.

#include <QObject>
#include <QPoint>

#include <functional>
#include <vector>

class QMenu;
class QWidget;

class TChartMenu : public QObject {
    Q_OBJECT

public:
    // Fills one group of entries into the menu being opened.
    using TFill = std::function<void(QMenu* menu)>;

    // The menu of chart, which it opens from then on; a child of chart.
    explicit TChartMenu(QWidget* chart);

    void AddGroup(TFill fill);
    // Fills the menu and shows it at pos, in chart pixels; it closes on its own.
    void Popup(const QPoint& pos);
    // The menu, once opened (for inspection).
    QMenu* Menu() const { return FMenu; }
    // Where the menu was last opened, in chart pixels: where the pointer was, or for the
    // keyboard the current element (or the chart's middle).
    QPoint Pos() const { return FPos; }
    // Whether it was last opened from the keyboard (the Menu key, Shift+F10): for the
    // chart's current element then, rather than for what lies under the pointer.
    bool ByKeyboard() const { return FByKeyboard; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* FChart;
    std::vector<TFill> FGroups;
    QMenu* FMenu = nullptr; // child of the chart
    QPoint FPos;
    bool FByKeyboard = false;
};
