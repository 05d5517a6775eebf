// The element data set: read from small files the tests write, for each path through the
// reader and each fault, and from the file of Debian's bodr package for values that
// textbooks give.
#include "tests/support/Fifo.h"

#include "properties/DataFile.h"
#include "properties/ElementDataReader.h"
#include "properties/Properties.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <thread>

namespace {
// Element constants are zero-based, one less than the atomic number that the test files write: W
// is 73, and its atom carries the number 74.
constexpr int H = 0, He = 1, C = 5, N = 6, F = 8, Cl = 16, W = 73, Lr = 102;

// Builds one scalar line as text. Nothing is escaped, so dictRef, units and text must already be
// valid inside XML. Handing all three strings to one arg call fills the places in a single pass,
// so a percent sign in the text is not taken for a place to fill.
QString Scalar(const char* dictRef, const char* units, const QString& text)
{
    // An empty units string leaves the attribute out altogether, which is how the tests write a
    // quantity without a unit. The first character is read directly, so units must be "" and not a
    // null pointer.
    const QString unitsAttribute = *units ? QStringLiteral(" units=\"%1\"").arg(QLatin1String(units)) : QString();
    return QStringLiteral("    <scalar dataType=\"xsd:float\" dictRef=\"%1\"%2>%3</scalar>\n")
        .arg(QLatin1String(dictRef), unitsAttribute, text);
}
// Writes a melting point with the unit the reader accepts; the text is passed on as given, so a
// test can write a word, a blank or two numbers in place of kelvins.
QString Melting(const QString& kelvin) { return Scalar("bo:meltingpoint", "siUnits:kelvin", kelvin); }

// An atom as bodr writes one: its number, a label and an array we pass over, the values.
QString Atom(const QString& number, const QString& values)
{
    // The number is text, so that a test can write an atomic number such as 1.5 or H. The values
    // go in after the array, on the fifth line of the atom, and each is expected to bring its own
    // newline, as Scalar's do.
    return QStringLiteral("  <atom id=\"X\">\n"
                          "    <scalar dataType=\"xsd:Integer\" dictRef=\"bo:atomicNumber\">%1</scalar>\n"
                          "    <label dictRef=\"bo:symbol\" value=\"X\" />\n"
                          "    <array title=\"color\" dictRef=\"bo:elementColor\" size=\"3\">1 1 1</array>\n"
                          "%2  </atom>\n")
        .arg(number, values);
}
// Takes any int, 0, -1 and 104 included, for the tests that need atoms outside the table.
QString Atom(int number, const QString& values) { return Atom(QString::number(number), values); }

// An element list around the atoms, with bodr's namespaces and metadata.
QByteArray Document(const QString& atoms)
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                           "<list id=\"chemicalElement\" xmlns=\"http://www.xml-cml.org/schema\"\n"
                           "      xmlns:bo=\"http://www.blueobelisk.org/dict/terminology\">\n"
                           "  <metadataList><metadata name=\"dc:title\" content=\"test\" /></metadataList>\n") +
            atoms + QStringLiteral("</list>\n"))
        .toUtf8();
}

// An element list with `references` times the entity e, a text of 4 000 characters, in
// its metadata on line 4.
QByteArray Amplified(int references)
{
    QByteArray text = "<?xml version=\"1.0\"?>\n<!DOCTYPE list [<!ENTITY e \"" + QByteArray(4000, 'x') +
                      "\">]>\n<list><atom><scalar dictRef=\"bo:atomicNumber\">1</scalar></atom>\n<metadataList>";
    for (int i = 0; i < references; ++i)
        text += "&e;";
    return text + "</metadataList></list>\n";
}

// Documents at a given count of what an XML reader pays for beyond a file's size, all on
// line 2: elements `depth` deep (the list counts), an atom with `n` attributes, a DTD
// declaring `n` attributes, the list with `n` namespace declarations.
QByteArray Nested(int depth)
{
    // The list is the first level, hence depth - 1 inner elements: Nested(257) writes 256 of them
    // inside the list and is 257 deep.
    return "<?xml version=\"1.0\"?>\n<list>" + QByteArray("<a>").repeated(depth - 1) +
           QByteArray("</a>").repeated(depth - 1) + "</list>\n";
}
QByteArray Attributes(int n)
{
    // Each attribute has its own name, a0, a1 and so on, because XML forbids the same name twice
    // in one element, and that would be a different fault from the count under test.
    QByteArray atom = "<atom";
    for (int i = 0; i < n; ++i)
        atom += " a" + QByteArray::number(i) + "=\"\"";
    return "<?xml version=\"1.0\"?>\n<list>" + atom + "/></list>\n";
}
QByteArray DeclaredAttributes(int n)
{
    // Even numbers declare an enumerated attribute with the default x, odd numbers a CDATA
    // attribute without a default. Nine declarations are thus five of the first form and four of
    // the second, and the bound of 8 is passed only if both forms are counted.
    QByteArray list = "<!ATTLIST atom";
    for (int i = 0; i < n; ++i)
        list += " a" + QByteArray::number(i) + (i % 2 ? " CDATA #IMPLIED" : " (x|y) \"x\"");
    return "<?xml version=\"1.0\"?>\n<!DOCTYPE list [" + list + ">]>\n<list><atom/></list>\n";
}
QByteArray Namespaces(int n)
{
    // The prefixes differ, p0, p1 and so on, since declaring one prefix twice in an element is an
    // error of its own. They may all stand for the same URI, because it is the declarations that
    // are counted.
    QByteArray list = "<list";
    for (int i = 0; i < n; ++i)
        list += " xmlns:p" + QByteArray::number(i) + "=\"u\"";
    return "<?xml version=\"1.0\"?>\n" + list + "><atom/></list>\n";
}

// GoogleTest makes a new fixture object for each test, so each has its own temporary folder, and
// files of the same name in two tests do not meet. The folder and what it holds go when the
// fixture is destroyed.
class DataSet : public ::testing::Test {
protected:
    // Replaces the whole content when the name has been used before; several tests rely on this to
    // rewrite one file under a path they already hold. The QFile is closed on return, so the bytes
    // are written out before the caller reads the path.
    QString Write(const QByteArray& bytes, const QString& name = QStringLiteral("elements.xml"))
    {
        const QString path = QDir(FDir.path()).filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return path;
    }
    // Gives the path without creating anything, so it also serves for files that are to be
    // missing. An empty name gives the folder itself.
    QString Path(const QString& name) const { return QDir(FDir.path()).filePath(name); }
    // A file of `size` bytes that takes no room on disk (all zeros).
    QString Sparse(qint64 size, const QString& name)
    {
        // Growing an empty file by resize leaves a hole, so a file one byte over the size bound is
        // made without writing its 8 000 001 bytes.
        QFile f(Path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(size));
        return f.fileName();
    }

private:
    QTemporaryDir FDir;
};

// Takes the zero-based element, not the atomic number, and gives nullopt where the reader kept no
// value. Neither index is checked.
std::optional<double> ValueOf(const TElementData& data, TProperty p, int element)
{
    return data.Values[size_t(p)][size_t(element)];
}
} // namespace

// Checks the twelve expected values one by one, then counts all the values that were read. The
// count is what catches a value filed under a wrong property or element, which the single
// comparisons would not see.
TEST_F(DataSet, ReadsEachPropertyOfOurElementsByAtomicNumber)
{
    // The atoms out of order, values in odd spacing, the dummy 0 and an element past Lr.
    const QString path = Write(Document(
        Atom(74, Melting(QStringLiteral(" 3695\n    "))) +
        Atom(0, Melting(QStringLiteral("1"))) +
        Atom(1, Melting(QStringLiteral("14.01")) + Scalar("bo:mass", "units:atmass", QStringLiteral("1.008")) +
                    Scalar("bo:ionization", "units:ev", QStringLiteral("13.5984")) +
                    Scalar("bo:electronegativityPauling", "boUnits:paulingScaleUnit", QStringLiteral("2.20")) +
                    Scalar("bo:electronAffinity", "units:ev", QStringLiteral("0.754")) +
                    Scalar("bo:radiusVDW", "units:ang", QStringLiteral("1.2")) +
                    Scalar("bo:radiusCovalent", "units:ang", QStringLiteral("0.37")) +
                    Scalar("bo:boilingpoint", "siUnits:kelvin", QStringLiteral("20.28")) +
                    Scalar("bo:discoveryDate", "", QStringLiteral("1766"))) +
        Atom(7, Scalar("bo:electronAffinity", "units:ev", QStringLiteral("-0.07"))) +
        Atom(6, Scalar("bo:discoveryDate", "", QStringLiteral("0"))) +
        Atom(103, Scalar("bo:discoveryDate", "", QStringLiteral("1961"))) +
        Atom(104, Melting(QStringLiteral("2400")))));
    const TElementData data = ReadElementData(path);
    ASSERT_TRUE(data.Ok()) << data.Error.toStdString();

    // This table must list everything the file should yield, since its size is compared with the
    // number of values read. A value added to the document above needs a row here.
    struct Expected {
        TProperty Property;
        int Element;
        double Value;
    } expected[] = {
        {TProperty::Melting, W, 3695},
        {TProperty::Melting, H, 14.01},
        {TProperty::Mass, H, 1.008},
        {TProperty::Ionization, H, 13.5984},
        {TProperty::Electronegativity, H, 2.20},
        {TProperty::Affinity, H, 0.754},
        {TProperty::Affinity, N, -0.07},
        {TProperty::RadiusVdw, H, 1.2},
        {TProperty::RadiusCovalent, H, 0.37},
        {TProperty::Discovery, H, 1766},
        {TProperty::Discovery, C, 0},
        {TProperty::Discovery, Lr, 1961},
    };
    // Counts every filled place of every property. The melting points of atoms 0 and 104 and
    // hydrogen's boiling point are in the file, so keeping one of them in Values would give 13
    // instead of 12.
    int values = 0;
    for (const Expected& e : expected) {
        EXPECT_EQ(ValueOf(data, e.Property, e.Element), e.Value)
            << PropertyInfo(e.Property).Name << " of element " << e.Element + 1;
    }
    for (const TValueArray& property : data.Values)
        for (const std::optional<double>& v : property)
            values += v.has_value();
    EXPECT_EQ(values, int(std::size(expected))) << "nothing else, boiling and the atoms 0 and 104 included";
}

// Data that cannot be trusted gives that element no value for that property; the rest
// of the file is read.
TEST_F(DataSet, GivesNoValueForDataItCannotTrust)
{
    // Each case spoils one thing in the atoms of a document and names the property and element
    // that must end up without a value. A new case must leave chlorine's melting point alone,
    // because the loop adds it to every document as the control.
    struct Case {
        const char* What;
        // Goes into Document as it stands, so it may hold several atoms, as the cases with a
        // repeated number do. Where a value is given twice the two may even agree, 3695 and 3695,
        // and still neither is kept.
        QString Atoms;
        TProperty Property;
        // Zero-based like the constants, so 84 is the atom written as 85. The case with the
        // numbers 0, 104 and -1 looks at hydrogen, the first place of the table, which must stay
        // empty.
        int Element;
    } cases[] = {
        {"not a number", Atom(74, Melting(QStringLiteral("high"))), TProperty::Melting, W},
        {"a French decimal comma", Atom(74, Melting(QStringLiteral("3695,5"))), TProperty::Melting, W},
        {"empty", Atom(74, Melting(QString())), TProperty::Melting, W},
        {"two numbers", Atom(74, Melting(QStringLiteral("3695 3700"))), TProperty::Melting, W},
        {"not finite", Atom(74, Melting(QStringLiteral("inf"))), TProperty::Melting, W},
        {"not a number, spelt so", Atom(74, Melting(QStringLiteral("nan"))), TProperty::Melting, W},
        {"too large for a double", Atom(74, Melting(QStringLiteral("1e999"))), TProperty::Melting, W},
        {"another unit", Atom(74, Scalar("bo:meltingpoint", "siUnits:celsius", QStringLiteral("3422"))),
         TProperty::Melting, W},
        {"no unit", Atom(74, Scalar("bo:meltingpoint", "", QStringLiteral("3695"))), TProperty::Melting, W},
        {"given twice", Atom(74, Melting(QStringLiteral("3695")) + Melting(QStringLiteral("3695"))),
         TProperty::Melting, W},
        {"a negative radius", Atom(1, Scalar("bo:radiusVDW", "units:ang", QStringLiteral("-1.2"))),
         TProperty::RadiusVdw, H},
        {"a zero radius", Atom(1, Scalar("bo:radiusCovalent", "units:ang", QStringLiteral("0"))),
         TProperty::RadiusCovalent, H},
        {"an ionization energy of zero", Atom(85, Scalar("bo:ionization", "units:ev", QStringLiteral("0"))),
         TProperty::Ionization, 84},
        {"an atomic number twice",
         Atom(9, Scalar("bo:electronegativityPauling", "boUnits:paulingScaleUnit", QStringLiteral("3.98"))) +
             Atom(9, Scalar("bo:electronegativityPauling", "boUnits:paulingScaleUnit", QStringLiteral("0.79"))),
         TProperty::Electronegativity, F},
        {"an atomic number twice, one without the value",
         Atom(9, Scalar("bo:electronegativityPauling", "boUnits:paulingScaleUnit", QStringLiteral("3.98"))) +
             Atom(9, QString()),
         TProperty::Electronegativity, F},
        {"an atomic number out of range", Atom(0, Melting(QStringLiteral("1"))) + Atom(104, Melting(QStringLiteral("1"))) +
                                               Atom(-1, Melting(QStringLiteral("1"))),
         TProperty::Melting, H},
        {"an atomic number that is no integer", Atom(QStringLiteral("1.5"), Melting(QStringLiteral("14"))),
         TProperty::Melting, H},
        {"an atomic number that is no number", Atom(QStringLiteral("H"), Melting(QStringLiteral("14"))),
         TProperty::Melting, H},
        {"an atom without an atomic number", QStringLiteral("<atom id=\"H\">") + Melting(QStringLiteral("14")) +
                                                 QStringLiteral("</atom>"),
         TProperty::Melting, H},
    };
    for (const Case& c : cases) {
        // Chlorine's melting point stands for the rest of the file.
        const QString path = Write(Document(c.Atoms + Atom(17, Melting(QStringLiteral("172.17")))));
        const TElementData data = ReadElementData(path);
        // A value that is refused is not an error of the file: the read succeeds and Error stays
        // empty. Stopping here avoids a second, misleading failure about chlorine when the
        // document itself was not read.
        ASSERT_TRUE(data.Ok()) << c.What << ": " << data.Error.toStdString();
        EXPECT_EQ(ValueOf(data, c.Property, c.Element), std::nullopt) << c.What;
        EXPECT_EQ(ValueOf(data, TProperty::Melting, Cl), 172.17) << c.What;
        TPropertyValues values(path);
        ASSERT_NE(values.Values(c.Property), nullptr) << c.What;
        // An element without a value stands at height 1, the bottom of the scale that runs from 1
        // to 101. This holds even when the property has no value for any element, as in the cases
        // about a radius, where Values must still return a table and not null.
        EXPECT_EQ(values.Values(c.Property)->Heights[size_t(c.Element)], 1) << c.What;
    }
}

// A file that cannot be read gives an error naming the file, with the line of a fault in
// its text, and no values; boiling still has its own.
TEST_F(DataSet, FilesThatCannotBeReadAreErrorsWithTheFileAndTheLine)
{
    // One row for each way a file can fail. Bounded quantities are written one past their bound,
    // so each row fails for its count alone, and AFileAtEachBoundIsRead covers the other side with
    // the same builders.
    struct Case {
        const char* What;
        // The error must quote this path exactly as it is given here, so the check can build the
        // start of the expected message from it.
        QString Path;
        const char* Reason; // a part of the message after the path
    } cases[] = {
        {"missing", Path(QStringLiteral("missing.xml")), "No such file or directory"},
        {"a folder", Path(QString()), "it is a folder, not a regular file"},
        // Opening one would wait for a writer.
        {"a FIFO", Path(QStringLiteral("fifo.xml")), "it is a FIFO, not a regular file"},
        {"a device", QStringLiteral("/dev/zero"), "it is a character device, not a regular file"},
        {"larger than a data file may be",
         Sparse(TDataFileBounds::MaxBytes + 1, QStringLiteral("large.xml")),
         "the file is larger than the 8000000 bytes a data file may have"},
        {"a value longer than a value may be",
         Write(Document(Atom(1, Melting(QString(TDataFileBounds::MaxValueLength + 1, u'1')))),
               QStringLiteral("long.xml")),
         "line 9: a value longer than 4096 characters"},
        // 300 references of 4 000 characters: 1.2 million of them.
        {"entities that would make too much text", Write(Amplified(300), QStringLiteral("entities.xml")),
         "line 4: its entities would produce more than 1000000 characters of text"},
        {"elements nested too deep", Write(Nested(TDataFileBounds::MaxDepth + 1), QStringLiteral("deep.xml")),
         "line 2: elements nested more than 256 deep"},
        {"an element with too many attributes",
         Write(Attributes(TDataFileBounds::MaxAttributes + 1), QStringLiteral("attributes.xml")),
         "line 2: more than 128 attributes for an element"},
        {"a DTD that declares too many attributes",
         Write(DeclaredAttributes(TDataFileBounds::MaxAttributeDeclarations + 1), QStringLiteral("dtd.xml")),
         "line 2: its DTD declares more than 8 attributes"},
        {"too many namespaces", Write(Namespaces(TDataFileBounds::MaxNamespaces + 1), QStringLiteral("ns.xml")),
         "line 2: more than 64 namespace declarations"},
        {"empty", Write({}, QStringLiteral("empty.xml")), "line 1: "},
        {"an end tag that does not match",
         Write("<?xml version=\"1.0\"?>\n<list>\n  <atom>\n</list>\n", QStringLiteral("mismatch.xml")), "line 4: "},
        {"cut short", Write(Document(Atom(1, Melting(QStringLiteral("14")))).left(200), QStringLiteral("cut.xml")),
         "line "},
        {"not XML", Write("boiling,melting\n20.28,14.01\n", QStringLiteral("table.csv")), "line 1: "},
        {"another document", Write("<?xml version=\"1.0\"?>\n\n<svg xmlns=\"http://www.w3.org/2000/svg\"/>\n",
                                   QStringLiteral("picture.svg")),
         "line 3: not an element list: its first element is <svg>, not <list>"},
        {"a fault after the list", Write(Document(Atom(1, Melting(QStringLiteral("14")))) + "<list/>\n",
                                         QStringLiteral("twice.xml")),
         "line "},
    };
    // The table above only names the path; the FIFO itself has to exist before the loop reads that
    // row, or the row would report a missing file instead.
    const TFifo fifo(Path(QStringLiteral("fifo.xml")));
    ASSERT_TRUE(fifo.Made());
    for (const Case& c : cases) {
        const TElementData data = ReadElementData(c.Path);
        EXPECT_FALSE(data.Ok()) << c.What;
        // Two forms of message are allowed: "cannot read" with the path when the file itself is
        // refused, as for a folder or one that is too large, and the path followed by a line
        // number when the fault lies in the text.
        EXPECT_TRUE(data.Error.startsWith(QStringLiteral("cannot read '") + c.Path + QStringLiteral("': ")) ||
                    data.Error.startsWith(QLatin1Char('\'') + c.Path + QStringLiteral("', line ")))
            << c.What << ": " << data.Error.toStdString();
        EXPECT_TRUE(data.Error.contains(QLatin1String(c.Reason))) << c.What << ": " << data.Error.toStdString();
        // The message has to fit on one line, also where it carries text from the XML reader or
        // the system.
        EXPECT_FALSE(data.Error.contains(QLatin1Char('\n'))) << c.What;
        // Values read before the fault must be dropped too. In the case of a fault after the list,
        // hydrogen's 14 K was complete and well formed before the second root element appeared,
        // and it may not survive.
        for (const TValueArray& property : data.Values)
            for (const std::optional<double>& v : property)
                EXPECT_FALSE(v.has_value()) << c.What;

        // The order of the checks matters. Boiling comes from the built-in table and must leave
        // Error empty; the first request for another property is what reads the file and sets the
        // error, so the check for an empty Error has to come before the loop.
        TPropertyValues values(c.Path);
        ASSERT_NE(values.Values(TProperty::Boiling), nullptr) << c.What;
        EXPECT_EQ(values.Values(TProperty::Boiling)->Count(), 95) << c.What;
        EXPECT_TRUE(values.Error().isEmpty()) << c.What << ": boiling does not read the file";
        for (const TPropertyInfo& info : Properties) {
            if (info.Id != TProperty::Boiling) {
                EXPECT_EQ(values.Values(info.Id), nullptr) << c.What << ", " << info.Name;
            }
        }
        // Load after the failed requests still reports failure, and the error is the same text
        // that a direct ReadElementData gives.
        EXPECT_FALSE(values.Load()) << c.What;
        EXPECT_EQ(values.Error(), data.Error) << c.What;
    }
}

// The bounds leave room for any honest file: a file at each bound is read.
TEST_F(DataSet, AFileAtEachBoundIsRead)
{
    // Each document sits exactly on one bound. "3695" and MaxValueLength - 4 spaces make a value
    // of 4096 characters; 250 references of 4000 characters make 1 000 000. The last subtracts 7
    // for the comment's own marks, four characters to open and three to close, and must stay last
    // because its size is checked after the loop.
    const QByteArray atBounds[] = {
        Document(Atom(74, Melting(QStringLiteral("3695") + QString(TDataFileBounds::MaxValueLength - 4, u' ')))),
        Amplified(int(TDataFileBounds::MaxEntityText / 4000)),
        Nested(TDataFileBounds::MaxDepth),
        Attributes(TDataFileBounds::MaxAttributes),
        DeclaredAttributes(TDataFileBounds::MaxAttributeDeclarations),
        Namespaces(TDataFileBounds::MaxNamespaces),
        Document(Atom(74, Melting(QStringLiteral("3695"))) + QStringLiteral("<!--") +
                 QString(TDataFileBounds::MaxBytes - Document(Atom(74, Melting(QStringLiteral("3695")))).size() - 7,
                         u'c') +
                 QStringLiteral("-->")),
    };
    // All of them are written to the same elements.xml, each replacing the one before. Only the
    // success of the read is checked: several of these documents hold an atom without a number and
    // so give no value.
    for (const QByteArray& bytes : atBounds) {
        const TElementData data = ReadElementData(Write(bytes));
        EXPECT_TRUE(data.Ok()) << data.Error.toStdString();
    }
    // The file left on disk is the last document. Its size proves that the padding was worked out
    // correctly, so that the read above really took place at the bound and not below it.
    EXPECT_EQ(QFile(Path(QStringLiteral("elements.xml"))).size(), TDataFileBounds::MaxBytes);
}

// A file rewritten, cut and grown while it is read gives either what it held at some
// moment or a fault, never a crash or more than the bound.
TEST_F(DataSet, AFileThatChangesWhileItIsReadGivesValuesOrAFault)
{
    const QByteArray good = Document(Atom(74, Melting(QStringLiteral("3695"))) + Atom(1, Melting(QStringLiteral("14"))));
    const QString path = Write(good);
    // Both threads use this flag, so it has to be atomic; a plain bool written by one thread and
    // read by the other would be a data race.
    std::atomic<bool> stop{false};
    // The lambda holds references to path, good and stop, so the thread must be joined before
    // these locals go out of scope.
    std::thread writer([&] {
        for (int i = 0; !stop; ++i) {
            QFile f(path);
            // ReadWrite leaves the content in place on opening, so each step changes what the step
            // before it left behind.
            if (!f.open(QIODevice::ReadWrite))
                continue;
            // The steps follow in a cycle: cut the file to half, add 100 000 spaces to that half,
            // then empty it and write the good document back. A read may fall between any two of
            // them, or between the emptying and the rewriting within the last.
            switch (i % 3) {
            case 0: f.resize(good.size() / 2); break;
            case 1: f.seek(f.size()); f.write(QByteArray(100000, ' ')); break;
            // The file has just been opened, so the position is 0 and the document is written from
            // the start of the emptied file.
            default: f.resize(0); f.write(good); break;
            }
        }
    });
    // The loop uses EXPECT and not ASSERT on purpose to be kept: an ASSERT would return while the
    // writer is still joinable, and destroying a joinable std::thread ends the program.
    for (int i = 0; i < 300; ++i) {
        const TElementData data = ReadElementData(path);
        // A successful read may lack tungsten's value, but one that is there must be the 3695 that
        // was written. A number cut short, such as 36, would fail here.
        if (data.Ok()) {
            const std::optional<double> w = data.Values[size_t(TProperty::Melting)][W];
            EXPECT_TRUE(!w || *w == 3695.0);
        } else {
            // The path stays a regular, readable file throughout, so a failure has to be put down
            // to its content, not to the file's kind or to its absence.
            EXPECT_EQ(data.Fault.Kind, TDataFault::Malformed) << data.Error.toStdString();
        }
    }
    // Has to come before the join, since the writer leaves its loop only when it sees the flag.
    stop = true;
    writer.join();
}

// Uses few atoms and round numbers, so each expected height can be worked out by hand on the scale
// from 1 to 101. Melting is scaled from zero to its maximum, affinity and the year from their
// minimum to their maximum.
TEST_F(DataSet, HeightsFollowEachPropertysScaleAndAntiquityStandsLowest)
{
    const QString path = Write(Document(
        Atom(1, Melting(QStringLiteral("14")) + Scalar("bo:electronAffinity", "units:ev", QStringLiteral("0.75")) +
                    Scalar("bo:discoveryDate", "", QStringLiteral("1766"))) +
        Atom(6, Melting(QStringLiteral("3500")) + Scalar("bo:discoveryDate", "", QStringLiteral("0"))) +
        Atom(7, Scalar("bo:electronAffinity", "units:ev", QStringLiteral("-0.25")) +
                    Scalar("bo:discoveryDate", "", QStringLiteral("1772"))) +
        Atom(17, Scalar("bo:electronAffinity", "units:ev", QStringLiteral("3.75")) +
                     Scalar("bo:discoveryDate", "", QStringLiteral("1774")))));
    TPropertyValues values(path);
    ASSERT_TRUE(values.Load()) << values.Error().toStdString();

    const TElementValues* melting = values.Values(TProperty::Melting);
    ASSERT_NE(melting, nullptr);
    EXPECT_EQ(melting->Name, "Température de fusion");
    EXPECT_EQ(melting->Unit, "K");
    EXPECT_EQ(melting->Count(), 2);
    // Carbon has the highest melting point in the file, 3500 K, so it gets 1 + 3500 / 3500 * 100 =
    // 101.
    EXPECT_DOUBLE_EQ(melting->Heights[C], 101);
    EXPECT_DOUBLE_EQ(melting->Heights[H], 1 + 14.0 / 3500 * 100); // from 0 K, not from H's 14 K
    // Nitrogen has no melting point here and stands at 1, just below hydrogen's 1.4.
    EXPECT_EQ(melting->Heights[N], 1);

    // Electron affinity spans its values, the negative one at the bottom.
    const TElementValues* affinity = values.Values(TProperty::Affinity);
    ASSERT_NE(affinity, nullptr);
    EXPECT_DOUBLE_EQ(affinity->Heights[N], 1);
    // The affinities run from -0.25 to 3.75, a span of 4. Hydrogen's 0.75 lies 1 above the bottom,
    // so its height is 1 + 1 / 4 * 100 = 26.
    EXPECT_DOUBLE_EQ(affinity->Heights[H], 26);
    EXPECT_DOUBLE_EQ(affinity->Heights[Cl], 101);

    // The years span 1766..1774; carbon, known since antiquity (0 in the file), keeps
    // its value, which counts, at the lowest height.
    const TElementValues* discovery = values.Values(TProperty::Discovery);
    ASSERT_NE(discovery, nullptr);
    EXPECT_EQ(discovery->Unit, "");
    EXPECT_EQ(discovery->Count(), 4);
    EXPECT_EQ(discovery->Values[C], 0.0);
    EXPECT_EQ(PropertyInfo(TProperty::Discovery).ZeroText, "connu depuis l'Antiquité");
    EXPECT_DOUBLE_EQ(discovery->Heights[C], 1);
    EXPECT_DOUBLE_EQ(discovery->Heights[H], 1);
    // Nitrogen's 1772 is 6 years into a span of 8, so 1 + 6 / 8 * 100 = 76. If carbon's 0 took
    // part in the range, the three years would all crowd together near 101.
    EXPECT_DOUBLE_EQ(discovery->Heights[N], 76);
    EXPECT_DOUBLE_EQ(discovery->Heights[Cl], 101);

    // Each property's values say how a chart is to read them: the kind of number, the
    // scale their heights were made on, the text a value may stand for, the unit written
    // after a value (none for the Pauling scale's pure numbers).
    for (const TPropertyInfo& info : Properties) {
        const TElementValues* v = values.Values(info.Id);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->Name, info.FrenchName);
        EXPECT_EQ(v->Kind, info.Kind) << info.Name;
        EXPECT_EQ(v->Scale, info.Scale) << info.Name;
        EXPECT_EQ(v->ZeroText, info.ZeroText) << info.Name;
        EXPECT_EQ(v->Unit, info.PureNumber ? "" : info.Unit) << info.Name;
        // Scaling the finished values again must give the very same heights, with no tolerance, so
        // Heights cannot drift from the Values and Scale stored beside them.
        EXPECT_EQ(v->Heights, ScaleHeights(*v)) << info.Name;
    }
    EXPECT_EQ(melting->Kind, TValueKind::Kelvin);
    EXPECT_EQ(discovery->Kind, TValueKind::Year);
    EXPECT_EQ(values.Values(TProperty::Electronegativity)->Unit, "");
    // The table of properties keeps the name of the scale, although the values handed to a chart
    // carry an empty unit.
    EXPECT_EQ(PropertyInfo(TProperty::Electronegativity).Unit, "Pauling");
}

// Changes the file between requests so that the one value 3422 proves two things: 3695 would mean
// the file was read too early, at the request for boiling, and a null result would mean it was
// read again after it had been spoilt.
TEST_F(DataSet, TheFileIsReadOnceWhenFirstWanted)
{
    const QString path = Write(Document(Atom(74, Melting(QStringLiteral("3695")))));
    TPropertyValues values(path);
    ASSERT_NE(values.Values(TProperty::Boiling), nullptr);
    // Boiling read nothing: the file is read at the first other property, as it is then.
    Write(Document(Atom(74, Melting(QStringLiteral("3422")))));
    // The file holds no mass, yet the result is not null: null stands for a file that could not be
    // read, not for a property without values. This request is the one that reads the file.
    ASSERT_NE(values.Values(TProperty::Mass), nullptr);
    Write("not XML");
    ASSERT_NE(values.Values(TProperty::Melting), nullptr);
    EXPECT_EQ(values.Values(TProperty::Melting)->Values[W], 3422.0);
    // Load answers from the read already made, so it succeeds although the file on disk is no
    // longer XML.
    EXPECT_TRUE(values.Load());
}

TEST(Boiling, IsTheBuiltInTableAtTheHeightsOfNormalizeHeights)
{
    const TElementValues boiling = BoilingValues();
    EXPECT_EQ(boiling.Name, "Température d'ébullition");
    EXPECT_EQ(boiling.Unit, "K");
    EXPECT_EQ(boiling.Count(), 95);
    EXPECT_EQ(boiling.Values[W], 5930.0);
    EXPECT_EQ(boiling.Values[Lr], std::nullopt);
    // The table was taken before this call, and its heights are compared exactly with
    // ElementHeights after it, so a change to either way of scaling shows up as a difference in
    // the last bit.
    NormalizeHeights();
    EXPECT_EQ(boiling.Heights, ElementHeights); // bit for bit
}

TEST(PropertyNames, AreTakenExactlyAsWritten)
{
    for (const TPropertyInfo& info : Properties) {
        // Built from the data and the size of the name, which does not require a terminating zero.
        const QString name = QString::fromLatin1(info.Name.data(), qsizetype(info.Name.size()));
        EXPECT_EQ(FindProperty(name), info.Id) << info.Name;
        // Holds as long as each name contains a lower-case letter; a name without one would equal
        // its own upper case and be found.
        EXPECT_EQ(FindProperty(name.toUpper()), std::nullopt) << info.Name;
        EXPECT_EQ(FindProperty(name + QLatin1Char(' ')), std::nullopt) << info.Name;
        // Compares addresses: PropertyInfo must return the entry of Properties itself, not a copy,
        // and the entry must be the one that carries this Id.
        EXPECT_EQ(&PropertyInfo(info.Id), &info);
    }
    EXPECT_EQ(FindProperty(u""), std::nullopt);
}

// bodr's own file, as Debian installs it: values that textbooks give, and every property
// found for most of our elements (a misspelt name or unit would find none).
TEST(InstalledDataSet, GivesTheTextbookValues)
{
    const QString path = QString::fromUtf8(DefaultElementDataPath);
    // Stops here when the package is not installed, so that its absence is reported once, with the
    // remedy, instead of as a row of wrong values.
    ASSERT_TRUE(QFile::exists(path)) << "scripts/deps.sh installs bodr";
    // Without an argument the default path is used, which the next line confirms.
    TPropertyValues values;
    EXPECT_EQ(values.Path(), path);
    ASSERT_TRUE(values.Load()) << values.Error().toStdString();
    EXPECT_EQ(values.Values(TProperty::Melting)->Values[W], 3695.0);
    EXPECT_EQ(values.Values(TProperty::Electronegativity)->Values[F], 3.98);
    // A missing value becomes 0 and fails the comparison plainly, where reading an empty optional
    // would be undefined.
    EXPECT_NEAR(values.Values(TProperty::Ionization)->Values[He].value_or(0), 24.59, 0.005);
    EXPECT_DOUBLE_EQ(values.Values(TProperty::Ionization)->Heights[He], 101); // the highest
    EXPECT_EQ(values.Values(TProperty::Discovery)->Values[C], 0.0);          // antiquity
    // More than 60 of the 103 elements must have a value, loose enough for real gaps in the data
    // and far above the zero that a wrong dictRef or unit would give.
    for (const TPropertyInfo& info : Properties)
        EXPECT_GT(values.Values(info.Id)->Count(), 60) << info.Name;
}

namespace {
// The elements, by symbol, for which `holds` is true.
std::set<std::string> ElementsWhere(const std::function<bool(int)>& holds)
{
    // The result is a set, so the expected symbols can be listed in any order. The predicate
    // receives the zero-based index, as the tables do.
    std::set<std::string> symbols;
    for (int i = 0; i < ElementCount; ++i)
        if (holds(i))
            symbols.insert(std::string(ElementSymbols[size_t(i)]));
    return symbols;
}
} // namespace

// bodr gives a van der Waals radius of exactly 2 Å where it has no measurement, and an
// electron affinity of exactly 0.5 eV to every lanthanide: neither is a value. Its
// affinity of 0 (no stable anion) and its year 0 (known since antiquity) are values.
TEST(InstalledDataSet, ItsPlaceholdersAreNoValue)
{
    TPropertyValues values;
    ASSERT_TRUE(values.Load()) << values.Error().toStdString();
    // The reference points into what values holds, so values has to outlive it. Going through the
    // pointer without a check relies on the successful Load just above.
    const TElementValues& vdw = *values.Values(TProperty::RadiusVdw);
    const TElementValues& affinity = *values.Values(TProperty::Affinity);
    const TElementValues& discovery = *values.Values(TProperty::Discovery);
    using TSet = std::set<std::string>;
    // These 24 and the 79 values counted below make up the 103 elements, so the data set has an
    // entry for every element and what is missing is missing as a placeholder.
    const TSet noRadius = {"Co", "Ni", "Cu", "Rh", "Os", "Ir", "Po", "At", "Rn", "Fr", "Ra", "Ac",
                           "Pa", "Np", "Pu", "Am", "Cm", "Bk", "Cf", "Es", "Fm", "Md", "No", "Lr"};
    // Lanthanum is left out because it has a measured affinity of its own, checked below as 0.47.
    // Fourteen placeholders and 72 values leave 17 elements with no entry at all, which are not
    // flagged.
    const TSet lanthanides = {"Ce", "Pr", "Nd", "Pm", "Sm", "Eu", "Gd", "Tb", "Dy", "Ho", "Er", "Tm", "Yb", "Lu"};
    EXPECT_EQ(ElementsWhere([&](int i) { return vdw.Unmeasured[size_t(i)]; }), noRadius);
    // The elements without a value are the same set as the flagged ones, so a placeholder is taken
    // out of Values as well as marked.
    EXPECT_EQ(ElementsWhere([&](int i) { return !vdw.Values[size_t(i)]; }), noRadius);
    EXPECT_EQ(vdw.Count(), 79);
    EXPECT_EQ(ElementsWhere([&](int i) { return affinity.Unmeasured[size_t(i)]; }), lanthanides);
    EXPECT_EQ(affinity.Count(), 72);
    for (const TElementValues* v : {&vdw, &affinity})
        for (int i = 0; i < ElementCount; ++i)
            if (v->Unmeasured[size_t(i)]) {
                EXPECT_DOUBLE_EQ(v->Heights[size_t(i)], 1) << v->Name << " " << ElementSymbols[size_t(i)];
            }
    // What is left is measured: the radii of Th and U, La's affinity.
    EXPECT_EQ(vdw.Values[89], 2.4);
    EXPECT_EQ(affinity.Values[56], 0.47);
    // An element without a value does not get in, because an empty optional never equals 0.0; the
    // set holds only true zeros that were read.
    EXPECT_EQ(ElementsWhere([&](int i) { return affinity.Values[size_t(i)] == 0.0; }),
              (TSet{"He", "Be", "Ne", "Mg", "Ar", "Mn", "Zn", "Kr", "Cd", "Xe", "Hf", "Hg", "Rn"}));
    EXPECT_EQ(affinity.ZeroNote, "anion instable");
    EXPECT_EQ(ElementsWhere([&](int i) { return discovery.StandsForText(i); }),
              (TSet{"C", "S", "Fe", "Cu", "As", "Ag", "Sn", "Sb", "Au", "Hg", "Pb", "Bi"}));
    EXPECT_EQ(discovery.ZeroLabel, "Antiquité");
    EXPECT_EQ(discovery.Count(), ElementCount);
    // No other property has a placeholder or a text for 0.
    for (const TPropertyInfo& info : Properties) {
        const TElementValues& v = *values.Values(info.Id);
        // The left side is whether the property has any flagged element, the right side whether it
        // is one of the two that may. Comparing the two as booleans checks both directions, that
        // the two have some and that the others have none.
        EXPECT_EQ(std::count(v.Unmeasured.begin(), v.Unmeasured.end(), true) > 0,
                  info.Id == TProperty::RadiusVdw || info.Id == TProperty::Affinity)
            << info.Name;
        EXPECT_EQ(v.AnyStandsForText(), info.Id == TProperty::Discovery) << info.Name;
        EXPECT_EQ(v.Source, info.Id == TProperty::Boiling ? "table intégrée de Graphique3D"
                                                          : "Blue Obelisk Data Repository")
            << info.Name;
    }
}

// The placeholders are the exact figures, however written; a measurement beside them is
// a value. A file of the user's is named by its name alone, as a picture's source.
TEST_F(DataSet, APlaceholderIsTheExactFigureAndAFileIsNamedByItsName)
{
    // The text goes into the file character for character, so "2" and "2.00" reach the reader as
    // different spellings of one figure.
    const auto vdw = [](const char* text) { return Scalar("bo:radiusVDW", "units:ang", QString::fromLatin1(text)); };
    const auto affinity = [](const char* text) {
        return Scalar("bo:electronAffinity", "units:ev", QString::fromLatin1(text));
    };
    // The four atoms set each placeholder beside its near misses: radii of 2 and 2.00 against 2.02
    // and 1.99, affinities of 0.5 and 0.50 against 0.501459, and an affinity of 0, which is a
    // value.
    const QString path = Write(Document(Atom(1, vdw("2") + affinity("0.5")) + Atom(2, vdw("2.00") + affinity("0")) +
                                        Atom(3, vdw("2.02") + affinity("0.501459")) +
                                        Atom(4, vdw("1.99") + affinity("0.50"))),
                               QStringLiteral("mes-mesures.xml"));
    TPropertyValues values(path);
    const TElementValues& r = *values.Values(TProperty::RadiusVdw);
    const TElementValues& a = *values.Values(TProperty::Affinity);
    EXPECT_EQ(r.Values[0], std::nullopt);
    EXPECT_EQ(r.Values[1], std::nullopt);
    EXPECT_EQ(r.Values[2], 2.02);
    EXPECT_EQ(r.Values[3], 1.99);
    EXPECT_TRUE(r.Unmeasured[0] && r.Unmeasured[1] && !r.Unmeasured[2] && !r.Unmeasured[3]);
    // Boron is not in the file. It has no value either, but the flag is kept for a figure that was
    // there and was set aside.
    EXPECT_FALSE(r.Unmeasured[4]) << "no entry is no placeholder";
    EXPECT_EQ(a.Values[0], std::nullopt);
    EXPECT_EQ(a.Values[1], 0.0);
    EXPECT_EQ(a.Values[2], 0.501459);
    EXPECT_EQ(a.Values[3], std::nullopt);
    EXPECT_DOUBLE_EQ(a.Heights[0], 1);
    // The measured affinities are 0 and 0.501459, so lithium's is the maximum and reaches 101,
    // while hydrogen's placeholder stands at the bottom.
    EXPECT_DOUBLE_EQ(a.Heights[2], 101);
    EXPECT_EQ(r.Source, "mes-mesures.xml");
}

namespace {
// The counterpart of Scalar for words, with the data type of a string. The units are normally left
// out; giving some writes a word with a unit, which is itself one of the things to be refused.
QString Word(const char* dictRef, const char* text, const char* units = "")
{
    const QString unitsAttribute = *units ? QStringLiteral(" units=\"%1\"").arg(QLatin1String(units)) : QString();
    return QStringLiteral("    <scalar dataType=\"xsd:string\" dictRef=\"%1\"%2>%3</scalar>\n")
        .arg(QLatin1String(dictRef), unitsAttribute, QLatin1String(text));
}
} // namespace

// The facts of the teaching tools: the data set's own boiling point, block and family
// beside the melting point and the year; what cannot be trusted is no fact. A file that
// cannot be read gives none.
TEST_F(DataSet, ReadsTheFactsOfEachElementAndNoneItCannotTrust)
{
    constexpr int As = 32, Br = 34, Fe = 25, Rn = 85, Ne = 9, Ar = 17;
    // Iron is complete, with blanks around its block, and arsenic lacks a block. Bromine has
    // Celsius, an unknown block g and a family word that is not recognised. Radon has 0 K, a block
    // with a unit and its family twice. Neon has a capital P and an empty family, and argon its
    // block twice.
    const QString path = Write(Document(
        Atom(26, Melting(QStringLiteral("1808")) + Scalar("bo:boilingpoint", "siUnits:kelvin", QStringLiteral("3023")) +
                     Word("bo:periodTableBlock", " d ") + Word("bo:family", "Transition") +
                     Scalar("bo:discoveryDate", "", QStringLiteral("0"))) +
        Atom(33, Melting(QStringLiteral("1090")) + Scalar("bo:boilingpoint", "siUnits:kelvin", QStringLiteral("876")) +
                     Word("bo:family", "Metalloids")) +
        // What is not to be trusted, one of each.
        Atom(35, Scalar("bo:boilingpoint", "siUnits:celsius", QStringLiteral("59")) +
                     Word("bo:periodTableBlock", "g") + Word("bo:family", "Halogens")) +
        Atom(86, Scalar("bo:boilingpoint", "siUnits:kelvin", QStringLiteral("0")) +
                     Word("bo:periodTableBlock", "p", "units:none") + Word("bo:family", "Noblegas") +
                     Word("bo:family", "Noblegas")) +
        Atom(10, Word("bo:periodTableBlock", "P") + Word("bo:family", "")) +
        Atom(18, Word("bo:periodTableBlock", "p") + Word("bo:periodTableBlock", "p"))));
    const TElementData data = ReadElementData(path);
    ASSERT_TRUE(data.Ok()) << data.Error.toStdString();
    EXPECT_EQ(data.Boiling[Fe], 3023.0);
    // The boiling point is kept although it lies below arsenic's melting point of 1090 K, so the
    // reader must not demand that one follow the other.
    EXPECT_EQ(data.Boiling[As], 876.0);
    // The file has " d ", so blanks around a word do not count, while the case does: neon's "P" is
    // refused below.
    EXPECT_EQ(data.Block[Fe], TBlock::D);
    EXPECT_EQ(data.Family[Fe], TFamily::TransitionMetals);
    EXPECT_EQ(data.Family[As], TFamily::Metalloids);
    EXPECT_EQ(data.Block[As], std::nullopt);
    for (int e : {Br, Rn, Ne, Ar}) {
        EXPECT_EQ(data.Boiling[size_t(e)], std::nullopt) << e;
        EXPECT_EQ(data.Block[size_t(e)], std::nullopt) << e;
        EXPECT_EQ(data.Family[size_t(e)], std::nullopt) << e;
    }
    // The file's boiling point goes to the separate Boiling array of the data, and its place in
    // Values stays empty, so the two sources of boiling points cannot be mixed up.
    EXPECT_EQ(ValueOf(data, TProperty::Boiling, Fe), std::nullopt) << "the boiling property stays the table's";

    TPropertyValues values(path);
    const TElementFacts* facts = values.Facts();
    // Facts reads the file on its own, with no Load before it, and returns null only when that
    // fails, so the pointer is checked before it is used.
    ASSERT_NE(facts, nullptr);
    EXPECT_EQ(facts->Melting[Fe], 1808.0);
    EXPECT_EQ(facts->Boiling[Fe], 3023.0);
    EXPECT_EQ(facts->Discovery[Fe], 0.0);
    // Compares the whole arrays, so the elements without a block or family must come through empty
    // as well.
    EXPECT_EQ(facts->Block, data.Block);
    EXPECT_EQ(facts->Family, data.Family);
    EXPECT_EQ(values.Values(TProperty::Melting)->StateChange, TStateChange::Melting);
    EXPECT_EQ(values.Values(TProperty::Boiling)->StateChange, TStateChange::Boiling);
    EXPECT_EQ(values.Values(TProperty::Mass)->StateChange, TStateChange::None);

    TPropertyValues missing(Path(QStringLiteral("missing.xml")));
    // The failure is reported by null and not by a set of empty facts, so a caller can tell an
    // unreadable file from one that knows nothing.
    EXPECT_EQ(missing.Facts(), nullptr);
}
