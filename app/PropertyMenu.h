#pragma once
// TPropertyMenu: "Propriété" in the chart's context menu, the nine properties the chart
// can draw, the one drawn checked. Picking one gives the chart that property's values and
// the graph window its caption. Boiling comes from the built-in table; the other values
// come from the element data set, read on another thread the first time the submenu opens
// or one of them is wanted, so that no file ever holds up the window: meanwhile their
// entries wait, disabled, below "Lecture des données…". When the file cannot be read,
// they stay disabled with the reason (the file, and the line of the fault) in their
// tooltip.

#include "properties/Properties.h"

#include <QObject>
#include <QString>

template <typename T>
class QFutureWatcher;
struct TElementData;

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
    // its values cannot be read, or are not read yet (the reading starts then).
    bool Show(TProperty property);
    // Whether the data set is being read; DataRead() tells when it was.
    bool Reading() const { return FReading != nullptr; }

    const QString& DataPath() const { return FValues.Path(); }
    // The submenu (a child of the chart) and its entry for a property, for inspection.
    QMenu* Submenu() const { return FSubmenu; }
    QAction* Entry(TProperty property) const { return FEntries[size_t(property)]; }
    // "Lecture des données…", visible while the data set is read.
    QAction* ReadingEntry() const { return FReadingEntry; }

    // The graph window's caption while the property is drawn.
    static QString Caption(TProperty property);

signals:
    // The data set was read, or found unreadable: the entries say which.
    void DataRead();

private:
    // Starts reading the data set on another thread, unless it was read or is being read.
    void StartReading();
    void ReadingDone();
    // Checks the current entry; while the data set is read, or once it was found
    // unreadable, disables the entries it gives, with the reason.
    void UpdateEntries();

    TGraph3D* FChart;
    TPropertyValues FValues;
    TProperty FCurrent = TProperty::Boiling;
    QMenu* FSubmenu = nullptr;
    std::array<QAction*, PropertyCount> FEntries{};
    QAction* FReadingEntry = nullptr;
    QFutureWatcher<TElementData>* FReading = nullptr; // while the data set is read
};
