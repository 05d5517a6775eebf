#pragma once
// TColorDialog: the colour dialog of the graph window. It keeps the colour it returned
// last; each run opens on the colour it is given (the swatch's own) under the title it is
// given ("Couleur : Fond"), and a cancelled run leaves the colour it returned last as it
// was. Its choices scroll inside the dialog when the screen is smaller than they are,
// with "OK" and "Annuler" below them in view: the dialog fits any screen.

#include "platform/Color.h"

#include <QColorDialog>

#include <functional>

class TColorDialog : public QColorDialog {
    Q_OBJECT

public:
    explicit TColorDialog(QWidget* parent = nullptr);

    TColor Color() const { return FColor; }
    void SetColor(TColor c) { FColor = c; }
    // Runs the dialog modally on Color(); true when the user confirmed, and Color() is
    // then the chosen colour.
    bool Execute();
    // The same on `initial`, titled `title`. `chosen`, when given, takes the chosen colour
    // as the user confirms it, while the dialog is still open: what it changes is then in
    // place when the focus comes back to the window, and a screen reader reads it there
    // once.
    bool Execute(TColor initial, const QString& title, std::function<void(TColor)> chosen = {});

private:
    TColor FColor = clBlack;
    std::function<void(TColor)> FChosen;
};
