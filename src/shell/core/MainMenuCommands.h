// The click handlers of the main menu, without widgets.
//
// Each menu control array has one handler taking the entry's index; the quick
// menu and the status bar call the same handlers. Commands of other subsystems
// run through their registered names (ShellCommands); what the main window
// itself must do (program end, the status bar's project panel, the enabling
// rules, the quick menu) it does through MainWindowHooks.
#pragma once

#include <QString>
#include <QStringList>

namespace zk {

// The commands that the handlers run by name besides the entries' own
// (MenuEntry::command): after a price list was chosen, and the text-module
// library that menEX(2) opens after its first-module question.
inline const QString kPriceListEditCommand = QStringLiteral("modZk4_01.PreislisteBearbeiten");
inline const QString kClipboardClearCommand = QStringLiteral("modZk4_01.ZwischenablageLeeren");
inline const QString kTextModulesCommand = QStringLiteral("TBListeFrm");
// All three, for the check that every command name resolves.
QStringList HandlerCommands();

class MainWindowHooks {
public:
    virtual ~MainWindowHooks() = default;
    // Exit: hide the window and end the program shortly after.
    virtual void programmEnde() = 0;
    // The caption of the status bar's project panel.
    virtual void projektAnzeigeSetzen(const QString& text) = 0;
    // Applies the rules of menBearbeiten (with `beideRichtungen` also its
    // disabling half) and of menPR(5).
    virtual void menueRegelnAnwenden(bool beideRichtungen) = 0;
    virtual void InitQuickMenue() = 0;
    virtual void QMggfWeg() = 0;
    virtual void QMggfHer(bool vorne) = 0;
    // True while the quick-menu item that only chooses a price list runs.
    virtual bool nurPreislisteWaehlen() const = 0;
};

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
