#pragma once
// TPropertyMenu: "Propriété" in the chart's context menu, the nine properties the chart
// can draw, the one drawn checked. Picking one gives the chart that property's values and
// the graph window its caption. Boiling comes from the built-in table; the other values
// come from the element data set, read the first time the submenu opens or one of them is
// wanted. When the file cannot be read, their entries are disabled with the reason (the
// file, and the line of the fault) in their tooltip.

#include "properties/Properties.h"

#include <QObject>
#include <QString>

#include <array>

class QAction;
class QMenu;
class TGraph3D;

class TPropertyMenu : public QObject {
    Q_OBJECT

public:
    // The properties of chart, whose window takes the caption; a child of chart. The data
    // set is the file that G3D_ELEMENT_DATA names when set, Debian's bodr otherwise.
    explicit TPropertyMenu(TGraph3D* chart);

    // Adds "Propriété" to the chart's menu being opened (a TChartMenu group).
    void AddEntries(QMenu* menu);

    // The property drawn.
    TProperty Current() const { return FCurrent; }
    // Draws the property and sets the window's caption; false, with nothing changed, when
    // its values cannot be read.
    bool Show(TProperty property);

    const QString& DataPath() const { return FValues.Path(); }
    // The submenu (a child of the chart) and its entry for a property, for inspection.
    QMenu* Submenu() const { return FSubmenu; }
    QAction* Entry(TProperty property) const { return FEntries[size_t(property)]; }

    // The graph window's caption while the property is drawn.
    static QString Caption(TProperty property);

private:
    // Checks the current entry; once the data set was read, disables the entries it
    // could not give, with the reason.
    void UpdateEntries();

    TGraph3D* FChart;
    TPropertyValues FValues;
    TProperty FCurrent = TProperty::Boiling;
    QMenu* FSubmenu = nullptr;
    std::array<QAction*, PropertyCount> FEntries{};
};
