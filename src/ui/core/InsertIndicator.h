// The insert-mode indicator of the main window's status bar.
//
// The input fields align their insert mode with it when they get the focus.
// The main window sets `present` once its status bar shows the indicator
// and keeps `insertMode` up to date; without an indicator the reference state
// of the fields is overwrite mode.
#pragma once

#include "base/core/ProcessWide.h"

namespace zk {

struct InsertIndicator {
    bool present = false;     // the status bar has panels with the "INS" indicator
    bool insertMode = false;  // the state the indicator shows: true insert, false overwrite

    static InsertIndicator& current() { return ProcessWide<InsertIndicator>::get(); }
};

using InsertIndicatorScope = ProcessWide<InsertIndicator>::Scope<>;

}  // namespace zk
