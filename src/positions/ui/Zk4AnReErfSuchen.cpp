// The position editor's menu "&Suchen" and the popup's searches: each runs
// the core's search, then the sums, the enabling and the marks follow.
#include "positions/core/PositionenSuchen.h"
#include "positions/ui/Zk4AnReErfFrm.h"

void Zk4AnReErfFrm::menSuchenClick(int& index) {
    if (!logik_->geladen() || logik_->nurLesen() || index < 0 || index > 6) return;
    ZeilenModusVerlassen();
    // What a search did not do has been said by it or needs no word (a cancelled dialog).
    (void)suchen_->suchen(index);
    SummeZeigen();
    FreigabeSetzen();
    MarkenZeigen();
}

void Zk4AnReErfFrm::PopupSuchen(int index) {
    if (logik_->nurLesen()) return;
    logik_->zellEingabe().setEingabeGeaendert(true);
    menSuchenClick(index);
}
