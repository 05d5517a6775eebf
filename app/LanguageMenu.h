#pragma once
// TLanguageMenu: "Langue / Language", the submenu that chooses the language of the
// windows: one entry per available language, each named in itself ("Français",
// "English"), the one in use checked. Picking one switches every window at once and
// remembers the choice for the next start. Its title is the same in every language, so
// that someone who does not read the one in use still finds it.

#include <QMenu>
#include <QString>

class QActionGroup;

class TLanguageMenu : public QMenu {
    Q_OBJECT

public:
    explicit TLanguageMenu(QWidget* parent = nullptr);

    // What picking the entry of `code` does: the language of every window, remembered.
    static void Choose(const QString& code);

private:
    // The entries and their check marks, made again at each showing: another window's
    // menu may have chosen since.
    void Refresh();

    QActionGroup* FGroup = nullptr;
};

// The choice of the language menu kept for the next start (QSettings: graphique3d,
// key "language"); empty when none was made.
QString RememberedLanguage();
void RememberLanguage(const QString& code);
