// The changes of name and description with their text, and the application's
// notification.
#include "platform/ScreenReader.h"

#include <QAccessibleObject>
#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace {
// What AT-SPI names: the bus connection Qt's bridge opens to the accessibility bus, and
// the paths it gives the application and the other objects.
const char* const BridgeConnection = "a11y";
const char* const RootPath = "/org/a11y/atspi/accessible/root";
const char* const ObjectPathPrefix = "/org/a11y/atspi/accessible/";
const char* const ObjectEvents = "org.a11y.atspi.Event.Object";

// An object of another process on the bus: its connection's name and its path, the
// "(so)" that closes every AT-SPI event and names the application that sends it.
struct TBusReference {
    QString Service;
    QDBusObjectPath Path;
};

QDBusArgument& operator<<(QDBusArgument& out, const TBusReference& r)
{
    out.beginStructure();
    out << r.Service << r.Path;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, TBusReference& r)
{
    in.beginStructure();
    in >> r.Service >> r.Path;
    in.endStructure();
    return in;
}
} // namespace

Q_DECLARE_METATYPE(TBusReference)

namespace {
QString PathOf(QAccessibleInterface* object)
{
    if (object->role() == QAccessible::Application)
        return QLatin1String(RootPath);
    return QLatin1String(ObjectPathPrefix) + QString::number(QAccessible::uniqueId(object));
}

// The notification: an object of no widget, whose name is the text announced last. It
// stays hidden until the first announcement.
class TAnnouncer : public QAccessibleInterface {
public:
    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(qApp); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? FText : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = !FShown;
        return s;
    }

    void Show(const QString& text)
    {
        FText = text;
        FShown = true;
    }

private:
    QString FText;
    bool FShown = false;
};

QAccessible::Id AnnouncerId = 0;

TAnnouncer* Announcer()
{
    if (!AnnouncerId)
        AnnouncerId = QAccessible::registerAccessibleInterface(new TAnnouncer);
    return static_cast<TAnnouncer*>(QAccessible::accessibleInterface(AnnouncerId));
}

// The application with its notification after its windows.
class TApplicationAccessible : public QAccessibleApplication {
public:
    ~TApplicationAccessible() override
    {
        if (AnnouncerId)
            QAccessible::deleteAccessibleInterface(AnnouncerId);
        AnnouncerId = 0;
    }

    int childCount() const override { return QAccessibleApplication::childCount() + 1; }
    QAccessibleInterface* child(int index) const override
    {
        if (index == QAccessibleApplication::childCount())
            return Announcer();
        return QAccessibleApplication::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child && child == Announcer())
            return QAccessibleApplication::childCount();
        return QAccessibleApplication::indexOfChild(child);
    }
};

QAccessibleInterface* ApplicationFactory(const QString&, QObject* object)
{
    if (!object || object != qApp)
        return nullptr;
    return new TApplicationAccessible;
}

bool SendTextChange(QAccessibleInterface* object, QAccessible::Text which)
{
    const QDBusConnection bus{QString::fromLatin1(BridgeConnection)};
    if (!bus.isConnected())
        return false;
    static const QMetaType registered = qDBusRegisterMetaType<TBusReference>();
    (void)registered;
    QDBusMessage change =
        QDBusMessage::createSignal(PathOf(object), QLatin1String(ObjectEvents), QStringLiteral("PropertyChange"));
    change << (which == QAccessible::Name ? QStringLiteral("accessible-name") : QStringLiteral("accessible-description"))
           << 0 << 0 << QVariant::fromValue(QDBusVariant(object->text(which)))
           << QVariant::fromValue(TBusReference{bus.baseService(), QDBusObjectPath(QLatin1String(RootPath))});
    return QDBusConnection(bus).send(change);
}
} // namespace

void InstallScreenReaderAnnouncer()
{
    static const bool installed = [] {
        QAccessible::installFactory(ApplicationFactory);
        return true;
    }();
    (void)installed;
}

void NotifyAccessibleTextChanged(QAccessibleInterface* object, QAccessible::Text which)
{
    if (!object || !object->isValid() || !QAccessible::isActive())
        return;
    if (which != QAccessible::Name && which != QAccessible::Description)
        return;
    if (SendTextChange(object, which))
        return;
    QAccessibleEvent event(object, which == QAccessible::Name ? QAccessible::NameChanged : QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void NotifyAccessibleTextChanged(QObject* object, QAccessible::Text which)
{
    if (object && QAccessible::isActive())
        NotifyAccessibleTextChanged(QAccessible::queryAccessibleInterface(object), which);
}

QAccessibleInterface* ScreenReaderAnnouncer() { return Announcer(); }

bool AnnounceToScreenReader(const QString& text)
{
    if (!QAccessible::isActive() || !qApp)
        return false;
    TAnnouncer* announcer = Announcer();
    announcer->Show(text);
    // The new name first, so that a screen reader that keeps names reads it afresh, then
    // the showing, which it speaks.
    NotifyAccessibleTextChanged(announcer, QAccessible::Name);
    QAccessibleEvent shown(announcer, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    return true;
}
