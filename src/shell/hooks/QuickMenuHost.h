// What the quick menu needs from the main window.
//
// The main window implements this interface (it extends the hooks the menu
// commands already use); the dispatch of quick-menu items, the panel and the
// customising command reach the main window only through it. The menu
// handlers themselves are the shell's (shell/core/MainMenuCommands.h).
#pragma once

#include <QString>

#include "shell/hooks/MainWindowHooks.h"

namespace zk {

class MainMenuCommands;

class QuickMenuHost : public MainWindowHooks {
public:
    // The handlers of the main menu.
    virtual MainMenuCommands& menu() = 0;
    // The main window's price-list-only flag (true while Zk4_BEA_08 runs).
    virtual void setNurPreisliste(bool on) = 0;
    // The number of the program's loaded windows, the main window included.
    virtual int geladeneFenster() const = 0;
    // The class name of the active window ("MDIMain" for the main window),
    // empty when none is active.
    virtual QString aktivesFormular() const = 0;
    // Closes every window other than the main window; a window that refuses
    // stays. The number of windows closed.
    virtual int andereFensterSchliessen() = 0;
};

// A window that may stop a quick-menu command before it runs.
class QMAbortHandler {
public:
    virtual ~QMAbortHandler() = default;
    virtual QString name() const = 0;
    // True: the command must not run.
    virtual bool QMAbort(QString& key) = 0;
};

}  // namespace zk
