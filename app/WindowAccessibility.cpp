// Accessible interfaces of the swatches, the copied picture and the launcher.
#include "app/WindowAccessibility.h"

#include "app/Image.h"
#include "app/Swatch.h"
#include "platform/ScreenReader.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QColor>
#include <QMetaObject>
#include <QPointer>
#include <QWindow>

#include <array>

namespace {
// Below this HSL saturation a colour reads as a grey.
constexpr double GreySaturation = 0.15;

class TSwatchAccessible : public QAccessibleWidget {
public:
    explicit TSwatchAccessible(TSwatch* swatch) : QAccessibleWidget(swatch, QAccessible::Button) {}

    TSwatch* Swatch() const { return static_cast<TSwatch*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: return Swatch()->text();
        // What the swatch colours, from its design data, and the colour: "Couleur du fond :
        // blanc #FFFFFF".
        case QAccessible::Description: {
            const QString colour = ColourDescription(WidgetColor(Swatch()));
            const QString role = Swatch()->accessibleDescription();
            return role.isEmpty() ? colour : role + QStringLiteral(" : ") + colour;
        }
        default: return QAccessibleWidget::text(t);
        }
    }
    QStringList actionNames() const override { return {pressAction()}; }
    QString localizedActionDescription(const QString& name) const override
    {
        return name == pressAction() ? QStringLiteral("Changer la couleur") : QString();
    }
    void doAction(const QString& name) override
    {
        // The click opens a modal dialog: queued, so that the screen reader's request
        // is answered first rather than when the dialog closes, as a button's own
        // animated click does.
        if (name == pressAction())
            QMetaObject::invokeMethod(Swatch(), &TSwatch::Click, Qt::QueuedConnection);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

class TImageAccessible : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit TImageAccessible(TImage* image) : QAccessibleWidget(image, QAccessible::Graphic) {}

    TImage* Image() const { return static_cast<TImage*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ImageInterface)
            return static_cast<QAccessibleImageInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString imageDescription() const override { return text(QAccessible::Name); }
    QSize imageSize() const override { return {Image()->Picture().Width(), Image()->Picture().Height()}; }
    QPoint imagePosition() const override { return Image()->mapToGlobal(QPoint(0, 0)); }
};

QAccessibleInterface* WindowFactory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("TSwatch"))
        return new TSwatchAccessible(static_cast<TSwatch*>(object));
    if (className == QLatin1String("TImage"))
        return new TImageAccessible(static_cast<TImage*>(object));
    // The launcher is a plain top-level widget, which Qt would present as a client area.
    if (className == QLatin1String("TFormprinc"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

QString HueWord(int hue, double lightness)
{
    if (hue < 15 || hue >= 345)
        return lightness >= 0.75 ? QStringLiteral("rose") : QStringLiteral("rouge");
    if (hue < 45)
        return lightness <= 0.35 ? QStringLiteral("marron") : QStringLiteral("orange");
    if (hue < 70)
        return QStringLiteral("jaune");
    if (hue < 165)
        return QStringLiteral("vert");
    if (hue < 190)
        return QStringLiteral("cyan");
    if (hue < 255)
        return QStringLiteral("bleu");
    if (hue < 290)
        return QStringLiteral("violet");
    return QStringLiteral("rose");
}
} // namespace

void InstallWindowAccessibility()
{
    InstallScreenReaderAnnouncer();
    static const bool installed = [] {
        QAccessible::installFactory(WindowFactory);
        return true;
    }();
    (void)installed;
}

QString ColourDescription(TColor color)
{
    const QColor c = ToQColor(color);
    const double l = c.lightnessF();
    QString word;
    if (c.hslHue() < 0 || c.hslSaturationF() < GreySaturation) {
        if (l >= 0.9)
            word = QStringLiteral("blanc");
        else if (l <= 0.1)
            word = QStringLiteral("noir");
        else
            word = QStringLiteral("gris") + (l >= 0.65 ? QStringLiteral(" clair") : l <= 0.3 ? QStringLiteral(" foncé") : QString());
    } else {
        word = HueWord(c.hslHue(), l);
        if (word != QLatin1String("rose") && word != QLatin1String("marron")) {
            if (l >= 0.7)
                word += QStringLiteral(" clair");
            else if (l <= 0.3)
                word += QStringLiteral(" foncé");
        }
    }
    // The code in the form the colour dialog shows and takes.
    return word + QLatin1Char(' ') + c.name(QColor::HexRgb).toUpper();
}
