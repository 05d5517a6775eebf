#pragma once
// TForm: a top-level window of the program that can be shown modally. It is resizable
// with the usual title bar buttons, does not close on Escape (the title bar, the system
// menu or Ctrl+W closes it: a compositor may offer no key of its own to close a window),
// never ends the program when it closes, and opens with its whole frame inside its
// screen.

#include <QDialog>

class TForm : public QDialog {
    Q_OBJECT

public:
    explicit TForm(QWidget* parent = nullptr);

    // Shows the window modally; returns its modal result when it closes. The window
    // manager keeps it above opener's window (its transient parent) while it is open.
    int ShowModal(QWidget* opener = nullptr);
    // Shows the window without a modal loop, a tool of opener's window: the first time
    // beside it (WindowPlacement.h's BesideFrame), its top or its bottom edge level with
    // the opener's; above it, with the focus.
    void ShowBeside(QWidget* opener, bool alignBottom = false);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
