#pragma once
// Telling a listening screen reader what changed, so that it is heard.
//
// Over AT-SPI (the Linux accessibility bus) Qt 6 sends a change of an object's name or
// description with the object itself as the event's data, where AT-SPI carries the new
// text: a screen reader that speaks the data (Orca 43) fails on it and says nothing.
// NotifyAccessibleTextChanged sends the change with its text, on the connection Qt's own
// bridge holds to the accessibility bus, under the object's path there. Where that
// connection is missing (no bus, another platform), Qt's own event goes instead, which
// still tells a screen reader to read the object again.
//
// A screen reader speaks what changes on the object it follows (the focus) and drops
// the rest. AnnounceToScreenReader says a text whatever has the focus: through a
// notification, an accessible object of the application (a top-level one, as the
// desktop's own notifications are) that takes the text as its name and is shown.
//
// Both do nothing while no assistive technology listens.

#include <QAccessible>
#include <QString>

// Installs the factory that gives the application its notification; once per process,
// before anything asks for the application's accessible interface (right after the
// application object is made: Qt keeps the first interface it hands out).
void InstallScreenReaderAnnouncer();

// The name (QAccessible::Name) or the description (QAccessible::Description) of object
// changed to what its text() now gives.
void NotifyAccessibleTextChanged(QAccessibleInterface* object, QAccessible::Text which);
void NotifyAccessibleTextChanged(QObject* object, QAccessible::Text which);

// Says text through the application's notification; false when nothing listens.
bool AnnounceToScreenReader(const QString& text);
// The notification's interface: its name is the last text announced. It is the
// application's last child once InstallScreenReaderAnnouncer came first.
QAccessibleInterface* ScreenReaderAnnouncer();
