/*
 * Moves a table of definitions into the calculation lines and back, evaluating them through
 * Rechenzeilen with the storing action.
 */
#include "formulas/core/GlobVarsDefLogik.h"

#include "formulas/core/FormelRechnen.h"

GlobVarsDefLogik::GlobVarsDefLogik(int anzahl, std::function<double(double)> anzeigeWert)
    : zeilen_(anzahl, FreieFormel::FormelAktion::Zuweisen, std::move(anzeigeWert)) {}

void GlobVarsDefLogik::GlobVarsTab(const std::vector<Berechnungszeilen::Zeile>& tabelle) {
    // Rows beyond the line count are ignored; lines beyond the table keep their content.
    for (std::size_t i = 1; i < tabelle.size() && static_cast<int>(i) <= zeilen_.anzahl(); ++i) {
        const int zeile = static_cast<int>(i);
        zeilen_.setzen(zeile, tabelle[i].formel, QString(), 0);
        zeilen_.auswerten(zeile);
    }
}

std::vector<Berechnungszeilen::Zeile> GlobVarsDefLogik::tabelle() const {
    std::vector<Berechnungszeilen::Zeile> t(1);
    for (int i = 1; i <= zeilen_.anzahl(); ++i) t.push_back({zeilen_.zeile(i).formel, zeilen_.zeile(i).wert});
    return t;
}

// The full pass also refreshes lines above i that use its variable. An i out of range skips only
// the first step.
void GlobVarsDefLogik::zeileVerlassen(int i) {
    if (i >= 1 && i <= zeilen_.anzahl()) zeilen_.auswerten(i);
    zeilen_.alleAuswerten();
}
