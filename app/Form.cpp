// Desktop-window behaviour on top of QDialog's modal loop.
#include "app/Form.h"

#include <QKeyEvent>

TForm::TForm(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(false);
    setAttribute(Qt::WA_QuitOnClose, false);
}

void TForm::keyPressEvent(QKeyEvent* event)
{
    // QDialog rejects on Escape; these windows close from the title bar only.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}
