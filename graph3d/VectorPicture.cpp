// The picture as a vector document: the same full redraw as on a bitmap, onto an SVG
// generator or a PDF writer, at the control's size and 96 pixels per inch.
#include "graph3d/Graph3D.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace {
// The pixels per inch the windows are designed for: a document's physical size is the
// picture's at that resolution.
constexpr int ScreenDpi = 96;
} // namespace

void TGraph3D::RedrawOnto(QPaintDevice* device)
{
    TCanvas canvas(device);
    Redraw(&canvas, false);
    canvas.EndPaint(); // the generator or writer finishes its document when the painter ends
}

QByteArray TGraph3D::RenderToSvg()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(Width(), Height()));
    svg.setViewBox(QRect(0, 0, Width(), Height()));
    svg.setResolution(ScreenDpi);
    svg.setTitle(QStringLiteral("Graphique3D"));
    RedrawOnto(&svg);
    return buffer.data();
}

QByteArray TGraph3D::RenderToPdf(const QString& creator)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(ScreenDpi);
        pdf.setTitle(QStringLiteral("Graphique3D"));
        pdf.setCreator(creator);
        const QPageSize page(QSizeF(double(Width()) / ScreenDpi, double(Height()) / ScreenDpi), QPageSize::Inch,
                             QString(), QPageSize::ExactMatch);
        pdf.setPageLayout(QPageLayout(page, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        RedrawOnto(&pdf);
    }
    return buffer.data();
}
