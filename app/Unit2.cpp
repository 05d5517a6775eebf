// The image copy window: show the copied picture, save it as a bitmap file, copy it to
// the clipboard, export it.
#include "app/Unit2.h"

#include "app/DesignColors.h"
#include "app/DesktopFonts.h"
#include "app/PictureExport.h"
#include "app/MenuPlacement.h"
#include "app/SavePictureDialog.h"
#include "app/WindowAccessibility.h"
#include "app/WindowPlacement.h"

#include "picture/OutputFormats.h"
#include "picture/Picture.h"
#include "platform/SafeSave.h"

#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>

TfrmCopy* frmCopy = nullptr;

TfrmCopy::TfrmCopy(QWidget* parent) : TForm(parent)
{
    UseDesktopFontSubstitutes();
    InstallWindowAccessibility();
    setupUi(this);
    ApplyDesignColors(this);
    connect(Button1, &QPushButton::clicked, this, &TfrmCopy::Button1Click);
    ScrollBox1->setAccessibleName(QStringLiteral("Image copiée, défilement"));

    // The picture takes the focus (the scroll box passes the arrows on to its bars); its
    // menu opens from the keyboard at the middle of what is in view.
    ScrollBox1->setFocusPolicy(Qt::NoFocus);
    Image1->setFocusPolicy(Qt::StrongFocus);
    Image1->installEventFilter(this);
    // The entries belong to the picture, which shows them as its context menu; their keys
    // reach them wherever the focus is in the window.
    CopyAction = new QAction(QStringLiteral("Copier"), Image1);
    CopyAction->setObjectName(QStringLiteral("CopyAction"));
    CopyAction->setShortcut(QKeySequence::Copy);
    CopyAction->setShortcutContext(Qt::WindowShortcut);
    connect(CopyAction, &QAction::triggered, this, &TfrmCopy::CopyClick);
    ExportAction = new QAction(QStringLiteral("Exporter..."), Image1);
    ExportAction->setObjectName(QStringLiteral("ExportAction"));
    ExportAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    ExportAction->setShortcutContext(Qt::WindowShortcut);
    connect(ExportAction, &QAction::triggered, this, &TfrmCopy::ExportClick);
    Image1->addAction(CopyAction);
    Image1->addAction(ExportAction);
    Image1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Image1, &QWidget::customContextMenuRequested, this, &TfrmCopy::PopupPictureMenu);
}

TSavePictureDialog* TfrmCopy::SavePictureDialog1()
{
    if (!FSaveDialog) {
        FSaveDialog = new TSavePictureDialog(this);
        FSaveDialog->setObjectName(QStringLiteral("SavePictureDialog1"));
        KeepOnScreen(FSaveDialog);
    }
    return FSaveDialog;
}

TSavePictureDialog* TfrmCopy::ExportDialog1()
{
    if (!FExportDialog) {
        FExportDialog = new TSavePictureDialog(this);
        FExportDialog->setObjectName(QStringLiteral("ExportDialog1"));
        FExportDialog->setWindowTitle(QStringLiteral("Exporter l'image"));
        QStringList filters;
        for (const TOutputFormat* format : ExportFormats())
            filters << QString::fromUtf8(format->DialogFilter.data(), qsizetype(format->DialogFilter.size()));
        FExportDialog->setNameFilters(filters);
        KeepOnScreen(FExportDialog);
    }
    return FExportDialog;
}

void TfrmCopy::PopupPictureMenu(const QPoint& at)
{
    if (!FPictureMenu) {
        FPictureMenu = new QMenu(Image1);
        FPictureMenu->setObjectName(QStringLiteral("PictureMenu"));
        FPictureMenu->addActions(Image1->actions());
    }
    PopupInWindow(FPictureMenu, Image1, at);
}

bool TfrmCopy::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != Image1)
        return TForm::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        // The keyboard's other way to the menu, beside the Menu key (which Qt turns into a
        // menu request at the picture's place for the keyboard): Shift+F10.
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) {
            PopupPictureMenu(Image1->inputMethodQuery(Qt::ImCursorRectangle).toRect().center());
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // The box around the picture shows where the focus is: in the highlight colour
        // while the picture has it.
        QPalette pal = ScrollBox1->palette();
        pal.setColor(QPalette::WindowText, event->type() == QEvent::FocusIn
                                               ? palette().color(QPalette::Highlight)
                                               : palette().color(QPalette::WindowText));
        ScrollBox1->setPalette(pal);
        break;
    }
    default: break;
    }
    return TForm::eventFilter(watched, event);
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
    // A picture larger than the window opens on its middle rather than on a corner that
    // may be empty; one that fits stays at the top left.
    // The layout may give the scroll box its size only once the window is shown: the
    // middle is taken again then.
    CentrePicture();
    QTimer::singleShot(0, this, &TfrmCopy::CentrePicture);
}

void TfrmCopy::CentrePicture()
{
    for (QScrollBar* bar : {ScrollBox1->horizontalScrollBar(), ScrollBox1->verticalScrollBar()})
        bar->setValue(bar->maximum() / 2);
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
    if (!SavePictureDialog1()->Execute())
        return;
    const QString path = BitmapFileName(SavePictureDialog1()->FileName());
    const TSaveResult result = SavePicture(path);
    if (!result.Ok())
        ReportSaveFailure(this, path, result);
}

void TfrmCopy::SetPicture(const TPicture& picture) { FPicture = std::make_unique<TPicture>(picture); }

void TfrmCopy::CopyClick()
{
    const QImage& image = Image1->Picture().Image();
    if (!image.isNull())
        QGuiApplication::clipboard()->setImage(image);
}

namespace {
bool InTheDialog(const TOutputFormat& format) { return !format.DialogFilter.empty(); }

QString NameOf(const TOutputFormat& format)
{
    return QString::fromLatin1(format.Name.data(), qsizetype(format.Name.size()));
}
} // namespace

std::vector<const TOutputFormat*> TfrmCopy::ExportFormats()
{
    std::vector<const TOutputFormat*> formats;
    for (const TOutputFormat& format : OutputFormats)
        if (InTheDialog(format))
            formats.push_back(&format);
    return formats;
}

const TOutputFormat* TfrmCopy::ExportFormat(const QString& path)
{
    const TOutputFormat* format = OutputFormatOf(path);
    return format && InTheDialog(*format) ? format : nullptr;
}

QString TfrmCopy::ExportFileName(const QString& chosen, const QString& nameFilter)
{
    if (ExportFormat(chosen))
        return chosen;
    const std::vector<const TOutputFormat*> formats = ExportFormats();
    for (const TOutputFormat* format : formats)
        if (nameFilter.contains(QStringLiteral("*.") + NameOf(*format)))
            return chosen + QLatin1Char('.') + NameOf(*format);
    return chosen + QLatin1Char('.') + NameOf(*formats.front());
}

TSaveResult TfrmCopy::Export(const QString& path)
{
    std::function<void(TCanvas*)> draw;
    if (FPicture)
        draw = [this](TCanvas* canvas) { FPicture->Draw(canvas); };
    return ExportPicture(path, Image1->Picture().Image(), FPicture ? FPicture->Width() : 0,
                         FPicture ? FPicture->Height() : 0, draw);
}

void TfrmCopy::ExportClick()
{
    if (!ExportDialog1()->Execute())
        return;
    const QString path = ExportFileName(ExportDialog1()->FileName(), ExportDialog1()->selectedNameFilter());
    const TSaveResult result = Export(path);
    if (!result.Ok())
        ReportSaveFailure(this, path, result);
}
