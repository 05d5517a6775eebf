#pragma once
// The language of the texts a person reads. French is the program's own: its texts are
// written in it, and it needs no file. Another language is a translation file
// graphique3d_<code>.qm in the translations folder. Choosing a language installs that
// translation, and Qt's own for its dialogs, into the running application, and gives the
// conventions that numbers are written with. What another program reads (figures on
// stdout, file names, exit codes) never goes through here.

#include <QLocale>
#include <QString>
#include <QStringList>

// The program's own language, its texts' source.
inline constexpr char SourceLanguage[] = "fr";
// The environment variable that chooses a language.
inline constexpr char LanguageVariable[] = "G3D_LANG";

// Where the program's translations are looked for, in that order: the installed folder
// share/graphique3d/translations beside the running program's (for /usr/bin/graphique3d,
// /usr/share/graphique3d/translations), then the program's own resources. Also before
// the application object exists.
QStringList TranslationFolders();
// Qt's folder of its own translations (QLibraryInfo::TranslationsPath).
QString QtTranslationsFolder();

// The languages there is a translation for: French first, then the codes of the files
// graphique3d_<code>.qm in `folders`, in alphabetical order ("fr", "en").
QStringList AvailableLanguages(const QStringList& folders = TranslationFolders());

// The language a person asked for, among `available`.
struct TLanguageChoice {
    // The first one available of the command line's --lang, the environment's G3D_LANG
    // and the remembered choice, an empty one being no choice; French when there is none,
    // whatever the locale.
    QString Code;
    // A --lang that names no available language, which the program reports and stops on.
    QString UnknownArgument;
    // A G3D_LANG that names none, passed over (the program says so and goes on).
    QString UnknownVariable;
};
TLanguageChoice ChooseLanguage(const QString& argument, const QString& variable, const QString& remembered,
                               const QStringList& available = AvailableLanguages());

// Makes `code` the language of the running application: its translation from the first
// of `folders` that has it (none for French), Qt's own from `qtFolder` when Qt has one (without it Qt's dialogs
// stay in English), the number conventions of TextLocale and Qt's default locale. Every
// widget hears of it (QEvent::LanguageChange) before this returns. False, and nothing
// changed, when code names no available language or its file cannot be read.
bool SetLanguage(const QString& code, const QStringList& folders = TranslationFolders(),
                 const QString& qtFolder = QtTranslationsFolder());

// The language in use: French until SetLanguage chooses another.
QString CurrentLanguage();
// Whether the language in use is the program's own.
bool SourceLanguageInUse();
// The conventions that the texts a person reads write numbers with: French ("5 930",
// "2,36") or the language in use's ("5,930", "2.36"). Safe to call from any thread.
QLocale TextLocale();
// The language's name in itself, as a menu offers it: "Français", "English", "Deutsch".
QString LanguageName(const QString& code);
