// The render tool's command line for the chart's view, written the way the tool reads it
// back: whole numbers, and the zoom in the shortest decimal form that gives the same float.
#include "app/RenderCommand.h"

#include "graph3d/Graph3D.h"
#include "picture/PictureOptions.h"
#include "platform/Font.h"

#include <QFileInfo>
#include <QFontInfo>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

QString Number(float value)
{
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed).ptr;
    return QString::fromLatin1(digits, end - digits);
}

QString Hex(TColor c) { return ToQColor(c).name(QColor::HexRgb).toUpper(); }
} // namespace

QStringList RenderArguments(TGraph3D& chart, const TFaceColors& faces, qreal pixelRatio, const TDrawnData& data)
{
    // A scene not yet painted would still hold the pan of the control's creation.
    chart.UpdateGeometry();
    QStringList a{QStringLiteral("-o"), QString::fromLatin1(RenderCommandOutput), QStringLiteral("--size"),
                  QStringLiteral("%1x%2").arg(chart.Width()).arg(chart.Height())};
    if (pixelRatio >= 2 && pixelRatio <= 4 && pixelRatio == std::floor(pixelRatio))
        a << QStringLiteral("--scale") << QString::number(int(pixelRatio));
    a << QStringLiteral("--theta") << QString::number(chart.Theta()) << QStringLiteral("--phi")
      << QString::number(chart.Phi()) << QStringLiteral("--zoom")
      << Number(chart.ZoomX()) + QLatin1Char(',') + Number(chart.ZoomY());
    const TPoint pan = chart.PanOffset();
    if (pan.X != 0 || pan.Y != 0)
        a << QStringLiteral("--pan") << QStringLiteral("%1,%2").arg(pan.X).arg(pan.Y);
    // The face the program draws "MS Sans Serif" in comes from its substitutes, which
    // the tool knows only when told.
    // (fontconfig names it with its foundry, "Nimbus Sans [urw]", which a substitute
    // does not take).
    QString face = QFontInfo(TFont().QtFont()).family();
    face = face.left(face.indexOf(QStringLiteral(" [")));
    a << QStringLiteral("--font") << face;
    if (chart.DrawAxes())
        a << QStringLiteral("--axes");
    for (const TColorSwatch& swatch : ColorSwatches) {
        TColor now = 0;
        TColor initial = swatch.Initial;
        switch (swatch.Role) {
        case TColorRole::Background: now = chart.Color(); break;
        case TColorRole::Axes:
            now = chart.AxesColor();
            initial = TGraph3D::InitialAxesColor; // which the tool keeps unless told otherwise
            break;
        case TColorRole::Face: now = faces.*swatch.Face; break;
        }
        if (ToQColor(now) != ToQColor(initial))
            a << QStringLiteral("--color") << QString::fromUtf8(swatch.Name) + QLatin1Char('=') + Hex(now);
    }
    if (data.Property != PropertyInfo(TProperty::Boiling).Name)
        a << QStringLiteral("--property") << QString::fromStdString(data.Property);
    // The states, the timeline and a block's or a family's highlight read the data set too.
    const TPictureOptions& po = chart.PictureOptions();
    const bool needsFacts = po.StateAt || po.KnownIn || (po.Highlight && FromDataSet(*po.Highlight));
    // The tool reads Debian's data set unless told; a file of the user's is named whole,
    // as the command may run in another folder.
    const QString bodr = QString::fromUtf8(DefaultElementDataPath);
    if ((data.FromDataSet || needsFacts) && !data.DataPath.isEmpty() &&
        QFileInfo(data.DataPath).absoluteFilePath() != bodr)
        a << QStringLiteral("--data") << QFileInfo(data.DataPath).absoluteFilePath();
    if (data.FromTable && !data.TablePath.isEmpty())
        a << QStringLiteral("--data") << QFileInfo(data.TablePath).absoluteFilePath();
    // The picture options as the tool reads them, from their table.
    const TPictureOptions& o = chart.PictureOptions();
    for (const TPictureOptionRow& row : PictureOptionRows) {
        if (!row.On(o))
            continue;
        a << QStringLiteral("--") + QString::fromLatin1(row.Flag.data(), qsizetype(row.Flag.size()));
        if (row.Kind == TOptionKind::Word)
            a << QString::fromLatin1(row.Word.data(), qsizetype(row.Word.size()));
        else if (row.Kind == TOptionKind::Number)
            a << QString::number(o.*row.Number);
        else if (row.Kind == TOptionKind::Value)
            a << QString::fromStdString(row.Value.Write(o));
    }
    return a;
}

QString ShellQuoted(const QString& argument)
{
    const auto literal = [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
               (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || QStringLiteral("_-+=.,:/@%").contains(c);
    };
    if (!argument.isEmpty() && std::all_of(argument.begin(), argument.end(), literal))
        return argument;
    QString quoted = argument;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString RenderCommand(TGraph3D& chart, const TFaceColors& faces, qreal pixelRatio, const TDrawnData& data)
{
    QStringList words{QStringLiteral("graphique3d-render")};
    for (const QString& argument : RenderArguments(chart, faces, pixelRatio, data))
        words << ShellQuoted(argument);
    return words.join(QLatin1Char(' '));
}
