// What the library computes when a filled phase is completed: the flag of
// doubled position numbers, the unit price of a split price and the header's
// totals.
#include <memory>

#include "a2063/library/AbfComTypes.h"
#include "a2063/library/PhaseChecks.h"
#include "base/core/Rounding.h"

namespace zk::a2063 {

void AbfComPhase::Abschliessen() {
    DoppeltePositionsnummern = HatDoppeltePositionsnummern(*this);
    // Everything below writes to or reads from the header, so a phase without one gets an empty
    // one.
    if (!Header) Header = std::make_shared<AbfComHeader>();
    const bool aufgeteilt = Header->Preisangaben && Header->Preisangaben->Aufgliederung();
    double gesamtpreis = 0;
    for (const auto& pos : PositionsListe) {
        if (!pos || !pos->PositionsPreis) continue;
        AbfComPositionPreis& preis = *pos->PositionsPreis;
        // Stands before the filter below, so entries left out of the total get their unit price
        // too: parts 12.50 and 7.50 give 20.00.
        if (aufgeteilt) preis.Einheitspreis = preis.Anteil1 + preis.Anteil2;
        if (pos->Art != 5 || pos->Variantenart == 2 || pos->Variantenart == 3) continue;
        // Without a split the whole unit price goes in as the first part.
        const double anteil1 = aufgeteilt ? preis.Anteil1 : preis.Einheitspreis;
        const double anteil2 = aufgeteilt ? preis.Anteil2 : 0.0;
        double ep = 0, s1 = 0, s2 = 0, s3 = 0, s4 = 0, summe = 0;
        BIBModul01::PreisAnteileRechnen(pos->Menge, anteil1, anteil2, 0, 0, ep, s1, s2, s3, s4, summe);
        gesamtpreis += summe;
    }
    if (!Header->PriceInfo) Header->PriceInfo = std::make_shared<AbfComPriceInfo>();
    // Only the first tax entry counts; without one the rate is 0 and both totals are equal.
    const double satz =
        Header->UStListe.Count() > 0 && Header->UStListe.GetItem(0) ? Header->UStListe.GetItem(0)->Satz : 0.0;
    Header->PriceInfo->Gesamtpreis = BIBModul01::RundenKaufm(gesamtpreis, 2);
    // Computed from the sum before its rounding, not from `Gesamtpreis`: 1000.00 at a rate of 19
    // gives 1190.00.
    Header->PriceInfo->Angebotspreis = BIBModul01::RundenKaufm(gesamtpreis + gesamtpreis * satz / 100.0, 2);
}

}  // namespace zk::a2063
