// Start-up and end of Graphique3D: the language of the windows, then the launcher runs the
// program; when it closes, the application destroys every window it owns, the hidden
// graph and copy windows included.
#include "app/Application.h"
#include "app/LanguageMenu.h"
#include "app/Unit1.h"
#include "language/Language.h"
#include "platform/ScreenReader.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {
bool HasValue(const char* name)
{
    const char* v = std::getenv(name);
    return v && *v;
}

void PrintLine(const QString& text) { std::fputs(qPrintable(text + QLatin1Char('\n')), stderr); }
} // namespace

int main(int argc, char** argv)
{
    // Without a display Qt would abort with a long explanation: a core application alone
    // reads the command line and the translations, to say it in one line.
    const bool display = HasValue("DISPLAY") || HasValue("WAYLAND_DISPLAY") || HasValue("QT_QPA_PLATFORM");
    std::unique_ptr<QCoreApplication> qtApp =
        display ? std::make_unique<QApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    // Before anything asks for the application's accessible interface, which Qt keeps.
    if (display)
        InstallScreenReaderAnnouncer();
    // The name gives the windows their class (WM_CLASS) and the desktop file ties them to
    // the desktop entry. No display name: Qt would add it to every title bar after the
    // window's own caption.
    QCoreApplication::setApplicationName(QStringLiteral("graphique3d"));
    if (display)
        QGuiApplication::setDesktopFileName(QStringLiteral("graphique3d"));

    // The language: --lang, else G3D_LANG, else the choice remembered from the language
    // menu, else French whatever the locale. Qt's own dialogs follow it.
    QCommandLineParser parser;
    const QCommandLineOption lang(QStringLiteral("lang"), QString(), QStringLiteral("code"));
    parser.addOption(lang);
    const bool parsed = parser.parse(QCoreApplication::arguments());
    const TLanguageChoice choice =
        ChooseLanguage(parsed ? parser.value(lang) : QString(), qEnvironmentVariable(LanguageVariable),
                       RememberedLanguage());
    SetLanguage(choice.Code);
    if (!parsed) {
        PrintLine(QStringLiteral("graphique3d: ") + parser.errorText());
        return 2;
    }
    if (!choice.UnknownArgument.isEmpty()) {
        PrintLine(QCoreApplication::translate("main", "graphique3d: langue inconnue « %1 » (langues : %2)")
                      .arg(choice.UnknownArgument, AvailableLanguages().join(QStringLiteral(", "))));
        return 2;
    }
    if (!choice.UnknownVariable.isEmpty())
        PrintLine(QCoreApplication::translate("main", "graphique3d: G3D_LANG=%1 n'est pas une langue connue "
                                                      "(langues : %2), elle est laissée de côté")
                      .arg(choice.UnknownVariable, AvailableLanguages().join(QStringLiteral(", "))));
    if (!display) {
        PrintLine(QCoreApplication::translate("main", "graphique3d: aucun affichage disponible (ni DISPLAY, "
                                                      "ni WAYLAND_DISPLAY, ni QT_QPA_PLATFORM)"));
        return 1;
    }

    int result = 0;
    {
        TApplication application;
        Application = &application;
        application.CreateForm(&Formprinc);
        Formprinc->show();
        result = QApplication::exec();
        application.DestroyForms();
        Application = nullptr;
    }
    return result;
}
