#pragma once
// Helpers for the window tests: answering the modal dialogs that the handlers open, and
// a graph window with its copy window created the way the launcher creates them.

#include "app/Application.h"
#include "app/MainUnit.h"
#include "app/Unit2.h"
#include "elements/Elements.h"
#include "graph3d/Graph3D.h"
#include "tests/support/Pixels.h"

#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Runs action on the next modal window of class T once it is open (the handler under
// test is then inside its modal loop). A window that never opens fails the test; one
// that opens but is of another class is rejected, so that no test hangs.
template <class T>
void OnModal(std::function<void(T*)> action)
{
    auto* timer = new QTimer;
    auto* clock = new QElapsedTimer;
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [timer, clock, action] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* w = qobject_cast<T*>(modal)) {
            timer->stop();
            timer->deleteLater();
            delete clock;
            action(w);
            return;
        }
        if (clock->elapsed() > 5000) {
            timer->stop();
            timer->deleteLater();
            delete clock;
            ADD_FAILURE() << "the expected modal window did not open";
            if (auto* d = qobject_cast<QDialog*>(modal))
                d->reject();
        }
    });
    timer->start(5);
}

// Waits until the chart has run every pending repaint.
inline void WaitPainted(TGraph3D* g)
{
    for (int i = 0; i < 200 && g->PaintPending(); ++i)
        QTest::qWait(5);
    ASSERT_FALSE(g->PaintPending());
}

// A graph window and its image copy window, owned by an application object of the test,
// the graph window shown and painted.
class GraphWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Application = &FApp;
        NormalizeHeights();
        FApp.CreateForm(&Form1);
        FApp.CreateForm(&frmCopy);
        form = Form1;
        copy = frmCopy;
        graph = form->Graph();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
        WaitPainted(graph);
    }
    void TearDown() override
    {
        FApp.DestroyForms();
        Application = nullptr;
    }

    TApplication FApp;
    TForm1* form = nullptr;
    TfrmCopy* copy = nullptr;
    TGraph3D* graph = nullptr;
};
