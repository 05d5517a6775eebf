// Paints the picture unscaled; what the picture does not cover shows the window colour.
#include "app/Image.h"

#include <QPaintEvent>
#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    const QImage& image = FPicture.Image();
    if (image.isNull())
        return;
    // Only the exposed part is painted, at its own place: a scrolled window exposes
    // strips anywhere in the picture.
    const QRect exposed = event->rect().intersected(image.rect());
    p.drawImage(exposed.topLeft(), image, exposed, Qt::NoFormatConversion);
}
