// The language menu and the remembered choice.
#include "app/LanguageMenu.h"

#include "language/Language.h"

#include <QAction>
#include <QActionGroup>
#include <QSettings>

namespace {
// Lists the available languages as checkable entries and keeps the picked code in the settings.
// Refresh fills the menu at construction and again before each showing; a pick goes through Choose
// to SetLanguage, then to RememberLanguage.
const QString Title = QStringLiteral("Langue / Language");
const QString Key = QStringLiteral("language");

QSettings Settings() { return QSettings(QStringLiteral("graphique3d"), QStringLiteral("graphique3d")); }
} // namespace

QString RememberedLanguage() { return Settings().value(Key).toString(); }

void RememberLanguage(const QString& code) { Settings().setValue(Key, code); }

TLanguageMenu::TLanguageMenu(QWidget* parent) : QMenu(Title, parent)
{
    setObjectName(QStringLiteral("LanguageMenu"));
    FGroup = new QActionGroup(this);
    connect(this, &QMenu::aboutToShow, this, &TLanguageMenu::Refresh);
    Refresh();
}

void TLanguageMenu::Refresh()
{
    // Deletes the entries of the previous filling, which also takes them out of FGroup, so they do
    // not pile up.
    clear();
    const QString current = CurrentLanguage();
    for (const QString& code : AvailableLanguages()) {
        QAction* entry = addAction(LanguageName(code));
        entry->setObjectName(QStringLiteral("Language_") + code);
        entry->setCheckable(true);
        entry->setChecked(code == current);
        entry->setActionGroup(FGroup);
        // The code is captured by copy, since the loop's reference is gone when the entry is
        // triggered.
        connect(entry, &QAction::triggered, this, [code] { Choose(code); });
    }
}

void TLanguageMenu::Choose(const QString& code)
{
    // A code that SetLanguage refuses is not stored, so the earlier choice stays remembered.
    if (SetLanguage(code))
        RememberLanguage(code);
}
