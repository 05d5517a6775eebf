#pragma once
// TPropertyMenu: "Propriété" in the chart's context menu, the nine properties of the data
// set and the columns of a table of one's own, the one drawn checked, then "Ouvrir un
// tableau de valeurs…". Picking one gives the chart that property's values and the graph
// window its caption. Boiling comes from the built-in table; the other values come from
// the element data set, read on another thread the first time the submenu opens or one of
// them is wanted, so that no file ever holds up the window: meanwhile their entries wait,
// disabled, below "Lecture des données…". When the file cannot be read, they stay
// disabled with the reason (the file, and the line of the fault) in their tooltip. A table
// is read on another thread too; one that cannot be read is named in a message box, in
// French, and the chart stays as it was.

#include "properties/PropertyCatalog.h"

#include <QObject>
#include <QString>

template <typename T>
class QFutureWatcher;
struct TElementData;

#include <array>
#include <vector>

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
    // Adds "Couleur selon…" to the menu being opened: every property, the one the colours
    // stand for checked while the bars are coloured by value. Picking one colours the bars
    // by it; the bars' own is "the value".
    void AddColorByEntries(QMenu* menu);
    // The property the colours stand for, when the picture options colour by another one.
    std::optional<TPropertyEntry> ColorBy() const;

    // The property drawn.
    const TPropertyEntry& Current() const { return FCurrent; }
    // Draws the property and sets the window's caption; false, with nothing changed, when
    // its values cannot be read, or are not read yet (the reading starts then).
    bool Show(const TPropertyEntry& property);
    bool Show(TProperty property);
    // Colours the bars by the property; false, with nothing changed, when its values cannot
    // be read or are not read yet (the reading starts then).
    bool ShowColors(const TPropertyEntry& property);
    // Whether the data set is being read; DataRead() tells when it was.
    bool Reading() const { return FReading != nullptr; }
    // Starts reading the data set on another thread, unless it was read or is being read.
    void StartReading();
    // What the teaching tools read of each element, once the data set was read; null
    // before, or when it cannot be read (FactsFault() says why).
    const TElementFacts* Facts();
    // Why there are no facts, in French: the data set being read, or its fault.
    QString FactsFault() const;
    // The values drawn.
    const TElementValues& Values() { return *FCatalog.Values(FCurrent); }

    // Reads the table at path on another thread: its columns then take the place of those
    // of a table before (TableRead()), or a message box says why it could not be read and
    // nothing changes (TableRefused()). The column drawn from the table before is drawn
    // from the new one when it has a column of that name, else boiling is.
    void OpenTable(const QString& path);
    // Whether a table is being read.
    bool ReadingTable() const { return FTableReading != nullptr; }
    // The French text of the last table that could not be read; empty when none.
    const QString& TableError() const { return FTableError; }

    // The properties and their values, the data set's and the table's.
    TPropertyCatalog& Catalog() { return FCatalog; }
    const QString& DataPath() const { return FCatalog.DataSet().Path(); }
    const QString& TablePath() const { return FCatalog.TablePath(); }
    // The submenu (a child of the chart) and its entry for a property, for inspection.
    QMenu* Submenu() const { return FSubmenu; }
    QAction* Entry(TProperty property) const { return FEntries[size_t(property)]; }
    // A table's column's entry, in the table's order.
    const std::vector<QAction*>& TableEntries() const { return FTableEntries; }
    // "Ouvrir un tableau de valeurs…".
    QAction* OpenTableEntry() const { return FOpenTableEntry; }
    // "Lecture des données…", visible while the data set is read.
    QAction* ReadingEntry() const { return FReadingEntry; }

    // The graph window's caption while the property of these values is drawn.
    static QString Caption(const TPropertyEntry& property, const TElementValues& values);

signals:
    // The data set was read, or found unreadable: the entries say which.
    void DataRead();
    // Another property is drawn.
    void PropertyShown();
    // A table's columns are in the menu.
    void TableRead();
    // A table could not be read; TableError() says why.
    void TableRefused();

private:
    void ReadingDone();
    // Asks for a table's file, then reads it.
    void OpenTableClick();
    void TableReadingDone();
    // The entries of the table's columns, anew, before "Ouvrir un tableau de valeurs…".
    void MakeTableEntries();
    // Checks the current entry; while the data set is read, or once it was found
    // unreadable, disables the entries it gives, with the reason.
    void UpdateEntries();

    TGraph3D* FChart;
    TPropertyCatalog FCatalog;
    TPropertyEntry FCurrent;
    QMenu* FSubmenu = nullptr;
    std::array<QAction*, PropertyCount> FEntries{};
    std::vector<QAction*> FTableEntries;
    QAction* FTableSeparator = nullptr;
    QAction* FOpenTableEntry = nullptr;
    QAction* FReadingEntry = nullptr;
    QFutureWatcher<TElementData>* FReading = nullptr; // while the data set is read
    QFutureWatcher<TValueTable>* FTableReading = nullptr; // while a table is read
    QString FTablePathRead; // the table being read
    QString FTableError;
};
