#pragma once
// TColorDialog: the colour dialog of the graph window. It keeps the colour it returned
// last and opens on it; a cancelled run leaves that colour as it was.

#include "platform/Color.h"

#include <QColorDialog>

class TColorDialog : public QColorDialog {
    Q_OBJECT

public:
    explicit TColorDialog(QWidget* parent = nullptr);

    TColor Color() const { return FColor; }
    void SetColor(TColor c) { FColor = c; }
    // Runs the dialog modally on Color(); true when the user confirmed, and Color() is
    // then the chosen colour.
    bool Execute();

private:
    TColor FColor = clBlack;
};
