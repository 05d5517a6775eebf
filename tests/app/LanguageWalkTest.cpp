// Every window, menu and dialog of the program walked in each language, every text a
// person reads collected (captions, texts, tooltips, menus and their entries, what a screen
// reader hears through the accessibility tree), and none left in the other language: in
// English no French text (a French text of the program, or a letter only French writes),
// in French no English one (a translation that differs from its French text). What stands
// for both languages on purpose, "Langue / Language" and the languages' own names, is left
// out.
#include "tests/app/AppFixture.h"
#include "tests/support/LanguageScope.h"

#include "app/ChartMenu.h"
#include "app/LanguageMenu.h"
#include "app/MainUnit.h"
#include "app/ProfileWindow.h"
#include "app/PropertyMenu.h"
#include "app/SavePictureDialog.h"
#include "app/StateWindow.h"
#include "app/TeachingTexts.h"
#include "app/Swatch.h"
#include "app/Unit1.h"
#include "picture/ElementInfo.h"
#include "picture/ElementLooks.h"
#include "picture/PictureOptions.h"
#include "picture/TeachingNames.h"
#include "platform/Canvas.h"
#include "properties/Properties.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <set>

namespace {

// One text a person reads, and where it was found.
struct TSeenText {
    QString Where;
    QString Text;
};

// The texts of the program's translation: each French source and its English text.
std::vector<std::pair<QString, QString>> Translations()
{
    std::vector<std::pair<QString, QString>> pairs;
    QFile file(QStringLiteral(G3D_ENGLISH_TS));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << G3D_ENGLISH_TS;
        return pairs;
    }
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            // A text with a count has one translation for each plural form.
            QString text;
            bool forms = false;
            while (!xml.atEnd() && !(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == QLatin1String("translation"))) {
                if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                    pairs.emplace_back(source, xml.readElementText());
                    forms = true;
                } else if (xml.isCharacters()) {
                    text += xml.text();
                }
            }
            if (!forms)
                pairs.emplace_back(source, text);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return pairs;
}

// Collects the texts of widgets, their actions and menus, and their accessible tree.
class TTextWalk {
public:
    std::vector<TSeenText> Texts;

    void Widget(QWidget* w, const QString& where)
    {
        if (!w || Bilingual(w))
            return;
        const QString at = where + QLatin1Char('/') + Name(w);
        if (w->isWindow())
            Add(at + QStringLiteral(" caption"), w->windowTitle());
        Add(at + QStringLiteral(" tooltip"), w->toolTip());
        Add(at + QStringLiteral(" accessible name"), w->accessibleName());
        Add(at + QStringLiteral(" accessible description"), w->accessibleDescription());
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            Add(at, b->text());
        if (auto* l = qobject_cast<QLabel*>(w))
            Add(at, l->text());
        if (auto* g = qobject_cast<QGroupBox*>(w))
            Add(at, g->title());
        if (auto* e = qobject_cast<QPlainTextEdit*>(w))
            Add(at, e->toPlainText());
        if (auto* m = qobject_cast<QMenu*>(w))
            Menu(m, where);
        for (QAction* a : w->actions())
            Action(a, at);
        for (QObject* child : w->children())
            if (auto* cw = qobject_cast<QWidget*>(child))
                Widget(cw, at);
        Accessible(QAccessible::queryAccessibleInterface(w), at, 0);
    }

    // A menu as it is when opened: its entries are made at each showing.
    void Menu(QMenu* menu, const QString& where)
    {
        if (!menu || Bilingual(menu))
            return;
        emit menu->aboutToShow();
        const QString at = where + QLatin1Char('/') + Name(menu);
        Add(at + QStringLiteral(" title"), menu->title());
        for (QAction* a : menu->actions())
            Action(a, at);
    }

    void Add(const QString& where, const QString& text)
    {
        if (!text.trimmed().isEmpty())
            Texts.push_back({where, text});
    }

private:
    static QString Name(QObject* o)
    {
        return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName();
    }
    // The language menu speaks every language at once.
    static bool Bilingual(QObject* o) { return qobject_cast<TLanguageMenu*>(o) != nullptr; }

    void Action(QAction* a, const QString& where)
    {
        if (a->isSeparator())
            return;
        const QString at = where + QStringLiteral("/action ") + a->text();
        if (a->menu() && Bilingual(a->menu()))
            return;
        Add(at, a->text());
        Add(at + QStringLiteral(" tooltip"), a->toolTip() == a->text().remove(QLatin1Char('&')) ? QString() : a->toolTip());
        if (a->menu())
            Menu(a->menu(), at);
    }

    void Accessible(QAccessibleInterface* node, const QString& where, int depth)
    {
        if (!node || depth > 3)
            return;
        Add(where + QStringLiteral(" heard name"), node->text(QAccessible::Name));
        Add(where + QStringLiteral(" heard description"), node->text(QAccessible::Description));
        // The children that are widgets are walked as widgets; the others (a table's
        // cells, a list's items) here.
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            if (child && !child->object())
                Accessible(child, where + QStringLiteral("/item %1").arg(i), depth + 1);
        }
    }
};

// One expression that finds any of `texts` as whole words in a text ("Top" is no fault in
// "Topologie", nor "Fluor" in "Fluorine"), the longest first.
QRegularExpression AnyOf(QStringList texts)
{
    std::sort(texts.begin(), texts.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (QString& t : texts)
        t = QRegularExpression::escape(t);
    return QRegularExpression(QStringLiteral("(?:^|\\W)(") + texts.join(QLatin1Char('|')) + QStringLiteral(")(?:$|\\W)"));
}

// The texts of one language that the other writes differently, four letters at least.
QRegularExpression Differing(const std::vector<std::pair<QString, QString>>& translations, bool french)
{
    QStringList texts;
    for (const auto& [source, english] : translations) {
        const QString& text = french ? source : english;
        if (source != english && text.size() >= 4)
            texts << text;
    }
    return AnyOf(texts);
}

// A French text of the program whose English differs, in a text; or a letter that English
// does not write; or a number written the French way ("1 154,6").
QString FrenchIn(const QString& text, const QRegularExpression& french)
{
    static const QRegularExpression FrenchLetter(QString::fromUtf8("[éèêëàâçîïôûùœÉÈÊÀÇÔ«»]"));
    static const QRegularExpression FrenchGrouping(QString::fromUtf8("\\d[\u202F\u00A0]\\d"));
    const QRegularExpressionMatch letter = FrenchLetter.match(text);
    if (letter.hasMatch())
        return QStringLiteral("the letter ") + letter.captured();
    if (FrenchGrouping.match(text).hasMatch())
        return QStringLiteral("digits grouped the French way");
    return french.match(text).captured(1);
}

// An English text of the translation that differs from its French one, in a text; or a
// number with a decimal point.
QString EnglishIn(const QString& text, const QRegularExpression& english)
{
    static const QRegularExpression DecimalPoint(QStringLiteral("\\d\\.\\d"));
    if (DecimalPoint.match(text).hasMatch())
        return QStringLiteral("a decimal point");
    return english.match(text).captured(1);
}

// The texts of a modal dialog that `open` brings up, the dialog then closed.
template <class T>
void DialogTexts(TTextWalk* walk, const QString& where, const std::function<void()>& open)
{
    OnModal<T>([walk, where](T* dialog) {
        walk->Widget(dialog, where);
        dialog->reject();
    });
    open();
}

class LanguageWalkTest : public ::testing::TestWithParam<const char*> {};

} // namespace

TEST_P(LanguageWalkTest, NoTextIsLeftInTheOtherLanguage)
{
    const QString language = QString::fromLatin1(GetParam());
    TLanguageScope scope(language);
    const auto translations = Translations();
    ASSERT_FALSE(translations.empty());

    TApplication app;
    Application = &app;
    TTextWalk walk;

    // The launcher and its menu.
    app.CreateForm(&Formprinc);
    Formprinc->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Formprinc));
    walk.Widget(Formprinc, QStringLiteral("launcher"));
    walk.Menu(Formprinc->LauncherMenu, QStringLiteral("launcher"));

    // The copy window, its picture's menu, its save and export dialogs and a failed save's
    // message.
    app.CreateForm(&frmCopy);
    frmCopy->Image1->Picture().AssignImage(QImage(40, 30, QImage::Format_RGB32));
    // The file dialogs list a folder of no one's names.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    frmCopy->SavePictureDialog1()->setDirectory(dir.path());
    frmCopy->ExportDialog1()->setDirectory(dir.path());
    frmCopy->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frmCopy));
    walk.Widget(frmCopy, QStringLiteral("copy"));
    DialogTexts<QFileDialog>(&walk, QStringLiteral("save dialog"), [] { frmCopy->Button1->click(); });
    DialogTexts<QFileDialog>(&walk, QStringLiteral("export dialog"), [] { frmCopy->ExportAction->trigger(); });
    QTimer::singleShot(0, [&] { DialogTexts<QMessageBox>(&walk, QStringLiteral("failed save"), [] {}); });
    ReportSaveFailure(frmCopy, dir.filePath(QStringLiteral("missing/chart.bmp")),
                      frmCopy->SavePicture(dir.filePath(QStringLiteral("missing/chart.bmp"))));
    QTimer::singleShot(0, [&] { DialogTexts<QMessageBox>(&walk, QStringLiteral("empty export"), [] {}); });
    ReportSaveFailure(frmCopy, QStringLiteral("chart.svg"), frmCopy->Export(QStringLiteral("chart.svg")));

    // The graph window: its strip, the chart's menu with its submenus, what a screen
    // reader hears of the chart and of its elements, their tooltips, a swatch's colour
    // dialog, and every text the picture draws with the options that write texts on: for
    // boiling and for a property of the data set that has a text of its own (antiquity).
    app.CreateForm(&Form1);
    Form1->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    TGraph3D* chart = Form1->Graph();
    WaitPainted(chart);
    walk.Widget(Form1, QStringLiteral("graph"));
    Form1->ChartMenu()->Popup(QPoint(20, 20));
    walk.Menu(Form1->ChartMenu()->Menu(), QStringLiteral("graph/chart menu"));
    Form1->ChartMenu()->Menu()->close();
    DialogTexts<QColorDialog>(&walk, QStringLiteral("colour dialog"), [] { Form1->CouleurHaut->Click(); });

    TPropertyValues data;
    std::vector<const TElementValues*> properties{&BoilingValues()};
    if (data.Load())
        properties.push_back(data.Values(TProperty::Discovery));
    TPictureOptions options;
    options.ValueScale = options.ColorByValue = options.Source = true;
    chart->SetPictureOptions(options);
    chart->SetDrawAxes(true);
    for (const TElementValues* values : properties) {
        chart->SetElementValues(*values);
        const QString where = QStringLiteral("picture of ") + QString::fromStdString(values->Name);
        TCanvas* canvas = chart->Canvas();
        canvas->ClearOps();
        canvas->SetRecording(true);
        chart->Redraw(canvas, false);
        canvas->SetRecording(false);
        for (const TCanvasOp& op : canvas->Ops())
            if (op.Kind == TCanvasOp::TextOut)
                walk.Add(where + QStringLiteral(" text"), op.Text);
        for (int element = 0; element < ElementCount; ++element) {
            walk.Add(where + QStringLiteral(" tooltip"), ElementTooltip(element, *values));
            walk.Add(where + QStringLiteral(" heard"), ElementSpokenName(element, *values));
        }
        walk.Widget(chart, where);
    }
    if (properties.size() < 2)
        std::fprintf(stderr, "no data set: the properties beyond boiling are not walked\n");

    // The teaching tools, for iron: the chart's menu with its highlight's submenu, the state
    // window and the profile window opened from it, what the state window says, and the
    // picture with the states, the timeline and a highlight drawn.
    TPropertyMenu* reader = Form1->PropertyMenu();
    reader->StartReading();
    ASSERT_TRUE(QTest::qWaitFor([reader] { return !reader->Reading(); }, 20000));
    if (reader->Facts() && properties.size() > 1) {
        constexpr int Fe = 25;
        chart->SetElementValues(BoilingValues());
        chart->SetCurrentElement(Fe);
        WaitPainted(chart);
        const auto menuForIron = [&] {
            Form1->ChartMenu()->Popup(chart->ElementBounds(Fe).center());
            return Form1->ChartMenu()->Menu();
        };
        QMenu* menu = menuForIron();
        walk.Menu(menu, QStringLiteral("graph/chart menu for iron"));
        menu->close();
        QAction* stateAt = menu->findChild<QAction*>(QStringLiteral("StateAt"));
        ASSERT_NE(stateAt, nullptr);
        stateAt->trigger();
        ASSERT_TRUE(QTest::qWaitFor([] { return Form1->StateWindow() != nullptr; }, 5000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return chart->PictureOptions().StateAt.has_value(); }, 5000));
        Form1->StateWindow()->SetKnownIn(TKnownIn::In(1900));
        walk.Widget(Form1->StateWindow(), QStringLiteral("state window"));
        const TValueArray& discovery = properties[1]->Values;
        walk.Add(QStringLiteral("state window heard"),
                 KnownInAnnouncement(discovery, TKnownIn::In(1800), TKnownIn::In(1900)));
        walk.Add(QStringLiteral("state window heard"),
                 KnownInAnnouncement(discovery, TKnownIn::In(2000), TKnownIn::Antiquity()));

        menu = menuForIron();
        menu->close();
        QAction* profile = menu->findChild<QAction*>(QStringLiteral("ProfilePeriod"));
        ASSERT_NE(profile, nullptr);
        profile->trigger();
        ASSERT_TRUE(QTest::qWaitFor([] { return Form1->ProfileWindow() != nullptr; }, 5000));
        walk.Widget(Form1->ProfileWindow(), QStringLiteral("profile window"));

        for (const TElementSet& set : {TElementSet::Family(TFamily::Halogens), TElementSet::Period(4)}) {
            TPictureOptions teaching = chart->PictureOptions();
            teaching.StateAt = 298;
            teaching.KnownIn = TKnownIn::In(1900);
            teaching.Highlight = set;
            chart->SetPictureOptions(teaching);
            TCanvas* canvas = chart->Canvas();
            canvas->ClearOps();
            canvas->SetRecording(true);
            chart->Redraw(canvas, false);
            canvas->SetRecording(false);
            const QString where = QStringLiteral("picture with the teaching tools");
            for (const TCanvasOp& op : canvas->Ops())
                if (op.Kind == TCanvasOp::TextOut)
                    walk.Add(where + QStringLiteral(" text"), op.Text);
            for (int element = 0; element < ElementCount; ++element) {
                walk.Add(where + QStringLiteral(" tooltip"), ElementTooltip(element, chart->Picture()));
                walk.Add(where + QStringLiteral(" heard"), ElementSpokenName(element, chart->Picture()));
            }
            walk.Add(where + QStringLiteral(" counts"), StateCountsText(chart->Picture().Looks().State));
        }
        // Every set's name, as the highlight's submenu and the profile's captions write them.
        for (int f = 0; f < FamilyCount; ++f)
            for (const bool capital : {false, true})
                walk.Add(QStringLiteral("family name"), SetNameText(TElementSet::Family(TFamily(f)), capital));
    }

    ASSERT_GT(walk.Texts.size(), 20u);
    const bool english = language == QLatin1String("en");
    const QRegularExpression other = Differing(translations, english);
    ASSERT_TRUE(other.isValid()) << other.errorString().toStdString();
    std::set<QString> faults;
    for (const TSeenText& seen : walk.Texts) {
        const QString wrong = english ? FrenchIn(seen.Text, other) : EnglishIn(seen.Text, other);
        if (!wrong.isEmpty())
            faults.insert(seen.Where + QStringLiteral(": \"") + seen.Text + QStringLiteral("\" (") + wrong +
                          QLatin1Char(')'));
    }
    for (const QString& fault : faults)
        ADD_FAILURE() << fault.toStdString();

    app.DestroyForms();
    Application = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageWalkTest, ::testing::Values("fr", "en"),
                         [](const auto& info) { return std::string(info.param); });
