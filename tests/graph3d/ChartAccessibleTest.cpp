// The chart as a screen reader and a keyboard user meet it: its accessible table of the
// elements, the current element the keys walk, and its outline on the picture.
#include "tests/graph3d/ChartFixture.h"

#include "graph3d/ChartAccessible.h"
#include "picture/ElementInfo.h"

#include <QAccessible>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {
QAccessibleInterface* Accessible(TGraph3D* g) { return QAccessible::queryAccessibleInterface(g); }

// The picture below the overlay of stage times, which differ from one redraw to the next.
QImage BelowOverlay(TGraph3D* g) { return g->Surface().copy(0, 70, g->Width(), g->Height() - 70); }
} // namespace

TEST(ChartAccessible, AChartWhoseTableHoldsTheElementsAtTheirPlaces)
{
    auto g = MakeChart(700, 450);
    g->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(g.get()));
    g->Redraw(g->Canvas(), false);
    QAccessibleInterface* chart = Accessible(g.get());
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->role(), QAccessible::Chart);
    EXPECT_EQ(chart->text(QAccessible::Name), QStringLiteral("Températures d'ébullition des éléments"));
    EXPECT_EQ(chart->text(QAccessible::Description),
              QStringLiteral("Vue : theta 240°, phi 300°, zoom 0,85 en largeur et 0,65 en hauteur"));
    g->ShowView(45, 120);
    g->SetZoomX(1.2f);
    EXPECT_EQ(chart->text(QAccessible::Description),
              QStringLiteral("Vue : theta 45°, phi 120°, zoom 1,20 en largeur et 0,65 en hauteur"));
    // A pan is part of the view; centring drops it.
    const struct { TPoint pan; const char* told; } pans[] = {
        {{20, 0}, ", décalée de 20 pixels vers la droite"},
        {{-10, 30}, ", décalée de 10 pixels vers la gauche et 30 pixels vers le bas"},
        {{0, -5}, ", décalée de 5 pixels vers le haut"},
    };
    for (const auto& p : pans) {
        g->SetPanOffset(p.pan);
        EXPECT_EQ(chart->text(QAccessible::Description),
                  QStringLiteral("Vue : theta 45°, phi 120°, zoom 1,20 en largeur et 0,65 en hauteur") +
                      QString::fromUtf8(p.told));
    }
    g->Picture().CentreView();
    EXPECT_FALSE(chart->text(QAccessible::Description).contains(QStringLiteral("décalée")));

    const struct { int element; const char* name; } names[] = {
        {0, "Hydrogène (H), numéro atomique 1, 20,4 K (\u2212" "252,75 °C)"},
        {73, "Tungstène (W), numéro atomique 74, 5\u202F930 K (5\u202F656,85 °C)"},
        {95, "Curium (Cm), numéro atomique 96, température inconnue"},
    };
    for (const auto& n : names)
        EXPECT_EQ(ElementSpokenName(n.element).toStdString(), n.name);
    EXPECT_TRUE(ElementSpokenName(ElementCount).isEmpty());

    // The chart's one child is a table, which a screen reader reads as any table: the
    // elements first, in the order of their atomic numbers, then the empty places.
    ASSERT_EQ(chart->childCount(), 1);
    QAccessibleInterface* tableObject = chart->child(0);
    ASSERT_TRUE(tableObject);
    EXPECT_EQ(tableObject->role(), QAccessible::Table);
    EXPECT_EQ(tableObject->parent(), chart);
    EXPECT_EQ(chart->indexOfChild(tableObject), 0);
    QAccessibleTableInterface* table = tableObject->tableInterface();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->rowCount(), 9);
    EXPECT_EQ(table->columnCount(), 18);
    ASSERT_EQ(tableObject->childCount(), 9 * 18);
    const QRect chartRect = chart->rect();
    for (int e = 0; e < ElementCount; ++e) {
        SCOPED_TRACE(e);
        QAccessibleInterface* cell = tableObject->child(e);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_EQ(cell->text(QAccessible::Name), ElementSpokenName(e));
        EXPECT_EQ(cell->parent(), tableObject);
        EXPECT_EQ(tableObject->indexOfChild(cell), e);
        EXPECT_EQ(tableObject->child(e), cell); // one interface per element, kept
        EXPECT_EQ(ElementAccessible(g.get(), e), cell);
        const int row = int(ElementRows[e]) - 1;
        const int column = int(ElementColumns[e]) - 1;
        QAccessibleTableCellInterface* place = cell->tableCellInterface();
        ASSERT_TRUE(place);
        EXPECT_EQ(place->rowIndex(), row);
        EXPECT_EQ(place->columnIndex(), column);
        EXPECT_EQ(place->table(), tableObject);
        EXPECT_EQ(table->cellAt(row, column), cell);
        // Its headers name its row and its column.
        ASSERT_EQ(place->rowHeaderCells().size(), 1);
        ASSERT_EQ(place->columnHeaderCells().size(), 1);
        EXPECT_EQ(place->rowHeaderCells()[0]->role(), QAccessible::RowHeader);
        EXPECT_EQ(place->rowHeaderCells()[0]->text(QAccessible::Name), table->rowDescription(row));
        EXPECT_EQ(place->columnHeaderCells()[0]->role(), QAccessible::ColumnHeader);
        EXPECT_EQ(place->columnHeaderCells()[0]->text(QAccessible::Name), QStringLiteral("Groupe %1").arg(column + 1));
        // Each bar is painted in the chart, where its cell says it is.
        EXPECT_TRUE(chartRect.intersects(cell->rect()));
        EXPECT_FALSE(cell->state().invisible);
        EXPECT_TRUE(cell->state().focusable);
    }
    // Every place of the grid has a cell: an element's, or an empty one, nameless and
    // hidden, with the headers of its row and column (a screen reader asks the first cell
    // of a row or a column for its header).
    int empty = 0;
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < 18; ++column) {
            QAccessibleInterface* cell = table->cellAt(row, column);
            ASSERT_TRUE(cell) << row << "," << column;
            if (!cell->text(QAccessible::Name).isEmpty())
                continue;
            ++empty;
            EXPECT_GE(tableObject->indexOfChild(cell), ElementCount);
            EXPECT_TRUE(cell->state().invisible);
            EXPECT_FALSE(cell->state().focusable);
            EXPECT_EQ(cell->tableCellInterface()->rowIndex(), row);
            EXPECT_EQ(cell->tableCellInterface()->columnIndex(), column);
            EXPECT_EQ(cell->tableCellInterface()->rowHeaderCells()[0]->text(QAccessible::Name), GridRowName(row));
            EXPECT_EQ(cell->tableCellInterface()->columnHeaderCells()[0]->text(QAccessible::Name),
                      GridColumnName(column));
        }
    EXPECT_EQ(empty, 9 * 18 - ElementCount);
    EXPECT_EQ(table->cellAt(9, 0), nullptr);
    EXPECT_EQ(table->cellAt(0, -1), nullptr);
    const struct { int row; const char* name; } rows[] = {{0, "Période 1"}, {6, "Période 7"}, {7, "Lanthanides"}, {8, "Actinides"}};
    for (const auto& r : rows)
        EXPECT_EQ(table->rowDescription(r.row), QString::fromUtf8(r.name));

    // The cell under a point is the element whose face the chart painted there.
    g->ShowView(240, 300);
    g->Redraw(g->Canvas(), false);
    int hits = 0;
    for (int y = 0; y < g->Height(); y += 15)
        for (int x = 0; x < g->Width(); x += 15) {
            const TTrapezeInfo* face = g->FaceAt(x, y);
            const QPoint global = g->mapToGlobal(QPoint(x, y));
            QAccessibleInterface* cell = tableObject->childAt(global.x(), global.y());
            ASSERT_EQ(cell, face ? tableObject->child(face->Element) : nullptr) << x << "," << y;
            if (cell) {
                ++hits;
                EXPECT_EQ(chart->childAt(global.x(), global.y()), cell);
                EXPECT_TRUE(cell->rect().contains(global));
            }
        }
    EXPECT_GT(hits, 100);
}

TEST(CurrentElement, PageKeysWalkTheNumbersAndCtrlArrowsTheTable)
{
    auto g = MakeChart(700, 450);
    g->show();
    g->activateWindow();
    g->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(g.get()));
    constexpr int None = -1;
    const struct {
        int from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int to;
    } cases[] = {
        {None, Qt::Key_PageDown, {}, 0},          {0, Qt::Key_PageDown, {}, 1},
        {102, Qt::Key_PageDown, {}, 102},         {None, Qt::Key_PageUp, {}, 102},
        {1, Qt::Key_PageUp, {}, 0},               {0, Qt::Key_PageUp, {}, 0},
        {0, Qt::Key_Right, Qt::ControlModifier, 1}, // H to He across the empty groups
        {1, Qt::Key_Right, Qt::ControlModifier, 1}, {1, Qt::Key_Left, Qt::ControlModifier, 0},
        {0, Qt::Key_Down, Qt::ControlModifier, 2},  {2, Qt::Key_Up, Qt::ControlModifier, 0},
        {4, Qt::Key_Up, Qt::ControlModifier, 4},    // boron: nothing above it
        {56, Qt::Key_Down, Qt::ControlModifier, 88}, // La, Ac, then the rows of Ce and Th
        {88, Qt::Key_Down, Qt::ControlModifier, 57}, {57, Qt::Key_Down, Qt::ControlModifier, 89},
        {89, Qt::Key_Down, Qt::ControlModifier, 89}, {None, Qt::Key_Right, Qt::ControlModifier, 0},
        {7, Qt::Key_Escape, {}, None},              {None, Qt::Key_Escape, {}, None},
        // Without Ctrl the arrows turn the chart and leave the element where it is.
        {7, Qt::Key_Right, {}, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " key " << c.key);
        g->SetCurrentElement(c.from);
        QTest::keyClick(g.get(), c.key, c.modifiers);
        EXPECT_EQ(g->CurrentElement(), c.to);
    }

    // The keyboard's place, where the Menu key opens the chart's menu: the current
    // element's bar, or the whole chart without one.
    g->SetCurrentElement(-1);
    EXPECT_EQ(g->inputMethodQuery(Qt::ImCursorRectangle).toRect(), g->rect());
    g->SetCurrentElement(40);
    EXPECT_EQ(g->inputMethodQuery(Qt::ImCursorRectangle).toRect(), g->ElementBounds(40));
    EXPECT_FALSE(g->ElementBounds(40).isEmpty());

    // Named in the tooltip and, for a screen reader, the focused cell.
    g->SetCurrentElement(-1);
    QTest::keyClick(g.get(), Qt::Key_PageDown);
    QTest::keyClick(g.get(), Qt::Key_PageDown);
    EXPECT_EQ(QToolTip::text(), ElementTooltip(1));
    QAccessibleInterface* chart = Accessible(g.get());
    ASSERT_EQ(chart->focusChild(), ElementAccessible(g.get(), 1));
    EXPECT_TRUE(ElementAccessible(g.get(), 1)->state().focused);
    EXPECT_FALSE(ElementAccessible(g.get(), 0)->state().focused);
    QTest::keyClick(g.get(), Qt::Key_Escape);
    EXPECT_EQ(chart->focusChild(), nullptr);
    for (int i = 0; i < 100 && QToolTip::isVisible(); ++i)
        QTest::qWait(10);
    EXPECT_FALSE(QToolTip::isVisible());
}

TEST(CurrentElement, OutlinedOnTheScreenOnlyAndGoneWithoutATrace)
{
    auto g = MakeChart(700, 450);
    const TColor outline = RGBColor(1, 130, 7); // in no face, background or text
    g->SetAxesColor(outline);
    g->Redraw(g->Canvas(), false);
    const QImage before = BelowOverlay(g.get());
    EXPECT_EQ(CountPixels(g->Surface(), ToQColor(outline)), 0);

    int afterDraw = 0;
    g->SetAfterDraw([&](TGraph3D*) { ++afterDraw; });
    g->SetCurrentElement(73);
    EXPECT_EQ(afterDraw, 1);
    // Around the top of tungsten, the highest bar.
    const QRect bar = g->ElementBounds(73).adjusted(-2, -2, 2, 2);
    const int outlined = CountPixels(g->Surface().copy(bar), ToQColor(outline));
    EXPECT_GT(outlined, 40);
    EXPECT_EQ(CountPixels(g->Surface(), ToQColor(outline)), outlined);
    // Held through a change of view, never in a copy.
    g->ShowView(45, 300);
    g->Redraw(g->Canvas(), false);
    EXPECT_GT(CountPixels(g->Surface().copy(g->ElementBounds(73).adjusted(-2, -2, 2, 2)), ToQColor(outline)), 40);
    EXPECT_EQ(CountPixels(g->RenderToBitmap()->Image(), ToQColor(outline)), 0);

    g->ShowView(240, 300);
    g->SetCurrentElement(-1);
    EXPECT_EQ(BelowOverlay(g.get()), before);
    EXPECT_EQ(afterDraw, 2);
}

// Bars of one property coloured by another: the tooltip and the screen reader give each
// element's two values, each named; colours by the bars' own values give the one.
TEST(ChartAccessible, ColoursByAnotherPropertyGiveBothValues)
{
    auto g = MakeChart(700, 450);
    g->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(g.get()));
    TElementValues heights, colours;
    heights.Name = "Densité";
    heights.Unit = "g/cm3";
    colours.Name = "Dureté";
    for (int e = 0; e < ElementCount; ++e) {
        heights.Values[size_t(e)] = 1 + e * 0.5;
        if (e != 25) // iron has no hardness here
            colours.Values[size_t(e)] = e * 0.1 - 2;
    }
    heights.Heights = ScaleHeights(heights);
    g->SetElementValues(heights);
    g->SetColorValues(colours);
    g->Redraw(g->Canvas(), false);
    QAccessibleInterface* table = Accessible(g.get())->child(0);
    ASSERT_TRUE(table);
    const auto top = [&](int element) {
        for (const TTrapezeInfo* f : g->PaintedFaces())
            if (f->Element == element && f->Kind == TFaceKind::Haut) {
                const TPoint* s = f->ScreenPoints;
                return QPoint((s[0].X + s[1].X + s[2].X + s[3].X) / 4, (s[0].Y + s[1].Y + s[2].Y + s[3].Y) / 4);
            }
        ADD_FAILURE() << element << " has no top painted";
        return QPoint();
    };
    const struct {
        bool Other;
        int Element;
        const char* Tooltip;
        const char* Spoken;
    } cases[] = {
        {true, 5, "Carbone (C), numéro atomique 6\nDensité : 3,5 g/cm3\nDureté : -1,5",
         "Carbone (C), numéro atomique 6, Densité : 3,5 g/cm3, Dureté : \u22121,5"},
        {true, 25, "Fer (Fe), numéro atomique 26\nDensité : 13,5 g/cm3\nDureté : valeur inconnue",
         "Fer (Fe), numéro atomique 26, Densité : 13,5 g/cm3, Dureté : valeur inconnue"},
        {false, 5, "Carbone (C), numéro atomique 6\nDensité : 3,5 g/cm3",
         "Carbone (C), numéro atomique 6, Densité : 3,5 g/cm3"},
    };
    for (const auto& c : cases) {
        TPictureOptions o;
        o.ColorByValue = true;
        o.ColorBy = c.Other ? "durete" : "";
        g->SetPictureOptions(o);
        g->Redraw(g->Canvas(), false);
        const QPoint p = top(c.Element);
        EXPECT_EQ(g->TooltipAt(p.x(), p.y()).toStdString(), c.Tooltip);
        EXPECT_EQ(table->child(c.Element)->text(QAccessible::Name).toStdString(), c.Spoken);
    }
}
