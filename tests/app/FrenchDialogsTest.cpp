// Qt's own dialogs in French, as the program installs them at start-up: the colour
// dialog of the swatches, the copy window's save dialog and its failure message. Without
// the translation file nothing changes and nothing is said.
#include "tests/app/AppFixture.h"

#include "app/ColorDialog.h"
#include "app/QtTranslations.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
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

// The texts of the buttons of w's button box.
std::set<QString> ButtonTexts(QWidget* w)
{
    std::set<QString> texts;
    if (auto* box = w->findChild<QDialogButtonBox*>())
        for (QAbstractButton* b : box->buttons())
            texts.insert(b->text());
    return texts;
}

QString LabelText(QWidget* w, const char* name)
{
    auto* label = w->findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("(no label %1)").arg(QString::fromLatin1(name));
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
    QString title;
    std::set<QString> buttons;
    QString basicColours;
    OnModal<QColorDialog>([&](QColorDialog* d) {
        title = d->windowTitle();
        buttons = ButtonTexts(d);
        for (QLabel* l : d->findChildren<QLabel*>())
            if (l->text().contains(QStringLiteral("base")))
                basicColours = l->text();
        d->reject();
    });
    QTest::mouseClick(form->CouleurHaut, Qt::LeftButton);
    EXPECT_EQ(title, QStringLiteral("Sélectionner une couleur"));
    EXPECT_EQ(buttons, (std::set<QString>{QStringLiteral("OK"), QStringLiteral("Annuler")}));
    EXPECT_EQ(basicColours, QStringLiteral("Couleurs de &base"));
}

TEST_F(FrenchDialogsTest, SaveDialogAndItsFailureMessage)
{
    copy->Image1->Picture().AssignImage(QImage(40, 30, QImage::Format_RGB32));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString chosen = dir.filePath(QStringLiteral("missing/chart"));
    QString title;
    std::set<QString> buttons;
    QStringList labels;
    OnModal<QFileDialog>([&](QFileDialog* d) {
        title = d->windowTitle();
        buttons = ButtonTexts(d);
        labels = {LabelText(d, "lookInLabel"), LabelText(d, "fileNameLabel"), LabelText(d, "fileTypeLabel")};
        d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(chosen);
        static_cast<QDialog*>(d)->accept();
    });
    QString report;
    std::set<QString> reportButtons;
    QTimer::singleShot(0, [&] {
        OnModal<QMessageBox>([&](QMessageBox* box) {
            report = box->text();
            for (QAbstractButton* b : box->buttons())
                reportButtons.insert(b->text());
            box->accept();
        });
    });
    copy->Button1->click();

    EXPECT_EQ(title, QStringLiteral("Enregistrer sous"));
    EXPECT_EQ(buttons, (std::set<QString>{QStringLiteral("&Enregistrer"), QStringLiteral("Annuler")}));
    EXPECT_EQ(labels, (QStringList{QStringLiteral("Voir dans :"), QStringLiteral("&Nom de fichier :"),
                                   QStringLiteral("Fichiers de type :")}));
    // A missing folder is one of the reasons Qt words itself, so it is French in every locale.
    EXPECT_EQ(report, QStringLiteral("Impossible d'enregistrer « %1.bmp » : Aucun fichier ou dossier").arg(chosen));
    EXPECT_EQ(reportButtons, std::set<QString>{QStringLiteral("OK")});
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
