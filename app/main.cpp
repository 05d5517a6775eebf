// Start-up and end of Graphique3D: the launcher runs the program; when it closes, the
// application destroys every window it owns, the hidden graph and copy windows included.
#include "app/Application.h"
#include "app/QtTranslations.h"
#include "app/Unit1.h"
#include "platform/ScreenReader.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {
bool HasValue(const char* name)
{
    const char* v = std::getenv(name);
    return v && *v;
}
} // namespace

int main(int argc, char** argv)
{
    // Without a display Qt would abort with a long explanation; say it in one line.
    if (!HasValue("DISPLAY") && !HasValue("WAYLAND_DISPLAY") && !HasValue("QT_QPA_PLATFORM")) {
        std::fputs("graphique3d: aucun affichage disponible (ni DISPLAY, ni WAYLAND_DISPLAY, "
                   "ni QT_QPA_PLATFORM)\n",
                   stderr);
        return 1;
    }

    QApplication qtApp(argc, argv);
    // Before anything asks for the application's accessible interface, which Qt keeps.
    InstallScreenReaderAnnouncer();
    // The name gives the windows their class (WM_CLASS) and the desktop file ties them to
    // the desktop entry. No display name: Qt would add it to every title bar after the
    // window's own caption.
    QApplication::setApplicationName(QStringLiteral("graphique3d"));
    QGuiApplication::setDesktopFileName(QStringLiteral("graphique3d"));
    InstallQtFrenchTranslations();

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
