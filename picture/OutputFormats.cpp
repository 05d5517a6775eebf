// The table of output formats: looking a format up, listing their names.
#include "picture/OutputFormats.h"

#include <QFileInfo>
#include <QStringList>

// For raster rows only: a vector row leaves ImageFormat null and has its writer in Document.
TSaveEncoder TOutputFormat::Encoder(const QImage& pixels) const { return ImageEncoder(pixels, ImageFormat, Quality); }

// The result points into the constant table, so it stays valid and is not the caller's to delete.
const TOutputFormat* OutputFormatNamed(QStringView name)
{
    for (const TOutputFormat& f : OutputFormats)
        if (name.compare(QLatin1String(f.Name.data(), qsizetype(f.Name.size())), Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

// Only what follows the last dot counts: "a.b.PNG" finds png, and a path without a dot matches no
// row.
const TOutputFormat* OutputFormatOf(const QString& path) { return OutputFormatNamed(QFileInfo(path).suffix()); }

QString FormatNames(const std::function<bool(const TOutputFormat&)>& keep, QStringView separator, QStringView last,
                    QStringView prefix)
{
    QStringList names;
    for (const TOutputFormat& f : OutputFormats)
        if (keep(f))
            names << prefix.toString() + QLatin1String(f.Name.data(), qsizetype(f.Name.size()));
    // No name gives an empty string, a single one stands without `last`; takeLast needs a
    // non-empty list.
    if (names.size() < 2)
        return names.join(QString());
    const QString final = names.takeLast();
    return names.join(separator) + last.toString() + final;
}
