// The export of a picture shown in a window.
#include "app/PictureExport.h"

#include "app/Unit2.h"
#include "picture/OutputFormats.h"
#include "platform/Canvas.h"

namespace {
// A format without a dialog filter is left out of the names that the refusal below lists.
bool InTheDialog(const TOutputFormat& format) { return !format.DialogFilter.empty(); }
} // namespace

// Each refusal returns before anything is written at path, and carries its reason as a sentence
// for the user.
TSaveResult ExportPicture(const QString& path, const QImage& pixels, int width, int height,
                          const std::function<void(TCanvas*)>& draw)
{
    const TOutputFormat* format = TfrmCopy::ExportFormat(path);
    if (!format)
        return {0, QStringLiteral("Format inconnu : choisissez un nom en %1.")
                       .arg(FormatNames(InTheDialog, u", ", u" ou ", u"."))};
    // A raster format saves the pixels as they stand: width, height and draw play no part.
    if (!format->Vector) {
        if (pixels.isNull())
            return {0, QStringLiteral("L'image est vide.")};
        return SaveFile(path, format->Encoder(pixels));
    }
    // A vector format never looks at pixels. Calling an empty std::function would throw, so it is
    // refused first.
    if (!draw)
        return {0, QStringLiteral("Cette image n'a pas de graphique à redessiner.")};
    return SaveBytes(path, format->Document(width, height, QStringLiteral("Graphique3D"), [&](QPaintDevice* device) {
                         TCanvas canvas(device);
                         draw(&canvas);
                         canvas.EndPaint();
                     }));
}
