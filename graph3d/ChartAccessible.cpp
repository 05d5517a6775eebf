// The chart's accessible interface: the chart, the table of its elements, their cells and
// the table's headers.
#include "graph3d/ChartAccessible.h"

#include "elements/Elements.h"
#include "picture/ElementInfo.h"
#include "graph3d/Graph3D.h"
#include "platform/ScreenReader.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <QStringList>

#include <array>
#include <cstdlib>
#include <string>

namespace {
constexpr int GridRows = 9;     // the seven periods, the lanthanides, the actinides
constexpr int GridColumns = 18; // the groups
constexpr int GridPlaces = GridRows * GridColumns;
constexpr int EmptyPlaces = GridPlaces - ElementCount;

int RowOf(int element) { return int(ElementRows[element]) - 1; }
int ColumnOf(int element) { return int(ElementColumns[element]) - 1; }

// What stands at each place of the grid, row by row: an element's index, or -1; and the
// places left empty, in that order.
struct TGrid {
    std::array<int, GridPlaces> Element{};
    std::array<int, EmptyPlaces> Empty{};
};

const TGrid& Grid()
{
    static const TGrid grid = [] {
        TGrid g;
        g.Element.fill(-1);
        for (int e = 0; e < ElementCount; ++e)
            g.Element[size_t(RowOf(e) * GridColumns + ColumnOf(e))] = e;
        int n = 0;
        for (int place = 0; place < GridPlaces; ++place)
            if (g.Element[size_t(place)] < 0)
                g.Empty[size_t(n++)] = place;
        return g;
    }();
    return grid;
}

class TElementTable;

// What every object of the table shares: it has no QObject of its own and lives in the
// chart's window as long as the chart does.
class TTablePart : public QAccessibleInterface {
public:
    TTablePart(TElementTable* table, TGraph3D* chart) : FTable(table), FChart(chart) {}

    bool isValid() const override { return !FChart.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return FChart ? FChart->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

    TElementTable* Table() const { return FTable; }
    TGraph3D* Chart() const { return FChart.data(); }

private:
    TElementTable* FTable;
    QPointer<TGraph3D> FChart;
};

// A row's or a column's header: what a screen reader names the row or column of a cell by.
class THeaderAccessible : public TTablePart {
public:
    THeaderAccessible(TElementTable* table, TGraph3D* chart, bool column, int index)
        : TTablePart(table, chart), FColumn(column), FIndex(index)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return {};
        return FColumn ? GridColumnName(FIndex) : GridRowName(FIndex);
    }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return FColumn ? QAccessible::ColumnHeader : QAccessible::RowHeader; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = true;
        return s;
    }

private:
    bool FColumn;
    int FIndex;
};

// A place of the grid: an element's cell, or (element -1) an empty place.
class TCellAccessible : public TTablePart, public QAccessibleTableCellInterface {
public:
    TCellAccessible(TElementTable* table, TGraph3D* chart, int row, int column, int element)
        : TTablePart(table, chart), FRow(row), FColumn(column), FElement(element)
    {
    }

    int Element() const { return FElement; }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || FElement < 0)
            return {};
        const TGraph3D* chart = Chart();
        return chart ? ElementSpokenName(FElement, chart->Picture(), chart->ColourValues())
                     : ElementSpokenName(FElement, BoilingValues());
    }
    // Where its bar is painted, in screen pixels; empty while no face of it is painted.
    QRect rect() const override
    {
        if (!Chart() || FElement < 0)
            return {};
        const QRect bar = Chart()->ElementBounds(FElement);
        return bar.isEmpty() ? QRect() : QRect(Chart()->mapToGlobal(bar.topLeft()), bar.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        if (FElement < 0) {
            s.invisible = true;
            return s;
        }
        s.focusable = true;
        if (Chart()) {
            s.focused = Chart()->hasFocus() && Chart()->CurrentElement() == FElement;
            s.invisible = Chart()->ElementBounds(FElement).isEmpty();
        }
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override { return FColumn; }
    int rowIndex() const override { return FRow; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    int FRow;
    int FColumn;
    int FElement;
};

// The table of the elements: the chart's one child. It makes its cells and headers when
// first asked and keeps them while it lives.
class TElementTable : public QAccessibleInterface, public QAccessibleTableInterface {
public:
    explicit TElementTable(TGraph3D* chart) : FChart(chart) {}
    ~TElementTable() override
    {
        auto release = [](auto& ids) {
            for (QAccessible::Id& id : ids)
                if (id)
                    QAccessible::deleteAccessibleInterface(id);
        };
        release(FCells);
        release(FEmpty);
        release(FRowHeaders);
        release(FColumnHeaders);
    }

    TGraph3D* Chart() const { return FChart.data(); }

    // The cell of an element, or null.
    QAccessibleInterface* Cell(int element) const
    {
        if (element < 0 || element >= ElementCount)
            return nullptr;
        QAccessible::Id& id = FCells[size_t(element)];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new TCellAccessible(
                const_cast<TElementTable*>(this), FChart.data(), RowOf(element), ColumnOf(element), element));
        return QAccessible::accessibleInterface(id);
    }
    QAccessibleInterface* EmptyPlace(int n) const
    {
        if (n < 0 || n >= EmptyPlaces)
            return nullptr;
        QAccessible::Id& id = FEmpty[size_t(n)];
        const int place = Grid().Empty[size_t(n)];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new TCellAccessible(
                const_cast<TElementTable*>(this), FChart.data(), place / GridColumns, place % GridColumns, -1));
        return QAccessible::accessibleInterface(id);
    }
    QAccessibleInterface* Header(bool column, int index) const
    {
        if (index < 0 || index >= (column ? GridColumns : GridRows))
            return nullptr;
        QAccessible::Id& id = column ? FColumnHeaders[size_t(index)] : FRowHeaders[size_t(index)];
        if (!id)
            id = QAccessible::registerAccessibleInterface(
                new THeaderAccessible(const_cast<TElementTable*>(this), FChart.data(), column, index));
        return QAccessible::accessibleInterface(id);
    }

    bool isValid() const override { return !FChart.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return FChart ? FChart->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(FChart.data()); }
    int childCount() const override { return GridPlaces; }
    QAccessibleInterface* child(int index) const override
    {
        return index < ElementCount ? Cell(index) : EmptyPlace(index - ElementCount);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int i = 0; i < ElementCount; ++i)
            if (FCells[size_t(i)] && QAccessible::accessibleInterface(FCells[size_t(i)]) == child)
                return i;
        for (int i = 0; i < EmptyPlaces; ++i)
            if (FEmpty[size_t(i)] && QAccessible::accessibleInterface(FEmpty[size_t(i)]) == child)
                return ElementCount + i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        if (!FChart)
            return nullptr;
        const QPoint p = FChart->mapFromGlobal(QPoint(x, y));
        const TTrapezeInfo* face = FChart->FaceAt(p.x(), p.y());
        return face ? Cell(face->Element) : nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        return FChart && FChart->hasFocus() ? Cell(FChart->CurrentElement()) : nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? QStringLiteral("Tableau périodique des éléments") : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        return FChart ? QRect(FChart->mapToGlobal(QPoint(0, 0)), FChart->size()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        if (FChart)
            s.invisible = !FChart->isVisible();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this) : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Every place of the grid has a cell, an empty one where no element stands: a screen
    // reader finds the headers of a row or a column through its first cell.
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (row < 0 || row >= GridRows || column < 0 || column >= GridColumns)
            return nullptr;
        const int place = row * GridColumns + column;
        const int element = Grid().Element[size_t(place)];
        if (element >= 0)
            return Cell(element);
        const auto& empty = Grid().Empty;
        for (int n = 0; n < EmptyPlaces; ++n)
            if (empty[size_t(n)] == place)
                return EmptyPlace(n);
        return nullptr;
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override { return GridColumnName(column); }
    QString rowDescription(int row) const override { return GridRowName(row); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return GridColumns; }
    int rowCount() const override { return GridRows; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    QPointer<TGraph3D> FChart;
    mutable std::array<QAccessible::Id, ElementCount> FCells{};
    mutable std::array<QAccessible::Id, EmptyPlaces> FEmpty{};
    mutable std::array<QAccessible::Id, GridRows> FRowHeaders{};
    mutable std::array<QAccessible::Id, GridColumns> FColumnHeaders{};
};

QAccessibleInterface* TTablePart::parent() const { return FChart ? static_cast<QAccessibleInterface*>(FTable) : nullptr; }

QList<QAccessibleInterface*> TCellAccessible::columnHeaderCells() const
{
    return {Table()->Header(true, FColumn)};
}

QList<QAccessibleInterface*> TCellAccessible::rowHeaderCells() const { return {Table()->Header(false, FRow)}; }

// The chart: a widget whose one child is the table of its elements.
class TChartAccessible : public QAccessibleWidget {
public:
    explicit TChartAccessible(TGraph3D* chart) : QAccessibleWidget(chart, QAccessible::Chart) {}
    ~TChartAccessible() override
    {
        if (FTable)
            QAccessible::deleteAccessibleInterface(FTable);
    }

    TGraph3D* Chart() const { return static_cast<TGraph3D*>(widget()); }
    TElementTable* Table() const
    {
        if (!FTable)
            FTable = QAccessible::registerAccessibleInterface(new TElementTable(Chart()));
        return static_cast<TElementTable*>(QAccessible::accessibleInterface(FTable));
    }

    // The description a screen reader was last told of; empty before the first.
    const QString& AnnouncedView() const { return FAnnouncedView; }
    void SetAnnouncedView(const QString& view) { FAnnouncedView = view; }
    // Whether a focus announcement waits for the events of a change of focus to be out.
    bool FocusPending() const { return FFocusPending; }
    void SetFocusPending(bool on) { FFocusPending = on; }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return widget()->accessibleName().isEmpty() ? ChartAccessibleName(*Chart()) : widget()->accessibleName();
        case QAccessible::Description: return ChartViewDescription(*Chart());
        default: return QAccessibleWidget::text(t);
        }
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override { return index == 0 ? Table() : nullptr; }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child == Table() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        if (QAccessibleInterface* cell = Table()->childAt(x, y))
            return cell;
        return rect().contains(x, y) ? Table() : nullptr;
    }
    QAccessibleInterface* focusChild() const override { return Table()->focusChild(); }

private:
    mutable QAccessible::Id FTable = 0;
    QString FAnnouncedView;
    bool FFocusPending = false;
};

QAccessibleInterface* ChartFactory(const QString&, QObject* object)
{
    // TGraph3D has no meta-object of its own, so Qt asks under its base's class name;
    // the type of the object decides.
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* chart = dynamic_cast<TGraph3D*>(object);
    return chart ? new TChartAccessible(chart) : nullptr;
}

TChartAccessible* ListenedChart(TGraph3D* chart)
{
    if (!chart || !QAccessible::isActive())
        return nullptr;
    return dynamic_cast<TChartAccessible*>(QAccessible::queryAccessibleInterface(chart));
}

// The Focus event of the current element's cell, or of the chart without one.
void SendFocus(TChartAccessible* listened)
{
    TGraph3D* chart = listened->Chart();
    if (QAccessibleInterface* cell = listened->Table()->Cell(chart->CurrentElement())) {
        QAccessibleEvent event(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleEvent event(chart, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}
} // namespace

void InstallChartAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(ChartFactory);
        return true;
    }();
    (void)installed;
}

QString ChartAccessibleName(const TGraph3D& chart)
{
    const std::string& name = chart.ElementValues().Name;
    if (name == BoilingValues().Name)
        return QStringLiteral("Températures d'ébullition des éléments");
    return QString::fromStdString(name) + QStringLiteral(" des éléments");
}

QString ChartViewDescription(const TGraph3D& chart)
{
    QString view = QStringLiteral("Vue : theta %1°, phi %2°, zoom %3 en largeur et %4 en hauteur")
                       .arg(chart.Theta())
                       .arg(chart.Phi())
                       .arg(FrenchNumber(chart.ZoomX(), 2), FrenchNumber(chart.ZoomY(), 2));
    // The pan since the last centring, in pixels: to the right and down when positive.
    const TPoint pan = chart.PanOffset();
    if (pan.X != 0 || pan.Y != 0) {
        const auto part = [](int pixels, const char* plus, const char* minus) {
            return QStringLiteral("%1 pixels vers %2").arg(std::abs(qint64(pixels))).arg(QLatin1String(pixels > 0 ? plus : minus));
        };
        QStringList parts;
        if (pan.X != 0)
            parts << part(pan.X, "la droite", "la gauche");
        if (pan.Y != 0)
            parts << part(pan.Y, "le bas", "le haut");
        view += QStringLiteral(", décalée de ") + parts.join(QStringLiteral(" et "));
    }
    return view;
}

QString GridRowName(int row)
{
    if (row < 0 || row >= GridRows)
        return {};
    if (row == 7)
        return QStringLiteral("Lanthanides");
    if (row == 8)
        return QStringLiteral("Actinides");
    return QStringLiteral("Période %1").arg(row + 1);
}

QString GridColumnName(int column)
{
    return column >= 0 && column < GridColumns ? QStringLiteral("Groupe %1").arg(column + 1) : QString();
}

QAccessibleInterface* ElementAccessible(TGraph3D* chart, int element)
{
    auto* iface = chart ? dynamic_cast<TChartAccessible*>(QAccessible::queryAccessibleInterface(chart)) : nullptr;
    return iface ? iface->Table()->Cell(element) : nullptr;
}

void AnnounceCurrentElement(TGraph3D* chart)
{
    TChartAccessible* listened = ListenedChart(chart);
    if (!listened || !chart->hasFocus())
        return;
    SendFocus(listened);
}

void AnnounceFocusIn(TGraph3D* chart)
{
    TChartAccessible* listened = ListenedChart(chart);
    if (!listened || listened->FocusPending())
        return;
    // Qt tells of the chart's focus after the widget took it, and a menu's command runs
    // after the menu gave the focus back: queued, the element is told after both, with
    // what it then reads.
    listened->SetFocusPending(true);
    QTimer::singleShot(0, chart, [chart] {
        TChartAccessible* listened = ListenedChart(chart);
        if (!listened)
            return;
        listened->SetFocusPending(false);
        if (chart->hasFocus())
            SendFocus(listened);
    });
}

void AnnounceName(TGraph3D* chart)
{
    TChartAccessible* listened = ListenedChart(chart);
    if (!listened)
        return;
    NotifyAccessibleTextChanged(listened, QAccessible::Name);
    // The current element now reads the new property's value. A screen reader that
    // follows it hears it again when a focus announcement is on its way; otherwise it is
    // announced.
    if (chart->hasFocus() && !listened->FocusPending())
        if (QAccessibleInterface* cell = listened->Table()->Cell(chart->CurrentElement()))
            AnnounceToScreenReader(cell->text(QAccessible::Name));
}

void AnnounceView(TGraph3D* chart)
{
    TChartAccessible* listened = ListenedChart(chart);
    if (!listened)
        return;
    const QString view = ChartViewDescription(*chart);
    if (view == listened->AnnouncedView())
        return;
    // The first view is the one the chart opens with, read with the chart itself.
    const bool first = listened->AnnouncedView().isEmpty();
    listened->SetAnnouncedView(view);
    if (first)
        return;
    NotifyAccessibleTextChanged(listened, QAccessible::Description);
    // A screen reader follows the focus: the chart itself hears its description change;
    // from a view button, or with the current element followed, the view is announced.
    if (!chart->hasFocus() || chart->CurrentElement() >= 0)
        AnnounceToScreenReader(view);
}
