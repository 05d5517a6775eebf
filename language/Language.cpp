// The language in use: its translators, its number conventions, and the choice of it.
#include "language/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QTranslator>

#include <algorithm>
#include <memory>

namespace {
const QString FilePrefix = QStringLiteral("graphique3d_");

QLocale LocaleOf(const QString& code)
{
    if (code == QLatin1String(SourceLanguage))
        return QLocale(QLocale::French, QLocale::France);
    return QLocale(code);
}

// What SetLanguage installed. The translators belong to the application once installed;
// they are removed and deleted when another language takes their place.
struct TLanguageState {
    QMutex Mutex; // guards Code and Locale, which other threads read
    QString Code = QString::fromLatin1(SourceLanguage);
    QLocale Locale = LocaleOf(Code);
    QTranslator* Program = nullptr;
    QTranslator* Qt = nullptr;
};

TLanguageState& State()
{
    static TLanguageState state;
    return state;
}

void Replace(QTranslator*& installed, std::unique_ptr<QTranslator> next)
{
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
        installed = nullptr;
    }
    if (next) {
        installed = next.release();
        QCoreApplication::installTranslator(installed);
    }
}

// The running program's folder, also before the application object exists (the render
// tool reads its command line first): Qt's needs that object.
QString ProgramFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}
} // namespace

QStringList TranslationFolders()
{
    return {QDir::cleanPath(ProgramFolder() + QStringLiteral("/../share/graphique3d/translations")),
            QStringLiteral(":/translations")};
}

QString QtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

QStringList AvailableLanguages(const QStringList& folders)
{
    QStringList codes;
    for (const QString& folder : folders) {
        const QStringList files =
            QDir(folder).entryList({FilePrefix + QStringLiteral("*.qm")}, QDir::Files | QDir::Readable);
        for (const QString& file : files) {
            const QString code = QFileInfo(file).completeBaseName().mid(FilePrefix.size());
            if (!code.isEmpty() && code != QLatin1String(SourceLanguage) && !codes.contains(code))
                codes << code;
        }
    }
    codes.sort();
    codes.prepend(QString::fromLatin1(SourceLanguage));
    return codes;
}

TLanguageChoice ChooseLanguage(const QString& argument, const QString& variable, const QString& remembered,
                               const QStringList& available)
{
    TLanguageChoice choice;
    if (!argument.isEmpty() && !available.contains(argument))
        choice.UnknownArgument = argument;
    if (!variable.isEmpty() && !available.contains(variable))
        choice.UnknownVariable = variable;
    // A remembered language whose translation is gone is passed over without a word.
    for (const QString* asked : {&argument, &variable, &remembered})
        if (!asked->isEmpty() && available.contains(*asked)) {
            choice.Code = *asked;
            return choice;
        }
    choice.Code = QString::fromLatin1(SourceLanguage);
    return choice;
}

bool SetLanguage(const QString& code, const QStringList& folders, const QString& qtFolder)
{
    if (!AvailableLanguages(folders).contains(code))
        return false;
    TLanguageState& state = State();
    // Everything is read before anything is replaced, so that a file that cannot be read
    // leaves the language as it was.
    std::unique_ptr<QTranslator> program;
    if (code != QLatin1String(SourceLanguage)) {
        program = std::make_unique<QTranslator>();
        const bool loaded = std::ranges::any_of(
            folders, [&](const QString& folder) { return program->load(FilePrefix + code, folder); });
        if (!loaded)
            return false;
    }
    auto qt = std::make_unique<QTranslator>();
    if (!qt->load(QStringLiteral("qtbase_") + code, qtFolder))
        qt.reset();

    Replace(state.Program, std::move(program));
    Replace(state.Qt, std::move(qt));
    {
        QMutexLocker lock(&state.Mutex);
        state.Code = code;
        state.Locale = LocaleOf(code);
    }
    // The dialogs of Qt write dates and sizes the same way.
    QLocale::setDefault(LocaleOf(code));
    // The application hears of the change first and passes it on to every window, which
    // passes it to its children: both rounds are delivered now, so that every text has
    // changed when this returns.
    QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::LanguageChange);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    return true;
}

QString CurrentLanguage()
{
    TLanguageState& state = State();
    QMutexLocker lock(&state.Mutex);
    return state.Code;
}

bool SourceLanguageInUse() { return CurrentLanguage() == QLatin1String(SourceLanguage); }

QLocale TextLocale()
{
    TLanguageState& state = State();
    QMutexLocker lock(&state.Mutex);
    return state.Locale;
}

QString LanguageName(const QString& code)
{
    const QLocale locale = LocaleOf(code);
    // Qt names English after its country ("American English"); a menu of languages names
    // the language alone.
    QString name = locale.language() == QLocale::English ? QStringLiteral("English") : locale.nativeLanguageName();
    if (name.isEmpty())
        return code;
    return locale.toUpper(name.left(1)) + name.mid(1);
}
