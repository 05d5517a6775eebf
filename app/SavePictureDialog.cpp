// Qt's own (non-native) file dialog, so that a preview can sit in its layout.
#include "app/SavePictureDialog.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

namespace {
constexpr int PreviewSize = 160;
}

TSavePictureDialog::TSavePictureDialog(QWidget* parent) : QFileDialog(parent)
{
    setOption(QFileDialog::DontUseNativeDialog, true);
    setOption(QFileDialog::DontConfirmOverwrite, true);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setNameFilter(QStringLiteral("Bitmaps (*.bmp)"));
    setDefaultSuffix(QString());

    FPreview = new QLabel(this);
    FPreview->setObjectName(QStringLiteral("Preview"));
    FPreview->setFixedSize(PreviewSize, PreviewSize);
    FPreview->setAlignment(Qt::AlignCenter);
    FPreview->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(FPreview, 1, grid->columnCount(), 1, 1, Qt::AlignTop);
    connect(this, &QFileDialog::currentChanged, this, &TSavePictureDialog::ShowPreview);
}

bool TSavePictureDialog::Execute()
{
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
    if (!size.isValid()) {
        FPreview->clear();
        return;
    }
    // Read the picture already reduced, so that a large file stays cheap to preview.
    reader.setScaledSize(size.scaled(PreviewSize - 4, PreviewSize - 4, Qt::KeepAspectRatio)
                             .boundedTo(size));
    FPreview->setPixmap(QPixmap::fromImageReader(&reader));
}
