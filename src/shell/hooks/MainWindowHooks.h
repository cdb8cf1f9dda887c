// What the main window does for the menu commands, the quick menu and the
// subsystems' registration: the program end, the status bar's project panel,
// the menu rules and the quick-menu panel.
//
// The main window implements it; a subsystem reaches it through
// ShellHooks::mainWindow() while it registers.
#pragma once

#include <QString>

namespace zk {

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
    // True while the main window closes its child windows on its way out.
    virtual bool schliesstGerade() const { return false; }
};

}  // namespace zk
