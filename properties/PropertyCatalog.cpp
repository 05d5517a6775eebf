// The properties of the data set and of a table, by name.
#include "properties/PropertyCatalog.h"

#include <QStringList>

#include <utility>

// Puts two sources of values under one list of names, the data set's properties and then a table's
// columns. Entries builds that list afresh at each call, and Find and Names walk it, so a data set
// property is met before a column of the same name. Values follows an entry back to its source.
TPropertyCatalog::TPropertyCatalog(QString dataPath) : FDataSet(std::move(dataPath)) {}

void TPropertyCatalog::SetTable(const TValueTable& table, const QString& path)
{
    FColumns = table.Columns;
    // A table with no columns leaves no path either, so the path and the columns change together.
    FTablePath = FColumns.empty() ? QString() : path;
}

std::vector<TPropertyEntry> TPropertyCatalog::Entries() const
{
    std::vector<TPropertyEntry> entries;
    for (const TPropertyInfo& info : Properties)
        entries.push_back({std::string(info.Name), info.Id});
    for (size_t i = 0; i < FColumns.size(); ++i)
        entries.push_back({FColumns[i].Name, std::nullopt, int(i)});
    return entries;
}

std::optional<TPropertyEntry> TPropertyCatalog::Find(std::string_view name) const
{
    for (TPropertyEntry& entry : Entries())
        if (entry.Name == name)
            return std::move(entry);
    return std::nullopt;
}

QString TPropertyCatalog::Names() const
{
    QStringList names;
    for (const TPropertyEntry& entry : Entries())
        names << QString::fromStdString(entry.Name);
    return names.join(QStringLiteral(", "));
}

const TElementValues* TPropertyCatalog::Values(const TPropertyEntry& entry)
{
    if (entry.DataSet)
        return FDataSet.Values(*entry.DataSet);
    // An entry kept from before a SetTable may point past the columns of the new table.
    if (entry.Column < 0 || size_t(entry.Column) >= FColumns.size())
        return nullptr;
    return &FColumns[size_t(entry.Column)].Values;
}
