// The dialog's current colour is reset at each run: what the user browsed in a cancelled
// run must not be where the next run opens.
#include "app/ColorDialog.h"

TColorDialog::TColorDialog(QWidget* parent) : QColorDialog(parent) {}

bool TColorDialog::Execute()
{
    setCurrentColor(ToQColor(FColor));
    if (exec() != QDialog::Accepted)
        return false;
    FColor = FromQColor(selectedColor());
    return true;
}
