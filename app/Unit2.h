#pragma once
// TfrmCopy: the image copy window. It shows the bitmap of Image1 at its natural size in
// a scrollable area and saves it as a BMP file on "SAVE AS BITMAP". The graph window
// copies the picture's pixels into Image1->Picture(), gives it a copy of the picture they
// were drawn from and shows the window modally. The picture's context menu copies it to
// the clipboard ("Copier", Ctrl+C) and exports it in the formats of the export dialog
// ("Exporter...", Ctrl+Maj+S). Tab reaches
// the picture, whose menu then opens from the keyboard too (the Menu key, Shift+F10);
// the arrows scroll it.

#include "app/Form.h"
#include "ui_Unit2.h"

#include <QString>

#include <memory>
#include <vector>

class QAction;
class QMenu;
class TPicture;
class TSavePictureDialog;
struct TOutputFormat;
struct TSaveResult;

class TfrmCopy : public TForm, public Ui::TfrmCopy {
    Q_OBJECT

public:
    explicit TfrmCopy(QWidget* parent = nullptr);
    ~TfrmCopy() override;

    // The file dialog of "SAVE AS BITMAP" ("Enregistrer sous") and that of "Exporter..."
    // ("Exporter l'image"), each made when first needed: hidden dialogs made with the
    // window would keep a screen reader busy with their events as the graph window opens.
    TSavePictureDialog* SavePictureDialog1();
    TSavePictureDialog* ExportDialog1();
    // The picture's context menu entries; their keys work anywhere in the window.
    QAction* CopyAction = nullptr;
    QAction* ExportAction = nullptr;

    // Keeps a copy of the picture the pixels were drawn from (its values, view, colours
    // and options), which the vector exports draw again, whatever becomes of the chart.
    void SetPicture(const TPicture& picture);
    // The copy kept, or null before one was given.
    const TPicture* Picture() const { return FPicture.get(); }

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

    // "Copier": the picture to the clipboard as an image.
    void CopyClick();
    // "Exporter...": asks for a file name and exports there; a failure is reported as the
    // bitmap's is.
    void ExportClick();
    // The formats the export dialog offers, in its order: those of the table of output
    // formats that have a filter.
    static std::vector<const TOutputFormat*> ExportFormats();
    // The format an export takes from a chosen name, by its extension (in any letter
    // case), or null for one the dialog does not offer.
    static const TOutputFormat* ExportFormat(const QString& path);
    // The name an export is written under: the chosen name when its extension names a
    // format, otherwise the name with the extension of the dialog's filter (the first
    // format's without one).
    static QString ExportFileName(const QString& chosen, const QString& nameFilter);
    // Writes the export: a raster format from the picture's own pixels; a vector one as
    // the picture kept draws it, with its picture options, at its size.
    TSaveResult Export(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The texts set here rather than in the design data, in the language in use.
    void RetranslateTexts();
    // Scrolls the picture to its middle (a picture that fits stays at the top left).
    void CentrePicture();
    // The picture's menu at a point of the picture, inside the window.
    void PopupPictureMenu(const QPoint& at);

    std::unique_ptr<TPicture> FPicture;
    TSavePictureDialog* FSaveDialog = nullptr;
    TSavePictureDialog* FExportDialog = nullptr;
    QMenu* FPictureMenu = nullptr;
};

// The image copy window created last.
extern TfrmCopy* frmCopy;
