// TBitmap.
#include "platform/Bitmap.h"

#include <algorithm>

namespace {
// QImage cannot hold more than this many pixels per side in a sensible amount of memory.
constexpr int MaxSide = 32768;
}

TBitmap::TBitmap(int width, int height) { SetSize(width, height); }

void TBitmap::SetSize(int w, int h)
{
    w = std::clamp(w, 0, MaxSide);
    h = std::clamp(h, 0, MaxSide);
    if (w == FWidth && h == FHeight)
        return;
    FWidth = w;
    FHeight = h;
    FCanvas.EndPaint();
    QImage next;
    if (w > 0 && h > 0) {
        next = QImage(w, h, QImage::Format_RGB32);
        if (!next.isNull()) {
            next.fill(Qt::white);
            if (!FImage.isNull()) {
                const int cw = std::min(w, FImage.width());
                const int ch = std::min(h, FImage.height());
                for (int y = 0; y < ch; ++y)
                    std::copy_n(reinterpret_cast<const QRgb*>(FImage.constScanLine(y)), cw,
                                reinterpret_cast<QRgb*>(next.scanLine(y)));
            }
        }
    }
    FImage = next;
    FCanvas.SetDevice(FImage.isNull() ? nullptr : &FImage);
}

const QImage& TBitmap::Image()
{
    FCanvas.EndPaint();
    return FImage;
}

void TBitmap::Assign(TBitmap& other) { AssignImage(other.Image()); }

void TBitmap::AssignImage(const QImage& image)
{
    FCanvas.EndPaint();
    FImage = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32);
    if (!FImage.isNull())
        FImage.setDevicePixelRatio(1.0);
    FWidth = FImage.width();
    FHeight = FImage.height();
    FCanvas.SetDevice(FImage.isNull() ? nullptr : &FImage);
}

TSaveResult TBitmap::SaveToFile(const QString& path)
{
    const QImage& image = Image();
    if (image.isNull())
        return {0, QStringLiteral("L'image est vide.")};
    return SaveImage(path, image, "BMP");
}
