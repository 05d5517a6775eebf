// "Copie image" on a screen of two device pixels per pixel: the copy holds, shows and
// saves the pixels the chart shows.
#include "tests/app/AppFixture.h"

#include "app/SavePictureDialog.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>

// This binary's QApplication (created in main, after static initialisation) runs on one
// 2560 x 1440 screen scaled by 2, as QT_SCALE_FACTOR=2 does for the program: the graph
// window fits at its design size.
static const bool ScaledScreen = qputenv("QT_SCALE_FACTOR", "2") &&
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" G3D_TEST_SCREEN);

namespace {
// The pixels of a and b that differ outside the rectangle `skip` (device pixels).
int DifferentPixels(const QImage& a, const QImage& b, const QRect& skip)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!skip.contains(x, y) && (a.pixel(x, y) & 0xffffff) != (b.pixel(x, y) & 0xffffff))
                ++n;
    return n;
}
} // namespace

TEST_F(GraphWindowTest, CopyAtTheScreensRatioHoldsShowsAndSavesItsPixels)
{
    ASSERT_TRUE(ScaledScreen);
    ASSERT_EQ(form->devicePixelRatioF(), 2.0);
    ASSERT_EQ(graph->size(), QSize(709, 460));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("chart.bmp"));

    const QImage screen = graph->Surface().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(screen.size(), QSize(1418, 920));
    QImage held, shown;
    QSize imageSize;
    OnModal<TfrmCopy>([&](TfrmCopy* c) {
        held = c->Image1->Picture().Image();
        imageSize = c->Image1->size();
        shown = c->Image1->grab().toImage();
        OnModal<QFileDialog>([&](QFileDialog* d) {
            d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
            static_cast<QDialog*>(d)->accept();
        });
        c->Button1->click();
        c->close();
    });
    form->Button5->click();

    // Held: 1418 x 920 device pixels at ratio 2, those of the chart on the screen but for
    // what only the screen carries (the overlay of times and angles at the top left, the
    // frame).
    ASSERT_EQ(held.size(), QSize(1418, 920));
    EXPECT_EQ(held.devicePixelRatio(), 2.0);
    const QRect overlay(0, 0, 2 * 120, 2 * 70);
    const QRect inner = QRect(QPoint(), held.size()).adjusted(2, 2, -2, -2);
    EXPECT_EQ(DifferentPixels(held.copy(inner), screen.copy(inner), overlay.translated(-2, -2)), 0);
    EXPECT_GT(DifferentPixels(held, screen, QRect()), 0); // the overlay is there on the screen

    // Shown one device pixel for one in a window of the picture's own size in pixels.
    EXPECT_EQ(imageSize, QSize(709, 460));
    ASSERT_EQ(shown.size(), QSize(1418, 920));
    EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), held.convertToFormat(QImage::Format_RGB32));

    // Saved: the same pixels, 1418 x 920.
    const QImage back(path, "BMP");
    ASSERT_EQ(back.size(), QSize(1418, 920));
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), held.convertToFormat(QImage::Format_RGB32));
}
