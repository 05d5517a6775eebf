#pragma once
// Qt's own texts in French: the colour dialog, the file dialog and the message boxes speak
// the language of the rest of the interface, whatever the machine's language.

#include <QString>

// Qt's folder of translation files (QLibraryInfo::TranslationsPath).
QString QtTranslationsFolder();

// Installs Qt's French translation (qtbase_fr.qm from folder) into the running application
// and makes French the default locale, so that the dialogs also write dates and sizes the
// French way. Without the file nothing changes, nothing is reported, and false is returned:
// the dialogs then stay in English.
bool InstallQtFrenchTranslations(const QString& folder = QtTranslationsFolder());
