#pragma once
// TfrmProfile: the profile window, beside the graph window: the property drawn along the
// period, group, block or family of an element (ProfilePicture.h), at the window's size,
// with the list of its elements and their values beside it, which a screen reader reads
// and the keyboard walks. It follows the chart: its values, colours and options, and its
// current element, which it marks in the picture and selects in the list; choosing an
// element in the list makes it the chart's current one. The picture's context menu copies
// it ("Copier", Ctrl+C) and exports it ("Exporter..."), as the copy window does.

#include "app/Form.h"
#include "picture/ProfilePicture.h"
#include "ui_ProfileWindow.h"

#include <QString>

class QAction;
class TSavePictureDialog;
struct TSaveResult;

class TfrmProfile : public TForm, public Ui::TfrmProfile {
    Q_OBJECT

public:
    explicit TfrmProfile(QWidget* parent = nullptr);

    TSavePictureDialog* ExportDialog1 = nullptr;
    QAction* CopyAction = nullptr;
    QAction* ExportAction = nullptr;

    // The profile drawn, for inspection.
    const TProfilePicture& Profile() const { return FProfile; }
    // Draws the set's profile; the caption names it ("Profil de la période 4").
    void SetSet(const TElementSet& set);
    // What the chart draws, which the profile follows; it is drawn again only when one of
    // them changed. facts may be null (no block nor family then).
    void Follow(const TElementValues& values, const TElementFacts* facts, const TPictureOptions& options,
                TColor background, TColor axes, TColor bars, int current);
    // "Profil de la période 4", "Profil du groupe 17", "Profil du bloc d", "Profil :
    // halogènes".
    static QString Caption(const TElementSet& set);

    void CopyClick();
    void ExportClick();
    // Writes the export: a raster format from the window's pixels, a vector one as the
    // profile draws it, at the size shown.
    TSaveResult Export(const QString& path);

signals:
    // The user chose an element in the list.
    void ElementChosen(int element);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The picture at the size of Image1, at the screen's pixel ratio, and the list.
    void Render();
    void FillList();
    void ListMoved(int row);
    // Tells a listening screen reader that the list's current element has the focus.
    void TellCurrentItem();

    TProfilePicture FProfile;
    bool FFilling = false;
};
