// TBitmap.
#include "platform/Bitmap.h"

#include <QCoreApplication>

#include <algorithm>

namespace {
// QImage cannot hold more than this many pixels per side in a sensible amount of memory.
constexpr int MaxSide = 32768;
}

TBitmap::TBitmap(int width, int height) { SetSize(width, height); }

void TBitmap::SetSize(int w, int h)
{
    // Clamped before the comparison, so asking again for -5 by 10, held as 0 by 10, returns early
    // and changes nothing.
    w = std::clamp(w, 0, MaxSide);
    h = std::clamp(h, 0, MaxSide);
    if (w == FWidth && h == FHeight)
        return;
    // Both sides are kept even when no image is made: SetWidth(100) on an empty bitmap leaves 100
    // by 0, and a later SetHeight(50) allocates 100 by 50.
    FWidth = w;
    FHeight = h;
    // Drawing still pending must reach the old image before its rows are copied and FImage is
    // replaced.
    FCanvas.EndPaint();
    QImage next;
    if (w > 0 && h > 0) {
        // The cap holds for device pixels too; 101 pixels at ratio 1.5 take 152.
        next = QImage(std::min(qRound(w * FRatio), MaxSide), std::min(qRound(h * FRatio), MaxSide),
                      QImage::Format_RGB32);
        if (!next.isNull()) {
            next.fill(Qt::white);
            next.setDevicePixelRatio(FRatio);
            if (FRatio != 1) {
                // The same size in print as the picture at ratio 1.
                next.setDotsPerMeterX(qRound(next.dotsPerMeterX() * FRatio));
                next.setDotsPerMeterY(qRound(next.dotsPerMeterY() * FRatio));
            }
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
    // With no device the canvas skips its drawing.
    FCanvas.SetDevice(FImage.isNull() ? nullptr : &FImage);
}

void TBitmap::SetPixelRatio(qreal ratio)
{
    // Written this way round, the test also turns away NaN.
    if (!(ratio > 0) || ratio == FRatio)
        return;
    const int w = FWidth;
    const int h = FHeight;
    FCanvas.EndPaint();
    FCanvas.SetDevice(nullptr);
    FImage = QImage();
    // The zero size gets SetSize past its early return, and the null image leaves it nothing to
    // copy.
    FWidth = FHeight = 0;
    FRatio = ratio;
    SetSize(w, h);
}

const QImage& TBitmap::Image()
{
    FCanvas.EndPaint();
    return FImage;
}

void TBitmap::Assign(TBitmap& other)
{
    const qreal ratio = other.PixelRatio();
    AssignImage(other.Image());
    if (ratio == 1 || FImage.isNull())
        return;
    FCanvas.EndPaint();
    // AssignImage left ratio 1 and the size in device pixels: 100 by 50 at ratio 2 arrives as 200
    // by 100 and is set back here.
    FRatio = ratio;
    FImage.setDevicePixelRatio(ratio);
    FWidth = other.Width();
    FHeight = other.Height();
    FCanvas.SetDevice(&FImage);
}

void TBitmap::AssignImage(const QImage& image)
{
    FCanvas.EndPaint();
    // One 32-bit format throughout, as SetSize copies rows as QRgb.
    FImage = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32);
    if (!FImage.isNull())
        FImage.setDevicePixelRatio(1.0);
    FRatio = 1;
    FWidth = FImage.width();
    FHeight = FImage.height();
    FCanvas.SetDevice(FImage.isNull() ? nullptr : &FImage);
}

TSaveResult TBitmap::SaveToFile(const QString& path)
{
    const QImage& image = Image();
    // An empty picture fails here, before SaveImage is given the path.
    if (image.isNull())
        return {0, QCoreApplication::translate("TBitmap", "L'image est vide.")};
    return SaveImage(path, image, "BMP");
}
