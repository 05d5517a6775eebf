// The graph window: its initial state, the strip's handlers, the swatches with the one
// colour dialog, "Copie image", the layout on resize and a change of language.
#include "tests/app/AppFixture.h"

#include "app/ColorDialog.h"
#include "app/ChartMenu.h"
#include "app/LanguageMenu.h"
#include "app/DesignColors.h"
#include "app/RadioGroup.h"
#include "app/Swatch.h"
#include "picture/PictureOptions.h"
#include "platform/Canvas.h"
#include "tests/support/LanguageScope.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QCursor>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QRegularExpression>
#include <QSettings>

namespace {

// Picks colour c in the colour dialog that the next handler opens (or cancels it).
void AnswerColorDialog(TColor c, bool accept = true)
{
    OnModal<QColorDialog>([c, accept](QColorDialog* d) {
        d->setCurrentColor(ToQColor(c));
        if (accept)
            d->accept();
        else
            d->reject();
    });
}

void Drag(QWidget* w, QPoint from, QPoint to)
{
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, from);
    for (int i = 1; i <= 5; ++i)
        QTest::mouseMove(w, from + (to - from) * i / 5);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, to);
}

} // namespace

TEST_F(GraphWindowTest, OpensInItsInitialState)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Graphique3D : temperature d'ébullition"));
    EXPECT_EQ(form->size(), QSize(709, 533));
    // The design data checks "Axes"; the window sets it from the chart, which has none.
    EXPECT_FALSE(form->cbAxes->isChecked());
    EXPECT_FALSE(graph->DrawAxes());
    EXPECT_FALSE(form->CheckBox1->isChecked());
    EXPECT_FALSE(form->LiveRedraw());
    EXPECT_EQ(form->rgMouse->ItemIndex(), 0);
    EXPECT_EQ(form->rgMouse->Items(), (QStringList{"none", "rotate", "pan", "zoom"}));
    EXPECT_EQ(graph->MouseControl(), mcNone);
    EXPECT_EQ(graph->Theta(), 240);
    EXPECT_EQ(graph->Phi(), 300);
    EXPECT_EQ(graph->Color(), clWhite);
    EXPECT_EQ(WidgetColor(form->Panel1), clBtnFace);
    EXPECT_EQ(form->ColorDialog1()->Color(), clBlack);

    const struct { TSwatch* swatch; const char* caption; TColor color; } swatches[] = {
        {form->Panel3, "Fond", clWhite},          {form->CouleurAxe, "Axes", RGBColor(24, 7, 235)},
        {form->CouleurHaut, "Haut", RGBColor(247, 162, 34)},
        {form->Couleurdevant, "Mur1", RGBColor(80, 171, 201)},
        {form->CouleurDroite, "Mur2", RGBColor(79, 150, 202)},
        {form->Couleurbas, "Bas", RGBColor(0, 255, 128)}, {form->CouleurNA, "N/A", clRed},
    };
    // The table of colour roles names the same swatches in the same order, and is the one
    // home of their colours: the design data holds none of them, only the window's own
    // colour, which is the one "Fond" starts with.
    ASSERT_EQ(std::size(swatches), ColorSwatches.size());
    for (std::size_t i = 0; i < ColorSwatches.size(); ++i) {
        const auto& s = swatches[i];
        SCOPED_TRACE(s.caption);
        EXPECT_EQ(s.swatch->text(), QString::fromUtf8(s.caption));
        EXPECT_EQ(WidgetColor(s.swatch), s.color);
        EXPECT_EQ(s.swatch->toolTip(), QStringLiteral("Cliquez pour changer la couleur"));
        EXPECT_EQ(s.swatch->focusPolicy(), Qt::TabFocus);
        EXPECT_EQ(ColorSwatches[i].Name, s.caption);
        EXPECT_EQ(ColorSwatches[i].Initial, s.color);
        EXPECT_EQ(form->SwatchOf(ColorSwatches[i]), s.swatch);
        EXPECT_FALSE(s.swatch->property("tcolor").isValid());
    }
    EXPECT_EQ(ParseColor(form->property("tcolor").toString()), SwatchNamed("Fond")->Initial);
    EXPECT_TRUE(form->FaceColors() == DefaultFaceColors);
    // The axes swatch is not handed to the chart until the user picks a colour.
    EXPECT_EQ(graph->AxesColor(), clBlue);

    // "none": a drag changes nothing.
    const TPoint pan = graph->PanOffset();
    const float zoom = graph->ZoomX();
    Drag(graph, {300, 200}, {400, 260});
    EXPECT_EQ(graph->Theta(), 240);
    EXPECT_EQ(graph->Phi(), 300);
    EXPECT_EQ(graph->PanOffset(), pan);
    EXPECT_EQ(graph->ZoomX(), zoom);
    EXPECT_GT(CountPixels(graph->Surface(), ToQColor(RGBColor(247, 162, 34))), 1000);
}

TEST_F(GraphWindowTest, FocusMovesInTheDesignOrder)
{
    // The window opens with the focus on "Centre".
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    EXPECT_EQ(QApplication::focusWidget(), form->cmdCentre);
    // The arrow keys move within "Action"; Tab enters it at its first item. The seven
    // swatches come after the chart's controls, in the strip's order, before "Copie
    // image"; the chart comes last, and Tab goes round to "Centre" again.
    const QStringList expected = {"cmdCentre",  "rgMouse0",     "cbAxes",        "CheckBox1",  "Button1",
                                  "Button2",    "Button3",      "Button4",       "Panel3",     "CouleurAxe",
                                  "CouleurHaut", "Couleurdevant", "CouleurDroite", "Couleurbas", "CouleurNA",
                                  "Button5",    "FGraph",       "cmdCentre"};
    QStringList seen;
    QWidget* w = form->cmdCentre;
    for (int i = 0; i < 200 && seen.size() < expected.size(); ++i, w = w->nextInFocusChain()) {
        const bool tabStop = (w->focusPolicy() & Qt::TabFocus) && w->window() == form &&
                             w->isVisibleTo(form);
        const bool laterItem = qobject_cast<QRadioButton*>(w) && w != form->rgMouse->Button(0);
        if (tabStop && !laterItem)
            seen << w->objectName();
    }
    EXPECT_EQ(seen, expected);
}

TEST_F(GraphWindowTest, ViewButtonsSetAnglesCentreAndRepaint)
{
    const struct { QPushButton* button; int theta; } views[] = {
        {form->Button1, 45}, {form->Button2, 135}, {form->Button3, 225}, {form->Button4, 315}};
    for (const auto& v : views) {
        SCOPED_TRACE(v.button->text().toStdString());
        // Pan and tilt away first: the view button discards both.
        graph->SetPhi(10);
        graph->SetPanOffset({40, -25});
        graph->Picture().CentreView();
        graph->SetPanOffset({40, -25});
        QImage first;
        for (int press = 0; press < 2; ++press) {
            QTest::mouseClick(v.button, Qt::LeftButton);
            EXPECT_TRUE(graph->PaintPending());
            EXPECT_EQ(graph->Theta(), v.theta);
            EXPECT_EQ(graph->Phi(), 300);
            EXPECT_EQ(graph->PanOffset(), (TPoint{0, 0}));
            WaitPainted(graph);
            const TPoint centre = graph->Project(graph->Picture().Centre());
            EXPECT_NEAR(centre.X, graph->Width() / 2, 1);
            EXPECT_NEAR(centre.Y, graph->Height() / 2, 1);
            // The same view both times (the overlay's stage times aside).
            const QImage now = graph->Surface().copy(0, 80, graph->Width(), graph->Height() - 80);
            if (press == 0)
                first = now;
            else
                EXPECT_EQ(now, first);
        }
    }
}

TEST_F(GraphWindowTest, CentreDiscardsThePanAndRepaints)
{
    graph->SetPanOffset({60, 30});
    QTest::mouseClick(form->cmdCentre, Qt::LeftButton);
    EXPECT_EQ(graph->PanOffset(), (TPoint{0, 0}));
    EXPECT_TRUE(graph->PaintPending());
}

TEST_F(GraphWindowTest, ActionItemsMapToMouseModes)
{
    const TMouseControl modes[] = {mcNone, mcRotate, mcMove, mcZoom};
    for (int i : {1, 2, 3, 0, 2}) {
        QTest::mouseClick(form->rgMouse->Button(i), Qt::LeftButton);
        EXPECT_EQ(form->rgMouse->ItemIndex(), i);
        EXPECT_EQ(graph->MouseControl(), modes[i]) << "item " << i;
    }
    // No item selected leaves the mode as it was.
    form->rgMouse->SetItemIndex(-1);
    form->rgMouseClick();
    EXPECT_EQ(graph->MouseControl(), mcMove);

    // In "rotate" a drag turns the chart.
    QTest::mouseClick(form->rgMouse->Button(1), Qt::LeftButton);
    Drag(graph, {300, 200}, {380, 230});
    EXPECT_NE(graph->Theta(), 240);
}

TEST_F(GraphWindowTest, AxesBoxSwitchesTheChartsAxes)
{
    QTest::mouseClick(form->cbAxes, Qt::LeftButton);
    EXPECT_TRUE(form->cbAxes->isChecked());
    EXPECT_TRUE(graph->DrawAxes());
    QTest::mouseClick(form->cbAxes, Qt::LeftButton);
    EXPECT_FALSE(graph->DrawAxes());
}

TEST_F(GraphWindowTest, CancellingTheColourDialogChangesNothing)
{
    const TFaceColors before = form->FaceColors();
    AnswerColorDialog(RGBColor(1, 2, 3), false);
    form->CouleurHautClick();
    EXPECT_EQ(form->FaceColors().Haut, before.Haut);
    EXPECT_EQ(form->ColorDialog1()->Color(), clBlack);
    EXPECT_FALSE(graph->PaintPending());
    AnswerColorDialog(RGBColor(1, 2, 3), false);
    form->Panel3Click();
    EXPECT_EQ(graph->Color(), clWhite);
}

TEST_F(GraphWindowTest, DialogOpensOnTheSwatchColourUnderItsName)
{
    // Each run starts on the colour of the swatch it is for, whatever the last run chose
    // or browsed, and its title names the swatch: "OK" at once changes nothing.
    struct TRun {
        TSwatch* swatch;
        QColor opensOn;
        const char* title;
    };
    QColor openedOn;
    QString title;
    const auto answer = [&](QColor choose, bool accept) {
        OnModal<QColorDialog>([&, choose, accept](QColorDialog* d) {
            openedOn = d->currentColor();
            title = d->windowTitle();
            d->setCurrentColor(choose);
            if (accept)
                d->accept();
            else
                d->reject();
        });
    };
    answer(QColor(10, 200, 30), true);
    form->CouleurNAClick();
    EXPECT_EQ(openedOn, QColor(255, 0, 0));
    EXPECT_EQ(title, QStringLiteral("Couleur : N/A"));
    EXPECT_EQ(WidgetColor(form->CouleurNA), RGBColor(10, 200, 30));
    EXPECT_EQ(form->ColorDialog1()->Color(), RGBColor(10, 200, 30));

    // A cancelled run, browsing another colour, leaves the swatch and the dialog's last
    // colour as they were.
    answer(QColor(99, 99, 99), false);
    form->Couleurbas->clicked();
    EXPECT_EQ(openedOn, QColor(0, 255, 128));
    EXPECT_EQ(title, QStringLiteral("Couleur : Bas"));
    EXPECT_EQ(WidgetColor(form->Couleurbas), RGBColor(0, 255, 128));
    EXPECT_EQ(form->ColorDialog1()->Color(), RGBColor(10, 200, 30));

    answer(QColor(), false);
    form->CouleurNAClick();
    EXPECT_EQ(openedOn, QColor(10, 200, 30));

    // Confirmed on the colour it opened with, nothing changes.
    OnModal<QColorDialog>([](QColorDialog* d) { d->accept(); });
    form->CouleurHautClick();
    EXPECT_EQ(WidgetColor(form->CouleurHaut), RGBColor(247, 162, 34));
}

// On a screen smaller than the dialog's choices, they scroll inside it and "OK" and
// "Annuler" stay in view below them; on a large one the dialog opens at its own size.
TEST_F(GraphWindowTest, ColourDialogFitsASmallScreen)
{
    QSize natural, small;
    QRect buttons;
    int scrollAtNatural = -1, scrollWhenSmall = -1;
    OnModal<QColorDialog>([&](QColorDialog* d) {
        auto* scroll = d->findChild<QScrollArea*>(QStringLiteral("ColourChoicesScroll"));
        auto* box = d->findChild<QDialogButtonBox*>();
        if (!scroll || !box) {
            d->reject();
            return;
        }
        natural = d->size();
        scrollAtNatural = scroll->verticalScrollBar()->maximum();
        d->resize(320, 240);
        QTest::qWait(10);
        small = d->size();
        scrollWhenSmall = scroll->verticalScrollBar()->maximum();
        buttons = QRect(box->mapTo(d, QPoint(0, 0)), box->size());
        d->reject();
    });
    form->Panel3Click();
    EXPECT_GT(natural.height(), 240);
    EXPECT_EQ(scrollAtNatural, 0);
    EXPECT_EQ(small, QSize(320, 240));
    EXPECT_GT(scrollWhenSmall, 0);
    EXPECT_TRUE(QRect(QPoint(0, 0), small).contains(buttons)) << buttons.y() << "+" << buttons.height();
}

TEST_F(GraphWindowTest, FaceColourShowsOnlyInWhatIsPaintedAfterwards)
{
    const TColor top = RGBColor(200, 30, 190);
    AnswerColorDialog(top);
    QTest::mouseClick(form->CouleurHaut, Qt::LeftButton);
    EXPECT_EQ(WidgetColor(form->CouleurHaut), top);
    EXPECT_EQ(form->FaceColors().Haut, top);
    EXPECT_FALSE(graph->PaintPending());
    EXPECT_EQ(CountPixels(graph->Surface(), ToQColor(top)), 0);

    QTest::mouseClick(form->cmdCentre, Qt::LeftButton);
    WaitPainted(graph);
    EXPECT_GT(CountPixels(graph->Surface(), ToQColor(top)), 1000);
    EXPECT_EQ(CountPixels(graph->Surface(), ToQColor(RGBColor(247, 162, 34))), 0);
}

TEST_F(GraphWindowTest, AxesColourGoesToTheChartAndRepaints)
{
    const TColor axes = RGBColor(0, 128, 0);
    AnswerColorDialog(axes);
    QTest::mouseClick(form->CouleurAxe, Qt::LeftButton);
    EXPECT_EQ(WidgetColor(form->CouleurAxe), axes);
    EXPECT_EQ(graph->AxesColor(), axes);
    EXPECT_TRUE(graph->PaintPending());
    WaitPainted(graph);
    // "Axes" is off: the repainted chart shows no axis line.
    EXPECT_EQ(CountPixels(graph->Surface(), ToQColor(axes)), 0);
    QTest::mouseClick(form->cbAxes, Qt::LeftButton);
    EXPECT_GT(CountPixels(graph->Surface(), ToQColor(axes)), 100);
}

TEST_F(GraphWindowTest, BackgroundRecoloursWindowAndChartButNotTheStrip)
{
    const TColor back = RGBColor(30, 60, 90);
    AnswerColorDialog(back);
    QTest::mouseClick(form->Panel3, Qt::LeftButton);
    EXPECT_EQ(WidgetColor(form), back);
    EXPECT_EQ(graph->Color(), back);
    EXPECT_EQ(WidgetColor(form->Panel1), clBtnFace);
    EXPECT_EQ(WidgetColor(form->Panel2), clBtnFace);
    EXPECT_NE(form->Panel1->palette().color(QPalette::Window), ToQColor(back));
    WaitPainted(graph);
    const QImage s = graph->Surface().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(QColor(s.pixel(s.width() - 3, s.height() - 3)), ToQColor(back));
}

TEST_F(GraphWindowTest, CopyImageShowsTheCurrentPictureEachTime)
{
    for (QPushButton* view : {form->Button1, form->Button3}) {
        QTest::mouseClick(view, Qt::LeftButton);
        WaitPainted(graph);
        const QImage expected = graph->RenderToBitmap()->Image();
        QImage shown;
        QSize imageSize;
        OnModal<TfrmCopy>([&](TfrmCopy* c) {
            shown = c->Image1->Picture().Image();
            imageSize = c->Image1->size();
            c->close();
        });
        QTest::mouseClick(form->Button5, Qt::LeftButton);
        EXPECT_EQ(imageSize, expected.size());
        EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32),
                  expected.convertToFormat(QImage::Format_RGB32));
        EXPECT_FALSE(copy->isVisible());
    }
}

TEST_F(GraphWindowTest, StripKeepsItsHeightOnResize)
{
    EXPECT_EQ(form->Panel1->geometry(), QRect(0, 0, 709, 73));
    EXPECT_EQ(graph->geometry(), QRect(0, 73, 709, 460));
    form->resize(1000, 700);
    QTest::qWait(20);
    EXPECT_EQ(form->Panel1->geometry(), QRect(0, 0, 1000, 73));
    EXPECT_EQ(graph->geometry(), QRect(0, 73, 1000, 627));
    EXPECT_EQ(form->cmdCentre->geometry(), QRect(320, 8, 81, 25));
    EXPECT_EQ(form->Button5->geometry(), QRect(320, 40, 81, 25));
    EXPECT_EQ(form->rgMouse->geometry(), QRect(408, 0, 289, 33));
    // "Copie image" lies over the strip, not under it.
    EXPECT_EQ(form->childAt(360, 52), form->Button5);
}

TEST_F(GraphWindowTest, ClosingStopsTheRedrawLoop)
{
    // The loop runs while the cursor is over the chart.
    QCursor::setPos(graph->mapToGlobal(graph->rect().center()));
    bool runningAtClose = false;
    QTimer::singleShot(50, form, [&] {
        runningAtClose = graph->Scrolling();
        form->close();
    });
    form->Stop1Click(); // returns once the loop has stopped
    EXPECT_TRUE(runningAtClose);
    EXPECT_GT(graph->ScrollIndex(), 0);
    EXPECT_FALSE(graph->Scrolling());
    EXPECT_FALSE(form->isVisible());
}

namespace {
// The texts the chart draws, in their order, but for the stage times of its overlay,
// which change from one drawing to the next.
QStringList DrawnTexts(TGraph3D* graph)
{
    static const QRegularExpression StageTimes(QStringLiteral("^[0-9]+(:[0-9]+)*$"));
    TCanvas* canvas = graph->Canvas();
    canvas->ClearOps();
    canvas->SetRecording(true);
    graph->Redraw(canvas, false);
    canvas->SetRecording(false);
    QStringList texts;
    for (const TCanvasOp& op : canvas->Ops())
        if (op.Kind == TCanvasOp::TextOut && !StageTimes.match(op.Text).hasMatch())
            texts << op.Text;
    canvas->ClearOps();
    return texts;
}
} // namespace

// A language picked in the chart's "Langue / Language", its last entry, reaches the graph
// window and its picture at once, and French again draws the very texts it drew.
TEST_F(GraphWindowTest, TheWindowAndItsPictureFollowALanguagePickedInTheMenuAtOnce)
{
    TLanguageScope french(QStringLiteral("fr"));
    QSettings(QStringLiteral("graphique3d"), QStringLiteral("graphique3d")).clear();
    TPictureOptions options;
    options.ValueScale = options.ColorByValue = true;
    graph->SetPictureOptions(options);
    graph->SetDrawAxes(true);
    const QStringList frenchTexts = DrawnTexts(graph);
    const QString frenchTitle = form->windowTitle();

    form->ChartMenu()->Popup(QPoint(20, 20));
    QMenu* menu = form->ChartMenu()->Menu();
    ASSERT_NE(menu, nullptr);
    QMenu* languages = nullptr;
    for (QAction* entry : menu->actions())
        if (entry->menu() && entry->menu()->objectName() == QLatin1String("LanguageMenu"))
            languages = entry->menu();
    ASSERT_NE(languages, nullptr);
    // The last entry, named alike in every language.
    EXPECT_EQ(menu->actions().last()->menu(), languages);
    EXPECT_EQ(languages->title(), QStringLiteral("Langue / Language"));
    menu->close();
    emit languages->aboutToShow();
    languages->findChild<QAction*>(QStringLiteral("Language_en"))->trigger();

    EXPECT_EQ(form->windowTitle(), QStringLiteral("Graphique3D: boiling point"));
    EXPECT_EQ(form->Couleurdevant->text(), QStringLiteral("Wall1"));
    EXPECT_EQ(RememberedLanguage(), QStringLiteral("en"));
    const QStringList englishTexts = DrawnTexts(graph);
    EXPECT_NE(englishTexts, frenchTexts);
    // The scale's numbers the English way, no French word left.
    EXPECT_TRUE(englishTexts.join(QLatin1Char('|')).contains(QStringLiteral("1,000"))) << englishTexts.join(QLatin1Char('|')).toStdString();
    for (const QString& text : englishTexts)
        EXPECT_FALSE(text.contains(QString::fromUtf8("é")) || text.contains(QChar(0x202F)) || text.contains(QChar(0xA0)))
            << text.toStdString();
    // The opened menu is made in the new language.
    form->ChartMenu()->Popup(QPoint(20, 20));
    EXPECT_TRUE(form->ChartMenu()->Menu()->findChild<QAction*>(QStringLiteral("CopyCommand")) != nullptr);
    QStringList entries;
    for (QAction* entry : form->ChartMenu()->Menu()->actions())
        entries << entry->text();
    EXPECT_TRUE(entries.contains(QStringLiteral("Copy the command"))) << entries.join(QLatin1Char('|')).toStdString();
    form->ChartMenu()->Menu()->close();

    // And back: the program's own texts, exactly as before.
    emit languages->aboutToShow();
    languages->findChild<QAction*>(QStringLiteral("Language_fr"))->trigger();
    EXPECT_EQ(form->windowTitle(), frenchTitle);
    EXPECT_EQ(form->Couleurdevant->text(), QStringLiteral("Mur1"));
    EXPECT_EQ(DrawnTexts(graph), frenchTexts);
    EXPECT_EQ(RememberedLanguage(), QStringLiteral("fr"));
}
