// Paints the picture unscaled; what the picture does not cover shows the window colour.
#include "app/Image.h"

#include <QPaintEvent>
#include <QVariant>
#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent) {}

QVariant TImage::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImCursorRectangle) {
        const QRect inView = visibleRegion().boundingRect();
        return inView.isEmpty() ? rect() : inView;
    }
    return QWidget::inputMethodQuery(query);
}

void TImage::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    const QImage& image = FPicture.Image();
    if (image.isNull())
        return;
    // Only the exposed part is painted, at its own place: a scrolled window exposes
    // strips anywhere in the picture. A picture of pixel ratio r lands r x r device pixels
    // on each pixel, one for one on a screen of that ratio.
    const qreal r = image.devicePixelRatio();
    if (r == 1) {
        const QRect exposed = event->rect().intersected(image.rect());
        p.drawImage(exposed.topLeft(), image, exposed, Qt::NoFormatConversion);
        return;
    }
    const QRectF exposed = QRectF(event->rect()).intersected(QRectF(QPointF(), image.deviceIndependentSize()));
    p.drawImage(exposed, image, QRectF(exposed.topLeft() * r, exposed.size() * r), Qt::NoFormatConversion);
}
