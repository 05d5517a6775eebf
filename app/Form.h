#pragma once
// TForm: a top-level window of the program that can be shown modally. It is resizable
// with the usual title bar buttons, does not close on Escape (only the title bar or the
// system menu closes it) and never ends the program when it closes.

#include <QDialog>

class TForm : public QDialog {
    Q_OBJECT

public:
    explicit TForm(QWidget* parent = nullptr);

    // Shows the window modally; returns its modal result when it closes.
    int ShowModal() { return exec(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
