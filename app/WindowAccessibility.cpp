// Accessible interfaces of the swatches, the copied picture and the launcher.
#include "app/WindowAccessibility.h"

#include "app/Image.h"
#include "app/Swatch.h"
#include "platform/ScreenReader.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QColor>
#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QWindow>

#include <array>

namespace {
// Below this HSL saturation a colour reads as a grey.
constexpr double GreySaturation = 0.15;

// The colour descriptions' texts, in the language in use.
struct TColourWords {
    Q_DECLARE_TR_FUNCTIONS(ColourDescription)
};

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
            return role.isEmpty() ? colour : TColourWords::tr("%1 : %2").arg(role, colour);
        }
        default: return QAccessibleWidget::text(t);
        }
    }
    QStringList actionNames() const override { return {pressAction()}; }
    QString localizedActionDescription(const QString& name) const override
    {
        return name == pressAction() ? TColourWords::tr("Changer la couleur") : QString();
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

// The colour word of a hue, untranslated (it decides what may follow it).
const char* HueWord(int hue, double lightness)
{
    if (hue < 15 || hue >= 345)
        return lightness >= 0.75 ? QT_TRANSLATE_NOOP("ColourDescription", "rose")
                                 : QT_TRANSLATE_NOOP("ColourDescription", "rouge");
    if (hue < 45)
        return lightness <= 0.35 ? QT_TRANSLATE_NOOP("ColourDescription", "marron")
                                 : QT_TRANSLATE_NOOP("ColourDescription", "orange");
    if (hue < 70)
        return QT_TRANSLATE_NOOP("ColourDescription", "jaune");
    if (hue < 165)
        return QT_TRANSLATE_NOOP("ColourDescription", "vert");
    if (hue < 190)
        return QT_TRANSLATE_NOOP("ColourDescription", "cyan");
    if (hue < 255)
        return QT_TRANSLATE_NOOP("ColourDescription", "bleu");
    if (hue < 290)
        return QT_TRANSLATE_NOOP("ColourDescription", "violet");
    return QT_TRANSLATE_NOOP("ColourDescription", "rose");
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
    // The word whole, as a language orders it: "gris clair", "light grey".
    QString word;
    if (c.hslHue() < 0 || c.hslSaturationF() < GreySaturation) {
        if (l >= 0.9)
            word = TColourWords::tr("blanc");
        else if (l <= 0.1)
            word = TColourWords::tr("noir");
        else
            word = l >= 0.65 ? TColourWords::tr("gris clair") : l <= 0.3 ? TColourWords::tr("gris foncé") : TColourWords::tr("gris");
    } else {
        const char* hue = HueWord(c.hslHue(), l);
        word = QCoreApplication::translate("ColourDescription", hue);
        if (qstrcmp(hue, "rose") != 0 && qstrcmp(hue, "marron") != 0) {
            if (l >= 0.7)
                word = TColourWords::tr("%1 clair").arg(word);
            else if (l <= 0.3)
                word = TColourWords::tr("%1 foncé").arg(word);
        }
    }
    // The code in the form the colour dialog shows and takes.
    return word + QLatin1Char(' ') + c.name(QColor::HexRgb).toUpper();
}
