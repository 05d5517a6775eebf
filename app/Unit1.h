#pragma once
// TFormprinc: the launcher, the program's main window. A short text says what the chart
// shows; "GRAPH3D" opens a new graph window modally (a click, Space or Return). The
// program ends when it closes.

#include "ui_Unit1.h"

#include <QWidget>

class TFormprinc : public QWidget, public Ui::TFormprinc {
    Q_OBJECT

public:
    explicit TFormprinc(QWidget* parent = nullptr);
    ~TFormprinc() override;

    // Computes the heights, creates a new graph window and image copy window owned by
    // the application, and shows the graph window modally.
    void Button1Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The launcher window created last.
extern TFormprinc* Formprinc;
