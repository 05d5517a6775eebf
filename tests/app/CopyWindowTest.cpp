// The image copy window: the picture at its natural size, saving it as a bitmap, and its
// exports drawn from the picture it keeps.
#include "tests/app/AppFixture.h"

#include "app/SavePictureDialog.h"
#include "graph3d/Graph3D.h"
#include "picture/OutputFormats.h"
#include "tests/support/Limits.h"
#include "tests/support/MessageBoxes.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

#include <algorithm>

namespace {

// A picture with a distinct pixel in each corner, so that flips and shifts show.
QImage TestPicture(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(20, 120, 220));
    img.setPixelColor(0, 0, Qt::red);
    img.setPixelColor(w - 1, 0, Qt::green);
    img.setPixelColor(0, h - 1, Qt::yellow);
    img.setPixelColor(w - 1, h - 1, Qt::black);
    return img;
}

// A picture in which no two pixels are alike: each one spells its own position, so that
// any part of it shown at another place is seen.
QImage PositionPicture(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 16 + y / 256));
    return img;
}

// What the screen shows of widget w: the window's own pixels, as the last flush left them.
QImage OnScreen(QWidget* w)
{
    const QPoint at = w->mapTo(w->window(), QPoint(0, 0));
    return w->screen()
        ->grabWindow(w->window()->winId(), at.x(), at.y(), w->width(), w->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Types name into the save dialog that the next handler opens and confirms it, or
// cancels it when name is empty.
void AnswerSaveDialog(const QString& name)
{
    OnModal<QFileDialog>([name](QFileDialog* d) {
        if (name.isEmpty()) {
            d->reject();
            return;
        }
        auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        // A user types the name with the line edit focused, which drops the file the
        // reused dialog had selected last time; the dialog may not be active yet here,
        // so that selection is cleared as a click on the name would.
        d->selectFile(name);
        edit->setText(name);
        static_cast<QDialog*>(d)->accept(); // as the dialog's own button does
    });
}

QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList Entries(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

// Clicks "SAVE AS BITMAP" with name typed into the dialog, under a file-size limit of
// `limit` bytes, and returns what the message box said (empty when none opened).
QString SaveAndReport(TfrmCopy* win, const QString& name, rlim_t limit = RLIM_INFINITY)
{
    const TMessageBoxAnswer answer;
    AnswerSaveDialog(name);
    const TFileSizeLimit fileSize(limit);
    win->Button1->click();
    return answer.Text();
}

// "Exporter..." with name typed into its dialog, the same way.
QString ExportAndReport(TfrmCopy* win, const QString& name, rlim_t limit = RLIM_INFINITY)
{
    const TMessageBoxAnswer answer;
    AnswerSaveDialog(name);
    const TFileSizeLimit fileSize(limit);
    win->ExportAction->trigger();
    return answer.Text();
}

QString Report(const QString& path, const char* reason)
{
    return QStringLiteral("Impossible d'enregistrer « %1 » : %2").arg(path, QString::fromUtf8(reason));
}

class CopyWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        win = std::make_unique<TfrmCopy>();
        win->Image1->Picture().AssignImage(TestPicture(300, 200));
    }

    QTemporaryDir dir;
    std::unique_ptr<TfrmCopy> win;
};

} // namespace

TEST(CopyWindowNames, BmpIsAddedOnce)
{
    const struct { const char* chosen; const char* saved; } cases[] = {
        {"/tmp/chart", "/tmp/chart.bmp"},     {"/tmp/chart.bmp", "/tmp/chart.bmp"},
        {"/tmp/chart.BMP", "/tmp/chart.BMP"}, {"/tmp/chart.png", "/tmp/chart.png.bmp"},
        {"/tmp/chart.", "/tmp/chart..bmp"},   {"/tmp/.bmp", "/tmp/.bmp"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TfrmCopy::BitmapFileName(QString::fromUtf8(c.chosen)), QString::fromUtf8(c.saved))
            << c.chosen;
}

TEST_F(CopyWindowTest, DesignDataAndDialogSettings)
{
    EXPECT_EQ(win->windowTitle(), QStringLiteral("frmCopy"));
    EXPECT_EQ(win->size(), QSize(732, 528));
    EXPECT_EQ(win->Button1->text(), QStringLiteral("SAVE AS BITMAP"));
    EXPECT_EQ(win->Panel1->height(), 41);
    const TSavePictureDialog* d = win->SavePictureDialog1();
    EXPECT_EQ(d->nameFilters(), QStringList{QStringLiteral("Bitmaps (*.bmp)")});
    EXPECT_TRUE(d->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_TRUE(d->testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_TRUE(d->defaultSuffix().isEmpty());
    EXPECT_NE(d->findChild<QLabel*>(QStringLiteral("Preview")), nullptr);
}

TEST_F(CopyWindowTest, ShowingSizesTheImageToItsPicture)
{
    win->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(win.get()));
    EXPECT_EQ(win->Image1->size(), QSize(300, 200));
    // A small picture sits in the top-left corner with no scroll bars.
    EXPECT_EQ(win->Image1->pos(), QPoint(0, 0));
    EXPECT_FALSE(win->ScrollBox1->horizontalScrollBar()->isVisible());
    const QImage shown = win->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint origin = win->Image1->mapTo(win.get(), QPoint(0, 0));
    EXPECT_EQ(shown.pixelColor(origin), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(origin + QPoint(299, 199)), QColor(Qt::black));
    win->hide();

    // A larger picture, at the next showing, can be scrolled in full.
    win->Image1->Picture().AssignImage(TestPicture(1500, 900));
    win->show();
    QTest::qWait(20);
    EXPECT_EQ(win->Image1->size(), QSize(1500, 900));
    QScrollBar* h = win->ScrollBox1->horizontalScrollBar();
    QScrollBar* v = win->ScrollBox1->verticalScrollBar();
    EXPECT_TRUE(h->isVisible());
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(h->maximum(), 1500 - win->ScrollBox1->viewport()->width());
    EXPECT_EQ(v->maximum(), 900 - win->ScrollBox1->viewport()->height());
}

// Scrolling moves what is already on the screen and paints only the uncovered strips:
// each strip must show the part of the picture that belongs there.
TEST_F(CopyWindowTest, ScrolledPictureShowsEachPartWhereItBelongs)
{
    const QImage picture = PositionPicture(1800, 1100);
    win->Image1->Picture().AssignImage(picture);
    win->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(win.get()));
    QWidget* viewport = win->ScrollBox1->viewport();
    QScrollBar* h = win->ScrollBox1->horizontalScrollBar();
    QScrollBar* v = win->ScrollBox1->verticalScrollBar();
    ASSERT_GT(h->maximum(), 0);
    ASSERT_GT(v->maximum(), 0);

    const struct {
        const char* Where;
        double X, Y; // of the scroll range
    } positions[] = {{"middle", 0.5, 0.5}, {"bottom right", 1, 1}, {"top right", 1, 0}, {"top left", 0, 0}};
    for (const auto& p : positions) {
        SCOPED_TRACE(p.Where);
        const QPoint target(qRound(h->maximum() * p.X), qRound(v->maximum() * p.Y));
        // In steps, as dragging a scroll bar goes, each one painted before the next.
        constexpr int Step = 97;
        while (h->value() != target.x() || v->value() != target.y()) {
            h->setValue(h->value() + std::clamp(target.x() - h->value(), -Step, Step));
            v->setValue(v->value() + std::clamp(target.y() - v->value(), -Step, Step));
            QTest::qWait(1);
        }
        const QImage want = picture.copy(QRect(target, viewport->size()));
        QImage shown;
        for (int i = 0; i < 100 && shown != want; ++i) {
            QTest::qWait(5);
            shown = OnScreen(viewport);
        }
        ASSERT_EQ(shown.size(), want.size());
        int wrong = 0;
        for (int y = 0; y < want.height(); ++y)
            for (int x = 0; x < want.width(); ++x)
                wrong += shown.pixel(x, y) != want.pixel(x, y);
        EXPECT_EQ(wrong, 0) << "of " << want.width() * want.height() << " pixels at scroll position "
                            << target.x() << "," << target.y();
    }
}

TEST_F(CopyWindowTest, SaveAddsTheExtensionAndReadsBackTheSamePicture)
{
    const QString chosen = dir.filePath(QStringLiteral("chart"));
    AnswerSaveDialog(chosen);
    win->Button1->click();
    ASSERT_TRUE(QFile::exists(chosen + ".bmp"));
    EXPECT_FALSE(QFile::exists(chosen));
    QImage back(chosen + ".bmp", "BMP");
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.size(), QSize(300, 200));
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), TestPicture(300, 200));

    // An existing file is replaced without a question; a name with ".bmp" keeps it once.
    win->Image1->Picture().AssignImage(TestPicture(40, 30));
    AnswerSaveDialog(chosen + ".bmp");
    win->Button1->click();
    EXPECT_EQ(QImage(chosen + ".bmp").size(), QSize(40, 30));
    EXPECT_FALSE(QFile::exists(chosen + ".bmp.bmp"));
}

TEST_F(CopyWindowTest, CancelWritesNothing)
{
    AnswerSaveDialog(QString());
    win->Button1->click();
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST_F(CopyWindowTest, FailedSaveIsReportedAndCanBeRetried)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.bmp")));
    const QString failing[] = {
        dir.filePath(QStringLiteral("missing/chart")), // folder gone
        dir.filePath(QStringLiteral("folder")),        // the name is a folder
        QStringLiteral("/etc/passwd/chart"),           // a path under a regular file
    };
    for (const QString& name : failing) {
        SCOPED_TRACE(name.toStdString());
        QString report;
        AnswerSaveDialog(name);
        // The message box opens once the dialog has closed.
        QTimer::singleShot(0, [&] {
            OnModal<QMessageBox>([&](QMessageBox* box) {
                report = box->text();
                box->accept();
            });
        });
        win->Button1->click();
        EXPECT_TRUE(report.contains(TfrmCopy::BitmapFileName(name))) << report.toStdString();
        EXPECT_GT(report.size(), TfrmCopy::BitmapFileName(name).size() + 30);
        EXPECT_EQ(win->Image1->Picture().Width(), 300);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{QStringLiteral("folder.bmp")});

    // The same window saves once the name is good.
    AnswerSaveDialog(dir.filePath(QStringLiteral("good")));
    win->Button1->click();
    EXPECT_EQ(QImage(dir.filePath(QStringLiteral("good.bmp"))).size(), QSize(300, 200));
}

// A disk that fills up partway, made by a file-size limit: cut anywhere (inside the last
// buffer, in the middle, before the first byte), the save says why in French and the old
// file stays byte for byte; with room for the whole file the picture is saved.
TEST_F(CopyWindowTest, ASaveCutAtAnyPointSaysWhyAndKeepsTheOldFile)
{
    const QString path = dir.filePath(QStringLiteral("old.bmp"));
    win->Image1->Picture().AssignImage(TestPicture(40, 30));
    ASSERT_TRUE(win->SavePicture(path).Ok());
    const QByteArray old = FileBytes(path);
    win->Image1->Picture().AssignImage(TestPicture(300, 200));
    const rlim_t full = 54 + 300 * 3 * 200; // header and rows of the 24-bit BMP
    for (rlim_t cut : {full - 1, full / 2, rlim_t(0)}) {
        SCOPED_TRACE(cut);
        EXPECT_EQ(SaveAndReport(win.get(), path, cut), Report(path, "le fichier dépasse la taille permise."));
        EXPECT_EQ(FileBytes(path), old);
        EXPECT_EQ(Entries(dir.path()), QStringList{"old.bmp"});
    }
    EXPECT_EQ(SaveAndReport(win.get(), path, full), QString());
    EXPECT_EQ(FileBytes(path).size(), qsizetype(full));
    EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32), TestPicture(300, 200));
    EXPECT_EQ(Entries(dir.path()), QStringList{"old.bmp"});
}

// A real disk, full to the last byte and then read-only (root only, to mount it): the
// reason in French, the old file as it was.
TEST_F(CopyWindowTest, AFullOrReadOnlyDiskSaysWhyInFrench)
{
    const QString mnt = dir.filePath(QStringLiteral("disk"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("disk")));
    const TScratchDisk disk(mnt, QStringLiteral("256k"));
    if (!disk.Mounted())
        GTEST_SKIP() << "mounting a tmpfs needs root and a system that allows it";
    const QString path = mnt + QStringLiteral("/old.bmp");
    win->Image1->Picture().AssignImage(TestPicture(40, 30));
    ASSERT_TRUE(win->SavePicture(path).Ok());
    const QByteArray old = FileBytes(path);
    ASSERT_TRUE(disk.Fill());
    win->Image1->Picture().AssignImage(TestPicture(300, 200));

    EXPECT_EQ(SaveAndReport(win.get(), path), Report(path, "il n'y a plus de place sur le disque."));
    EXPECT_EQ(FileBytes(path), old);
    ASSERT_TRUE(disk.MakeReadOnly());
    EXPECT_EQ(SaveAndReport(win.get(), path), Report(path, "le disque est en lecture seule."));
    EXPECT_EQ(FileBytes(path), old);
    EXPECT_EQ(Entries(mnt), (QStringList{"fill", "old.bmp"}));
}

// The copy keeps the picture it was made from: after the chart is gone, or has turned and
// changed its options, its vector exports still draw the view it was copied in, at its
// size, as that chart drew it then.
TEST_F(CopyWindowTest, VectorExportsDrawThePictureTheCopyWasMadeFrom)
{
    NormalizeHeights();
    auto chart = std::make_unique<TGraph3D>();
    chart->SetSize(420, 280);
    chart->SetTheta(45);
    TPictureOptions options;
    options.SymbolsFront = true;
    chart->SetPictureOptions(options);
    const std::unique_ptr<TBitmap> copied = chart->RenderToBitmap();
    win->Image1->Picture().Assign(*copied);
    win->SetPicture(chart->Picture());
    const QByteArray then = DocumentOf(*OutputFormatNamed(u"svg"), chart->Picture(), {});

    chart->SetTheta(200);
    chart->SetPictureOptions({});
    chart->Redraw(chart->Canvas(), false);
    for (const char* name : {"vue.svg", "vue.pdf"}) {
        const TSaveResult saved = win->Export(dir.filePath(QLatin1String(name)));
        EXPECT_TRUE(saved.Ok()) << name << ": " << saved.Reason().toStdString();
    }
    chart.reset();
    const QString again = dir.filePath(QStringLiteral("again.svg"));
    ASSERT_TRUE(win->Export(again).Ok()) << "the chart is gone, the copy's picture stays";
    QFile svg(again), first(dir.filePath(QStringLiteral("vue.svg")));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly) && first.open(QIODevice::ReadOnly));
    const QByteArray bytes = svg.readAll();
    EXPECT_EQ(bytes, then);
    EXPECT_EQ(first.readAll(), then);
    EXPECT_TRUE(bytes.contains("width=\"420"));
    QFile pdf(dir.filePath(QStringLiteral("vue.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF-"));
}

// "Exporter..." in each format, past a file-size limit and onto a full and then a
// read-only disk (root only, to mount it): the reason in French, the old files as they
// were, no temporary file.
TEST_F(CopyWindowTest, AnExportThatCannotBeWrittenSaysWhyAndKeepsTheOldFile)
{
    TGraph3D chart;
    chart.resize(300, 200);
    win->SetPicture(chart.Picture());
    const QString mnt = dir.filePath(QStringLiteral("disk"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("disk")));
    const TScratchDisk disk(mnt, QStringLiteral("256k"));
    const QString folder = disk.Mounted() ? mnt : dir.path();
    const QStringList names = {"vue.png", "vue.svg", "vue.pdf"};
    for (const QString& name : names)
        ASSERT_TRUE(SaveBytes(folder + QLatin1Char('/') + name, "old " + name.toUtf8()).Ok());
    const auto unchanged = [&] {
        for (const QString& name : names)
            EXPECT_EQ(FileBytes(folder + QLatin1Char('/') + name), "old " + name.toUtf8()) << name.toStdString();
    };
    for (const QString& name : names) {
        const QString path = folder + QLatin1Char('/') + name;
        EXPECT_EQ(ExportAndReport(win.get(), path, 0).toStdString(), Report(path, "le fichier dépasse la taille permise.").toStdString());
    }
    unchanged();
    if (!disk.Mounted())
        GTEST_SKIP() << "mounting a tmpfs needs root and a system that allows it";
    ASSERT_TRUE(disk.Fill());
    for (const QString& name : names) {
        const QString path = mnt + QLatin1Char('/') + name;
        EXPECT_EQ(ExportAndReport(win.get(), path), Report(path, "il n'y a plus de place sur le disque."));
    }
    unchanged();
    ASSERT_TRUE(disk.MakeReadOnly());
    for (const QString& name : names) {
        const QString path = mnt + QLatin1Char('/') + name;
        EXPECT_EQ(ExportAndReport(win.get(), path), Report(path, "le disque est en lecture seule."));
    }
    unchanged();
    EXPECT_EQ(Entries(mnt), (QStringList{"fill", "vue.pdf", "vue.png", "vue.svg"}));
}
