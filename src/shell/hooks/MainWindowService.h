// What the windows of the subsystems ask of the main window: the help page
// of a window, the quick-menu panel out of the way while a window is open and
// back after it, the word that the current project changed, and the area the
// child windows share.
//
// The shell installs its implementation for the life of the main window.
// Without a main window (tests, a window run on its own) the requests do
// nothing and there is no window area: a window then runs by itself.
#pragma once

#include <QString>

#include "base/core/ProcessWide.h"

class QMdiArea;

namespace zk {

class MainWindowService {
public:
    virtual ~MainWindowService() = default;

    // Opens the help page of a window, at the anchor of its class name.
    virtual void hilfe(const QString& fenster) { (void)fenster; }
    // Hides the quick-menu panel if appropriate, and shows it again.
    virtual void QMggfWeg() {}
    virtual void QMggfHer() {}
    // The current project changed or was closed: the main window applies its
    // menu rules and rebuilds its quick menu.
    virtual void projektGeaendert() {}
    // The area of the main window's child windows, or nullptr.
    virtual QMdiArea* fensterFlaeche() const { return nullptr; }
    // True while the main window closes and closes its child windows first.
    // A window that must be closed by itself refuses its close then; the
    // main window then stays open as well.
    virtual bool hauptfensterSchliesst() const { return false; }

    static MainWindowService& current() { return ProcessWide<MainWindowService>::get(); }
};

using MainWindowServiceSlot = ProcessWide<MainWindowService>;

}  // namespace zk
