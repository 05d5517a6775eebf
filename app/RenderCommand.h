#pragma once
// The render tool's command line that draws again what the graph window's chart shows:
// its size, angles, zoom and pan, the face of its text, the colours that differ from the
// initial ones, the axes, the picture options, the property drawn with the data set it
// was read from and the language of its texts when it is not French, each argument quoted
// for a POSIX shell.

#include "picture/ColorRoles.h"
#include "properties/Properties.h"

#include <QString>
#include <QStringList>

#include <string>

class TGraph3D;

// What the chart's values are and the files they come from, as the command names them.
struct TDrawnData {
    std::string Property = "boiling"; // the bars' property; not named when boiling
    // Whether a value drawn comes from the element data set (not boiling, no table's).
    bool FromDataSet = false;
    QString DataPath;  // the element data set
    // Whether a value drawn comes from the table of one's own, read from TablePath.
    bool FromTable = false;
    QString TablePath;
};

// The name of the picture the command writes, in the folder it runs in.
inline constexpr char RenderCommandOutput[] = "graphique.png";

// The arguments after the program's name for chart (its scene brought up to date first),
// drawn in the face colours faces, at pixelRatio (a whole ratio of 2 to 4 is the tool's
// --scale; the copy of the chart is made at the screen's ratio), showing the data's values.
QStringList RenderArguments(TGraph3D& chart, const TFaceColors& faces, qreal pixelRatio, const TDrawnData& data = {});
// The argument as the shell reads it back: as it is when it holds only characters the
// shell takes literally, otherwise in single quotes (a quote inside closed, escaped and
// reopened).
QString ShellQuoted(const QString& argument);
// "graphique3d-render" and the arguments, quoted and separated by spaces.
QString RenderCommand(TGraph3D& chart, const TFaceColors& faces, qreal pixelRatio, const TDrawnData& data = {});
