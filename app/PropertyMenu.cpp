// The chart menu's choice of the property drawn.
#include "app/PropertyMenu.h"

#include "graph3d/Graph3D.h"
#include "language/Texts.h"
#include "properties/ElementDataReader.h"

#include <QAction>
#include <QActionGroup>
#include <QFutureWatcher>
#include <QMenu>
#include <QPromise>
#include <QThreadPool>

#include <memory>

namespace {
QString DataPathAtStart()
{
    const QString path = qEnvironmentVariable("G3D_ELEMENT_DATA");
    return path.isEmpty() ? QString::fromUtf8(DefaultElementDataPath) : path;
}
} // namespace

TPropertyMenu::TPropertyMenu(TGraph3D* chart) : QObject(chart), FChart(chart), FValues(DataPathAtStart())
{
    FSubmenu = new QMenu(chart);
    FSubmenu->setObjectName(QStringLiteral("PropertyMenu"));
    FSubmenu->setToolTipsVisible(true);
    auto* group = new QActionGroup(FSubmenu);
    for (const TPropertyInfo& info : Properties) {
        QAction* entry = FSubmenu->addAction(QString());
        entry->setObjectName(QString::fromLatin1(info.Name));
        entry->setCheckable(true);
        group->addAction(entry);
        const TProperty property = info.Id;
        connect(entry, &QAction::triggered, this, [this, property] { Show(property); });
        FEntries[size_t(property)] = entry;
    }
    // Last, so that no entry moves when it goes.
    FReadingEntry = FSubmenu->addAction(QString());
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
    // The texts too, in the language in use: the menu is filled anew at every opening.
    const QString reading = tr("Lecture des données…");
    FSubmenu->setTitle(tr("Propriété"));
    FReadingEntry->setText(reading);
    for (const TPropertyInfo& info : Properties) {
        QAction* entry = FEntries[size_t(info.Id)];
        entry->setText(ElementsText(info.FrenchName));
        // Boiling never depends on the file.
        const bool fromFile = info.Id != TProperty::Boiling;
        const bool waiting = fromFile && Reading();
        const bool readable = !fromFile || (!waiting && FValues.Error().isEmpty());
        entry->setEnabled(readable);
        entry->setToolTip(readable ? QString() : waiting ? reading : FValues.Fault().Text());
        entry->setChecked(info.Id == FCurrent);
    }
    FReadingEntry->setVisible(Reading());
}

QString TPropertyMenu::Caption(TProperty property)
{
    // The boiling chart keeps the window's caption as it always was.
    if (property == TProperty::Boiling)
        return tr("Graphique3D : temperature d'ébullition");
    // In the caption the name continues a sentence: its first letter in lower case, a
    // proper name within it as it is ("rayon de van der Waals").
    QString name = ElementsText(PropertyInfo(property).FrenchName);
    name[0] = name[0].toLower();
    return tr("Graphique3D : %1").arg(name);
}
