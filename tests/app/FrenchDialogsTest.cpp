// Qt's own dialogs in French, as the program installs them at start-up: the colour
// dialog of the swatches, the copy window's save dialog and its failure message. Without
// the translation file nothing changes and nothing is said.
#include "tests/app/AppFixture.h"

#include "app/ColorDialog.h"
#include "app/QtTranslations.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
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

// The graph window and its copy window, created after Qt's French texts are installed,
// as in the program. Skipped only where Qt's translations are not installed at all
// (scripts/deps.sh installs them).
class FrenchDialogsTest : public GraphWindowTest {
protected:
    void SetUp() override
    {
        if (!QFile::exists(QDir(QtTranslationsFolder()).filePath(QStringLiteral("qtbase_fr.qm"))))
            GTEST_SKIP() << "qtbase_fr.qm is not installed in " << QtTranslationsFolder().toStdString();
        ASSERT_TRUE(InstallQtFrenchTranslations());
        GraphWindowTest::SetUp();
    }
};

} // namespace

TEST_F(FrenchDialogsTest, ColourDialog)
{
    TDialogTexts texts;
    OnModal<QColorDialog>([&](QColorDialog* d) {
        texts = TextsOf(d);
        d->reject();
    });
    QTest::mouseClick(form->CouleurHaut, Qt::LeftButton);
    // Named after the swatch it is for.
    EXPECT_EQ(texts.Title, QStringLiteral("Couleur : Haut"));
    EXPECT_EQ(texts.Buttons, (std::set<QString>{QStringLiteral("OK"), QStringLiteral("Annuler"),
                                                QStringLiteral("&Sélectionner une couleur à l'écran"),
                                                QStringLiteral("&Ajouter aux couleurs personnalisées")}));
    for (const char* label : {"Couleurs de &base", "&Couleurs personnalisées", "&Rouge :", "Ble&u :"})
        EXPECT_TRUE(texts.Labels.contains(QString::fromUtf8(label))) << label;
}

TEST_F(FrenchDialogsTest, SaveDialogAndItsFailureMessage)
{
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

    EXPECT_EQ(dialog.Title, QStringLiteral("Enregistrer sous"));
    EXPECT_EQ(dialog.Buttons, (std::set<QString>{QStringLiteral("&Enregistrer"), QStringLiteral("Annuler")}));
    for (const char* label : {"Voir dans :", "&Nom de fichier :", "Fichiers de type :"})
        EXPECT_TRUE(dialog.Labels.contains(QString::fromUtf8(label))) << label;
    // The reason is the program's own French, in every locale.
    EXPECT_TRUE(failure.Labels.contains(
        QStringLiteral("Impossible d'enregistrer « %1.bmp » : le dossier n'existe pas.").arg(chosen)))
        << failure.Labels.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(failure.Buttons, std::set<QString>{QStringLiteral("OK")});
}

TEST(QtTranslations, WithoutTheFileNothingChangesAndNothingIsSaid)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    static QStringList messages;
    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { messages << text; });
    const QString titleBefore = TColorDialog().windowTitle();
    const QLocale localeBefore;

    EXPECT_FALSE(InstallQtFrenchTranslations(empty.path()));

    EXPECT_EQ(TColorDialog().windowTitle(), titleBefore);
    EXPECT_EQ(QLocale(), localeBefore);
    qInstallMessageHandler(previous);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}
