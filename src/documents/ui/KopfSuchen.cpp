// The searches of F2 and F3 of a header window.
#include "documents/ui/KopfSuchen.h"

void KopfSuchen::anlegen(Wahl wahl, std::function<bool()> frei) {
    wahl_ = std::move(wahl);
    frei_ = std::move(frei);
}

bool KopfSuchen::suchen(Taste taste, int feld, int text) const {
    if (!wahl_) return false;
    const auto s = suchen_.find(wahl_(feld, text, taste == Taste::F3));
    if (s == suchen_.end() || !s->second) return false;
    s->second(taste, feld, text);
    return true;
}
