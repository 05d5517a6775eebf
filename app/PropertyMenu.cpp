// The chart menu's choice of the property drawn.
#include "app/PropertyMenu.h"

#include "graph3d/Graph3D.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace {

QString DataPathAtStart()
{
    const QString path = qEnvironmentVariable("G3D_ELEMENT_DATA");
    return path.isEmpty() ? QString::fromUtf8(DefaultElementDataPath) : path;
}
} // namespace

TPropertyMenu::TPropertyMenu(TGraph3D* chart) : QObject(chart), FChart(chart), FValues(DataPathAtStart())
{
    FSubmenu = new QMenu(QStringLiteral("Propriété"), chart);
    FSubmenu->setObjectName(QStringLiteral("PropertyMenu"));
    FSubmenu->setToolTipsVisible(true);
    auto* group = new QActionGroup(FSubmenu);
    for (const TPropertyInfo& info : Properties) {
        QAction* entry = FSubmenu->addAction(QString::fromUtf8(info.FrenchName));
        entry->setObjectName(QString::fromLatin1(info.Name));
        entry->setCheckable(true);
        group->addAction(entry);
        const TProperty property = info.Id;
        connect(entry, &QAction::triggered, this, [this, property] { Show(property); });
        FEntries[size_t(property)] = entry;
    }
    // Opening the submenu is the first sign that another property is wanted: the data set
    // is read then, so that the entries it cannot give show so before one is picked.
    connect(FSubmenu, &QMenu::aboutToShow, this, [this] {
        FValues.Load();
        UpdateEntries();
    });
    UpdateEntries();
}

void TPropertyMenu::AddEntries(QMenu* menu)
{
    UpdateEntries();
    menu->addMenu(FSubmenu);
}

bool TPropertyMenu::Show(TProperty property)
{
    const TElementValues* values = FValues.Values(property);
    if (values && property != FCurrent) {
        FChart->SetElementValues(*values);
        FCurrent = property;
    }
    if (values)
        FChart->window()->setWindowTitle(Caption(property));
    // An entry picked before the file turned out unreadable keeps no check mark.
    UpdateEntries();
    return values != nullptr;
}

void TPropertyMenu::UpdateEntries()
{
    for (const TPropertyInfo& info : Properties) {
        QAction* entry = FEntries[size_t(info.Id)];
        // Boiling never depends on the file.
        const bool readable = info.Id == TProperty::Boiling || FValues.Error().isEmpty();
        entry->setEnabled(readable);
        entry->setToolTip(readable ? QString() : FValues.Fault().French());
        entry->setChecked(info.Id == FCurrent);
    }
}

QString TPropertyMenu::Caption(TProperty property)
{
    // The boiling chart keeps the window's caption as it always was.
    if (property == TProperty::Boiling)
        return QStringLiteral("Graphique3D : temperature d'ébullition");
    // In the caption the name continues a sentence: its first letter in lower case, a
    // proper name within it as it is ("rayon de van der Waals").
    QString name = QString::fromUtf8(PropertyInfo(property).FrenchName);
    name[0] = name[0].toLower();
    return QStringLiteral("Graphique3D : ") + name;
}
