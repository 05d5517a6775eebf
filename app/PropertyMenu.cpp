// The chart menu's choice of the property drawn, and the tables of one's own it reads.
#include "app/PropertyMenu.h"

#include "graph3d/Graph3D.h"
#include "properties/ElementDataReader.h"

#include <QAction>
#include <QActionGroup>
#include <QFileDialog>
#include <QFutureWatcher>
#include <QMenu>
#include <QMessageBox>
#include <QPromise>
#include <QThreadPool>

#include <memory>

namespace {
const QString ReadingText = QStringLiteral("Lecture des données…");
const QString OpenTableText = QStringLiteral("Ouvrir un tableau de valeurs…");

QString DataPathAtStart()
{
    const QString path = qEnvironmentVariable("G3D_ELEMENT_DATA");
    return path.isEmpty() ? QString::fromUtf8(DefaultElementDataPath) : path;
}

// Runs read(path) on Qt's global pool into a new watcher of this parent, which calls done
// when it ends. The reading owns its promise: a window closed meanwhile leaves it to end on
// its own.
template <typename T, typename Read>
QFutureWatcher<T>* ReadElsewhere(QObject* parent, const QString& path, Read read, void (TPropertyMenu::*done)())
{
    auto* watcher = new QFutureWatcher<T>(parent);
    QObject::connect(watcher, &QFutureWatcherBase::finished, static_cast<TPropertyMenu*>(parent), done);
    auto promise = std::make_shared<QPromise<T>>();
    watcher->setFuture(promise->future());
    QThreadPool::globalInstance()->start([promise, path, read] {
        promise->start();
        promise->addResult(read(path));
        promise->finish();
    });
    return watcher;
}
} // namespace

TPropertyMenu::TPropertyMenu(TGraph3D* chart)
    : QObject(chart), FChart(chart), FCatalog(DataPathAtStart()), FCurrent(*FCatalog.Find("boiling"))
{
    FSubmenu = new QMenu(QStringLiteral("Propriété"), chart);
    FSubmenu->setObjectName(QStringLiteral("PropertyMenu"));
    FSubmenu->setToolTipsVisible(true);
    for (const TPropertyInfo& info : Properties) {
        QAction* entry = FSubmenu->addAction(QString::fromUtf8(info.FrenchName));
        entry->setObjectName(QString::fromLatin1(info.Name));
        entry->setCheckable(true);
        const TProperty property = info.Id;
        connect(entry, &QAction::triggered, this, [this, property] { Show(property); });
        FEntries[size_t(property)] = entry;
    }
    FTableSeparator = FSubmenu->addSeparator();
    FOpenTableEntry = FSubmenu->addAction(OpenTableText);
    FOpenTableEntry->setObjectName(QStringLiteral("OpenTable"));
    connect(FOpenTableEntry, &QAction::triggered, this, &TPropertyMenu::OpenTableClick);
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
    if (FCatalog.DataSet().Loaded() || FReading)
        return;
    FReading = ReadElsewhere<TElementData>(this, DataPath(), ReadElementData, &TPropertyMenu::ReadingDone);
    UpdateEntries();
}

void TPropertyMenu::ReadingDone()
{
    QFutureWatcher<TElementData>* reading = FReading;
    FReading = nullptr;
    if (reading->future().resultCount() > 0)
        FCatalog.DataSet().Take(reading->result());
    reading->deleteLater();
    UpdateEntries();
    emit DataRead();
}

void TPropertyMenu::OpenTableClick()
{
    QFileDialog dialog(FChart, QStringLiteral("Ouvrir un tableau de valeurs"));
    // Qt's own dialog, in French like the rest of the window, whatever the desktop's.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({QStringLiteral("Tableaux de valeurs (*.csv *.tsv *.txt)"),
                           QStringLiteral("Tous les fichiers (*)")});
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        OpenTable(dialog.selectedFiles().constFirst());
}

void TPropertyMenu::OpenTable(const QString& path)
{
    if (FTableReading)
        return;
    FTablePathRead = path;
    FTableReading = ReadElsewhere<TValueTable>(this, path, ReadValueTable, &TPropertyMenu::TableReadingDone);
    UpdateEntries();
}

void TPropertyMenu::TableReadingDone()
{
    QFutureWatcher<TValueTable>* reading = FTableReading;
    FTableReading = nullptr;
    reading->deleteLater();
    const TValueTable table = reading->future().resultCount() > 0 ? reading->result() : TValueTable{};
    if (!table.Ok() || table.Columns.empty()) {
        FTableError = table.Fault.French();
        UpdateEntries();
        QMessageBox::warning(FChart->window(), QStringLiteral("Graphique3D"), FTableError);
        emit TableRefused();
        return;
    }
    FTableError.clear();
    const bool fromTable = !FCurrent.DataSet;
    FCatalog.SetTable(table, FTablePathRead);
    MakeTableEntries();
    // Colours by a column of the table before: by the new one's of that name, or by value.
    TPictureOptions options = FChart->PictureOptions();
    if (!options.ColorBy.empty() && !FCatalog.Find(options.ColorBy)) {
        options.ColorBy.clear();
        FChart->SetPictureOptions(options);
    } else if (const std::optional<TPropertyEntry> colours = ColorBy(); colours && !colours->DataSet) {
        FChart->SetColorValues(*FCatalog.Values(*colours));
    }
    if (fromTable) {
        // The column drawn is drawn from the new table, under its name there, or boiling.
        if (const std::optional<TPropertyEntry> same = FCatalog.Find(FCurrent.Name); same && !same->DataSet) {
            FCurrent = *same;
            const TElementValues& values = *FCatalog.Values(*same);
            FChart->SetElementValues(values);
            FChart->window()->setWindowTitle(Caption(*same, values));
        } else {
            Show(TProperty::Boiling);
        }
    }
    UpdateEntries();
    emit TableRead();
}

void TPropertyMenu::MakeTableEntries()
{
    for (QAction* entry : FTableEntries)
        delete entry;
    FTableEntries.clear();
    const std::vector<TTableColumn>& columns = FCatalog.TableColumns();
    for (size_t i = 0; i < columns.size(); ++i) {
        const TElementValues& v = columns[i].Values;
        QString text = QString::fromStdString(v.Name);
        if (!v.Unit.empty())
            text += QStringLiteral(" (") + QString::fromStdString(v.Unit) + QLatin1Char(')');
        auto* entry = new QAction(text, FSubmenu);
        entry->setObjectName(QString::fromStdString(columns[i].Name));
        entry->setCheckable(true);
        entry->setToolTip(QString::fromStdString(v.Source));
        const TPropertyEntry property = *FCatalog.Find(columns[i].Name);
        connect(entry, &QAction::triggered, this, [this, property] { Show(property); });
        FSubmenu->insertAction(FTableSeparator, entry);
        FTableEntries.push_back(entry);
    }
}

std::optional<TPropertyEntry> TPropertyMenu::ColorBy() const
{
    const TPictureOptions& o = FChart->PictureOptions();
    if (!o.ColorByValue || o.ColorBy.empty())
        return std::nullopt;
    return FCatalog.Find(o.ColorBy);
}

void TPropertyMenu::AddColorByEntries(QMenu* menu)
{
    QMenu* submenu = menu->addMenu(QStringLiteral("Couleur selon…"));
    submenu->setObjectName(QStringLiteral("ColorByMenu"));
    submenu->setToolTipsVisible(true);
    const TPictureOptions& o = FChart->PictureOptions();
    const std::string colours = !o.ColorByValue ? std::string() : o.ColorBy.empty() ? FCurrent.Name : o.ColorBy;
    for (const TPropertyEntry& property : FCatalog.Entries()) {
        QAction* twin = property.DataSet ? FEntries[size_t(*property.DataSet)] : FTableEntries[size_t(property.Column)];
        QAction* entry = submenu->addAction(twin->text());
        entry->setObjectName(QStringLiteral("ColorBy_") + QString::fromStdString(property.Name));
        entry->setCheckable(true);
        entry->setChecked(property.Name == colours);
        entry->setEnabled(twin->isEnabled());
        entry->setToolTip(twin->toolTip());
        connect(entry, &QAction::triggered, this, [this, property] { ShowColors(property); });
    }
}

bool TPropertyMenu::ShowColors(const TPropertyEntry& property)
{
    if (property.DataSet && *property.DataSet != TProperty::Boiling && !FCatalog.DataSet().Loaded()) {
        StartReading();
        return false;
    }
    const TElementValues* values = FCatalog.Values(property);
    if (!values)
        return false;
    TPictureOptions options = FChart->PictureOptions();
    options.ColorByValue = true;
    // The bars' own property is their value.
    options.ColorBy = property.Name == FCurrent.Name ? std::string() : property.Name;
    FChart->SetColorValues(*values);
    FChart->SetPictureOptions(options);
    return true;
}

void TPropertyMenu::AddEntries(QMenu* menu)
{
    UpdateEntries();
    menu->addMenu(FSubmenu);
}

bool TPropertyMenu::Show(TProperty property) { return Show(*FCatalog.Find(PropertyInfo(property).Name)); }

bool TPropertyMenu::Show(const TPropertyEntry& property)
{
    if (property.DataSet && *property.DataSet != TProperty::Boiling && !FCatalog.DataSet().Loaded()) {
        StartReading();
        return false;
    }
    const TElementValues* values = FCatalog.Values(property);
    const bool changed = values && property.Name != FCurrent.Name;
    if (changed) {
        FChart->SetElementValues(*values);
        FCurrent = property;
    }
    if (values)
        FChart->window()->setWindowTitle(Caption(property, *values));
    // An entry picked before the file turned out unreadable keeps no check mark.
    UpdateEntries();
    if (changed)
        emit PropertyShown();
    return values != nullptr;
}

const TElementFacts* TPropertyMenu::Facts()
{
    // Loaded() first: the file is never read here, on the window's thread.
    TPropertyValues& data = FCatalog.DataSet();
    return data.Loaded() && data.Error().isEmpty() ? data.Facts() : nullptr;
}

QString TPropertyMenu::FactsFault() const
{
    if (!FCatalog.DataSet().Loaded())
        return ReadingText;
    return FCatalog.DataSet().Fault().French();
}

void TPropertyMenu::UpdateEntries()
{
    for (const TPropertyInfo& info : Properties) {
        QAction* entry = FEntries[size_t(info.Id)];
        // Boiling never depends on the file.
        const bool fromFile = info.Id != TProperty::Boiling;
        const bool waiting = fromFile && Reading();
        const bool readable = !fromFile || (!waiting && FCatalog.DataSet().Error().isEmpty());
        entry->setEnabled(readable);
        entry->setToolTip(readable ? QString() : waiting ? ReadingText : FCatalog.DataSet().Fault().French());
        entry->setChecked(FCurrent.DataSet == info.Id);
    }
    for (QAction* entry : FTableEntries)
        entry->setChecked(!FCurrent.DataSet && entry->objectName() == QString::fromStdString(FCurrent.Name));
    FOpenTableEntry->setEnabled(!ReadingTable());
    FReadingEntry->setVisible(Reading());
}

QString TPropertyMenu::Caption(const TPropertyEntry& property, const TElementValues& values)
{
    // The boiling chart keeps the window's caption as it always was.
    if (property.DataSet == TProperty::Boiling)
        return QStringLiteral("Graphique3D : temperature d'ébullition");
    // In the caption the name continues a sentence: its first letter in lower case, a
    // proper name within it as it is ("rayon de van der Waals").
    QString name = QString::fromStdString(values.Name);
    if (!name.isEmpty())
        name[0] = name[0].toLower();
    return QStringLiteral("Graphique3D : ") + name;
}
