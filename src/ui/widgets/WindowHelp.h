// The help of a window, shown on F1 by the toolkit's own windows.
//
// A window asks for its help by its class name and its help topic (0 when it
// has none). The program installs the component that shows the help pages;
// until then F1 does nothing.
#pragma once

#include <QString>

#include "base/core/ProcessWide.h"

namespace zk {

class FensterHilfe {
public:
    virtual ~FensterHilfe() = default;
    virtual void zeigen(const QString& fenster, qint32 thema) {
        (void)fenster;
        (void)thema;
    }

    static FensterHilfe& current() { return ProcessWide<FensterHilfe>::get(); }
};

using FensterHilfeSlot = ProcessWide<FensterHilfe>;

}  // namespace zk
