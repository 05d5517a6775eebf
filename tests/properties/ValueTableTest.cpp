// A table of one's own values: the same table in each of its dialects, the headers that
// name its properties, the numbers it may write, and every fault named by its line and
// column.
#include "properties/ValueTable.h"

#include "properties/PropertyCatalog.h"
#include "tests/support/Fifo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

namespace {
// Each constant is an element's place in Values and Heights, which is its atomic number less one:
// iron is 26 in a table and 25 here, and lawrencium, 103, is 102.
constexpr int H = 0, C = 5, Al = 12, Fe = 25, Cu = 28, Au = 78, Lr = 102;

// The text is handed over in memory. The path only lends its name: its last part becomes the
// Source of each column, and the whole of it opens each fault's message.
TValueTable Parse(const QByteArray& text) { return ParseValueTable(text, QStringLiteral("/tmp/classe/mesures.csv")); }

// Here column counts the value columns from 0, leaving out the element column, whereas a fault's
// column counts from 1 and includes it: column 0 here is column 2 in a fault. A column that is not
// there throws from at(), which fails the test instead of reading past the end.
std::optional<double> ValueOf(const TValueTable& table, size_t column, int element)
{
    return table.Columns.at(column).Values.Values[size_t(element)];
}
} // namespace

TEST(ValueTable, TheSameTableReadsAlikeInEachDialect)
{
    // Densities and melting points of a few metals, as a user's spreadsheet exports them:
    // by symbol or atomic number, one value missing, line ends of each kind.
    struct Case {
        const char* Name;
        QByteArray Text;
        // Parse is told nothing of the dialect, so this is what the reader must find from the text
        // alone.
        TTableDialect Dialect;
    };
    // Every case holds the same three rows, so one set of expectations serves them all. Copper is
    // given as 29 and has no melting point. The row of empty fields, ";;", and the blank line
    // between two carriage returns must add nothing. The last case also ends without a line end.
    // The literal is broken after \xA0 because a hex escape would otherwise swallow the digits 337
    // that follow.
    const Case cases[] = {
        {"comma", "Symbole,Densité (g/cm3),Fusion (K)\nFe,7.874,1811\n29,8.96,\nAu,19.3,1337.33\n",
         TTableDialect::Comma},
        {"tab, decimal comma, CR LF", "Symbole\tDensité (g/cm3)\tFusion (K)\r\nFe\t7,874\t1811\r\n29\t8,96\t\r\n"
                                      "Au\t19,3\t1 337,33\r\n",
         TTableDialect::Tab},
        {"semicolon, French spreadsheet, BOM", "\xEF\xBB\xBFSymbole;Densité (g/cm3);Fusion (K)\r\nFe;7,874;1811\r\n"
                                               ";;\r\n29;8,96;\r\nAu;19,3;1\xC2\xA0" "337,33\r\n",
         TTableDialect::Semicolon},
        {"comma, quoted, old Mac line ends, spaces", "\"Symbole\", \"Densité (g/cm3)\" ,Fusion (K)\rFe, 7.874 ,1811\r"
                                                     "\r29,\"8.96\",\rAu,19.3,1.33733e3",
         TTableDialect::Comma},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TValueTable table = Parse(c.Text);
        ASSERT_TRUE(table.Ok()) << table.Fault.English().toStdString();
        EXPECT_EQ(table.Dialect, c.Dialect);
        // The checks below index Columns without a bound, so a wrong count has to end the test
        // here.
        ASSERT_EQ(table.Columns.size(), 2u);
        // One header gives three things: "Densité (g/cm3)" becomes the plain key densite, the
        // shown name Densité and the unit g/cm3, taken out of its brackets.
        EXPECT_EQ(table.Columns[0].Name, "densite");
        EXPECT_EQ(table.Columns[0].Values.Name, "Densité");
        EXPECT_EQ(table.Columns[0].Values.Unit, "g/cm3");
        EXPECT_EQ(table.Columns[0].Values.Kind, TValueKind::Number);
        EXPECT_EQ(table.Columns[1].Name, "fusion");
        // The kind comes with the unit: the column headed (K) is Kelvin, while the one in g/cm3
        // stays a plain Number.
        EXPECT_EQ(table.Columns[1].Values.Kind, TValueKind::Kelvin);
        // The comparison is exact on purpose: 7.874, "7,874" and the quoted or spaced forms must
        // all give the very double the compiler makes of the literal, as must 1.33733e3 for
        // 1337.33.
        EXPECT_EQ(ValueOf(table, 0, Fe), 7.874);
        EXPECT_EQ(ValueOf(table, 0, Cu), 8.96);
        EXPECT_EQ(ValueOf(table, 0, Au), 19.3);
        EXPECT_EQ(ValueOf(table, 1, Fe), 1811);
        // An empty field is a missing value, not a zero and not a fault; hydrogen, which has no
        // row at all, reads the same way below.
        EXPECT_EQ(ValueOf(table, 1, Cu), std::nullopt);
        EXPECT_EQ(ValueOf(table, 1, Au), 1337.33);
        EXPECT_EQ(ValueOf(table, 0, H), std::nullopt);
        // Count takes in only the elements that have a value: three densities, but two melting
        // points, as copper's is empty.
        EXPECT_EQ(table.Columns[0].Values.Count(), 3);
        EXPECT_EQ(table.Columns[1].Values.Count(), 2);
        EXPECT_EQ(table.Columns[0].Values.Source, "mesures.csv");
    }
}

TEST(ValueTable, ColumnsBecomeValuesOnTheirOwnScale)
{
    const TValueTable table = Parse("Z;Écart (eV);Masse mesurée (g);Sans unité;密度 (kg)\n"
                                    "1;-0,5;2;1;1\n6;1,5;4;;2\n103;;8;3;3\n");
    ASSERT_TRUE(table.Ok()) << table.Fault.English().toStdString();
    ASSERT_EQ(table.Columns.size(), 4u);
    // Names for the command line: accents left off, other characters one hyphen, and a
    // column of no ASCII letter named by its place.
    EXPECT_EQ(table.Columns[0].Name, "ecart");
    EXPECT_EQ(table.Columns[1].Name, "masse-mesuree");
    EXPECT_EQ(table.Columns[2].Name, "sans-unite");
    EXPECT_EQ(table.Columns[2].Values.Unit, "");
    // The place is the one in the file, counted from 1 with the element column, so the last of the
    // four value columns is column 5.
    EXPECT_EQ(table.Columns[3].Name, "column-5");
    EXPECT_EQ(table.Columns[3].Values.Name, "密度");
    // A line break within a quoted header is a space in its name.
    EXPECT_EQ(Parse("El,\"Point de\r\n fusion\t(K)\"\nFe,1811\n").Columns.at(0).Values.Name, "Point de fusion");
    // A negative value: the span of the values; none: from zero, a bar twice as high for
    // twice the value.
    const TElementValues& gap = table.Columns[0].Values;
    // Heights run from 1 to 101. On the Span scale the lowest value, -0.5, stands at 1 and the
    // highest, 1.5, at 101. Lawrencium's empty field also gives 1, so a height alone does not tell
    // a lowest value from a missing one.
    EXPECT_EQ(gap.Scale, THeightScale::Span);
    EXPECT_TRUE(gap.Signed);
    EXPECT_DOUBLE_EQ(gap.Heights[H], 1);
    EXPECT_DOUBLE_EQ(gap.Heights[C], 101);
    EXPECT_DOUBLE_EQ(gap.Heights[Lr], 1);
    const TElementValues& mass = table.Columns[1].Values;
    // From zero, a height is 1 + 100 × value / highest. With 8 as the highest, 2 gives 26, 4 gives
    // 51 and 8 gives 101; aluminium, which has no row, stays at 1.
    EXPECT_EQ(mass.Scale, THeightScale::FromZero);
    EXPECT_FALSE(mass.Signed);
    EXPECT_DOUBLE_EQ(mass.Heights[H], 26);
    EXPECT_DOUBLE_EQ(mass.Heights[C], 51);
    EXPECT_DOUBLE_EQ(mass.Heights[Lr], 101);
    EXPECT_DOUBLE_EQ(mass.Heights[Al], 1);
}

TEST(ValueTable, NumbersAreTakenOnlyAsTheirDialectWritesThem)
{
    struct Case {
        TTableDialect Dialect;
        const char* Field;
        // No value means that the field must be refused as NotANumber.
        std::optional<double> Value;
    };
    // Comma takes the point alone and no grouping, while Semicolon takes either decimal sign and
    // spaces between groups of three digits: "12 345 678,9" is a number, "12 34" and "1 2345" are
    // not. The forms nan, inf and 0x10 are ones that the C library's strtod would take, so a
    // reader built on it has to turn them away itself; 1e999 is beyond the range of a double.
    const Case cases[] = {
        {TTableDialect::Comma, "1e3", 1000},
        {TTableDialect::Comma, "-2.5E-1", -0.25},
        {TTableDialect::Comma, "+3", 3},
        {TTableDialect::Comma, ".5", 0.5},
        {TTableDialect::Comma, "\xE2\x88\x92" "2", -2}, // the minus sign
        {TTableDialect::Comma, "-0", 0},
        {TTableDialect::Comma, "\"1,5\"", std::nullopt}, // a comma is no decimal sign here
        {TTableDialect::Comma, "1 234", std::nullopt},
        {TTableDialect::Semicolon, "1,5e-3", 0.0015},
        {TTableDialect::Semicolon, "1.5", 1.5},
        {TTableDialect::Semicolon, "12 345 678,9", 12345678.9},
        {TTableDialect::Semicolon, "1\xE2\x80\xAF" "234", 1234}, // a narrow no-break space
        {TTableDialect::Semicolon, "12 34", std::nullopt},
        {TTableDialect::Semicolon, "1 2345", std::nullopt},
        {TTableDialect::Semicolon, "1,2,3", std::nullopt},
        {TTableDialect::Tab, "7,87", 7.87},
        {TTableDialect::Tab, "nan", std::nullopt},
        {TTableDialect::Tab, "inf", std::nullopt},
        {TTableDialect::Tab, "1e999", std::nullopt},
        {TTableDialect::Tab, "1e", std::nullopt},
        {TTableDialect::Tab, "0x10", std::nullopt},
        {TTableDialect::Tab, "-", std::nullopt},
        {TTableDialect::Tab, "n/a", std::nullopt},
        {TTableDialect::Tab, "12 K", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Field);
        const char separator = c.Dialect == TTableDialect::Tab ? '\t' : c.Dialect == TTableDialect::Semicolon ? ';' : ',';
        // The field goes into iron's row as it stands, so a comma in the Comma dialect needs the
        // quotes its case carries, or it would split the row.
        const QByteArray text = QByteArray("El") + separator + "Valeur\nFe" + separator + c.Field + "\n";
        const TValueTable table = Parse(text);
        // This holds for refused fields too: the commas of "1,2,3" must not turn a semicolon table
        // into a comma one.
        EXPECT_EQ(table.Dialect, c.Dialect);
        if (c.Value) {
            ASSERT_TRUE(table.Ok()) << table.Fault.English().toStdString();
            EXPECT_EQ(ValueOf(table, 0, Fe), c.Value);
        } else {
            EXPECT_EQ(table.Fault.Kind, TTableFault::NotANumber);
            EXPECT_EQ(table.Fault.Line, 2);
            EXPECT_EQ(table.Fault.Column, 2);
            // A fault leaves no columns at all, so a caller never gets part of a table.
            EXPECT_TRUE(table.Columns.empty());
        }
    }
}

TEST(ValueTable, EachFaultIsNamedByItsLineAndColumn)
{
    const QByteArray longField(TDataFileBounds::MaxValueLength + 1, 'x');
    QByteArray wide = "El";
    // The loop runs MaxColumns + 1 times, one column too many. The element column is not counted
    // against the bound: p0 is column 2, so the first one over it is column MaxColumns + 2. The
    // numbered names keep DuplicateColumn from coming first.
    for (int i = 0; i <= TTableBounds::MaxColumns; ++i)
        wide += ",p" + QByteArray::number(i);
    struct Case {
        const char* Name;
        QByteArray Text;
        TTableFault::TKind Kind;
        int64_t Line;
        // Columns count from 1, the element column being the first; 0 marks a fault of the whole
        // line or file, such as a missing header, where no one field is to blame.
        int Column;
    };
    // A short row is placed at its first missing field, a long one at its first extra field, and
    // an unclosed quote at the field that opens it, not at the end of the text where it is found
    // out. Names are compared by their plain keys, so Densité and densite clash. The UTF-16 bytes
    // need their length, 6, since a zero byte would otherwise end the literal early.
    const Case cases[] = {
        {"an unknown symbol", "El,d\nFe,1\n\nXx,2\n", TTableFault::UnknownElement, 4, 1},
        {"an atomic number past Lr", "El,d\n104,1\n", TTableFault::UnknownElement, 2, 1},
        {"no element", "El,d\n,1\n", TTableFault::UnknownElement, 2, 1},
        {"not a number", "El;d;e\nFe;1;2\nCu;3;abc\n", TTableFault::NotANumber, 3, 3},
        {"an element twice, by symbol and number", "El,d\nFe,1\nCu,2\n26,3\n", TTableFault::DuplicateElement, 4, 1},
        {"no header", "Fe;7,87\nCu;8,96\n", TTableFault::MissingHeader, 1, 2},
        {"an empty file", "", TTableFault::NoHeader, 1, 0},
        {"blank lines only", "\n \n\r\n", TTableFault::NoHeader, 4, 0},
        {"a header of one column", "Symbole\nFe\n", TTableFault::NoColumns, 1, 0},
        {"a column without a name", "El,d,,e\n", TTableFault::UnnamedColumn, 1, 3},
        {"a unit without a name", "El,(K)\n", TTableFault::UnnamedColumn, 1, 2},
        {"two columns of one name", "El,Densité,densite\n", TTableFault::DuplicateColumn, 1, 3},
        {"a property of the data set", "El,d,Mass (u)\n", TTableFault::ReservedName, 1, 3},
        {"the bars' own value", "El,Value\n", TTableFault::ReservedName, 1, 2},
        {"too many columns", wide + "\n", TTableFault::TooManyColumns, 1, TTableBounds::MaxColumns + 2},
        {"a short row", "El\td\te\nFe\t1\t2\nCu\t3\n", TTableFault::RaggedRow, 3, 3},
        {"a long row", "El\td\nFe\t1\t2\t3\n", TTableFault::RaggedRow, 2, 3},
        {"a field too long", "El,d\nFe," + longField + "\n", TTableFault::FieldTooLong, 2, 2},
        {"a quote not closed", "El,d\nFe,\"1\nCu,2\n", TTableFault::UnclosedQuote, 2, 2},
        {"a stray quote", "El,d\nFe,1\"2\n", TTableFault::StrayQuote, 2, 2},
        {"text after a closing quote", "El,d\nFe,\"1\"2\n", TTableFault::StrayQuote, 2, 2},
        {"a line count across a quoted line break", "El,\"d\ne\"\nFe,x\n", TTableFault::NotANumber, 3, 2},
        {"bytes that are not UTF-8", "El,d\nFe,1\nCu,\xC3(\n", TTableFault::NotUtf8, 3, 2},
        {"UTF-16", QByteArray("\xFF\xFE" "E\0l\0", 6), TTableFault::Utf16, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TValueTable table = Parse(c.Text);
        EXPECT_EQ(table.Fault.Kind, c.Kind) << table.Fault.English().toStdString();
        EXPECT_EQ(table.Fault.Line, c.Line);
        EXPECT_EQ(table.Fault.Column, c.Column);
        EXPECT_TRUE(table.Columns.empty());
        EXPECT_FALSE(table.Fault.English().isEmpty());
        EXPECT_FALSE(table.Fault.Text().isEmpty());
    }
    // A field exactly at the bound is a field like any other.
    const TValueTable atBound = Parse("El,\"" + QByteArray(TDataFileBounds::MaxValueLength, 'x') + "\"\nFe,1\n");
    // The bound is on the field's content: with its two quotes this one takes MaxValueLength + 2
    // bytes of the file and still passes.
    EXPECT_TRUE(atBound.Ok()) << atBound.Fault.English().toStdString();
}

TEST(ValueTable, AFaultReadsAsOneLineInEnglishAndInFrench)
{
    struct Case {
        QByteArray Text;
        const char* English;
        const char* French;
    };
    const Case cases[] = {
        {"El;d\nFe;7,87\nCu;huit\n", "'/tmp/classe/mesures.csv', line 3, column 2: 'huit' is not a number",
         "« /tmp/classe/mesures.csv », ligne 3, colonne 2 : « huit » n'est pas un nombre"},
        {"El;d\nFe;1\nfe;2\n", "'/tmp/classe/mesures.csv', line 3, column 1: Fe already has a row, line 2",
         "« /tmp/classe/mesures.csv », ligne 3, colonne 1 : Fe a déjà une ligne, la ligne 2"},
        {"El\td\te\nFe\t1\n",
         "'/tmp/classe/mesures.csv', line 2, column 3: 2 fields where the header has 3",
         "« /tmp/classe/mesures.csv », ligne 2, colonne 3 : 2 champs alors que l'en-tête en a 3"},
        // A control character in the file stays out of the line, and a long field is cut.
        {"El,d\nFe,\x1b[31m" + QByteArray(60, 'x') + "\n",
         "'/tmp/classe/mesures.csv', line 2, column 2: '\xEF\xBF\xBD[31mxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\xE2\x80\xA6' "
         "is not a number",
         "« /tmp/classe/mesures.csv », ligne 2, colonne 2 : « \xEF\xBF\xBD[31mxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
         "\xE2\x80\xA6 » n'est pas un nombre"},
    };
    for (const Case& c : cases) {
        const TValueTable table = Parse(c.Text);
        EXPECT_EQ(table.Fault.English().toStdString(), c.English);
        // Text() has to be in French although the test selects no language.
        EXPECT_EQ(table.Fault.Text().toStdString(), c.French);
    }
}

TEST(PropertyCatalog, ATableAddsItsColumnsAfterTheDataSetsPropertiesAndANewOneTakesTheirPlace)
{
    // No data set is read here: boiling is built in, and a table's columns are its own.
    TPropertyCatalog catalog(QStringLiteral("/nonexistent/elements.xml"));
    // The properties are listed in full even though their file does not exist: the list does not
    // wait for the data set to be read.
    EXPECT_EQ(catalog.Entries().size(), size_t(PropertyCount));
    EXPECT_FALSE(catalog.Find("densite"));

    // The path that TablePath gives back is the one passed here, not the one Parse put into the
    // table.
    catalog.SetTable(Parse("El;Densité (g/cm3);Dureté (Mohs)\nFe;7,874;4\n"), QStringLiteral("/tmp/a.csv"));
    const std::vector<TPropertyEntry> entries = catalog.Entries();
    // The table's entries are indexed from PropertyCount on, so the size must be right before they
    // are read.
    ASSERT_EQ(entries.size(), size_t(PropertyCount) + 2);
    EXPECT_EQ(entries.front().Name, "boiling");
    EXPECT_EQ(entries[PropertyCount].Name, "densite");
    EXPECT_EQ(entries[PropertyCount + 1].Name, "durete");
    EXPECT_EQ(catalog.TablePath(), QStringLiteral("/tmp/a.csv"));
    // Names joined by ", " have one separator fewer than there are names: PropertyCount + 2 names
    // give PropertyCount + 1.
    EXPECT_EQ(catalog.Names().count(QStringLiteral(", ")), PropertyCount + 1);

    const std::optional<TPropertyEntry> hardness = catalog.Find("durete");
    ASSERT_TRUE(hardness);
    const TElementValues* values = catalog.Values(*hardness);
    ASSERT_NE(values, nullptr);
    EXPECT_EQ(values->Name, "Dureté");
    EXPECT_EQ(values->Values[Fe], 4);
    EXPECT_EQ(catalog.Values(*catalog.Find("boiling"))->Name, BoilingValues().Name);
    // The data set that cannot be read gives none of its own, and takes nothing from the table.
    EXPECT_EQ(catalog.Values(*catalog.Find("melting")), nullptr);
    EXPECT_NE(catalog.Values(*hardness), nullptr);

    // The new table replaces the old one whole. The hardness entry and the values pointer belong
    // to the first table and are not used after this call.
    catalog.SetTable(Parse("El,Rayon (pm)\nFe,126\n"), QStringLiteral("/tmp/b.csv"));
    EXPECT_FALSE(catalog.Find("durete"));
    ASSERT_TRUE(catalog.Find("rayon"));
    EXPECT_EQ(catalog.Values(*catalog.Find("rayon"))->Values[Fe], 126);
    // A table that could not be read leaves none.
    catalog.SetTable(Parse("El,d\nXx,1\n"), QStringLiteral("/tmp/c.csv"));
    // A faulty table still clears the one before it: rayon is gone with its entry, and the path
    // stays empty although one was passed.
    EXPECT_EQ(catalog.Entries().size(), size_t(PropertyCount));
    EXPECT_TRUE(catalog.TablePath().isEmpty());
}

TEST(ValueTable, AFileIsReadWithinTheBoundsOfEveryDataFile)
{
    for (const char* name : {"a.csv", "B.TSV", "export.txt", "/tmp/x.y/mesures.Csv"})
        EXPECT_TRUE(IsValueTablePath(QString::fromUtf8(name))) << name;
    // Only the last extension of the last path component counts: a folder named a.csv, a bare
    // "csv" and "table.csv.xml" do not make a table.
    for (const char* name : {"elements.xml", "csv", "/tmp/a.csv/elements", "table.csv.xml", ""})
        EXPECT_FALSE(IsValueTablePath(QString::fromUtf8(name))) << name;

    QTemporaryDir dir;
    const auto path = [&](const char* name) { return QDir(dir.path()).filePath(QString::fromUtf8(name)); };
    // The file is closed as f leaves scope, before the caller has the path, so the bytes are
    // written out by the time ReadValueTable opens it.
    const auto write = [&](const char* name, const QByteArray& bytes) {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path(name);
    };
    const TValueTable good = ReadValueTable(write("densités.tsv", "El\tDensité (g/cm3)\nFe\t7,874\n"));
    ASSERT_TRUE(good.Ok()) << good.Fault.English().toStdString();
    EXPECT_EQ(good.Columns.at(0).Values.Source, "densités.tsv");
    EXPECT_EQ(ValueOf(good, 0, Fe), 7.874);

    QFile large(path("large.csv"));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    // Setting the size makes a file one byte over the bound without writing eight million bytes.
    ASSERT_TRUE(large.resize(TDataFileBounds::MaxBytes + 1));
    large.close();
    const TFifo fifo(path("fifo.csv"));
    // Were the FIFO not made, its case would meet a missing file and fail for a reason that has
    // nothing to do with the reader.
    ASSERT_TRUE(fifo.Made());
    struct Case {
        QString Path;
        TDataFault::TKind Kind;
        const char* English;
    };
    const Case cases[] = {
        {path("missing.csv"), TDataFault::CannotRead, "No such file or directory"},
        {dir.path(), TDataFault::NotAFile, "it is a folder, not a regular file"},
        // Opening one would wait for a writer.
        {path("fifo.csv"), TDataFault::NotAFile, "it is a FIFO, not a regular file"},
        {path("large.csv"), TDataFault::TooLarge, "larger than the 8000000 bytes a data file may have"},
    };
    for (const Case& c : cases) {
        const TValueTable table = ReadValueTable(c.Path);
        // A file that cannot be read is a table fault of kind File, with the actual reason nested
        // in FileFault; Text() hands on the nested message unchanged.
        EXPECT_EQ(table.Fault.Kind, TTableFault::File);
        EXPECT_EQ(table.Fault.FileFault.Kind, c.Kind);
        EXPECT_TRUE(table.Fault.English().contains(QString::fromUtf8(c.English))) << table.Fault.English().toStdString();
        EXPECT_TRUE(table.Fault.English().contains(QLatin1Char('\'') + c.Path + QLatin1Char('\''))) << table.Fault.English().toStdString();
        EXPECT_EQ(table.Fault.Text(), table.Fault.FileFault.Text());
        EXPECT_TRUE(table.Columns.empty());
    }
}

TEST(ValueTable, AnyTextGivesColumnsOrOneFaultOnOneLineWithinTheText)
{
    // A valid table cut, spliced and sprinkled with the characters that matter to the
    // reader, from a fixed seed.
    const QByteArray base = "\xEF\xBB\xBF\"El\";Densité (g/cm3);Dureté (Mohs)\r\nFe;7,874;4\r\n29;\"8,96\";3\r\n\r\nAu;19,3;\n";
    // The two bytes of é, C3 and A9, are here singly so that an edit can break a character or
    // complete one, and FF never occurs in UTF-8.
    const char specials[] = {';', ',', '\t', '"', '\r', '\n', ' ', '\xC3', '\xA9', '\xFF', '\0', '(', ')', 'e', '-', '9'};
    // The standard fixes the sequence of mt19937, and plain remainders are used instead of a
    // library distribution, whose results may differ between implementations, so the same texts
    // come up everywhere.
    std::mt19937 random(20240627);
    for (int run = 0; run < 3000; ++run) {
        QByteArray text = base;
        const int edits = 1 + int(random() % 6);
        for (int e = 0; e < edits; ++e) {
            // The place may be the end of the text, so an insertion can append. The + 1 also keeps
            // the remainder from dividing by zero once a cut has emptied the text.
            const qsizetype at = qsizetype(random() % size_t(text.size() + 1));
            switch (random() % 4) {
            case 0: text.insert(at, specials[random() % sizeof specials]); break;
            case 1: text.remove(at, qsizetype(random() % 4)); break;
            // Copies up to 12 bytes from one place to another, which can repeat an element, add
            // fields or open a quote.
            case 2: text.insert(at, text.mid(qsizetype(random() % size_t(text.size() + 1)), 12)); break;
            default: text.truncate(at); break;
            }
        }
        // Either outcome is right for an edited text; what is checked is that the table is wholly
        // one or the other.
        const TValueTable table = Parse(text);
        SCOPED_TRACE(text.toStdString());
        if (table.Ok()) {
            EXPECT_FALSE(table.Columns.empty());
            for (const TTableColumn& column : table.Columns)
                EXPECT_FALSE(column.Name.empty());
            continue;
        }
        EXPECT_TRUE(table.Columns.empty());
        EXPECT_GE(table.Fault.Line, 1);
        // A CR LF pair is counted twice here, so this is an upper limit and not the exact number
        // of lines: two lines parted by CR LF allow up to 3.
        EXPECT_LE(table.Fault.Line, text.count('\n') + text.count('\r') + 1);
        for (const QString& line : {table.Fault.English(), table.Fault.Text()}) {
            EXPECT_FALSE(line.isEmpty());
            // A faulty field may itself hold a line break or a zero byte and be quoted in the
            // message, which must still come out as a single line.
            EXPECT_FALSE(line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r')) ||
                         line.contains(QChar(0)));
        }
    }
}
