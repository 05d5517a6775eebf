// Qt's own (non-native) file dialog, so that a preview can sit in its layout.
#include "app/SavePictureDialog.h"

#include "platform/SafeSave.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>

#include <cerrno>

namespace {
// Lets the user pick a name for a picture, with a thumbnail of the current entry, and words the
// failure of a save. Each change of the current entry reaches ShowPreview through currentChanged;
// Execute runs the dialog and keeps the confirmed name in FFileName. The two free functions at the
// end work from a TSaveResult alone and need no dialog open.
constexpr int PreviewSize = 160;
}

TSavePictureDialog::TSavePictureDialog(QWidget* parent) : QFileDialog(parent)
{
    // Set before layout() is read below: only Qt's own widgets give the dialog a grid that the
    // preview can join.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setOption(QFileDialog::DontConfirmOverwrite, true);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setNameFilter(tr("Bitmaps (*.bmp)"));
    setDefaultSuffix(QString());

    FPreview = new QLabel(this);
    FPreview->setObjectName(QStringLiteral("Preview"));
    FPreview->setFixedSize(PreviewSize, PreviewSize);
    FPreview->setAlignment(Qt::AlignCenter);
    FPreview->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // columnCount() is one past the last column, so the preview gets a new column of its own.
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(FPreview, 1, grid->columnCount(), 1, 1, Qt::AlignTop);
    connect(this, &QFileDialog::currentChanged, this, &TSavePictureDialog::ShowPreview);
}

bool TSavePictureDialog::Execute()
{
    // Cleared first, so that after a cancel FileName() is empty rather than the name of an earlier
    // run.
    FFileName.clear();
    ShowPreview(QString());
    if (exec() != QDialog::Accepted)
        return false;
    const QStringList files = selectedFiles();
    if (files.isEmpty())
        return false;
    FFileName = files.first();
    return true;
}

void TSavePictureDialog::ShowPreview(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        FPreview->clear();
        return;
    }
    QImageReader reader(path);
    const QSize size = reader.size();
    // No valid size means that the file is no picture Qt can read, or one whose format does not
    // tell its size beforehand; the preview is then left empty.
    if (!size.isValid()) {
        FPreview->clear();
        return;
    }
    // Read the picture already reduced, so that a large file stays cheap to preview.
    reader.setScaledSize(size.scaled(PreviewSize - 4, PreviewSize - 4, Qt::KeepAspectRatio)
                             .boundedTo(size));
    // The target is 156 pixels a side, and boundedTo stops enlargement: 1560 x 780 is read at 156
    // x 78, while 100 x 50 stays as it is.
    FPreview->setPixmap(QPixmap::fromImageReader(&reader));
}

QString SaveReasonText(const TSaveResult& result)
{
    switch (result.Errno) {
    case 0: return result.Message;
    case ENOSPC: return TSavePictureDialog::tr("il n'y a plus de place sur le disque.");
    case EDQUOT: return TSavePictureDialog::tr("le quota d'espace disque est dépassé.");
    case EROFS: return TSavePictureDialog::tr("le disque est en lecture seule.");
    case EACCES:
    case EPERM: return TSavePictureDialog::tr("vous n'avez pas le droit d'écrire à cet endroit.");
    case EFBIG: return TSavePictureDialog::tr("le fichier dépasse la taille permise.");
    case ENOMEM: return TSavePictureDialog::tr("il n'y a pas assez de mémoire.");
    case ENOENT: return TSavePictureDialog::tr("le dossier n'existe pas.");
    case ENOTDIR: return TSavePictureDialog::tr("un élément du chemin n'est pas un dossier.");
    case EISDIR: return TSavePictureDialog::tr("ce nom est celui d'un dossier.");
    default: return TSavePictureDialog::tr("erreur du système n° %1 (%2).").arg(result.Errno).arg(result.Reason());
    }
}

void ReportSaveFailure(QWidget* parent, const QString& path, const TSaveResult& result)
{
    // Both strings go into one arg call, so a "%2" inside the file name is not taken for the place
    // of the reason.
    QMessageBox::critical(parent, parent ? parent->windowTitle() : QString(),
                          TSavePictureDialog::tr("Impossible d'enregistrer « %1 » : %2").arg(path, SaveReasonText(result)));
}
