#pragma once
// TfrmCopy: the image copy window. It shows the bitmap of Image1 at its natural size in
// a scrollable area and saves it as a BMP file on "SAVE AS BITMAP". The graph window
// copies the picture into Image1->Picture() and shows the window modally.

#include "app/Form.h"
#include "ui_Unit2.h"

#include <QString>

class TSavePictureDialog;
struct TSaveResult;

class TfrmCopy : public TForm, public Ui::TfrmCopy {
    Q_OBJECT

public:
    explicit TfrmCopy(QWidget* parent = nullptr);
    ~TfrmCopy() override;

    TSavePictureDialog* SavePictureDialog1 = nullptr;

    // Sizes Image1 to its picture; runs at each showing.
    void FormShow();
    // Asks for a file name and saves the picture there; a failure is reported in a
    // message box and leaves the window and its picture as they were.
    void Button1Click();

    // The name the picture is saved under for a name chosen in the dialog: ".bmp" is
    // added unless the name already ends in it (in any letter case).
    static QString BitmapFileName(const QString& chosen);
    // Saves the picture under path as a BMP file; a failure says why and leaves any
    // existing file as it was.
    TSaveResult SavePicture(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;
};

// The image copy window created last.
extern TfrmCopy* frmCopy;
