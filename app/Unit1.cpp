// The launcher: its placement from the design data and the "GRAPH3D" button.
#include "app/Unit1.h"

#include "app/Application.h"
#include "app/DesignColors.h"
#include "app/DesktopFonts.h"
#include "app/LanguageMenu.h"
#include "app/MainUnit.h"
#include "app/Unit2.h"
#include "app/WindowAccessibility.h"
#include "app/WindowPlacement.h"
#include "elements/Elements.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTextDocument>
#include <QVariant>

TFormprinc* Formprinc = nullptr;

TFormprinc::TFormprinc(QWidget* parent) : QWidget(parent)
{
    UseDesktopFontSubstitutes();
    InstallWindowAccessibility();
    setupUi(this);
    ApplyDesignColors(this);
    // The design data places the window itself; it is not centred.
    const QVariant position = property("designPosition");
    if (position.isValid())
        move(position.toPoint());
    KeepOnScreen(this);
    // A desktop text box keeps its text close to the frame; Qt's default margin would
    // push the second line out of the box.
    Memo1->document()->setDocumentMargin(1);
    // Tab moves on to the next control, as in every other box of the program, rather than
    // typing a tab character that nothing reads.
    Memo1->setTabChangesFocus(true);
    Button1->setFocus();
    connect(Button1, &QPushButton::clicked, this, &TFormprinc::Button1Click);
    LauncherMenu = new QMenu(this);
    LauncherMenu->setObjectName(QStringLiteral("LauncherMenu"));
    LauncherMenu->addMenu(new TLanguageMenu(LauncherMenu));
}

void TFormprinc::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi(this);
}

void TFormprinc::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() == QContextMenuEvent::Mouse)
        LauncherMenu->popup(event->globalPos());
    else
        PopupAtFocus();
}

void TFormprinc::PopupAtFocus()
{
    // From the keyboard the menu opens below the control that has the focus, not where
    // the pointer happens to be.
    const QWidget* at = focusWidget() ? focusWidget() : this;
    LauncherMenu->popup(at->mapToGlobal(QPoint(0, at->height())));
}

TFormprinc::~TFormprinc()
{
    if (Formprinc == this)
        Formprinc = nullptr;
}

void TFormprinc::Button1Click()
{
    NormalizeHeights();
    Application->CreateForm(&Form1);
    Application->CreateForm(&frmCopy);
    Form1->ShowModal(this);
}

void TFormprinc::keyPressEvent(QKeyEvent* event)
{
    // A push button outside a dialog leaves Return to its window: as in a dialog, Return
    // presses the button that has the focus.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
        if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
            button->click();
            return;
        }
    // Shift+F10 asks for the context menu as the Menu key does.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        PopupAtFocus();
        return;
    }
    QWidget::keyPressEvent(event);
}
