// Loading Qt's French translation at start-up.
#include "app/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

QString QtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

bool InstallQtFrenchTranslations(const QString& folder)
{
    // The application owns the translator once it is installed.
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_fr"), folder))
        return false;
    QCoreApplication::installTranslator(translator.release());
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    return true;
}
