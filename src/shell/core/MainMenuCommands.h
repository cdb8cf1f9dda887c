// The click handlers of the main menu, without widgets.
//
// Each menu control array has one handler taking the entry's index; the quick
// menu and the status bar call the same handlers. Commands of other subsystems
// run through their registered names (ShellCommands); what the main window
// itself must do (program end, the status bar's project panel, the enabling
// rules, the quick menu) it does through MainWindowHooks (shell/hooks).
#pragma once

#include <QString>
#include <QStringList>

#include "shell/hooks/MainWindowHooks.h"
#include "shell/hooks/ShellCommandNames.h"

namespace zk {

// The commands that the handlers run by name besides the entries' own
// (MenuEntry::command, ShellCommandNames.h), for the check that every
// command name resolves.
QStringList HandlerCommands();

class MainMenuCommands {
public:
    explicit MainMenuCommands(MainWindowHooks& fenster) : fenster_(fenster) {}

    void menDatei_Click(qint16 index);
    void menPR_Click(qint16 index);
    void menBA_Click(qint16 index);
    void menEX_Click(qint16 index);
    void menPostbuch_Click(qint16 index);
    void menDA_Click(qint16 index);
    void menCSV_Click(qint16 index);
    void menHlp_Click(qint16 index);

    // Dispatches by the control's name.
    void click(const QString& control, qint16 index);

private:
    // Runs the registered command of the entry; false when there is none
    // (one not registered yet tells the user so).
    bool ausfuehren(const QString& control, qint16 index);

    MainWindowHooks& fenster_;
};

// The help page of ours for the main window, in the program folder.
QString HilfeSeite();
// Opens the help of a window in the desktop's browser: the one help page,
// at the anchor named after the window's class name ("Zk4ProjVerwFrm"); an
// empty name opens the page at its top. Without a browser the user is told so.
void FensterHilfeZeigen(const QString& fenster);

}  // namespace zk
