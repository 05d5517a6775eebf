#pragma once
// TfrmCopy: the image copy window. It shows the bitmap of Image1 at its natural size in
// a scrollable area and saves it as a BMP file on "SAVE AS BITMAP". The graph window
// copies the picture into Image1->Picture(), names the chart it comes from and shows the
// window modally. The picture's context menu copies it to the clipboard ("Copier",
// Ctrl+C) and exports it as PNG, SVG or PDF ("Exporter...", Ctrl+Maj+S). Tab reaches
// the picture, whose menu then opens from the keyboard too (the Menu key, Shift+F10);
// the arrows scroll it.

#include "app/Form.h"
#include "ui_Unit2.h"

#include <QPointer>
#include <QString>

class QAction;
class QMenu;
class TGraph3D;
class TSavePictureDialog;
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

    // The chart the picture was copied from (not owned), which the vector exports draw
    // again; null when there is none.
    void SetChart(TGraph3D* chart);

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
    // The format an export takes from a chosen name: "png", "svg" or "pdf" by its
    // extension (in any letter case), or empty for another one.
    static QString ExportFormat(const QString& path);
    // The name an export is written under: the chosen name when its extension names a
    // format, otherwise the name with the extension of the dialog's filter (PNG first).
    static QString ExportFileName(const QString& chosen, const QString& nameFilter);
    // Writes the export: PNG from the picture's own pixels; SVG or PDF as the chart
    // draws them, with its picture options, at the chart's size.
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

    QPointer<TGraph3D> FChart;
    TSavePictureDialog* FSaveDialog = nullptr;
    TSavePictureDialog* FExportDialog = nullptr;
    QMenu* FPictureMenu = nullptr;
};

// The image copy window created last.
extern TfrmCopy* frmCopy;
