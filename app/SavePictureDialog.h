#pragma once
// TSavePictureDialog: the save-file dialog for pictures, with a preview of the selected
// file beside the file list. It adds no extension of its own and asks no confirmation
// before an existing file is replaced.

#include <QFileDialog>

class QLabel;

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
