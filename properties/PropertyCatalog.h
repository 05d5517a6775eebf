#pragma once
// TPropertyCatalog: every property a chart can show, by the name the command line takes:
// the nine of the element data set (boiling built in) and the columns of a table of one's
// own, when one was read.

#include "properties/Properties.h"
#include "properties/ValueTable.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One property of the catalog.
struct TPropertyEntry {
    std::string Name;                 // ASCII ("boiling", "densite")
    std::optional<TProperty> DataSet; // one of the data set's; none for a table's column
    int Column = -1;                  // a table's column: its place among the table's
};

class TPropertyCatalog {
public:
    explicit TPropertyCatalog(QString dataPath = QString::fromUtf8(DefaultElementDataPath));

    // The data set's properties, read the first time one of them is wanted.
    TPropertyValues& DataSet() { return FDataSet; }
    const TPropertyValues& DataSet() const { return FDataSet; }

    // The columns of a table read from `path` (its faults are its reader's affair; a table
    // with one adds no column), in place of those of a table before.
    void SetTable(const TValueTable& table, const QString& path);
    // The file the table's columns came from; empty without one.
    const QString& TablePath() const { return FTablePath; }
    const std::vector<TTableColumn>& TableColumns() const { return FColumns; }

    // In the order of a list or a menu: the data set's, boiling first, then the table's.
    std::vector<TPropertyEntry> Entries() const;
    // The property of that name, exactly as written, or none.
    std::optional<TPropertyEntry> Find(std::string_view name) const;
    // The names of Entries(), comma-separated, for a message that lists them.
    QString Names() const;
    // The values of the property: a table's column at once, a data set's once the file is
    // read; nullptr when the file cannot be read.
    const TElementValues* Values(const TPropertyEntry& entry);

private:
    TPropertyValues FDataSet;
    QString FTablePath;
    std::vector<TTableColumn> FColumns;
};
