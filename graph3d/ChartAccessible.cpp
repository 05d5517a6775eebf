// The chart's accessible interface: the chart as a table of its elements.
#include "graph3d/ChartAccessible.h"

#include "elements/Elements.h"
#include "picture/ElementInfo.h"
#include "graph3d/Graph3D.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <array>
#include <string>

namespace {
constexpr int GridRows = 9;     // the seven periods, the lanthanides, the actinides
constexpr int GridColumns = 18; // the groups

int RowOf(int element) { return int(ElementRows[element]) - 1; }
int ColumnOf(int element) { return int(ElementColumns[element]) - 1; }

// One element: a cell of the chart's table, with no object of its own.
class TElementAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    TElementAccessible(TGraph3D* chart, int element) : FChart(chart), FElement(element) {}

    int Element() const { return FElement; }
    const TGraph3D* Chart() const { return FChart; }

    bool isValid() const override { return !FChart.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return FChart ? FChart->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(FChart.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QString();
        return FChart ? ElementSpokenName(FElement, FChart->Picture()) : ElementSpokenName(FElement, BoilingValues());
    }
    void setText(QAccessible::Text, const QString&) override {}
    // Where its bar is painted, in screen pixels; empty while no face of it is painted.
    QRect rect() const override
    {
        if (!FChart)
            return QRect();
        const QRect bar = FChart->ElementBounds(FElement);
        return bar.isEmpty() ? QRect() : QRect(FChart->mapToGlobal(bar.topLeft()), bar.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.focusable = true;
        s.readOnly = true;
        if (FChart) {
            s.focused = FChart->hasFocus() && FChart->CurrentElement() == FElement;
            s.invisible = FChart->ElementBounds(FElement).isEmpty();
        }
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return ColumnOf(FElement); }
    int rowIndex() const override { return RowOf(FElement); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QPointer<TGraph3D> FChart;
    int FElement;
};

// The chart: its children are the elements in the order of their atomic numbers; as a
// table, each one stands at its row and column of the grid and the other cells are empty.
class TChartAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TChartAccessible(TGraph3D* chart) : QAccessibleWidget(chart, QAccessible::Chart) {}
    ~TChartAccessible() override
    {
        for (QAccessible::Id id : FCells)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }

    TGraph3D* Chart() const { return static_cast<TGraph3D*>(widget()); }
    // The description a screen reader was last told of.
    const QString& AnnouncedView() const { return FAnnouncedView; }
    void SetAnnouncedView(const QString& view) { FAnnouncedView = view; }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return widget()->accessibleName().isEmpty() ? ChartAccessibleName(*Chart()) : widget()->accessibleName();
        case QAccessible::Description: return ChartViewDescription(*Chart());
        default: return QAccessibleWidget::text(t);
        }
    }
    int childCount() const override { return ElementCount; }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= ElementCount)
            return nullptr;
        QAccessible::Id& id = FCells[size_t(index)];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new TElementAccessible(Chart(), index));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto* cell = dynamic_cast<const TElementAccessible*>(child);
        return cell && cell->Chart() == Chart() ? cell->Element() : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint p = Chart()->mapFromGlobal(QPoint(x, y));
        const TTrapezeInfo* face = Chart()->FaceAt(p.x(), p.y());
        return face ? child(face->Element) : nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        const int current = Chart()->CurrentElement();
        return Chart()->hasFocus() && current >= 0 ? child(current) : nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        for (int e = 0; e < ElementCount; ++e)
            if (RowOf(e) == row && ColumnOf(e) == column)
                return child(e);
        return nullptr;
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override
    {
        return column >= 0 && column < GridColumns ? QStringLiteral("Groupe %1").arg(column + 1) : QString();
    }
    QString rowDescription(int row) const override
    {
        if (row < 0 || row >= GridRows)
            return QString();
        if (row == 7)
            return QStringLiteral("Lanthanides");
        if (row == 8)
            return QStringLiteral("Actinides");
        return QStringLiteral("Période %1").arg(row + 1);
    }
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
    mutable std::array<QAccessible::Id, ElementCount> FCells{};
    QString FAnnouncedView;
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
    return QStringLiteral("Vue : theta %1°, phi %2°, zoom %3 en largeur et %4 en hauteur")
        .arg(chart.Theta())
        .arg(chart.Phi())
        .arg(FrenchNumber(chart.ZoomX(), 2), FrenchNumber(chart.ZoomY(), 2));
}

void AnnounceCurrentElement(TGraph3D* chart)
{
    if (!ListenedChart(chart) || !chart->hasFocus())
        return;
    QAccessibleEvent event(chart, QAccessible::Focus);
    if (chart->CurrentElement() >= 0)
        event.setChild(chart->CurrentElement());
    QAccessible::updateAccessibility(&event);
}

void AnnounceName(TGraph3D* chart)
{
    if (!ListenedChart(chart))
        return;
    QAccessibleEvent event(chart, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void AnnounceView(TGraph3D* chart)
{
    TChartAccessible* listened = ListenedChart(chart);
    if (!listened)
        return;
    const QString view = ChartViewDescription(*chart);
    if (view == listened->AnnouncedView())
        return;
    listened->SetAnnouncedView(view);
    QAccessibleEvent event(chart, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}
