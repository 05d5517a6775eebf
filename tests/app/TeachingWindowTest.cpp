// The teaching tools in the graph window, as its user meets them: the chart's menu opens
// the state window, whose sliders the keys move and the chart follows; "Mettre en
// évidence" lists the element's sets; the profile window follows the chart's current
// element and moves it; "Copier la commande" draws the window's picture again.
#include "tests/app/AppFixture.h"
#include "tests/app/RenderShell.h"

#include "app/ChartMenu.h"
#include "app/ProfileWindow.h"
#include "app/PropertyMenu.h"
#include "app/StateWindow.h"
#include "picture/OutputFormats.h"
#include "platform/SafeSave.h"

#include <QAccessible>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>

namespace {
constexpr int Fe = 25, Co = 26, Ru = 43;

class TeachingWindowTest : public GraphWindowTest {
protected:
    // The chart's menu filled for the element under `at` (chart pixels), not shown.
    QMenu* MenuAt(QPoint at)
    {
        form->ChartMenu()->Popup(at);
        QMenu* menu = form->ChartMenu()->Menu();
        menu->close();
        return menu;
    }
    QMenu* MenuForCurrent()
    {
        const QRect bar = graph->ElementBounds(graph->CurrentElement());
        return MenuAt(bar.center());
    }
    QAction* Entry(QMenu* menu, const char* name) { return menu->findChild<QAction*>(QLatin1String(name)); }
    // Waits until the data set is read.
    void WaitForData()
    {
        TPropertyMenu* properties = form->PropertyMenu();
        properties->StartReading();
        ASSERT_TRUE(QTest::qWaitFor([properties] { return !properties->Reading(); }, 20000));
        ASSERT_NE(properties->Facts(), nullptr) << "scripts/deps.sh installs bodr";
    }
    void Press(QWidget* w, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        w->setFocus();
        QTest::keyClick(w, key, modifiers);
    }
};

qint64 DifferentPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return qint64(std::max(a.width() * a.height(), b.width() * b.height()));
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    qint64 n = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col)
            n += x.pixel(col, row) != y.pixel(col, row);
    return n;
}
} // namespace

// The menu's entry opens the window beside the chart, the states drawn at 298 K once the
// data set is read; its keys move the temperature and the year, which the chart follows,
// and its boxes turn the tools off; the colours by value and the states take turns.
TEST_F(TeachingWindowTest, TheStateWindowDrivesTheChartFromTheKeyboard)
{
    graph->SetCurrentElement(Fe);
    Entry(MenuForCurrent(), "StateAt")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->StateWindow() != nullptr; }, 5000));
    TfrmState* state = form->StateWindow();
    EXPECT_TRUE(state->isVisible());
    EXPECT_FALSE(state->isModal());
    WaitForData();
    ASSERT_TRUE(QTest::qWaitFor([&] { return graph->PictureOptions().StateAt.has_value(); }, 5000));
    EXPECT_EQ(graph->PictureOptions().StateAt, 298.0);
    EXPECT_TRUE(graph->Picture().Faces().size() > 0);

    Press(state->tbTemperature, Qt::Key_PageUp);
    Press(state->tbTemperature, Qt::Key_Right);
    EXPECT_EQ(graph->PictureOptions().StateAt, 408.0);
    WaitPainted(graph);
    // The screen reader's names of the elements say their state.
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(graph);
    ASSERT_NE(chart, nullptr);
    ASSERT_EQ(chart->childCount(), 1);
    QAccessibleTableInterface* table = chart->child(0)->tableInterface();
    ASSERT_NE(table, nullptr);
    const auto spoken = [&](int element) {
        QAccessibleInterface* cell = table->cellAt(int(ElementRows[size_t(element)]) - 1,
                                                   int(ElementColumns[size_t(element)]) - 1);
        return cell ? cell->text(QAccessible::Name) : QString();
    };
    EXPECT_TRUE(spoken(Fe).endsWith(QStringLiteral(", solide à 408 K"))) << spoken(Fe).toStdString();
    EXPECT_TRUE(spoken(34).endsWith(QStringLiteral(", gazeux à 408 K"))) << spoken(34).toStdString(); // Br

    Press(state->tbYear, Qt::Key_Home);
    EXPECT_EQ(graph->PictureOptions().KnownIn, TKnownIn::Antiquity());
    for (int i = 0; i < 15; ++i)
        Press(state->tbYear, Qt::Key_PageUp);
    EXPECT_EQ(graph->PictureOptions().KnownIn, TKnownIn::In(1800));
    EXPECT_EQ(state->lbKnownIn->text(), QStringLiteral("1800 : 32 éléments connus"));

    // "Couleur selon la valeur" takes the tops from the states, and the window says so.
    QAction* byValue = Entry(MenuForCurrent(), "ColorByValue");
    byValue->trigger();
    WaitPainted(graph);
    EXPECT_EQ(graph->PictureOptions().StateAt, std::nullopt);
    EXPECT_FALSE(state->cbState->isChecked());
    // Moving the temperature again brings the states back, in the place of the values.
    Press(state->tbTemperature, Qt::Key_Left);
    EXPECT_EQ(graph->PictureOptions().StateAt, 398.0);
    EXPECT_FALSE(graph->PictureOptions().ColorByValue);
    state->cbKnownIn->click();
    EXPECT_EQ(graph->PictureOptions().KnownIn, std::nullopt);
}

// "Mettre en évidence" for the iron under the pointer: its group, period, block and family,
// and none; the chosen one checked at the next opening.
TEST_F(TeachingWindowTest, HighlightListsTheSetsOfTheElementUnderThePointer)
{
    WaitForData();
    graph->SetCurrentElement(Fe);
    QMenu* menu = MenuForCurrent();
    QMenu* sets = menu->findChild<QMenu*>(QStringLiteral("Highlight"));
    ASSERT_NE(sets, nullptr);
    QStringList texts;
    for (QAction* a : sets->actions())
        texts << a->text();
    EXPECT_EQ(texts, (QStringList{"Groupe 8", "Période 4", "Bloc d", "Métaux de transition", "Aucun"}));
    Entry(menu, "HighlightFamily")->trigger();
    EXPECT_EQ(graph->PictureOptions().Highlight, TElementSet::Family(TFamily::TransitionMetals));
    EXPECT_TRUE(Entry(MenuForCurrent(), "HighlightFamily")->isChecked());
    Entry(MenuForCurrent(), "HighlightNone")->trigger();
    EXPECT_EQ(graph->PictureOptions().Highlight, std::nullopt);
}

// The profile of iron's period opens beside the chart and lists its 18 elements; PageDown
// and Ctrl+arrows in the chart move its mark and take it into another period; a move in
// its list moves the chart's current element; it exports as the copy window does.
TEST_F(TeachingWindowTest, TheProfileWindowFollowsTheCurrentElementBothWays)
{
    WaitForData();
    graph->SetCurrentElement(Fe);
    QMenu* menu = MenuForCurrent();
    for (const char* name : {"ProfilePeriod", "ProfileGroup", "ProfileBlock"})
        ASSERT_NE(Entry(menu, name), nullptr) << name;
    EXPECT_EQ(Entry(menu, "ProfilePeriod")->text(), QStringLiteral("Profil de la période 4"));
    EXPECT_EQ(Entry(menu, "ProfileGroup")->text(), QStringLiteral("Profil du groupe 8"));
    EXPECT_EQ(Entry(menu, "ProfileBlock")->text(), QStringLiteral("Profil du bloc d"));
    Entry(menu, "ProfilePeriod")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->ProfileWindow() != nullptr; }, 5000));
    TfrmProfile* profile = form->ProfileWindow();
    EXPECT_TRUE(profile->isVisible());
    EXPECT_EQ(profile->windowTitle(), QStringLiteral("Profil de la période 4"));
    ASSERT_EQ(profile->lbElements->count(), 18);
    ASSERT_NE(profile->lbElements->currentItem(), nullptr);
    EXPECT_EQ(profile->lbElements->item(0)->text(), QStringLiteral("Potassium (K), 1\u202F047 K"));
    EXPECT_EQ(profile->lbElements->currentItem()->text(), QStringLiteral("Fer (Fe), 3\u202F020 K"));
    EXPECT_EQ(profile->Profile().Current(), Fe);

    Press(graph, Qt::Key_PageDown);
    EXPECT_EQ(profile->Profile().Current(), Co);
    EXPECT_EQ(profile->lbElements->currentRow(), Co - 18);
    Press(graph, Qt::Key_Down, Qt::ControlModifier); // Co to Rh, in period 5
    EXPECT_EQ(profile->windowTitle(), QStringLiteral("Profil de la période 5"));
    EXPECT_EQ(profile->Profile().Current(), 44);

    // The list moves the chart.
    Press(profile->lbElements, Qt::Key_Up);
    EXPECT_EQ(graph->CurrentElement(), Ru);
    EXPECT_EQ(profile->Profile().Current(), Ru);

    // Another property, another profile; an export draws it again.
    ASSERT_TRUE(form->PropertyMenu()->Show(TProperty::Electronegativity));
    WaitPainted(graph);
    EXPECT_EQ(profile->lbElements->item(0)->text(), QStringLiteral("Rubidium (Rb), 0,82"));
    QTemporaryDir dir;
    const QString svg = dir.filePath(QStringLiteral("profil.svg"));
    ASSERT_TRUE(profile->Export(svg).Ok());
    QFile f(svg);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    EXPECT_TRUE(text.contains("Période 5") && text.contains("Électronégativité (Pauling)"));
    const QString png = dir.filePath(QStringLiteral("profil.png"));
    ASSERT_TRUE(profile->Export(png).Ok());
    EXPECT_EQ(QImage(png).size(), profile->Image1->Picture().Image().size());
}

// A profile opened from the menu over another element than the current one (or from the
// keyboard with none, for the chart's middle) is that element's: it becomes the current
// one, marked in the chart and in the list, which takes the focus on it.
TEST_F(TeachingWindowTest, TheProfileOpensOnTheElementTheMenuWasOpenedFor)
{
    WaitForData();
    graph->SetCurrentElement(Fe);
    WaitPainted(graph);
    // A point of ruthenium's own bar (its bounds overlap its neighbours').
    const QRect bar = graph->ElementBounds(Ru);
    QPoint over(-1, -1);
    for (int y = bar.top(); y <= bar.bottom() && over.x() < 0; ++y)
        for (int x = bar.left(); x <= bar.right() && over.x() < 0; ++x)
            if (const TTrapezeInfo* face = graph->FaceAt(x, y); face && face->Element == Ru)
                over = QPoint(x, y);
    ASSERT_GE(over.x(), 0);
    QAction* entry = Entry(MenuAt(over), "ProfilePeriod");
    ASSERT_EQ(entry->text(), QStringLiteral("Profil de la période 5"));
    entry->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->ProfileWindow() && form->ProfileWindow()->isVisible(); }, 5000));
    TfrmProfile* profile = form->ProfileWindow();
    EXPECT_EQ(graph->CurrentElement(), Ru);
    EXPECT_EQ(profile->Profile().Current(), Ru);
    ASSERT_NE(profile->lbElements->currentItem(), nullptr);
    EXPECT_TRUE(profile->lbElements->currentItem()->text().startsWith(QStringLiteral("Ruthénium (Ru), ")))
        << profile->lbElements->currentItem()->text().toStdString();
}

// The window's picture with the states and the plane, the timeline and a highlight, made
// with the keys: "Copier la commande" draws it again pixel for pixel.
TEST_F(TeachingWindowTest, TheCopiedCommandDrawsTheTeachingToolsPixelForPixel)
{
    QTemporaryDir dir;
    graph->SetCurrentElement(Fe);
    Entry(MenuForCurrent(), "StateAt")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->StateWindow() != nullptr; }, 5000));
    WaitForData();
    TfrmState* state = form->StateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return graph->PictureOptions().StateAt.has_value(); }, 5000));
    for (int i = 0; i < 22; ++i)
        Press(state->tbTemperature, Qt::Key_PageUp);
    for (int i = 0; i < 5; ++i)
        Press(state->tbYear, Qt::Key_PageDown);
    ASSERT_TRUE(graph->PictureOptions().StateAt && graph->PictureOptions().KnownIn);
    Entry(MenuForCurrent(), "HighlightGroup")->trigger();
    ASSERT_TRUE(graph->PictureOptions().StateAt && graph->PictureOptions().KnownIn);
    Entry(MenuForCurrent(), "Celsius")->trigger();
    graph->SetCurrentElement(-1); // the current element's outline is the window's alone
    WaitPainted(graph);
    const TPictureOptions& o = graph->PictureOptions();
    ASSERT_TRUE(o.StateAt && o.KnownIn && o.Highlight && o.Celsius)
        << o.StateAt.has_value() << o.KnownIn.has_value() << o.Highlight.has_value() << o.Celsius;
    Entry(MenuForCurrent(), "CopyCommand")->trigger();
    const QString command = QGuiApplication::clipboard()->text();
    for (const char* option : {"--state-at ", "--known-in 1911", "--highlight group:8", "--celsius"})
        EXPECT_TRUE(command.contains(QLatin1String(option))) << option << ": " << command.toStdString();
    QString errors;
    ASSERT_TRUE(RunInShell(command, dir.path(), &errors)) << command.toStdString() << "\n" << errors.toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.toStdString();
    const QImage drawn(dir.filePath(QStringLiteral("graphique.png")));
    QImage copied;
    OnModal<TfrmCopy>([&](TfrmCopy* c) {
        copied = c->Image1->Picture().Image();
        c->close();
    });
    form->Button5->click();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(DifferentPixels(drawn, copied), 0) << command.toStdString();
}
