// Every window, menu and dialog of the program walked in each language, every text a
// person reads collected (captions, texts, tooltips, menus and their entries, what a screen
// reader hears through the accessibility tree), and none left in the other language: in
// English no French text (a French text of the program, or a letter only French writes),
// in French no English one (a translation that differs from its French text). What stands
// for both languages on purpose, "Langue / Language" and the languages' own names, is left
// out.
#include "tests/app/AppFixture.h"
#include "tests/support/LanguageScope.h"

#include "app/LanguageMenu.h"
#include "app/SavePictureDialog.h"
#include "app/Unit1.h"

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

#include <map>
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
        else if (xml.name() == QLatin1String("translation"))
            pairs.emplace_back(source, xml.readElementText());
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

    void Add(const QString& where, const QString& text)
    {
        if (!text.trimmed().isEmpty())
            Texts.push_back({where, text});
    }
};

// A French text of the program whose English differs, in a text; or a letter that English
// does not write; or a number written the French way ("1 154,6").
QString FrenchIn(const QString& text, const std::vector<std::pair<QString, QString>>& translations)
{
    static const QRegularExpression FrenchLetter(QString::fromUtf8("[éèêëàâçîïôûùœÉÈÊÀÇÔ«»]"));
    static const QRegularExpression FrenchGrouping(QString::fromUtf8("\\d[\u202F\u00A0]\\d"));
    const QRegularExpressionMatch letter = FrenchLetter.match(text);
    if (letter.hasMatch())
        return QStringLiteral("the letter ") + letter.captured();
    if (FrenchGrouping.match(text).hasMatch())
        return QStringLiteral("digits grouped the French way");
    for (const auto& [source, english] : translations)
        if (source != english && source.size() >= 4 && text.contains(source))
            return source;
    return {};
}

// An English text of the translation that differs from its French one, in a text; or a
// number with a decimal point.
QString EnglishIn(const QString& text, const std::vector<std::pair<QString, QString>>& translations)
{
    static const QRegularExpression DecimalPoint(QStringLiteral("\\d\\.\\d"));
    if (DecimalPoint.match(text).hasMatch())
        return QStringLiteral("a decimal point");
    for (const auto& [source, english] : translations) {
        if (source == english || english.size() < 4)
            continue;
        // Whole words only: "Top" is no fault in "Topologie".
        const QRegularExpression word(QStringLiteral("(^|\\W)") + QRegularExpression::escape(english) +
                                      QStringLiteral("($|\\W)"));
        if (word.match(text).hasMatch())
            return english;
    }
    return {};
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

    // Qt's colour dialog, as a swatch opens it.
    DialogTexts<QColorDialog>(&walk, QStringLiteral("colour dialog"), [] {
        QColorDialog dialog;
        dialog.exec();
    });

    ASSERT_GT(walk.Texts.size(), 20u);
    std::set<QString> faults;
    for (const TSeenText& seen : walk.Texts) {
        const QString wrong = language == QLatin1String("en") ? FrenchIn(seen.Text, translations)
                                                               : EnglishIn(seen.Text, translations);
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
