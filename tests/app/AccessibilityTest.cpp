// The windows without a mouse and for screen readers: the swatches as buttons, the
// chart's menu of colours, the keys in the chart, the copied picture and the launcher.
#include "tests/app/AppFixture.h"

#include "app/ChartMenu.h"
#include "app/ColorDialog.h"
#include "app/Swatch.h"
#include "app/Unit1.h"
#include "app/WindowAccessibility.h"

#include <QAccessible>
#include <QColorDialog>
#include <QMenu>
#include <QRegularExpression>
#include <QPlainTextEdit>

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
        EXPECT_EQ(button->text(QAccessible::Description), ColourDescription(WidgetColor(s)));
        EXPECT_FALSE(button->state().focusable);
        ASSERT_TRUE(button->actionInterface());
        EXPECT_EQ(button->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form->CouleurHaut)->text(QAccessible::Description),
              QStringLiteral("orange #F7A222"));

    // Press on "Fond": the colour dialog, and the window takes the colour, as on a click.
    // The press returns at once; the dialog opens from the event loop.
    QAccessibleInterface* fond = QAccessible::queryAccessibleInterface(form->Panel3);
    ChooseColour(RGBColor(255, 255, 0));
    fond->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(WidgetColor(form), clWhite);
    for (int i = 0; i < 200 && WidgetColor(form) == clWhite; ++i)
        QTest::qWait(5);
    EXPECT_EQ(WidgetColor(form), RGBColor(255, 255, 0));
    EXPECT_EQ(fond->text(QAccessible::Description), QStringLiteral("jaune #FFFF00"));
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
                                        "Couleur selon la valeur", "Source des données", "État à une température…",
                                        "Mettre en évidence", "Profil de la période 4", "Profil du groupe 9"} +
                            entries.filter(QRegularExpression(QStringLiteral("^Profil du bloc( d)?$"))) +
                            QStringList{"Copier la commande"}));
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
