#pragma once
// The export of a picture shown in a window ("Exporter..."), shared by the copy window
// and the profile window: a raster format from the pixels shown, a vector one drawn
// again, in the format the chosen name's extension gives (TfrmCopy::ExportFormat).

#include "platform/SafeSave.h"

#include <QImage>
#include <QString>

#include <functional>

class TCanvas;

// Writes the export at path. `draw` draws the picture again on a document's canvas of
// width x height pixels; when it is empty, a vector format is refused with the reason.
TSaveResult ExportPicture(const QString& path, const QImage& pixels, int width, int height,
                          const std::function<void(TCanvas*)>& draw);
