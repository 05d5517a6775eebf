// "Propriété" in the chart's menu: the property drawn, the window's caption, the heights,
// the tooltips and the chart's name, with the data set from a small file written here;
// the entries a broken file cannot give.
#include "tests/app/AppFixture.h"
#include "tests/app/RenderShell.h"
#include "tests/support/Fifo.h"
#include "tests/support/MessageBoxes.h"

#include "app/ChartMenu.h"
#include "app/PropertyMenu.h"
#include "picture/ElementInfo.h"
#include "properties/DataFile.h"
#include "properties/Properties.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

namespace {
constexpr int He = 1, F = 8, W = 73;

// An atom as bodr writes one, with the values given as (dictRef, units, text).
QString Atom(int number, std::initializer_list<std::array<const char*, 3>> values)
{
    QString atom = QStringLiteral("  <atom id=\"X\">\n    <scalar dataType=\"xsd:Integer\" "
                                  "dictRef=\"bo:atomicNumber\">%1</scalar>\n")
                       .arg(number);
    for (const auto& v : values)
        atom += QStringLiteral("    <scalar dataType=\"xsd:float\" dictRef=\"%1\" units=\"%2\">%3</scalar>\n")
                    .arg(QLatin1String(v[0]), QLatin1String(v[1]), QLatin1String(v[2]));
    return atom + QStringLiteral("  </atom>\n");
}

// Hydrogen, fluorine and tungsten with a value of each property; years without a unit.
QByteArray GoodData()
{
    const char* ev = "units:ev";
    const char* ang = "units:ang";
    const char* en = "boUnits:paulingScaleUnit";
    QString atoms =
        Atom(1, {{"bo:meltingpoint", "siUnits:kelvin", "14.01"}, {"bo:mass", "units:atmass", "1.008"},
                 {"bo:ionization", ev, "13.5984"}, {"bo:electronegativityPauling", en, "2.20"},
                 {"bo:electronAffinity", ev, "0.754"}, {"bo:radiusVDW", ang, "1.2"},
                 {"bo:radiusCovalent", ang, "0.32"}}) +
        Atom(9, {{"bo:meltingpoint", "siUnits:kelvin", "53.53"}, {"bo:mass", "units:atmass", "18.998"},
                 {"bo:ionization", ev, "17.4228"}, {"bo:electronegativityPauling", en, "3.98"},
                 {"bo:electronAffinity", ev, "3.4011"}, {"bo:radiusVDW", ang, "1.47"},
                 {"bo:radiusCovalent", ang, "0.71"}}) +
        Atom(74, {{"bo:meltingpoint", "siUnits:kelvin", "3695"}, {"bo:mass", "units:atmass", "183.84"},
                  {"bo:ionization", ev, "7.864"}, {"bo:electronegativityPauling", en, "2.36"},
                  {"bo:electronAffinity", ev, "0.816"}, {"bo:radiusVDW", ang, "2.1"},
                  {"bo:radiusCovalent", ang, "1.46"}});
    atoms.replace(QStringLiteral("</atom>"), QStringLiteral("<scalar dictRef=\"bo:discoveryDate\">1783</scalar></atom>"));
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                           "<list id=\"chemicalElement\" xmlns=\"http://www.xml-cml.org/schema\"\n"
                           "      xmlns:bo=\"http://www.blueobelisk.org/dict/terminology\">\n") +
            atoms + QStringLiteral("</list>\n"))
        .toUtf8();
}

// The data path the graph window reads at its creation, for the test's life.
class DataPath {
public:
    explicit DataPath(const QString& path) { qputenv("G3D_ELEMENT_DATA", QFile::encodeName(path)); }
    ~DataPath() { qunsetenv("G3D_ELEMENT_DATA"); }
};

QString Write(const QTemporaryDir& dir, const char* name, const QByteArray& bytes)
{
    const QString path = QDir(dir.path()).filePath(QString::fromLatin1(name));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

TPropertyMenu* PropertiesOf(TForm1* form) { return form->Graph()->findChild<TPropertyMenu*>(); }

// Waits for the data set that the window reads on another thread.
void WaitForData(TPropertyMenu* properties)
{
    EXPECT_TRUE(QTest::qWaitFor([properties] { return !properties->Reading(); }, 20000));
}

// Draws the property once the data set is read, as the user picks it when its entry is
// ready.
bool ShowWhenRead(TPropertyMenu* properties, TProperty property)
{
    properties->Show(property);
    WaitForData(properties);
    return properties->Show(property);
}

// The entries of the submenu that the user sees.
QList<QAction*> VisibleEntries(QMenu* submenu)
{
    QList<QAction*> entries;
    for (QAction* a : submenu->actions())
        if (a->isVisible())
            entries << a;
    return entries;
}

// Opens the chart's menu and its "Propriété", as the user does; returns the submenu.
QMenu* OpenPropertyMenu(TForm1* form)
{
    TGraph3D* graph = form->Graph();
    form->ChartMenu()->Popup(QPoint(graph->Width() / 2, graph->Height() / 2));
    QMenu* menu = form->ChartMenu()->Menu();
    const QList<QAction*> actions = menu->actions();
    const auto found = std::find_if(actions.begin(), actions.end(),
                                    [](const QAction* a) { return a->text() == QStringLiteral("Propriété"); });
    EXPECT_NE(found, actions.end()) << "no entry \"Propriété\" in the chart's menu";
    if (found == actions.end())
        return nullptr;
    QAction* item = *found;
    EXPECT_TRUE(item->menu());
    menu->setActiveAction(item);
    item->menu()->popup(menu->mapToGlobal(QPoint(menu->width(), 0)));
    return item->menu();
}

void CloseMenus(TForm1* form)
{
    if (QMenu* menu = form->ChartMenu()->Menu())
        menu->close();
}

// The tooltip at a point where the element's bar is the nearest face (bars in front may
// hide the middle of its bounds).
QString TooltipOver(TGraph3D* graph, int element)
{
    const QRect bounds = graph->ElementBounds(element);
    for (int y = bounds.top(); y <= bounds.bottom(); ++y)
        for (int x = bounds.left(); x <= bounds.right(); ++x)
            if (const TTrapezeInfo* face = graph->FaceAt(x, y); face && face->Element == element)
                return graph->TooltipAt(x, y);
    ADD_FAILURE() << "no face of element " << element << " is painted";
    return QString();
}

QString ChartName(TGraph3D* graph) { return QAccessible::queryAccessibleInterface(graph)->text(QAccessible::Name); }

class PropertyWindowTest : public GraphWindowTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        FPath = std::make_unique<DataPath>(Write(FDir, "elements.xml", GoodData()));
        GraphWindowTest::SetUp();
    }
    void TearDown() override
    {
        GraphWindowTest::TearDown();
        FPath.reset();
    }

    QTemporaryDir FDir;
    std::unique_ptr<DataPath> FPath;
};
} // namespace

// "Copier la commande" while a property is drawn: the command names the property and the
// data set the window read (as a whole path: it runs in another folder), and draws the
// chart's pixels; back on boiling it names neither.
TEST_F(PropertyWindowTest, TheCopiedCommandDrawsThePropertyFromTheSameDataSet)
{
    QTemporaryDir run;
    ASSERT_TRUE(run.isValid());
    const auto copyCommand = [this] {
        form->ChartMenu()->Popup(QPoint(10, 10));
        QMenu* menu = form->ChartMenu()->Menu();
        menu->close();
        menu->findChild<QAction*>(QStringLiteral("CopyCommand"))->trigger();
        return QGuiApplication::clipboard()->text();
    };
    TPropertyMenu* properties = PropertiesOf(form);
    ASSERT_TRUE(ShowWhenRead(properties, TProperty::Discovery));
    WaitPainted(graph);
    const QString command = copyCommand();
    const QString data = QDir(FDir.path()).filePath(QStringLiteral("elements.xml"));
    EXPECT_TRUE(command.contains(QStringLiteral(" --property discovery"))) << command.toStdString();
    EXPECT_TRUE(command.contains(QStringLiteral(" --data ") + data)) << command.toStdString();
    QString errors;
    ASSERT_TRUE(RunInShell(command, run.path(), &errors)) << command.toStdString() << "\n" << errors.toStdString();
    const QImage drawn(QDir(run.path()).filePath(QStringLiteral("graphique.png")));
    EXPECT_TRUE(drawn.convertToFormat(QImage::Format_RGB32) ==
                graph->RenderToBitmap()->Image().convertToFormat(QImage::Format_RGB32))
        << command.toStdString();

    ASSERT_TRUE(properties->Show(TProperty::Boiling));
    const QString boiling = copyCommand();
    EXPECT_FALSE(boiling.contains(QStringLiteral("--property"))) << boiling.toStdString();
    EXPECT_FALSE(boiling.contains(QStringLiteral("--data"))) << boiling.toStdString();
}

TEST_F(PropertyWindowTest, SwitchesToAPropertyAndBackToTheBoilingPicture)
{
    TPropertyMenu* properties = PropertiesOf(form);
    ASSERT_TRUE(properties);
    EXPECT_EQ(properties->DataPath(), QDir(FDir.path()).filePath(QStringLiteral("elements.xml")));
    const QImage boiling = graph->RenderToBitmap()->Image();
    const QString boilingTip = TooltipOver(graph, W);

    QMenu* submenu = OpenPropertyMenu(form);
    ASSERT_NE(submenu, nullptr);
    // The data set is read on another thread: the window goes on at once, boiling ready,
    // the others waiting below "Lecture des données…".
    QStringList waiting;
    for (QAction* a : VisibleEntries(submenu)) {
        waiting << a->text();
        // A table is no file of the data set's.
        const bool ready = a->text() == QStringLiteral("Température d'ébullition") || a->isSeparator() ||
                           a->text() == QStringLiteral("Ouvrir un tableau de valeurs…");
        EXPECT_EQ(a->isEnabled(), ready) << a->text().toStdString();
    }
    EXPECT_EQ(waiting.size(), 12);
    EXPECT_EQ(waiting.last(), QStringLiteral("Lecture des données…"));
    WaitForData(properties);
    QStringList entries;
    for (QAction* a : VisibleEntries(submenu)) {
        entries << a->text();
        EXPECT_TRUE(a->isEnabled());
        EXPECT_TRUE(a->toolTip() == a->text() || a->toolTip().isEmpty()); // no reason to give
    }
    EXPECT_EQ(entries, (QStringList{"Température d'ébullition", "Température de fusion", "Masse atomique",
                                    "Énergie de première ionisation", "Électronégativité", "Affinité électronique",
                                    "Rayon de van der Waals", "Rayon covalent", "Année de découverte", "",
                                    "Ouvrir un tableau de valeurs…"}));
    EXPECT_TRUE(properties->Entry(TProperty::Boiling)->isChecked());

    properties->Entry(TProperty::Electronegativity)->trigger();
    CloseMenus(form);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Graphique3D : électronégativité"));
    EXPECT_EQ(properties->Current().DataSet, TProperty::Electronegativity);
    EXPECT_TRUE(properties->Entry(TProperty::Electronegativity)->isChecked());
    EXPECT_FALSE(properties->Entry(TProperty::Boiling)->isChecked());
    TPropertyValues expected(properties->DataPath());
    const TElementValues* en = expected.Values(TProperty::Electronegativity);
    ASSERT_TRUE(en);
    EXPECT_EQ(graph->ElementValues().Values, en->Values);
    EXPECT_EQ(graph->ElementValues().Heights, en->Heights);
    EXPECT_EQ(graph->ElementValues().Heights[F], 101);
    EXPECT_EQ(graph->ElementValues().Heights[He], 1); // no value in the file
    EXPECT_EQ(graph->Theta(), 240);                       // the view stays
    EXPECT_TRUE(graph->PaintPending());
    WaitPainted(graph);
    EXPECT_EQ(TooltipOver(graph, F), QStringLiteral("Fluor (F), numéro atomique 9\nÉlectronégativité : 3,98"));
    EXPECT_EQ(ChartName(graph), QStringLiteral("Électronégativité des éléments"));
    EXPECT_NE(graph->RenderToBitmap()->Image(), boiling);

    // Back to boiling from the menu: the caption, heights, tooltip, name and picture of before.
    OpenPropertyMenu(form);
    properties->Entry(TProperty::Boiling)->trigger();
    CloseMenus(form);
    WaitPainted(graph);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Graphique3D : temperature d'ébullition"));
    EXPECT_EQ(graph->ElementValues().Heights, BoilingValues().Heights);
    EXPECT_EQ(TooltipOver(graph, W), boilingTip);
    EXPECT_EQ(ChartName(graph), QStringLiteral("Températures d'ébullition des éléments"));
    EXPECT_TRUE(graph->RenderToBitmap()->Image() == boiling);
}

TEST_F(PropertyWindowTest, EachPropertyNamesTheWindowAndItsBars)
{
    TPropertyMenu* properties = PropertiesOf(form);
    ASSERT_TRUE(properties);
    TPropertyValues expected(properties->DataPath());
    OpenPropertyMenu(form);
    WaitForData(properties);
    CloseMenus(form);
    // The name continues the caption in lower case; van der Waals keeps his capital.
    const struct { TProperty property; const char* caption; const char* tip; } cases[] = {
        {TProperty::Melting, "Graphique3D : température de fusion", "Température de fusion : 3\u202F695 K (3\u202F421,85 °C)"},
        {TProperty::Mass, "Graphique3D : masse atomique", "Masse atomique : 183,84 u"},
        {TProperty::Ionization, "Graphique3D : énergie de première ionisation", "Énergie de première ionisation : 7,864 eV"},
        {TProperty::Electronegativity, "Graphique3D : électronégativité", "Électronégativité : 2,36"},
        {TProperty::Affinity, "Graphique3D : affinité électronique", "Affinité électronique : 0,816 eV"},
        {TProperty::RadiusVdw, "Graphique3D : rayon de van der Waals", "Rayon de van der Waals : 2,1 Å"},
        {TProperty::RadiusCovalent, "Graphique3D : rayon covalent", "Rayon covalent : 1,46 Å"},
        {TProperty::Discovery, "Graphique3D : année de découverte", "Année de découverte : 1783"},
        {TProperty::Boiling, "Graphique3D : temperature d'ébullition", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        properties->Entry(c.property)->trigger();
        EXPECT_EQ(form->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(QString::fromStdString(graph->ElementValues().Name), QString::fromUtf8(PropertyInfo(c.property).FrenchName));
        WaitPainted(graph);
        EXPECT_EQ(TooltipOver(graph, W), c.tip ? QStringLiteral("Tungstène (W), numéro atomique 74\n") + QString::fromUtf8(c.tip)
                                               : ElementTooltip(W));
        EXPECT_EQ(graph->ElementValues().Heights, expected.Values(c.property)->Heights);
    }
}

// Each kind of file that cannot be read, named by G3D_ELEMENT_DATA: the reason in French in
// every tooltip, whether the submenu was opened or a property picked first. A FIFO is
// refused, not waited on (its writer would come only after 3 s).
TEST(PropertyWindow, ABrokenDataSetLeavesOnlyBoilingWithTheReasonInTheTooltips)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString missing = QDir(dir.path()).filePath(QStringLiteral("absent.xml"));
    const QString malformed = Write(dir, "malformed.xml",
                                    "<?xml version=\"1.0\"?>\n<list>\n  <atom>\n  </list>\n");
    const QString notList = Write(dir, "other.xml", "<?xml version=\"1.0\"?>\n\n<html></html>\n");
    const QString fifo = QDir(dir.path()).filePath(QStringLiteral("fifo.xml"));
    const TFifo fifoWriter(fifo);
    ASSERT_TRUE(fifoWriter.Made());
    const QString large = Write(dir, "large.xml", GoodData() + QByteArray(TDataFileBounds::MaxBytes, ' '));
    const QString longValue = Write(dir, "long.xml",
                                    "<?xml version=\"1.0\"?>\n<list><atom><scalar dictRef=\"bo:mass\">\n" +
                                        QByteArray(5000, '1') + "</scalar></atom></list>\n");
    QByteArray entities = "<?xml version=\"1.0\"?>\n<!DOCTYPE list [<!ENTITY e \"" + QByteArray(4000, 'x') +
                          "\">]>\n<list>\n";
    for (int i = 0; i < 300; ++i)
        entities += "&e;";
    const QString amplified = Write(dir, "entities.xml", entities + "</list>\n");
    const QString deep = Write(dir, "deep.xml", "<?xml version=\"1.0\"?>\n<list>" + QByteArray("<a>").repeated(300) + "\n");
    QByteArray attributes = "<?xml version=\"1.0\"?>\n<list>\n<atom";
    for (int i = 0; i < 200; ++i)
        attributes += " a" + QByteArray::number(i) + "=\"\"";
    const QString manyAttributes = Write(dir, "attributes.xml", attributes + "/></list>\n");
    const QString dtd = Write(dir, "dtd.xml", "<?xml version=\"1.0\"?>\n<!DOCTYPE list [<!ATTLIST atom" +
                                                  QByteArray(" a CDATA #IMPLIED").repeated(9) + ">]>\n<list/>\n");
    QByteArray namespaces = "<?xml version=\"1.0\"?>\n<list";
    for (int i = 0; i < 65; ++i)
        namespaces += " xmlns:p" + QByteArray::number(i) + "=\"u\"";
    const QString manyNamespaces = Write(dir, "ns.xml", namespaces + "/>\n");
    const auto cannot = [](const QString& path, const char* why) {
        return QStringLiteral("Impossible de lire « %1 » : %2").arg(path, QString::fromUtf8(why));
    };
    const auto at = [](const QString& path, int line, const char* what) {
        return QStringLiteral("« %1 », ligne %2 : %3").arg(path).arg(line).arg(QString::fromUtf8(what));
    };
    // The tooltip, whole, or (for the XML reader's own words) how it starts.
    const struct { QString path; QString tooltip; bool whole; } cases[] = {
        {missing, cannot(missing, "le fichier n'existe pas"), true},
        {dir.path(), cannot(dir.path(), "c'est un dossier, pas un fichier ordinaire"), true},
        {fifo, cannot(fifo, "c'est un tube nommé (FIFO), pas un fichier ordinaire"), true},
        {QStringLiteral("/dev/zero"),
         cannot(QStringLiteral("/dev/zero"), "c'est un périphérique en mode caractère, pas un fichier ordinaire"),
         true},
        {large, cannot(large, "le fichier dépasse les 8\u202F000\u202F000 octets permis pour des données"), true},
        {malformed, at(malformed, 4, ""), false},
        {notList, at(notList, 3, "ce n'est pas une liste d'éléments (elle commence par <html> au lieu de <list>)"),
         true},
        {longValue, at(longValue, 3, "une valeur de plus de 4\u202F096 caractères"), true},
        {amplified, at(amplified, 4, "ses entités produiraient plus de 1\u202F000\u202F000 caractères de texte"), true},
        {deep, at(deep, 2, "des éléments imbriqués sur plus de 256 niveaux"), true},
        {manyAttributes, at(manyAttributes, 3, "plus de 128 attributs pour un élément"), true},
        {dtd, at(dtd, 2, "sa DTD déclare plus de 8 attributs"), true},
        {manyNamespaces, at(manyNamespaces, 2, "plus de 64 déclarations d'espace de noms"), true},
    };

    TApplication app;
    Application = &app;
    NormalizeHeights();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        DataPath data(c.path);
        for (bool pickFirst : {false, true}) {
            auto form = std::make_unique<TForm1>();
            form->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
            TGraph3D* graph = form->Graph();
            WaitPainted(graph);
            const QImage boiling = graph->RenderToBitmap()->Image();
            TPropertyMenu* properties = PropertiesOf(form.get());
            ASSERT_TRUE(properties);
            // Picked before the submenu ever opened, the file is read then, and nothing
            // changes; opened first, the entries show the fault before any pick.
            if (pickFirst)
                EXPECT_FALSE(properties->Show(TProperty::Melting));
            else
                OpenPropertyMenu(form.get());
            WaitForData(properties);
            for (const TPropertyInfo& info : Properties) {
                SCOPED_TRACE(info.Name);
                QAction* entry = properties->Entry(info.Id);
                const bool boilingEntry = info.Id == TProperty::Boiling;
                EXPECT_EQ(entry->isEnabled(), boilingEntry);
                EXPECT_EQ(entry->isChecked(), boilingEntry);
                if (!boilingEntry) {
                    if (c.whole)
                        EXPECT_EQ(entry->toolTip(), c.tooltip);
                    else
                        EXPECT_TRUE(entry->toolTip().startsWith(c.tooltip)) << entry->toolTip().toStdString();
                }
                entry->trigger(); // a disabled entry does nothing; boiling draws boiling
            }
            CloseMenus(form.get());
            EXPECT_FALSE(properties->Show(TProperty::Electronegativity));
            EXPECT_TRUE(properties->Show(TProperty::Boiling));
            EXPECT_EQ(properties->Current().DataSet, TProperty::Boiling);
            EXPECT_EQ(form->windowTitle(), QStringLiteral("Graphique3D : temperature d'ébullition"));
            EXPECT_EQ(ChartName(graph), QStringLiteral("Températures d'ébullition des éléments"));
            WaitPainted(graph);
            EXPECT_TRUE(graph->RenderToBitmap()->Image() == boiling);
        }
    }
    Application = nullptr;
}

// "Ouvrir un tableau de valeurs…": the file dialog, then the table's columns in the submenu,
// each drawn, named and spoken like the data set's; a new table takes the place of the
// first; a table that cannot be read is named in French, and the chart stays as it was.
TEST_F(PropertyWindowTest, ATableOfOnesOwnAddsItsColumnsAndABadOneLeavesTheChartAsItWas)
{
    constexpr int Fe = 25, Hg = 79;
    TPropertyMenu* properties = PropertiesOf(form);
    const QString table = Write(FDir, "métaux.csv",
                                "Élément;Densité (g/cm3);Dureté (Mohs)\r\nFe;7,874;4\r\nHg;13,534;\r\n");
    OnModal<QFileDialog>([&](QFileDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Ouvrir un tableau de valeurs"));
        EXPECT_EQ(dialog->nameFilters().first(), QStringLiteral("Tableaux de valeurs (*.csv *.tsv *.txt)"));
        dialog->selectFile(table);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    OpenPropertyMenu(form);
    properties->OpenTableEntry()->trigger();
    CloseMenus(form);
    ASSERT_TRUE(QTest::qWaitFor([properties] { return !properties->ReadingTable(); }, 20000));
    EXPECT_EQ(properties->TablePath(), table);
    ASSERT_EQ(properties->TableEntries().size(), 2u);
    EXPECT_EQ(properties->TableEntries()[0]->text(), QStringLiteral("Densité (g/cm3)"));
    EXPECT_EQ(properties->TableEntries()[1]->text(), QStringLiteral("Dureté (Mohs)"));
    // In the submenu after the data set's, before "Ouvrir un tableau de valeurs…".
    const QList<QAction*> actions = properties->Submenu()->actions();
    EXPECT_EQ(actions.indexOf(properties->TableEntries()[0]), PropertyCount);
    EXPECT_LT(actions.indexOf(properties->TableEntries()[1]), actions.indexOf(properties->OpenTableEntry()));

    properties->TableEntries()[0]->trigger();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Graphique3D : densité"));
    EXPECT_TRUE(properties->TableEntries()[0]->isChecked());
    EXPECT_FALSE(properties->Entry(TProperty::Boiling)->isChecked());
    EXPECT_EQ(graph->ElementValues().Values[Fe], 7.874);
    EXPECT_EQ(graph->ElementValues().Heights[Hg], 101);
    WaitPainted(graph);
    EXPECT_EQ(TooltipOver(graph, Fe), QStringLiteral("Fer (Fe), numéro atomique 26\nDensité : 7,874 g/cm3"));
    EXPECT_EQ(ChartName(graph), QStringLiteral("Densité des éléments"));
    const QImage density = graph->RenderToBitmap()->Image();

    // A table that cannot be read: its fault in French, the chart and the menu as they were.
    const QString bad = Write(FDir, "faux.csv", "Élément;Densité (g/cm3)\nFe;7,874\nCu;huit\n");
    TMessageBoxAnswer answer;
    properties->OpenTable(bad);
    ASSERT_TRUE(QTest::qWaitFor([properties] { return !properties->ReadingTable(); }, 20000));
    ASSERT_TRUE(QTest::qWaitFor([&answer] { return !answer.Text().isEmpty(); }, 5000));
    const QString expected = QStringLiteral("« ") + bad + QStringLiteral(" », ligne 3, colonne 2 : « huit » n'est pas un nombre");
    EXPECT_EQ(answer.Text(), expected);
    EXPECT_EQ(properties->TableError(), expected);
    EXPECT_EQ(properties->TablePath(), table);
    EXPECT_EQ(properties->TableEntries().size(), 2u);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Graphique3D : densité"));
    WaitPainted(graph);
    EXPECT_TRUE(graph->RenderToBitmap()->Image() == density);

    // A new table: its columns in place of the first's; the column drawn, found there under
    // its name, drawn from it.
    const QString second = Write(FDir, "second.tsv", "Z\tDensité (kg/L)\n26\t7,9\n");
    properties->OpenTable(second);
    ASSERT_TRUE(QTest::qWaitFor([properties] { return !properties->ReadingTable(); }, 20000));
    ASSERT_EQ(properties->TableEntries().size(), 1u);
    EXPECT_TRUE(properties->TableEntries()[0]->isChecked());
    EXPECT_EQ(graph->ElementValues().Values[Fe], 7.9);
    EXPECT_EQ(graph->ElementValues().Unit, "kg/L");
    // And one without it: boiling again.
    properties->OpenTable(Write(FDir, "third.csv", "El,Rayon (pm)\nFe,126\n"));
    ASSERT_TRUE(QTest::qWaitFor([properties] { return !properties->ReadingTable(); }, 20000));
    EXPECT_EQ(properties->Current().DataSet, TProperty::Boiling);
    EXPECT_EQ(graph->ElementValues().Heights, BoilingValues().Heights);
}
