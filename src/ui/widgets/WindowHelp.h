// The help of a window, shown on F1 by the toolkit's own windows.
//
// A window asks for its help by its class name and its help topic (0 when it
// has none). The program installs the component that shows the help pages;
// until then F1 does nothing.
#pragma once

#include <QString>

#include "base/core/ProcessWide.h"

namespace zk {

class WindowHelp {
public:
    virtual ~WindowHelp() = default;
    virtual void show(const QString& window, qint32 topic) {
        (void)window;
        (void)topic;
    }

    static WindowHelp& current() { return ProcessWide<WindowHelp>::get(); }
};

using WindowHelpSlot = ProcessWide<WindowHelp>;

}  // namespace zk
