// The table of output formats: every row can be written as it says, and the readers of
// the table find each format by its name in any letter case.
#include "picture/OutputFormats.h"

#include "tests/picture/PictureFixture.h"

#include <QImageWriter>

#include <gtest/gtest.h>

#include <set>

// A raster row names a writer Qt has and takes --scale and --antialias; a vector row has
// a writer of its own, whose document holds the picture at its size. The names are lower
// case and unique, and a dialog filter names its own extension.
TEST(OutputFormats, EveryRowIsWrittenAsItSays)
{
    const QList<QByteArray> writers = QImageWriter::supportedImageFormats();
    std::set<std::string_view> names;
    auto g = MakePicture(120, 80);
    for (const TOutputFormat& f : OutputFormats) {
        const QString name = QString::fromLatin1(f.Name.data(), qsizetype(f.Name.size()));
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(names.insert(f.Name).second);
        EXPECT_EQ(name, name.toLower());
        EXPECT_EQ(OutputFormatNamed(name.toUpper()), &f);
        EXPECT_EQ(OutputFormatOf(QStringLiteral("/tmp/dir.x/chart.") + name), &f);
        if (!f.DialogFilter.empty()) {
            EXPECT_TRUE(QString::fromUtf8(f.DialogFilter.data(), qsizetype(f.DialogFilter.size()))
                            .contains(QStringLiteral("*.") + name));
        }
        if (f.Vector) {
            EXPECT_EQ(f.ImageFormat, nullptr);
            ASSERT_NE(f.Document, nullptr);
            EXPECT_FALSE(f.Scales || f.Smooths) << "a document has no pixels";
            const QByteArray document = DocumentOf(f, *g, QStringLiteral("test"));
            EXPECT_GT(document.size(), 1000);
        } else {
            ASSERT_NE(f.ImageFormat, nullptr);
            EXPECT_TRUE(writers.contains(QByteArray(f.ImageFormat).toLower())) << f.ImageFormat;
            EXPECT_EQ(f.Document, nullptr);
            EXPECT_TRUE(f.Scales && f.Smooths);
        }
    }
    EXPECT_EQ(OutputFormatNamed(u"jpg"), nullptr);
    EXPECT_EQ(OutputFormatOf(QStringLiteral("chart.png.tmp")), nullptr);
    EXPECT_EQ(OutputFormatOf(QStringLiteral("noext")), nullptr);
}

// The lists the texts name are made from the rows, in their order.
TEST(OutputFormats, NamesListedFromTheTable)
{
    EXPECT_EQ(FormatNames(AnyFormat, u", ", u" or ", u"."), QStringLiteral(".bmp, .png, .svg or .pdf"));
    EXPECT_EQ(FormatNames([](const TOutputFormat& f) { return f.Vector; }, u", ", u" ou "),
              QStringLiteral("svg ou pdf"));
    EXPECT_EQ(FormatNames([](const TOutputFormat& f) { return f.Name == "png"; }, u", ", u" or "),
              QStringLiteral("png"));
}
