// The vector documents: an SVG generator or a PDF writer into memory, at the picture's
// size and 96 pixels per inch, which the picture is drawn onto.
#include "picture/OutputFormats.h"

#include "picture/Picture.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace {
// The pixels per inch the windows are designed for: a document's physical size is the
// picture's at that resolution.
constexpr int ScreenDpi = 96;
const QString Title = QStringLiteral("Graphique3D");
} // namespace

QByteArray SvgDocument(int width, int height, const QString&, const TDrawOnto& draw)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(width, height));
    svg.setViewBox(QRect(0, 0, width, height));
    svg.setResolution(ScreenDpi);
    svg.setTitle(Title);
    draw(&svg); // the generator finishes its document when the painter ends
    return buffer.data();
}

QByteArray PdfDocument(int width, int height, const QString& creator, const TDrawOnto& draw)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(ScreenDpi);
        pdf.setTitle(Title);
        pdf.setCreator(creator);
        const QPageSize page(QSizeF(double(width) / ScreenDpi, double(height) / ScreenDpi), QPageSize::Inch,
                             QString(), QPageSize::ExactMatch);
        pdf.setPageLayout(QPageLayout(page, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        draw(&pdf);
    }
    return buffer.data();
}

QByteArray DocumentOf(const TOutputFormat& format, TPicture& picture, const QString& creator)
{
    return format.Document(picture.Width(), picture.Height(), creator, [&picture](QPaintDevice* device) {
        TCanvas canvas(device);
        picture.Draw(&canvas);
        canvas.EndPaint();
    });
}
