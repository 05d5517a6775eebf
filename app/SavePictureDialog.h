#pragma once
// TSavePictureDialog: the save-file dialog for pictures, with a preview of the selected
// file beside the file list. It adds no extension of its own and asks no confirmation
// before an existing file is replaced.

#include <QFileDialog>

class QLabel;
struct TSaveResult;

class TSavePictureDialog : public QFileDialog {
    Q_OBJECT

public:
    explicit TSavePictureDialog(QWidget* parent = nullptr);

    // Runs the dialog modally; true when the user confirmed a name.
    bool Execute();
    // The chosen name, as the user typed or picked it.
    QString FileName() const { return FFileName; }

private:
    void ShowPreview(const QString& path);

    QLabel* FPreview = nullptr;
    QString FFileName;
};

// The reason of a failed save in the language in use, whatever the machine's: the common
// causes in words of their own, any other with the system's text.
QString SaveReasonText(const TSaveResult& result);
// The message box of a failed save, over parent: the file's name and the reason.
void ReportSaveFailure(QWidget* parent, const QString& path, const TSaveResult& result);
