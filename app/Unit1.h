#pragma once
// TFormprinc: the launcher, the program's main window. A short text says what the chart
// shows; "GRAPH3D" opens a new graph window modally (a click, Space or Return). The
// program ends when it closes. Its context menu holds "Langue / Language".

#include "ui_Unit1.h"

#include <QWidget>

class QMenu;

class TFormprinc : public QWidget, public Ui::TFormprinc {
    Q_OBJECT

public:
    explicit TFormprinc(QWidget* parent = nullptr);
    ~TFormprinc() override;

    // The window's context menu (the right button, the Menu key or Shift+F10 over the
    // window or its button): the language menu.
    QMenu* LauncherMenu = nullptr;

    // Computes the heights, creates a new graph window and image copy window owned by
    // the application, and shows the graph window modally.
    void Button1Click();

protected:
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void PopupAtFocus();
};

// The launcher window created last.
extern TFormprinc* Formprinc;
