// The profile window.
#include "app/ProfileWindow.h"

#include "app/DesignColors.h"
#include "app/DesktopFonts.h"
#include "app/PictureExport.h"
#include "app/SavePictureDialog.h"
#include "app/Unit2.h"
#include "app/WindowAccessibility.h"
#include "app/WindowPlacement.h"
#include "picture/OutputFormats.h"
#include "picture/TeachingNames.h"
#include "picture/ValuesDrawn.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QListWidget>
#include <QSignalBlocker>

// setupUi makes Image1 and lbElements, so whatever touches them comes after it. The picture, its
// two actions and the list are wired up first; SetSet at the end then gives the window its title,
// its rows and, if Image1 has a size, its first picture.
TfrmProfile::TfrmProfile(QWidget* parent) : TForm(parent)
{
    UseDesktopFontSubstitutes();
    InstallWindowAccessibility();
    setupUi(this);
    ApplyDesignColors(this);
    ExportDialog1 = new TSavePictureDialog(this);
    ExportDialog1->setObjectName(QStringLiteral("ExportDialog1"));
    QStringList filters;
    for (const TOutputFormat* format : TfrmCopy::ExportFormats())
        filters << QString::fromUtf8(format->DialogFilter.data(), qsizetype(format->DialogFilter.size()));
    ExportDialog1->setNameFilters(filters);
    KeepOnScreen(ExportDialog1);
    CopyAction = new QAction(tr("Copier"), Image1);
    CopyAction->setObjectName(QStringLiteral("CopyAction"));
    CopyAction->setShortcut(QKeySequence::Copy);
    // The action belongs to Image1, but the window context lets the shortcut work while the focus
    // is elsewhere in the window.
    CopyAction->setShortcutContext(Qt::WindowShortcut);
    connect(CopyAction, &QAction::triggered, this, &TfrmProfile::CopyClick);
    ExportAction = new QAction(tr("Exporter..."), Image1);
    ExportAction->setObjectName(QStringLiteral("ExportAction"));
    connect(ExportAction, &QAction::triggered, this, &TfrmProfile::ExportClick);
    Image1->addAction(CopyAction);
    Image1->addAction(ExportAction);
    // Qt builds the context menu from the widget's own actions, in the order they were added
    // above.
    Image1->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The filter sees Image1's resizes, which redraw the picture, and the list's focus, which
    // TellCurrentItem answers.
    Image1->installEventFilter(this);
    lbElements->installEventFilter(this);
    connect(lbElements, &QListWidget::currentRowChanged, this, &TfrmProfile::ListMoved);
    SetSet(FProfile.Set());
}

// French wants "de la" before the feminine "période" and "du" before "groupe" and "bloc". A family
// takes the colon form, which needs no article.
QString TfrmProfile::Caption(const TElementSet& set)
{
    const QString name = SetNameText(set);
    switch (set.Kind) {
    case TSetKind::Period: return tr("Profil de la %1").arg(name);
    case TSetKind::Group: return tr("Profil du %1").arg(name);
    case TSetKind::Block: return tr("Profil du %1").arg(name);
    case TSetKind::Family: break;
    }
    return tr("Profil : %1").arg(name);
}

// Redraws even when the set is the one already shown, unlike Follow. The profile takes the set
// first, because FillList and Render read their points and texts from it.
void TfrmProfile::SetSet(const TElementSet& set)
{
    FProfile.SetSet(set);
    setWindowTitle(Caption(set));
    FillList();
    Render();
}

// Compares each input with what the profile holds and stores only what differs, so a call that
// brings nothing new ends without touching the list or the picture. This matters because the main
// window calls it after every full redraw of the chart.
void TfrmProfile::Follow(const TElementValues& values, const TElementFacts* facts, const TPictureOptions& options,
                         TColor background, TColor axes, TColor bars, int current)
{
    bool changed = false;
    const TElementValues& now = FProfile.Values();
    if (values.Name != now.Name || values.Values != now.Values || values.Unit != now.Unit) {
        FProfile.SetValues(values);
        changed = true;
    }
    // Null facts leave those already held in place; the first facts to arrive always count as a
    // change.
    if (facts && (!FProfile.Facts() || !(*FProfile.Facts() == *facts))) {
        FProfile.SetFacts(*facts);
        changed = true;
    }
    if (!(FProfile.Options() == options)) {
        FProfile.SetOptions(options);
        changed = true;
    }
    if (FProfile.Background() != background || FProfile.AxesColor() != axes || FProfile.BarColor() != bars) {
        FProfile.SetBackground(background);
        FProfile.SetAxesColor(axes);
        FProfile.SetBarColor(bars);
        changed = true;
    }
    if (FProfile.Current() != current) {
        FProfile.SetCurrent(current);
        changed = true;
    }
    if (!changed)
        return;
    // The list's texts follow the values and their unit, its selection the current element.
    FillList();
    Render();
}

// Rows match the profile's points by index, which ListMoved relies on to turn a row back into an
// element.
void TfrmProfile::FillList()
{
    // Neither the texts nor the selection set here may pass for a choice by the user: the blocker
    // silences the list's signals, and FFilling makes ListMoved return at once.
    FFilling = true;
    const QSignalBlocker block(lbElements);
    const std::vector<TProfilePoint>& points = FProfile.Points();
    // Rows are remade only when their number changes. Going from a set of 18 points to another of
    // 18 keeps the items and just gives them new texts.
    if (lbElements->count() != int(points.size())) {
        lbElements->clear();
        for (size_t i = 0; i < points.size(); ++i)
            lbElements->addItem(QString());
    }
    // Stays -1 when the current element is not in this set, and the list then has no current row.
    int selected = -1;
    for (size_t i = 0; i < points.size(); ++i) {
        lbElements->item(int(i))->setText(FProfile.SpokenText(points[i]));
        if (points[i].Element == FProfile.Current())
            selected = int(i);
    }
    lbElements->setAccessibleName(FProfile.Title() + QStringLiteral(", ") +
                                  ValuesTitle(FProfile.Values(), FProfile.Options().Celsius));
    lbElements->setCurrentRow(selected);
    FFilling = false;
}

// Only announces the choice. The profile's own current element does not change here but when
// Follow is next given the new one.
void TfrmProfile::ListMoved(int row)
{
    const std::vector<TProfilePoint>& points = FProfile.Points();
    // The row is -1 when the list loses its current item.
    if (FFilling || row < 0 || row >= int(points.size()))
        return;
    emit ElementChosen(points[size_t(row)].Element);
}

bool TfrmProfile::eventFilter(QObject* watched, QEvent* event)
{
    // Qt has already given the widget its new size when this event arrives, so Render reads the
    // new width and height.
    if (watched == Image1 && event->type() == QEvent::Resize)
        Render();
    // The list tells a screen reader of its current element only when it moves: taking the
    // focus, it is heard as a list alone. Its current element is told after the list's own
    // focus, so that a screen reader follows it there.
    if (watched == lbElements && event->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(this, &TfrmProfile::TellCurrentItem, Qt::QueuedConnection);
    // Nothing is swallowed: the picture and the list still handle these events themselves.
    return TForm::eventFilter(watched, event);
}

void TfrmProfile::TellCurrentItem()
{
    // This runs from the event queue, after the focus event, so the focus may have moved on or the
    // row gone by now.
    if (!QAccessible::isActive() || !lbElements->hasFocus() || lbElements->currentRow() < 0)
        return;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(lbElements);
    QAccessibleTableInterface* table = list ? list->tableInterface() : nullptr;
    // The list has a single column, so its row number and column 0 find the item's cell.
    if (QAccessibleInterface* item = table ? table->cellAt(lbElements->currentRow(), 0) : nullptr) {
        QAccessibleEvent focus(item, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

// Draws into Image1's own bitmap, which CopyClick and Export read afterwards. The profile and the
// bitmap get the same width and height, so the drawing fills the picture exactly.
void TfrmProfile::Render()
{
    const int w = Image1->width(), h = Image1->height();
    // With no area to draw on, the previous picture and the profile's size are kept.
    if (w <= 0 || h <= 0)
        return;
    FProfile.SetSize(w, h);
    TBitmap& bitmap = Image1->Picture();
    bitmap.SetPixelRatio(Image1->devicePixelRatioF());
    bitmap.SetSize(w, h);
    FProfile.Draw(bitmap.Canvas());
    Image1->update();
}

void TfrmProfile::CopyClick()
{
    const QImage& image = Image1->Picture().Image();
    // With no picture drawn yet, the clipboard keeps what it holds.
    if (!image.isNull())
        QGuiApplication::clipboard()->setImage(image);
}

// The size is the one the last Render gave the profile: after a picture of 600 x 400, a vector
// document is drawn again at 600 x 400, with the set, values and colours the profile holds now.
TSaveResult TfrmProfile::Export(const QString& path)
{
    return ExportPicture(path, Image1->Picture().Image(), FProfile.Width(), FProfile.Height(),
                         [this](TCanvas* canvas) { FProfile.Draw(canvas); });
}

void TfrmProfile::ExportClick()
{
    if (!ExportDialog1->Execute())
        return;
    // The name is settled once from the typed name and the chosen filter, so that the export and a
    // failure message speak of the same path.
    const QString path = TfrmCopy::ExportFileName(ExportDialog1->FileName(), ExportDialog1->selectedNameFilter());
    const TSaveResult result = Export(path);
    if (!result.Ok())
        ReportSaveFailure(this, path, result);
}
