// The language of the texts: which one a person asked for, which ones there are, how one
// is installed (a file that cannot be read changes nothing), numbers in its conventions,
// and the element table's texts read in it.
#include "tests/support/LanguageScope.h"

#include "language/Language.h"
#include "language/Numbers.h"
#include "language/Texts.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {
QString Q(const char* text) { return QString::fromUtf8(text); }
} // namespace

TEST(Language, TheFirstAvailableChoiceWinsAndFrenchWithoutOne)
{
    const QStringList available{Q("fr"), Q("en")};
    struct Case {
        const char* Argument;
        const char* Variable;
        const char* Remembered;
        const char* Code;
        const char* UnknownArgument;
        const char* UnknownVariable;
    };
    const Case cases[] = {
        {"", "", "", "fr", "", ""},
        {"en", "", "", "en", "", ""},
        {"", "en", "", "en", "", ""},
        {"", "", "en", "en", "", ""},
        {"fr", "en", "en", "fr", "", ""},
        {"", "fr", "en", "fr", "", ""},
        // An unknown --lang stops the program, which says so in the next choice's language.
        {"de", "en", "", "en", "de", ""},
        // An unknown G3D_LANG is passed over; so, silently, is a remembered language whose
        // file is gone.
        {"", "de", "en", "en", "", "de"},
        {"", "", "de", "fr", "", ""},
        // Codes are taken exactly as the files name them.
        {"EN", "", "", "fr", "EN", ""},
    };
    for (const Case& c : cases) {
        const TLanguageChoice choice = ChooseLanguage(Q(c.Argument), Q(c.Variable), Q(c.Remembered), available);
        EXPECT_EQ(choice.Code, Q(c.Code)) << c.Argument << "|" << c.Variable << "|" << c.Remembered;
        EXPECT_EQ(choice.UnknownArgument, Q(c.UnknownArgument)) << c.Argument;
        EXPECT_EQ(choice.UnknownVariable, Q(c.UnknownVariable)) << c.Variable;
    }
}

TEST(Language, ALanguageIsAFileBesideTheProgramOrInIt)
{
    // The programs carry English.
    EXPECT_EQ(AvailableLanguages(), (QStringList{Q("fr"), Q("en")}));

    // A language added as one file in a folder is found there, French staying first; files
    // of other names are not languages.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QFile::copy(Q(":/translations/graphique3d_en.qm"), folder.filePath(Q("graphique3d_de.qm"))));
    for (const char* other : {"graphique3d_.qm", "qtbase_it.qm", "graphique3d_fr.qm", "graphique3d_es.ts"}) {
        QFile file(folder.filePath(Q(other)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(AvailableLanguages({folder.path(), Q(":/translations")}), (QStringList{Q("fr"), Q("de"), Q("en")}));
    EXPECT_EQ(AvailableLanguages({folder.path() + Q("/missing")}), QStringList{Q("fr")});
}

TEST(Language, SettingOneChangesEveryTextAndAFileThatCannotBeReadChangesNothing)
{
    const char* source = "Impossible de lire « %1 » : %2";
    {
        TLanguageScope english(Q("en"));
        EXPECT_EQ(CurrentLanguage(), Q("en"));
        EXPECT_FALSE(SourceLanguageInUse());
        EXPECT_EQ(QCoreApplication::translate("TDataFault", source), Q("Cannot read “%1”: %2"));
        EXPECT_EQ(QLocale().language(), QLocale::English);

        // Unknown, or a file that is no translation: false, and English stays.
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        QFile broken(folder.filePath(Q("graphique3d_xx.qm")));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("not a translation");
        broken.close();
        EXPECT_FALSE(SetLanguage(Q("xx")));
        EXPECT_FALSE(SetLanguage(Q("xx"), {folder.path()}));
        EXPECT_EQ(CurrentLanguage(), Q("en"));
        EXPECT_EQ(QCoreApplication::translate("TDataFault", source), Q("Cannot read “%1”: %2"));
    }
    // French again: the source texts, French conventions.
    EXPECT_EQ(CurrentLanguage(), Q("fr"));
    EXPECT_TRUE(SourceLanguageInUse());
    EXPECT_EQ(QCoreApplication::translate("TDataFault", source), Q(source));
    EXPECT_EQ(QLocale().language(), QLocale::French);
}

TEST(Language, NumbersInTheLanguagesConventions)
{
    struct Case {
        double Value;
        int Decimals;
        bool Grouped;
        const char* French;
        const char* English;
    };
    const Case cases[] = {
        {5930, 0, true, "5\u202F930", "5,930"},
        {5656.85, 2, true, "5\u202F656,85", "5,656.85"},
        {2.36, QLocale::FloatingPointShortest, true, "2,36", "2.36"},
        {1.00794, QLocale::FloatingPointShortest, true, "1,00794", "1.00794"},
        {-268.93, 2, true, "-268,93", "-268.93"},
        // A year is not grouped; a negative value that rounds to zero reads as zero.
        {1869, QLocale::FloatingPointShortest, false, "1869", "1869"},
        {-0.004, 2, true, "0,00", "0.00"},
    };
    for (const char* language : {"fr", "en"}) {
        TLanguageScope scope(Q(language));
        const bool french = language == std::string("fr");
        for (const Case& c : cases)
            EXPECT_EQ(NumberText(c.Value, c.Decimals, c.Grouped), Q(french ? c.French : c.English))
                << language << " " << c.Value;
        EXPECT_EQ(IntegerText(8'000'000), Q(french ? "8\u202F000\u202F000" : "8,000,000"));
    }
}

TEST(Language, TheElementTablesTextsInTheLanguageInUse)
{
    // A view that goes on past its text, as a view into a longer one may.
    const std::string_view nameInLonger = std::string_view("HydrogèneXYZ").substr(0, 10);
    EXPECT_EQ(ElementsText(nameInLonger), Q("Hydrogène"));
    EXPECT_EQ(ElementsText("Température d'ébullition"), Q("Température d'ébullition"));
    {
        TLanguageScope english(Q("en"));
        EXPECT_EQ(ElementsText(nameInLonger), Q("Hydrogen"));
        EXPECT_EQ(ElementsText("Température d'ébullition"), Q("Boiling point"));
        EXPECT_EQ(ElementsText("Tungstène"), Q("Tungsten"));
        // A text no one translates (a file's name) stays as it is.
        EXPECT_EQ(ElementsText("my-elements.xml"), Q("my-elements.xml"));
        EXPECT_EQ(ElementsText(""), QString());
    }
}
