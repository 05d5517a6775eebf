#pragma once
// The chart as a screen reader meets it. A TGraph3D is a Chart named after the property
// its bars stand for ("Températures d'ébullition des éléments", "Électronégativité des
// éléments"), described by its view, whose 103 elements are the cells of
// a table laid out like the periodic table (9 rows, 18 columns, as on the floor grid),
// each named as the tooltip names it. Qt asks for these interfaces only while an
// assistive technology listens; the announcements below do nothing otherwise.

#include <QString>

class TGraph3D;

// Installs the factory that gives each TGraph3D its interface; once per process.
void InstallChartAccessibility();

// The chart's accessible name, after the property drawn, and description ("Vue : theta
// 240°, phi 300°, zoom ...").
QString ChartAccessibleName(const TGraph3D& chart);
QString ChartViewDescription(const TGraph3D& chart);

// Tells a listening screen reader that the current element took the focus (or, with
// none, the chart itself).
void AnnounceCurrentElement(TGraph3D* chart);
// Tells a listening screen reader that the chart's name changed (another property drawn).
void AnnounceName(TGraph3D* chart);
// Tells a listening screen reader when the view's description changed since it last heard.
void AnnounceView(TGraph3D* chart);
