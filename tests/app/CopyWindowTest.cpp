// The image copy window: the picture at its natural size, and saving it as a bitmap.
#include "tests/app/AppFixture.h"

#include "app/SavePictureDialog.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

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
        edit->setText(name);
        static_cast<QDialog*>(d)->accept(); // as the dialog's own button does
    });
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
    const TSavePictureDialog* d = win->SavePictureDialog1;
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
