// Desktop-window behaviour on top of QDialog's modal loop.
#include "app/Form.h"

#include "app/WindowPlacement.h"

#include <QKeyEvent>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

TForm::TForm(QWidget* parent) : QDialog(parent)
{
    // A dialog, so that the window manager keeps it above the window that opened it.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(false);
    setAttribute(Qt::WA_QuitOnClose, false);
    KeepOnScreen(this);
    // Closes as the title bar's button does, from anywhere in the window.
    auto* close = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this);
    close->setObjectName(QStringLiteral("CloseShortcut"));
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

int TForm::ShowModal(QWidget* opener)
{
    // Centred on the screen, as the window is designed, not on its opener: Qt centres a
    // dialog on its transient parent, so the centring comes first.
    const bool placed = testAttribute(Qt::WA_Moved);
    winId(); // makes the window's handle, which carries the relation to the window system
    QWindow* handle = windowHandle();
    if (!placed) {
        if (handle)
            handle->setTransientParent(nullptr);
        adjustPosition(nullptr);
    }
    if (handle && opener)
        handle->setTransientParent(opener->window()->windowHandle());
    const int result = exec();
    if (!placed)
        setAttribute(Qt::WA_Moved, false); // the next showing centres the window again
    return result;
}

void TForm::ShowBeside(QWidget* opener, bool alignBottom)
{
    if (opener && !isVisible() && !testAttribute(Qt::WA_Moved)) {
        QWidget* owner = opener->window();
        const QScreen* screen = owner->screen();
        const QSize frame = size().grownBy(FrameMargins(owner));
        if (screen)
            move(BesideFrame(owner->frameGeometry(), frame, screen->availableGeometry(), alignBottom).topLeft());
        winId();
        if (QWindow* handle = windowHandle())
            handle->setTransientParent(owner->windowHandle());
    }
    show();
    raise();
    activateWindow();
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
