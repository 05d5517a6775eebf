#pragma once
// TMessageBoxAnswer: while it lives, accepts every message box that opens as a modal
// window, and keeps the text of the last one (empty when none opened). A message box
// opened from inside a click blocks the test until it is answered.

#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>

class TMessageBoxAnswer {
public:
    TMessageBoxAnswer()
    {
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                FText = box->text();
                box->accept();
            }
        });
        FTimer.start(5);
    }
    const QString& Text() const { return FText; }

private:
    QTimer FTimer;
    QString FText;
};
