// The image copy window: show the copied picture, save it as a bitmap file.
#include "app/Unit2.h"

#include "app/DesignColors.h"
#include "app/DesktopFonts.h"
#include "app/SavePictureDialog.h"
#include "app/WindowAccessibility.h"
#include "app/WindowPlacement.h"

#include "platform/SafeSave.h"

#include <QShowEvent>

TfrmCopy* frmCopy = nullptr;

TfrmCopy::TfrmCopy(QWidget* parent) : TForm(parent)
{
    UseDesktopFontSubstitutes();
    InstallWindowAccessibility();
    setupUi(this);
    ApplyDesignColors(this);
    SavePictureDialog1 = new TSavePictureDialog(this);
    SavePictureDialog1->setObjectName(QStringLiteral("SavePictureDialog1"));
    KeepOnScreen(SavePictureDialog1);
    connect(Button1, &QPushButton::clicked, this, &TfrmCopy::Button1Click);
}

TfrmCopy::~TfrmCopy()
{
    if (frmCopy == this)
        frmCopy = nullptr;
}

void TfrmCopy::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    // A window restored from the task bar is not shown anew.
    if (!event->spontaneous())
        FormShow();
}

void TfrmCopy::FormShow()
{
    Image1->resize(Image1->Picture().Width(), Image1->Picture().Height());
    Image1->update();
}

QString TfrmCopy::BitmapFileName(const QString& chosen)
{
    // Adding the extension to a name that already has it would save "chart.bmp.bmp".
    if (chosen.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive))
        return chosen;
    return chosen + QLatin1String(".bmp");
}

TSaveResult TfrmCopy::SavePicture(const QString& path) { return Image1->Picture().SaveToFile(path); }

void TfrmCopy::Button1Click()
{
    if (!SavePictureDialog1->Execute())
        return;
    const QString path = BitmapFileName(SavePictureDialog1->FileName());
    const TSaveResult result = SavePicture(path);
    if (!result.Ok())
        ReportSaveFailure(this, path, result);
}
