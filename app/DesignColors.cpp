// Reads the "tcolor" properties once, after setupUi, and applies them.
#include "app/DesignColors.h"

#include <QAbstractScrollArea>
#include <QPalette>
#include <QVariant>
#include <QWidget>

#include <array>
#include <utility>

namespace {
// Walks a window's widgets, turns each one's colour text into a TColor and hands it to
// SetWidgetColor. ApplyDesignColors drives ApplyOne, which relies on ParseColor to read the text.
// A widget with no colour text, or an unreadable one, keeps the colours it has.
constexpr const char* DesignColorProperty = "tcolor";

constexpr std::array<std::pair<const char*, TColor>, 10> NamedColors = {{
    {"clBlack", clBlack},
    {"clWhite", clWhite},
    {"clRed", clRed},
    {"clBlue", clBlue},
    {"clSilver", clSilver},
    {"clWindow", clWindow},
    {"clWindowText", clWindowText},
    {"clBtnFace", clBtnFace},
    {"clBtnShadow", clBtnShadow},
    {"clBtnHighlight", clBtnHighlight},
}};

void ApplyOne(QWidget* w)
{
    const QVariant v = w->property(DesignColorProperty);
    if (!v.isValid())
        return;
    const std::optional<TColor> c = ParseColor(v.toString());
    if (!c)
        return;
    // A text box shows its colour in its viewport (the Base role), not in its frame.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
        QPalette pal = area->palette();
        pal.setColor(QPalette::Base, ToQColor(*c));
        area->setPalette(pal);
    }
    SetWidgetColor(w, *c);
}
} // namespace

std::optional<TColor> ParseColor(const QString& text)
{
    for (const auto& [name, value] : NamedColors)
        if (text == QLatin1String(name))
            return value;
    // The length must be exactly nine, the dollar sign and eight digits: $000000FF gives 255,
    // while $FF is refused.
    if (text.size() == 9 && text.startsWith(QLatin1Char('$'))) {
        bool ok = false;
        const uint value = text.mid(1).toUInt(&ok, 16);
        if (ok)
            return TColor(value);
    }
    return std::nullopt;
}

void ApplyDesignColors(QWidget* root)
{
    // findChildren returns descendants at every depth but not the root itself, so the root is
    // coloured separately.
    ApplyOne(root);
    for (QWidget* w : root->findChildren<QWidget*>())
        ApplyOne(w);
}
