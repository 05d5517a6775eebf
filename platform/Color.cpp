// Conversion between desktop colours and Qt colours.
#include "platform/Color.h"

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace {
constexpr const char* ColorProperty = "g3dColor";
}

QColor ToQColor(TColor c)
{
    if (!IsSchemeColor(c))
        return QColor(RedOf(c), GreenOf(c), BlueOf(c));
    const QPalette pal = QGuiApplication::palette();
    // The low byte is the scheme index: clBtnFace, 0x8000000F, gives 15 and so Button; an unlisted
    // index falls back to Window.
    switch (c & 0xFF) {
    case 5: return pal.color(QPalette::Base);
    case 8: return pal.color(QPalette::Text);
    case 15: return pal.color(QPalette::Button);
    case 16: return pal.color(QPalette::Dark);
    case 20: return pal.color(QPalette::Light);
    default: return pal.color(QPalette::Window);
    }
}

TColor FromQColor(const QColor& c)
{
    // Alpha is dropped and the top byte stays 0, so the result never reads as a scheme colour.
    return RGBColor(c.red(), c.green(), c.blue());
}

void SetWidgetColor(QWidget* w, TColor c)
{
    // The palette below holds only the resolved colour; the scheme bit survives in this property
    // alone.
    w->setProperty(ColorProperty, QVariant::fromValue<uint>(c));
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, ToQColor(c));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

TColor WidgetColor(const QWidget* w)
{
    const QVariant v = w->property(ColorProperty);
    // Tests validity, not the value, because 0 is clBlack.
    if (v.isValid())
        return TColor(v.toUInt());
    return FromQColor(w->palette().color(QPalette::Window));
}
