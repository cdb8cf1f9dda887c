// The focus rules of a header window.
#include "documents/ui/KopfFokus.h"

#include <algorithm>

void KopfFokus::anlegen(Regeln regeln) { regeln_ = std::move(regeln); }

void KopfFokus::erhalten(QObject* o, int feld, int text) const {
    if (text >= 0 && textBetreten_) textBetreten_(text);
    const bool setzt = feld >= 0 || (text >= 0 && regeln_.texte) ||
                       (o && std::find(auch_.begin(), auch_.end(), o) != auch_.end());
    if (setzt && regeln_.befehle) regeln_.befehle(o);
}

void KopfFokus::verloren(QObject* o, int feld, bool geladen, bool zeigt) const {
    if (feld < 0) return;
    const bool ruhig = (regeln_.stumm && zeigt) || (regeln_.nurGeladen && !geladen);
    if (const auto r = verlassen_.find(feld); r != verlassen_.end() && !ruhig) r->second(feld);
    if (regeln_.verlassen && regeln_.befehle) regeln_.befehle(o);
}
