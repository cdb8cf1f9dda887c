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

class TextAktion {
public:
    virtual ~TextAktion() = default;
    virtual void ausfuehren(int aktion, QLineEdit& feld) {
        (void)aktion;
        (void)feld;
    }

    static TextAktion& current() { return ProcessWide<TextAktion>::get(); }
};

using TextAktionSlot = ProcessWide<TextAktion>;

}  // namespace zk
