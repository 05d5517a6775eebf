// A slider that announces its steps in words.
#include "app/TrackBar.h"

#include <QAccessible>

// Passes the text of a step to a screen reader as a focus event on one of two numbered children,
// whose words StepText returns.
TTrackBar::TTrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}

QString TTrackBar::StepText(int step) const { return step == 0 || step == 1 ? FSteps[size_t(step)] : QString(); }

void TTrackBar::Announce(const QString& text)
{
    // The slots alternate, so two events in a row never name the same child.
    FTurn = 1 - FTurn;
    FSteps[size_t(FTurn)] = text;
    if (!hasFocus() || !QAccessible::isActive())
        return;
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(FTurn);
    QAccessible::updateAccessibility(&event);
}
