#pragma once
// The command line of graphique3d-render: what to render and where, read strictly so
// that a malformed argument is refused with a reason instead of rendering something
// else.

#include "picture/ColorRoles.h"
#include "picture/OutputFormats.h"
#include "picture/PictureOptions.h"
#include "platform/Color.h"
#include "properties/Properties.h"

#include <QString>
#include <QStringList>

#include <optional>

// The colours of the graph window's seven swatches, as far as the command line set them;
// what it did not set keeps the window's initial meaning.
struct TSwatchColors {
    std::optional<TColor> Fond; // the background; otherwise the control's own colour
    std::optional<TColor> Axes; // axes and caption; otherwise the control's own blue
    TFaceColors Faces = DefaultFaceColors;
};

struct TRenderOptions {
    static constexpr int DefaultWidth = 700;
    static constexpr int DefaultHeight = 450;
    static constexpr int MaxSide = 16384;
    static constexpr int MaxFrames = 100000;
    static constexpr int MaxScale = 4;

    QString Output;                      // empty only when just timing (--frames, no -o)
    bool ToStandardOutput = false;       // "-o -": the picture goes to stdout
    const TOutputFormat* Format = nullptr; // by --format or the extension of -o; null: none
    int Width = DefaultWidth;
    int Height = DefaultHeight;
    int Scale = 1;                       // device pixels per pixel of a raster output
    bool HasTheta = false;               // otherwise the control's initial view
    int Theta = 0;
    bool HasPhi = false;
    int Phi = 0;
    bool Axes = false;
    TPictureOptions Picture;             // the picture options the command line turned on
    QString FontFamily;                  // the face for "MS Sans Serif"; empty: fontconfig's
    bool HasCaption = false;
    QString Caption;
    TSwatchColors Colors;
    bool HasZoom = false;                // otherwise the control's initial zoom
    float ZoomX = 0;
    float ZoomY = 0;
    bool HasPan = false;                 // pixels from the centred view
    int PanX = 0;
    int PanY = 0;
    int Frames = 0;                      // 0: render once, no timing printed
    QString DataPath;                    // the element data set; empty: bodr's own
    QString TablePath;                   // a table of one's own values; empty: none
    // The property the bars stand for, by its name: one of the data set's, or a column of
    // the table (checked once it is read).
    QString Property = QStringLiteral("boiling");
    // --profile: the property along this set as a 2D picture, in the place of the chart.
    std::optional<TElementSet> Profile;
    bool ListProperties = false;
    bool Help = false;
    bool Version = false;
};

// The outcome of reading the arguments: options, or a one-line reason (no newline).
struct TParseResult {
    TRenderOptions Options;
    QString Error;
    bool Ok() const { return Error.isEmpty(); }
};

// Whether a property name needs the element data set (any but boiling, nor a table's).
bool FromDataSet(const QString& property);

// Reads the arguments after the program name. A value follows its option as the next
// argument, so a negative angle ("--theta -30") is a value, not an option.
TParseResult ParseRenderArgs(const QStringList& args);

// The text printed by --help.
QString RenderUsage();
// The line printed by --version.
QString RenderVersion();
