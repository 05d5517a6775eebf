// The windows without a mouse and for screen readers: the swatches as buttons, the
// chart's menu of colours, the keys in the chart, the copied picture and the launcher.
#include "tests/app/AppFixture.h"

#include "app/ChartMenu.h"
#include "app/ColorDialog.h"
#include "app/Swatch.h"
#include "app/Unit1.h"
#include "app/WindowAccessibility.h"

#include "app/Image.h"
#include "app/RadioGroup.h"

#include <QAccessible>
#include <QColorDialog>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {
// Confirms the next colour dialog on colour c.
void ChooseColour(TColor c)
{
    OnModal<QColorDialog>([c](QColorDialog* d) {
        d->setCurrentColor(ToQColor(c));
        d->accept();
    });
}

// The chart's menu, open after the user's gesture, or null.
QMenu* OpenMenu(TForm1* form)
{
    for (int i = 0; i < 100; ++i) {
        QMenu* menu = form->ChartMenu()->Menu();
        if (menu && menu->isVisible())
            return menu;
        QTest::qWait(5);
    }
    return nullptr;
}
} // namespace

TEST(ColourDescription, AColourWordAndItsCode)
{
    const struct { TColor colour; const char* text; } cases[] = {
        {RGBColor(247, 162, 34), "orange #F7A222"}, {clWhite, "blanc #FFFFFF"},
        {clBlack, "noir #000000"},                  {RGBColor(128, 128, 128), "gris #808080"},
        {clSilver, "gris clair #C0C0C0"},           {RGBColor(24, 7, 235), "bleu #1807EB"},
        {RGBColor(0, 0, 128), "bleu foncé #000080"}, {RGBColor(0, 255, 128), "vert #00FF80"},
        {clRed, "rouge #FF0000"},                   {RGBColor(255, 255, 0), "jaune #FFFF00"},
        {RGBColor(0, 255, 255), "cyan #00FFFF"},    {RGBColor(128, 0, 255), "violet #8000FF"},
        {RGBColor(255, 192, 203), "rose #FFC0CB"},  {RGBColor(139, 69, 19), "marron #8B4513"},
        {RGBColor(144, 238, 144), "vert clair #90EE90"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColourDescription(c.colour).toStdString(), c.text);
}

TEST_F(GraphWindowTest, SwatchesAreButtonsDescribedByTheirColourThatPressLikeAClick)
{
    for (TSwatch* s : {form->Panel3, form->CouleurAxe, form->CouleurHaut, form->Couleurdevant,
                       form->CouleurDroite, form->Couleurbas, form->CouleurNA}) {
        SCOPED_TRACE(s->text().toStdString());
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(s);
        ASSERT_TRUE(button);
        EXPECT_EQ(button->role(), QAccessible::Button);
        EXPECT_EQ(button->text(QAccessible::Name), s->text());
        // What the swatch colours, then its colour.
        EXPECT_FALSE(s->accessibleDescription().isEmpty());
        EXPECT_EQ(button->text(QAccessible::Description),
                  s->accessibleDescription() + QStringLiteral(" : ") + ColourDescription(WidgetColor(s)));
        EXPECT_TRUE(button->state().focusable);
        ASSERT_TRUE(button->actionInterface());
        EXPECT_EQ(button->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form->CouleurHaut)->text(QAccessible::Description),
              QStringLiteral("Couleur du dessus des barres : orange #F7A222"));

    // Press on "Fond": the colour dialog, and the window takes the colour, as on a click.
    // The press returns at once; the dialog opens from the event loop.
    QAccessibleInterface* fond = QAccessible::queryAccessibleInterface(form->Panel3);
    ChooseColour(RGBColor(255, 255, 0));
    fond->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(WidgetColor(form), clWhite);
    for (int i = 0; i < 200 && WidgetColor(form) == clWhite; ++i)
        QTest::qWait(5);
    EXPECT_EQ(WidgetColor(form), RGBColor(255, 255, 0));
    EXPECT_EQ(fond->text(QAccessible::Description), QStringLiteral("Couleur du fond : jaune #FFFF00"));
}

TEST_F(GraphWindowTest, TheChartMenuOpensEachSwatchDialogFromTheMouseOrTheKeyboard)
{
    graph->setFocus();
    // Through the window, as the desktop delivers a click: Qt turns the press into a
    // context-menu request there. (The Menu key is the desktop's own request, which the
    // offscreen platform never makes: the AT-SPI run presses it.)
    const QPoint middle = graph->mapTo(form, QPoint(graph->Width() / 2, graph->Height() / 2));
    const std::function<void()> gestures[] = {
        [&] { QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, middle); },
        [&] { QTest::keyClick(graph, Qt::Key_F10, Qt::ShiftModifier); },
    };
    for (const auto& open : gestures) {
        SCOPED_TRACE(&open - gestures);
        open();
        QMenu* menu = OpenMenu(form);
        ASSERT_TRUE(menu);
        QStringList entries;
        for (QAction* a : menu->actions())
            if (!a->isSeparator())
                entries << a->text();
        // The profiles are named after the sets of the element under the menu's opening,
        // the block once the data set is read.
        EXPECT_EQ(entries.filter(QRegularExpression(QStringLiteral("^Profil "))),
                  (QStringList{"Profil de la période 4", "Profil du groupe 9"} +
                   entries.filter(QRegularExpression(QStringLiteral("^Profil du bloc( d)?$")))));
        EXPECT_EQ(entries, (QStringList{"Fond", "Axes", "Haut", "Mur1", "Mur2", "Bas", "N/A", "Propriété",
                                        "Taille des symboles", "Taille du texte", "Symboles au premier plan",
                                        "Échelle de température", "Degrés Celsius", "Ajuster à la fenêtre", "Lissage",
                                        "Couleur selon la valeur", "Couleur selon…", "Palette",
                                        "Échelle fixe…", "Échelle logarithmique", "Hauteurs logarithmiques",
                                        "Valeurs sur les barres", "Source des données", "État à une température…",
                                        "Mettre en évidence", "Profil de la période 4", "Profil du groupe 9"} +
                            entries.filter(QRegularExpression(QStringLiteral("^Profil du bloc( d)?$"))) +
                            QStringList{"Copier la commande", "Langue / Language"}));
        menu->close();
    }
    EXPECT_EQ(graph->Theta(), 240); // none of those keys turned the chart

    // An entry does what its swatch does: "Axes" gives the chart its axes colour.
    QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, middle);
    QMenu* menu = OpenMenu(form);
    ASSERT_TRUE(menu);
    ChooseColour(RGBColor(200, 10, 90));
    menu->actions().at(1)->trigger();
    EXPECT_EQ(WidgetColor(form->CouleurAxe), RGBColor(200, 10, 90));
    EXPECT_EQ(graph->AxesColor(), RGBColor(200, 10, 90));
    EXPECT_TRUE(graph->PaintPending());
}

TEST_F(GraphWindowTest, ReturnInTheChartPressesNoButton)
{
    graph->setFocus();
    WaitPainted(graph);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(graph, key);
        EXPECT_EQ(graph->Theta(), 240);
        EXPECT_FALSE(graph->PaintPending());
    }
    EXPECT_TRUE(form->isVisible());
}

TEST_F(GraphWindowTest, TheCopiedPictureIsANamedImage)
{
    copy->Image1->Picture().Assign(*graph->RenderToBitmap());
    QAccessibleInterface* image = QAccessible::queryAccessibleInterface(copy->Image1);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->role(), QAccessible::Graphic);
    EXPECT_EQ(image->text(QAccessible::Name), QStringLiteral("Image copiée du graphique"));
    ASSERT_TRUE(image->imageInterface());
    EXPECT_EQ(image->imageInterface()->imageSize(), QSize(graph->Width(), graph->Height()));
}

TEST(Launcher, AFrameWhoseTextIsNamedAndLetsTabMoveOn)
{
    TApplication app;
    Application = &app;
    app.CreateForm(&Formprinc);
    Formprinc->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Formprinc));
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(Formprinc);
    EXPECT_EQ(frame->role(), QAccessible::Window);
    EXPECT_EQ(frame->text(QAccessible::Name), QStringLiteral("Formprinc"));
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(Formprinc->Memo1)->text(QAccessible::Name).isEmpty());

    const QString text = Formprinc->Memo1->toPlainText();
    Formprinc->Memo1->setFocus();
    QTest::keyClick(Formprinc->Memo1, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Formprinc->Button1);
    EXPECT_EQ(Formprinc->Memo1->toPlainText(), text);
    app.DestroyForms();
    Application = nullptr;
}

// A swatch reached with Tab opens its dialog on Space or Return, as a button does, and
// shows that it has the focus; without the focus it looks as it always did.
TEST_F(GraphWindowTest, AFocusedSwatchOpensItsDialogOnSpaceOrReturn)
{
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    const QImage unfocused = form->CouleurHaut->grab().toImage();
    // Taking the focus changes nothing of its look: it is drawn as the panel it always
    // was, a label that takes no focus.
    QLabel panel(form->CouleurHaut->text(), form->CouleurHaut->parentWidget());
    panel.setGeometry(form->CouleurHaut->geometry());
    panel.setFrameStyle(form->CouleurHaut->frameStyle());
    panel.setLineWidth(form->CouleurHaut->lineWidth());
    panel.setAlignment(form->CouleurHaut->alignment());
    panel.setPalette(form->CouleurHaut->palette());
    panel.setAutoFillBackground(form->CouleurHaut->autoFillBackground());
    panel.setFocusPolicy(Qt::NoFocus);
    EXPECT_EQ(panel.grab().toImage(), unfocused);
    form->Button4->setFocus();
    QTest::keyClick(form->Button4, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form->Panel3);
    QTest::keyClick(form->Panel3, Qt::Key_Tab);
    QTest::keyClick(form->CouleurAxe, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form->CouleurHaut);
    EXPECT_NE(form->CouleurHaut->grab().toImage(), unfocused);

    const struct { Qt::Key key; TColor colour; } presses[] = {
        {Qt::Key_Space, RGBColor(10, 20, 30)}, {Qt::Key_Return, RGBColor(40, 50, 60)}, {Qt::Key_Enter, RGBColor(70, 80, 90)}};
    for (const auto& p : presses) {
        SCOPED_TRACE(p.key);
        ChooseColour(p.colour);
        QTest::keyClick(form->CouleurHaut, p.key);
        EXPECT_EQ(WidgetColor(form->CouleurHaut), p.colour);
    }
    // Other keys do nothing; with the focus gone, the swatch looks as it did.
    QTest::keyClick(form->CouleurHaut, Qt::Key_A);
    EXPECT_EQ(WidgetColor(form->CouleurHaut), RGBColor(70, 80, 90));
    ChooseColour(RGBColor(247, 162, 34));
    form->CouleurHautClick();
    form->cmdCentre->setFocus();
    EXPECT_EQ(form->CouleurHaut->grab().toImage(), unfocused);
}

// What the names fixed by the design data mean, for a listener.
TEST_F(GraphWindowTest, TheFixedNamesAreDescribedInFrench)
{
    const struct { QWidget* w; const char* description; } cases[] = {
        {form->rgMouse->Button(0), "Mode de la souris : aucun, glisser sur le graphique ne fait rien"},
        {form->rgMouse->Button(1), "Mode de la souris : tourner le graphique"},
        {form->rgMouse->Button(2), "Mode de la souris : déplacer le graphique"},
        {form->rgMouse->Button(3), "Mode de la souris : zoomer, en largeur et en hauteur"},
        {form->Button1, "Vue du sud-est : theta 45°, phi 300°"},
        {form->Button2, "Vue du sud-ouest : theta 135°, phi 300°"},
        {form->Button3, "Vue du nord-ouest : theta 225°, phi 300°"},
        {form->Button4, "Vue du nord-est : theta 315°, phi 300°"},
        {copy, "Copie de l'image du graphique, à enregistrer, copier ou exporter"},
        {copy->Button1, "Enregistrer l'image au format BMP"},
        {copy->ScrollBox1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(c.w);
        ASSERT_TRUE(iface);
        EXPECT_EQ(iface->text(QAccessible::Description), QString::fromUtf8(c.description));
    }
    // The names themselves stay.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(copy->Button1)->text(QAccessible::Name), QStringLiteral("SAVE AS BITMAP"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form->rgMouse->Button(1))->text(QAccessible::Name), QStringLiteral("rotate"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(copy->ScrollBox1)->text(QAccessible::Name),
              QStringLiteral("Image copiée, défilement"));
}

// Tab reaches the copied picture; the Menu key and Shift+F10 open its menu there, inside
// the window; Ctrl+Maj+S exports from anywhere in the window, in a dialog of its own name.
TEST_F(GraphWindowTest, TheCopiedPictureAndItsMenuFromTheKeyboard)
{
    copy->Image1->Picture().Assign(*graph->RenderToBitmap());
    copy->show();
    copy->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(copy));
    copy->Button1->setFocus();
    QTest::keyClick(copy->Button1, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), copy->Image1);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(copy->Image1)->state().focused);

    // The Menu key is the desktop's own request, which the offscreen platform never makes
    // (the end-to-end runs press it): Qt opens the menu at the picture's place for the
    // keyboard, the middle of what is in view, as Shift+F10 does. Scrolled or not.
    for (int scrolled : {0, 1}) {
        SCOPED_TRACE(scrolled);
        if (scrolled)
            copy->ScrollBox1->horizontalScrollBar()->setValue(copy->ScrollBox1->horizontalScrollBar()->maximum());
        const QRect inView(copy->Image1->mapFrom(copy->ScrollBox1->viewport(), QPoint(0, 0)),
                           copy->ScrollBox1->viewport()->size());
        EXPECT_EQ(copy->Image1->inputMethodQuery(Qt::ImCursorRectangle).toRect(), inView.intersected(copy->Image1->rect()));
        QTest::keyClick(copy->Image1, Qt::Key_F10, Qt::ShiftModifier);
        QMenu* menu = nullptr;
        for (int i = 0; i < 100 && !menu; ++i) {
            menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                QTest::qWait(5);
        }
        ASSERT_TRUE(menu);
        QStringList entries;
        for (QAction* a : menu->actions())
            entries << a->text() + QLatin1Char('=') + a->shortcut().toString(QKeySequence::PortableText);
        EXPECT_EQ(entries, (QStringList{"Copier=Ctrl+C", "Exporter...=Ctrl+Shift+S"}));
        EXPECT_TRUE(QRect(copy->mapToGlobal(QPoint(0, 0)), copy->size()).contains(menu->geometry()));
        menu->close();
        QTest::qWait(5);
    }

    QString title;
    OnModal<QFileDialog>([&](QFileDialog* d) {
        title = d->windowTitle();
        d->reject();
    });
    copy->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == copy; }));
    copy->Button1->setFocus();
    QTest::keyClick(copy->Button1, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(title, QStringLiteral("Exporter l'image"));
    copy->hide();
}

// Ctrl+W closes the copy window and the graph window, as their title bars do.
TEST_F(GraphWindowTest, CtrlWClosesTheCopyAndGraphWindows)
{
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    bool copyOpen = false, active = false;
    OnModal<TfrmCopy>([&](TfrmCopy* c) {
        copyOpen = c->isVisible();
        c->activateWindow();
        // The key goes to the active window's shortcuts.
        active = QTest::qWaitFor([c] { return QApplication::activeWindow() == c; });
        QTest::keyClick(c->Button1, Qt::Key_W, Qt::ControlModifier);
        // A window the key did not close is closed here, so that the test goes on.
        QTimer::singleShot(2000, c, [c] {
            if (c->isVisible()) {
                ADD_FAILURE() << "Ctrl+W did not close the copy window";
                c->close();
            }
        });
    });
    form->Button5Click(); // returns when the copy window has closed
    EXPECT_TRUE(copyOpen);
    EXPECT_TRUE(active);
    EXPECT_FALSE(copy->isVisible());
    EXPECT_TRUE(form->isVisible());
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == form; }));
    graph->setFocus();
    QTest::keyClick(graph, Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(form->isVisible());
}

// Below its design width the window's strip scrolls across: every control can still be
// reached, and Tab brings each one into view. The chart keeps the rest of the window.
TEST_F(GraphWindowTest, TheStripScrollsInANarrowWindow)
{
    auto* strip = form->findChild<QScrollArea*>(QStringLiteral("StripScroll"));
    ASSERT_TRUE(strip);
    EXPECT_FALSE(strip->horizontalScrollBar()->isVisible());
    EXPECT_EQ(graph->geometry().top(), 73);
    form->resize(600, 400);
    QTest::qWait(20);
    EXPECT_TRUE(strip->horizontalScrollBar()->isVisible());
    EXPECT_EQ(form->Panel1->width(), 709);
    EXPECT_EQ(graph->geometry(), QRect(0, strip->height(), 600, 400 - strip->height()));
    EXPECT_GT(strip->height(), 73);
    const QRect view(QPoint(0, 0), strip->viewport()->size());
    for (QWidget* control : {static_cast<QWidget*>(form->Button4), static_cast<QWidget*>(form->rgMouse->Button(3)),
                             static_cast<QWidget*>(form->Panel3)}) {
        control->setFocus();
        QTest::qWait(5);
        const QRect shown(control->mapTo(strip->viewport(), QPoint(0, 0)), control->size());
        EXPECT_TRUE(view.contains(shown)) << control->objectName().toStdString();
    }
    form->resize(709, 533);
    QTest::qWait(20);
    EXPECT_FALSE(strip->horizontalScrollBar()->isVisible());
    EXPECT_EQ(form->Panel1->geometry(), QRect(0, 0, 709, 73));
    EXPECT_EQ(graph->geometry(), QRect(0, 73, 709, 460));
    EXPECT_EQ(form->Panel1->mapTo(form, QPoint(0, 0)), QPoint(0, 0));
}

TEST(Launcher, ReturnOnGraph3dOpensTheGraphLikeSpace)
{
    TApplication app;
    Application = &app;
    app.CreateForm(&Formprinc);
    Formprinc->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Formprinc));
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        bool opened = false;
        OnModal<TForm1>([&](TForm1* f) {
            opened = true;
            f->close();
        });
        Formprinc->Button1->setFocus();
        QTest::keyClick(Formprinc->Button1, key);
        if (key == Qt::Key_Space)
            QTest::qWait(10);
        EXPECT_TRUE(opened);
    }
    app.DestroyForms();
    Application = nullptr;
}
