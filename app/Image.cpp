// Paints the picture unscaled; what the picture does not cover shows the window colour.
#include "app/Image.h"

#include <QPaintEvent>
#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    const QImage& image = FPicture.Image();
    if (!image.isNull())
        p.drawImage(QPoint(0, 0), image, event->rect().intersected(image.rect()),
                    Qt::NoFormatConversion);
}
