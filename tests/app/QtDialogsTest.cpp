// Qt's own dialogs in the language of the windows, as the program installs it: the colour
// dialog of the swatches, the copy window's save dialog and its failure message, in French
// (the program's own language) and in English. Without Qt's translation file the dialogs
// stay in Qt's English and nothing is said.
#include "tests/app/AppFixture.h"
#include "tests/support/LanguageScope.h"

#include "app/ColorDialog.h"
#include "language/Language.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>

#include <set>

namespace {

// What a dialog says: its title, the texts of its buttons and of its labels.
struct TDialogTexts {
    QString Title;
    std::set<QString> Buttons;
    QStringList Labels;
};

TDialogTexts TextsOf(QWidget* d)
{
    TDialogTexts t{d->windowTitle(), {}, {}};
    for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
        if (!b->text().isEmpty())
            t.Buttons.insert(b->text());
    for (QLabel* l : d->findChildren<QLabel*>())
        t.Labels << l->text();
    return t;
}

// What each dialog says in one language.
struct TDialogsCase {
    const char* Language;
    const char* ColourTitle;
    std::set<QString> ColourButtons;
    std::vector<const char*> ColourLabels;
    const char* SaveTitle;
    std::set<QString> SaveButtons;
    std::vector<const char*> SaveLabels;
    const char* Failure; // %1: the file's name
};

const TDialogsCase DialogsCases[] = {
    {"fr",
     "Couleur : Haut",
     {"OK", "Annuler", "&Sélectionner une couleur à l'écran", "&Ajouter aux couleurs personnalisées"},
     {"Couleurs de &base", "&Couleurs personnalisées", "&Rouge :", "Ble&u :"},
     "Enregistrer sous",
     {"&Enregistrer", "Annuler"},
     {"Voir dans :", "&Nom de fichier :", "Fichiers de type :"},
     "Impossible d'enregistrer « %1.bmp » : le dossier n'existe pas."},
    {"en",
     "Colour: Top",
     {"OK", "Cancel", "&Pick Screen Color", "&Add to Custom Colors"},
     {"&Basic colors", "&Custom colors", "&Red:", "Bl&ue:"},
     "Save As",
     {"&Save", "Cancel"},
     {"Look in:", "File &name:", "Files of type:"},
     "Cannot save \u201c%1.bmp\u201d: the folder does not exist."},
};

void PrintTo(const TDialogsCase& c, std::ostream* os) { *os << c.Language; }

// The graph window and its copy window, created after the language is chosen, as in the
// program. Skipped only where Qt's translations are not installed at all (scripts/deps.sh
// installs them).
class QtDialogsTest : public GraphWindowTest, public ::testing::WithParamInterface<TDialogsCase> {
protected:
    void SetUp() override
    {
        if (!QFile::exists(QDir(QtTranslationsFolder()).filePath(QStringLiteral("qtbase_fr.qm"))))
            GTEST_SKIP() << "qtbase_fr.qm is not installed in " << QtTranslationsFolder().toStdString();
        FLanguage = std::make_unique<TLanguageScope>(QString::fromLatin1(GetParam().Language));
        GraphWindowTest::SetUp();
    }
    void TearDown() override
    {
        GraphWindowTest::TearDown();
        FLanguage.reset();
    }

    std::unique_ptr<TLanguageScope> FLanguage;
};

} // namespace

TEST_P(QtDialogsTest, ColourDialog)
{
    const TDialogsCase& c = GetParam();
    TDialogTexts texts;
    OnModal<QColorDialog>([&](QColorDialog* d) {
        texts = TextsOf(d);
        d->reject();
    });
    QTest::mouseClick(form->CouleurHaut, Qt::LeftButton);
    EXPECT_EQ(texts.Title, QString::fromUtf8(c.ColourTitle));
    EXPECT_EQ(texts.Buttons, c.ColourButtons);
    for (const char* label : c.ColourLabels)
        EXPECT_TRUE(texts.Labels.contains(QString::fromUtf8(label))) << label;
}

TEST_P(QtDialogsTest, SaveDialogAndItsFailureMessage)
{
    const TDialogsCase& c = GetParam();
    copy->Image1->Picture().AssignImage(QImage(40, 30, QImage::Format_RGB32));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString chosen = dir.filePath(QStringLiteral("missing/chart"));
    TDialogTexts dialog;
    OnModal<QFileDialog>([&](QFileDialog* d) {
        dialog = TextsOf(d);
        d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(chosen);
        static_cast<QDialog*>(d)->accept();
    });
    TDialogTexts failure;
    QTimer::singleShot(0, [&] {
        OnModal<QMessageBox>([&](QMessageBox* box) {
            failure = TextsOf(box);
            box->accept();
        });
    });
    copy->Button1->click();

    EXPECT_EQ(dialog.Title, QString::fromUtf8(c.SaveTitle));
    EXPECT_EQ(dialog.Buttons, c.SaveButtons);
    for (const char* label : c.SaveLabels)
        EXPECT_TRUE(dialog.Labels.contains(QString::fromUtf8(label))) << label;
    // The reason is the program's own, in the language chosen, in every locale.
    EXPECT_TRUE(failure.Labels.contains(QString::fromUtf8(c.Failure).arg(chosen)))
        << failure.Labels.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(failure.Buttons, std::set<QString>{QStringLiteral("OK")});
}

INSTANTIATE_TEST_SUITE_P(Languages, QtDialogsTest, ::testing::ValuesIn(DialogsCases),
                         [](const auto& info) { return std::string(info.param.Language); });

TEST(QtTranslations, WithoutQtsFileItsDialogsStayInEnglishAndNothingIsSaid)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    static QStringList messages;
    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { messages << text; });

    ASSERT_TRUE(SetLanguage(QStringLiteral("en"), TranslationFolders(), empty.path()));
    ASSERT_TRUE(SetLanguage(QStringLiteral("fr"), TranslationFolders(), empty.path()));
    // The program's own texts are French again; Qt's have no French to go to.
    EXPECT_EQ(CurrentLanguage(), QStringLiteral("fr"));
    EXPECT_EQ(TColorDialog().windowTitle(), QStringLiteral("Select Color"));
    EXPECT_EQ(QCoreApplication::translate("TfrmCopy", "Copier"), QStringLiteral("Copier"));

    ASSERT_TRUE(SetLanguage(QStringLiteral("fr")));
    qInstallMessageHandler(previous);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}
