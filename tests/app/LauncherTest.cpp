// The launcher and the program's window ownership: each "GRAPH3D" opens a new graph
// window in its initial state; the application destroys every window at the end.
#include "tests/app/AppFixture.h"

#include "app/LanguageMenu.h"
#include "app/RadioGroup.h"
#include "app/Swatch.h"
#include "app/Unit1.h"
#include "elements/Elements.h"
#include "tests/support/LanguageScope.h"

#include <QDir>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSettings>

namespace {

// Runs each test against its own application object, with the launcher already on screen, so that
// the tests can send it real clicks and keys. The windows are reached through globals such as
// Formprinc and Form1, which DestroyForms must clear away before the next test creates its own.
// SetUp stops with an ASSERT when the launcher is not exposed; GoogleTest then skips the test's
// body but still runs TearDown.
class LauncherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Application = &app;
        app.CreateForm(&Formprinc);
        Formprinc->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Formprinc));
    }
    void TearDown() override
    {
        app.DestroyForms();
        // The global points at a member of the fixture, so it is cleared before the fixture is
        // destroyed and would leave it dangling.
        Application = nullptr;
    }

    TApplication app;
};

} // namespace

TEST_F(LauncherTest, DesignData)
{
    EXPECT_EQ(Formprinc->windowTitle(), QStringLiteral("Formprinc"));
    EXPECT_EQ(Formprinc->size(), QSize(438, 67));
    EXPECT_EQ(Formprinc->pos(), QPoint(231, 117));
    EXPECT_EQ(Formprinc->Button1->text(), QStringLiteral("GRAPH3D"));
    // Compared character for character, down to the space before the line break: a change to the
    // window's wording has to be made here too.
    EXPECT_EQ(Formprinc->Memo1->toPlainText(),
              QString::fromUtf8("Dans ce module, la propriété representé est la temperature \n"
                                "d'ébullition de chaque élement."));
    EXPECT_EQ(Formprinc->Memo1->palette().color(QPalette::Base), QColor(192, 192, 192));
    EXPECT_EQ(QApplication::focusWidget(), Formprinc->Button1);
    EXPECT_EQ(Formprinc->Button1->nextInFocusChain(), Formprinc->Memo1);
}

TEST_F(LauncherTest, EachClickOpensANewGraphWindowInItsInitialState)
{
    // A QPointer turns null when its window is destroyed, which lets the end of the test tell a
    // hidden window from a deleted one.
    std::vector<QPointer<TForm1>> opened;
    std::vector<std::array<double, ElementCount>> heights;
    auto openAndClose = [&](bool change) {
        // Set up before the click below, because that click blocks until the graph window closes,
        // and it is this callback that closes it.
        OnModal<TForm1>([&, change](TForm1* f) {
            EXPECT_EQ(f, Form1);
            EXPECT_EQ(QApplication::activeModalWidget(), f); // the launcher takes no input
            opened.push_back(f);
            // A copy of the heights as this opening set them, kept to compare the two openings.
            heights.push_back(ElementHeights);
            TGraph3D* g = f->Graph();
            EXPECT_EQ(g->Theta(), 240);
            EXPECT_EQ(g->MouseControl(), mcNone);
            EXPECT_FALSE(f->cbAxes->isChecked());
            EXPECT_EQ(f->rgMouse->ItemIndex(), 0);
            EXPECT_EQ(WidgetColor(f->CouleurHaut), RGBColor(247, 162, 34));
            EXPECT_EQ(g->Color(), clWhite);
            // Done after the checks, on the first opening only: anything carried over would make
            // the same checks fail on the second.
            if (change) {
                f->Button4->click();
                f->rgMouse->Button(3)->click();
                f->cbAxes->click();
                SetWidgetColor(f->CouleurHaut, clBlack);
                SetWidgetColor(f, clBlack);
            }
            f->close();
        });
        Formprinc->Button1->click(); // returns when the graph window has closed
    };
    openAndClose(true);
    openAndClose(false);

    ASSERT_EQ(opened.size(), 2u);
    // Different addresses prove two windows only because the first still exists; a deleted one's
    // address could be used again.
    EXPECT_NE(opened[0].data(), opened[1].data());
    EXPECT_EQ(heights[0], heights[1]);
    // Rules out two equal arrays that were merely never filled.
    EXPECT_GT(heights[0][0], 0.0);
    // The windows of the first click stay, hidden, until the end.
    ASSERT_TRUE(opened[0]);
    EXPECT_FALSE(opened[0]->isVisible());
    // The launcher alone counts 1, so the two clicks added four forms; the graph windows in opened
    // are two of them.
    EXPECT_EQ(app.FormCount(), 5);

    QPointer<QWidget> copyWindow = frmCopy;
    // TearDown calls this again, so a second call with no form left has to be harmless.
    app.DestroyForms();
    EXPECT_FALSE(opened[0]);
    EXPECT_FALSE(opened[1]);
    EXPECT_FALSE(copyWindow);
    EXPECT_EQ(Form1, nullptr);
}

TEST_F(LauncherTest, TypingIntoTheTextChangesNothingElse)
{
    Formprinc->Memo1->setFocus();
    QTest::keyClicks(Formprinc->Memo1, QStringLiteral("xyz"));
    EXPECT_TRUE(Formprinc->Memo1->toPlainText().contains(QStringLiteral("xyz")));
    EXPECT_EQ(app.FormCount(), 1);
}

TEST_F(LauncherTest, ItsLanguageMenuSwitchesEveryWindowAtOnceAndIsRemembered)
{
    TLanguageScope french(QStringLiteral("fr"));
    // Leaves no language stored by an earlier run; the temporary object writes the change out when
    // it is destroyed, at the end of the statement.
    QSettings(QStringLiteral("graphique3d"), QStringLiteral("graphique3d")).clear();
    const QString frenchText = QString::fromUtf8("Dans ce module, la propriété representé est la temperature \n"
                                                 "d'ébullition de chaque élement.");
    // Shift+F10 over the button that has the focus opens the window's menu.
    QTest::keyClick(Formprinc->Button1, Qt::Key_F10, Qt::ShiftModifier);
    QMenu* menu = Formprinc->LauncherMenu;
    ASSERT_TRUE(menu->isVisible());
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("Langue / Language"));
    QMenu* languages = menu->actions()[0]->menu();
    ASSERT_NE(languages, nullptr);
    // Sent by hand to fill the submenu as an opening would, without showing it.
    emit languages->aboutToShow();
    QStringList names;
    QStringList checked;
    for (QAction* entry : languages->actions()) {
        names << entry->text();
        if (entry->isChecked())
            checked << entry->text();
    }
    EXPECT_EQ(names, (QStringList{QString::fromUtf8("Français"), QStringLiteral("English")}));
    EXPECT_EQ(checked, QStringList{QString::fromUtf8("Français")});
    menu->close();

    languages->findChild<QAction*>(QStringLiteral("Language_en"))->trigger();
    EXPECT_EQ(Formprinc->Memo1->toPlainText(),
              QStringLiteral("In this module, the property shown is the boiling point \nof each element."));
    EXPECT_EQ(Formprinc->Memo1->accessibleName(), QStringLiteral("What the chart shows"));
    EXPECT_EQ(Formprinc->Button1->text(), QStringLiteral("GRAPH3D"));
    EXPECT_EQ(Formprinc->windowTitle(), QStringLiteral("Formprinc"));
    // The design colours stay: they are no text.
    EXPECT_EQ(Formprinc->Memo1->palette().color(QPalette::Base), QColor(192, 192, 192));
    EXPECT_EQ(RememberedLanguage(), QStringLiteral("en"));
    // The settings the tests write are their own, never the user's.
    const QString file = QSettings(QStringLiteral("graphique3d"), QStringLiteral("graphique3d")).fileName();
    EXPECT_FALSE(file.startsWith(QDir::homePath() + QStringLiteral("/.config"))) << file.toStdString();
    // Filled again, and the entry looked up anew, so that the tick is the one a new opening shows.
    emit languages->aboutToShow();
    EXPECT_TRUE(languages->findChild<QAction*>(QStringLiteral("Language_en"))->isChecked());

    // And back: the program's own texts, exactly.
    languages->findChild<QAction*>(QStringLiteral("Language_fr"))->trigger();
    EXPECT_EQ(Formprinc->Memo1->toPlainText(), frenchText);
    EXPECT_EQ(Formprinc->Memo1->accessibleName(), QStringLiteral("Ce que montre le graphique"));
    EXPECT_EQ(RememberedLanguage(), QStringLiteral("fr"));
}
