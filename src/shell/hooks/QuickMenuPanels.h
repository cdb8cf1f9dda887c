// The quick menu as the main window holds it: the panel at its left edge
// (QMPic) and the background panel under its child windows
// (Pic4Hintergrund), with the members the main window forwards to them.
//
// The quick-menu subsystem installs a factory when it registers; the main
// window makes its panels with it once every subsystem has registered. With
// no factory installed the main window makes plain, empty panels.
#pragma once

#include <functional>
#include <memory>

#include "base/core/ProcessWide.h"

class QWidget;

namespace zk {

class QMAbortHandler;
class QuickMenuHost;

class QuickMenuPanels {
public:
    virtual ~QuickMenuPanels() = default;

    virtual QWidget* panel() const = 0;        // QMPic's content
    virtual QWidget* hintergrund() const = 0;  // Pic4Hintergrund

    virtual void InitQuickMenue() = 0;
    virtual void QMggfHer(bool doNotCheckFormsCount) = 0;
    virtual void QMggfWeg() = 0;
    virtual void QMEnabled(bool einAus) = 0;
    virtual void QMBaumExpand(int art) = 0;

    // The status bar's switch of the panel.
    virtual bool panelShown() const = 0;
    virtual void setPanelShown(bool on) = 0;

    // Extras -> "Quick-Menü anpassen": whether it may run now, and running it.
    virtual bool QMAnpassenMoeglich() const = 0;
    virtual void QMAnpassen(int art) = 0;
    // The status bar's maintenance-quote panel.
    virtual void WartungsAnboteStarten() = 0;
    // Windows that may stop a quick-menu command before it runs.
    virtual void AddQMAbortHandler(QMAbortHandler& window) = 0;
    virtual void RemoveQMAbortHandler(QMAbortHandler& window) = 0;
};

// Makes the quick menu of a main window; an empty function makes none.
struct QuickMenuPanelsFactory {
    std::function<std::unique_ptr<QuickMenuPanels>(QuickMenuHost& host, QWidget* parent)> make;

    static const QuickMenuPanelsFactory& current() { return ProcessWide<QuickMenuPanelsFactory>::get(); }
};

}  // namespace zk
