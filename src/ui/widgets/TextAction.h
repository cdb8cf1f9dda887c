// The text actions of the application helper on an input field.
//
// Action 1 (Ctrl+R in an input field, the "ID_RPR" toolbar button) and
// action 2 (the "ID_RECHTSCHR" button) work on the text of a field. The
// program installs the component that carries them out; until then they do
// nothing.
#pragma once

#include "base/core/ProcessWide.h"

class QLineEdit;

namespace zk {

class TextAction {
public:
    virtual ~TextAction() = default;
    virtual void ausfuehren(int aktion, QLineEdit& feld) {
        (void)aktion;
        (void)feld;
    }

    static TextAction& current() { return ProcessWide<TextAction>::get(); }
};

using TextActionSlot = ProcessWide<TextAction>;

}  // namespace zk
