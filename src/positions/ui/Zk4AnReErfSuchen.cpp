// The position editor's searches (the menu "&Suchen", the toolbar's and the
// popup's): each runs the core's search; the command table's rows around
// them make the sums, the enabling and the marks follow.
#include "positions/core/PositionenSuchen.h"
#include "positions/ui/ZeilenEditorBefehle.h"
#include "positions/ui/Zk4AnReErfFrm.h"

void Zk4AnReErfFrm::Suchen(int index) {
    if (!logik_->geladen() || index < 0 || index > 6) return;
    // What a search did not do has been said by it or needs no word (a cancelled dialog).
    (void)suchen_->suchen(index);
}

void Zk4AnReErfFrm::PopupSuchen(int index) {
    namespace Z = ZeilenEditorBefehle;
    if (logik_->nurLesen()) return;
    logik_->zellEingabe().setEingabeGeaendert(true);
    const zk::BefehlsId ids[3] = {Z::kNummerSuchen, Z::kTextSuchen, Z::kTextbausteinSuchen};
    if (index >= 0 && index <= 2) (void)befehle().ausfuehren(ids[index]);
}
