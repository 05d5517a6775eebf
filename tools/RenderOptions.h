#pragma once
// The command line of graphique3d-render: what to render and where, read strictly so
// that a malformed argument is refused with a reason instead of rendering something
// else.

#include <QString>
#include <QStringList>

// The output formats, chosen by the extension of the -o path.
enum class TRenderFormat { None, Bmp, Png, Svg };

struct TRenderOptions {
    static constexpr int DefaultWidth = 700;
    static constexpr int DefaultHeight = 450;
    static constexpr int MaxSide = 16384;
    static constexpr int MaxFrames = 100000;

    QString Output;                      // empty only when just timing (--frames, no -o)
    TRenderFormat Format = TRenderFormat::None;
    int Width = DefaultWidth;
    int Height = DefaultHeight;
    bool HasTheta = false;               // otherwise the control's initial view
    int Theta = 0;
    bool HasPhi = false;
    int Phi = 0;
    bool Axes = false;
    int Frames = 0;                      // 0: render once, no timing printed
    bool Help = false;
};

// The outcome of reading the arguments: options, or a one-line reason (no newline).
struct TParseResult {
    TRenderOptions Options;
    QString Error;
    bool Ok() const { return Error.isEmpty(); }
};

// Reads the arguments after the program name. Values follow their option as the next
// argument, so a negative angle ("--theta -30") is a value, not an option.
TParseResult ParseRenderArgs(const QStringList& args);

// The text printed by --help.
QString RenderUsage();
