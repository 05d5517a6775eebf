#pragma once
// The formats a picture is written in, one row each: how it is written (from its pixels
// by one of Qt's image writers, or drawn again as a document), the export dialog's filter
// and whether the render tool's --scale and --antialias apply. The tool's -o, --format and
// --help and the copy window's export dialog read this table and keep no list of their
// own: a new format is a row, and, for a document Qt does not write, a writer.

#include "platform/SafeSave.h"

#include <QString>
#include <QStringView>

#include <array>
#include <functional>
#include <string_view>

class QImage;
class QPaintDevice;
class TPicture;

// Draws the picture onto the device of a document; the painter is ended when it returns.
using TDrawOnto = std::function<void(QPaintDevice* device)>;
// A document of width x height pixels at 96 per inch (SVG, one PDF page), titled
// "Graphique3D", naming `creator` where the format keeps one, drawn by `draw`.
using TDocumentWriter = QByteArray (*)(int width, int height, const QString& creator, const TDrawOnto& draw);

QByteArray SvgDocument(int width, int height, const QString& creator, const TDrawOnto& draw);
QByteArray PdfDocument(int width, int height, const QString& creator, const TDrawOnto& draw);

struct TOutputFormat {
    std::string_view Name = {}; // the extension, lower case, and --format's value
    // Drawn again as a document (the symbols stay text), or written from the pixels.
    bool Vector = false;
    // A raster's writer, by the name Qt's image writers know it, and its quality (-1: the
    // writer's default).
    const char* ImageFormat = nullptr;
    int Quality = -1;
    TDocumentWriter Document = nullptr; // a vector's writer
    // The export dialog's filter; empty where the dialog does not offer the format.
    std::string_view DialogFilter = {};
    bool Scales = false;  // --scale applies: a picture of N x N device pixels per pixel
    bool Smooths = false; // --antialias applies: the edges' pixels blended

    // Writes pixels in this raster format.
    TSaveEncoder Encoder(const QImage& pixels) const;
};

// In the order --help and the dialog list them.
inline constexpr auto OutputFormats = std::to_array<TOutputFormat>({
    // Qt's PNG writer maps a quality of 80 to zlib's fast level 2: for the chart's flat
    // colours a third of the default level's time for a file twice as large (about 22 KB
    // at 700 x 450). The pixels are the same at any level.
    {.Name = "bmp", .ImageFormat = "BMP", .Scales = true, .Smooths = true},
    {.Name = "png", .ImageFormat = "PNG", .Quality = 80, .DialogFilter = "PNG (*.png)", .Scales = true, .Smooths = true},
    {.Name = "svg", .Vector = true, .Document = SvgDocument, .DialogFilter = "SVG (*.svg)"},
    {.Name = "pdf", .Vector = true, .Document = PdfDocument, .DialogFilter = "PDF (*.pdf)"},
});

// The picture as a document of a vector format, at its size: its Draw onto the format's
// writer.
QByteArray DocumentOf(const TOutputFormat& format, TPicture& picture, const QString& creator);

// The row of a format by its name in any letter case ("PNG"), or null.
const TOutputFormat* OutputFormatNamed(QStringView name);
// The row of the format a path's extension names, or null.
const TOutputFormat* OutputFormatOf(const QString& path);

// The names of the formats that pass `keep`, each after `prefix`, joined by `separator`
// and the last by `last`: FormatNames(any, ", ", " or ", ".") is ".bmp, .png, .svg or .pdf".
QString FormatNames(const std::function<bool(const TOutputFormat&)>& keep, QStringView separator,
                    QStringView last, QStringView prefix = {});
inline bool AnyFormat(const TOutputFormat&) { return true; }
