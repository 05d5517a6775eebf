#pragma once
// The chart as a screen reader meets it. A TGraph3D is a Chart named after the property
// its bars stand for ("Températures d'ébullition des éléments", "Électronégativité des
// éléments") and described by its view. Its one child is the table of its elements, laid
// out like the periodic table (9 rows, 18 columns, as on the floor grid): a Table, so that
// a screen reader reads each element's row and column, their headers ("Période 3",
// "Groupe 1") and the table's size, as it does in any table. The table's children are
// the 103 elements in the order of their atomic numbers, each named as the tooltip names
// it, then the 59 empty places of the grid, row by row. Qt asks for these interfaces
// only while an assistive technology listens; the announcements below do nothing
// otherwise.

#include <QString>

class QAccessibleInterface;
class TGraph3D;

// Installs the factory that gives each TGraph3D its interface; once per process.
void InstallChartAccessibility();

// The chart's accessible name, after the property drawn, and description ("Vue : theta
// 240°, phi 300°, zoom ..."; a pan is told too).
QString ChartAccessibleName(const TGraph3D& chart);
QString ChartViewDescription(const TGraph3D& chart);
// The names of the table's rows and columns: "Période 1" to "Période 7", "Lanthanides",
// "Actinides"; "Groupe 1" to "Groupe 18"; "" outside the grid.
QString GridRowName(int row);
QString GridColumnName(int column);

// The interface of the chart's element (its cell in the table), or null.
QAccessibleInterface* ElementAccessible(TGraph3D* chart, int element);

// Tells a listening screen reader that the current element took the focus (or, with
// none, the chart itself).
void AnnounceCurrentElement(TGraph3D* chart);
// The chart took the keyboard focus: once the events of that change are out, a listening
// screen reader is told which element (or the chart) has it, so that it reads it as it
// is then (after a menu's command, with the values that command drew).
void AnnounceFocusIn(TGraph3D* chart);
// Tells a listening screen reader that the chart's name changed (another property drawn);
// the current element, which now reads another value, is heard again.
void AnnounceName(TGraph3D* chart);
// Tells a listening screen reader when the view's description changed since it last
// heard: the chart's description changes, which a screen reader following the chart
// speaks; when it follows something else (a button, the current element), the view is
// announced too.
void AnnounceView(TGraph3D* chart);
