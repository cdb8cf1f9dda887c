// The insert-mode indicator of the main window's status bar.
//
// The input fields align their insert mode with it when they get the focus.
// The main window sets `vorhanden` once its status bar shows the indicator
// and keeps `einfuegen` up to date; without an indicator the reference state
// of the fields is overwrite mode.
#pragma once

#include "base/core/ProcessWide.h"

namespace zk {

struct EinfuegeAnzeige {
    bool vorhanden = false;  // the status bar has panels with the "INS" indicator
    bool einfuegen = false;  // the state the indicator shows: true insert, false overwrite

    static EinfuegeAnzeige& current() { return ProcessWide<EinfuegeAnzeige>::get(); }
};

using EinfuegeAnzeigeScope = ProcessWide<EinfuegeAnzeige>::Scope<>;

}  // namespace zk
