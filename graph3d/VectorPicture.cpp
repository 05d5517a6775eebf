// The picture as a vector document: the same full redraw as on a bitmap, onto a document
// of the output formats' table, at the control's size.
#include "graph3d/Graph3D.h"

#include "picture/OutputFormats.h"

void TGraph3D::RedrawOnto(QPaintDevice* device)
{
    TCanvas canvas(device);
    Redraw(&canvas, false);
    canvas.EndPaint(); // the generator or writer finishes its document when the painter ends
}

QByteArray TGraph3D::RenderToSvg()
{
    return SvgDocument(Width(), Height(), QString(), [this](QPaintDevice* device) { RedrawOnto(device); });
}

QByteArray TGraph3D::RenderToPdf(const QString& creator)
{
    return PdfDocument(Width(), Height(), creator, [this](QPaintDevice* device) { RedrawOnto(device); });
}
