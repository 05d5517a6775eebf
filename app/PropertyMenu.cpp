// The chart menu's choice of the property drawn.
#include "app/PropertyMenu.h"

#include "graph3d/Graph3D.h"
#include "properties/ElementDataReader.h"

#include <QAction>
#include <QActionGroup>
#include <QFutureWatcher>
#include <QMenu>
#include <QPromise>
#include <QThreadPool>

#include <memory>

namespace {
const QString ReadingText = QStringLiteral("Lecture des données…");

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
    // Last, so that no entry moves when it goes.
    FReadingEntry = FSubmenu->addAction(ReadingText);
    FReadingEntry->setObjectName(QStringLiteral("ReadingData"));
    FReadingEntry->setEnabled(false);
    FReadingEntry->setVisible(false);
    // Opening the submenu is the first sign that another property is wanted: the data set
    // is read then, so that the entries it cannot give show so before one is picked.
    connect(FSubmenu, &QMenu::aboutToShow, this, &TPropertyMenu::StartReading);
    UpdateEntries();
}

void TPropertyMenu::StartReading()
{
    if (FValues.Loaded() || FReading)
        return;
    FReading = new QFutureWatcher<TElementData>(this);
    connect(FReading, &QFutureWatcherBase::finished, this, &TPropertyMenu::ReadingDone);
    // The reading owns its promise: a window closed meanwhile leaves it to end on its own.
    auto promise = std::make_shared<QPromise<TElementData>>();
    FReading->setFuture(promise->future());
    QThreadPool::globalInstance()->start([promise, path = FValues.Path()] {
        promise->start();
        promise->addResult(ReadElementData(path));
        promise->finish();
    });
    UpdateEntries();
}

void TPropertyMenu::ReadingDone()
{
    QFutureWatcher<TElementData>* reading = FReading;
    FReading = nullptr;
    if (reading->future().resultCount() > 0)
        FValues.Take(reading->result());
    reading->deleteLater();
    UpdateEntries();
    emit DataRead();
}

void TPropertyMenu::AddEntries(QMenu* menu)
{
    UpdateEntries();
    menu->addMenu(FSubmenu);
}

bool TPropertyMenu::Show(TProperty property)
{
    if (property != TProperty::Boiling && !FValues.Loaded()) {
        StartReading();
        return false;
    }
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
        const bool fromFile = info.Id != TProperty::Boiling;
        const bool waiting = fromFile && Reading();
        const bool readable = !fromFile || (!waiting && FValues.Error().isEmpty());
        entry->setEnabled(readable);
        entry->setToolTip(readable ? QString() : waiting ? ReadingText : FValues.Fault().Text());
        entry->setChecked(info.Id == FCurrent);
    }
    FReadingEntry->setVisible(Reading());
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
