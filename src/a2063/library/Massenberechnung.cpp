// The billed quantities from the measurement sheets.
#include "a2063/library/Massenberechnung.h"

#include <QSet>

namespace zk::a2063 {

// Nothing for `perioden` counts all rows, whereas an empty list selects no period and gives an
// empty result.
QHash<QString, double> AbgerechneteMengen(const AbfComPhase& phase, const AbfComList<AbfComLZ>* perioden) {
    QSet<QString> gewaehlt;
    if (perioden)
        for (const auto& lz : *perioden)
            if (lz) gewaehlt.insert(lz->Nummer.trimmed());
    QHash<QString, double> mengen;
    const auto zaehlen = [&](const QString& posNr, const AbfComFormel* inhalt) {
        const QString nr = posNr.trimmed();
        if (nr.isEmpty() || nr == u"#" || !inhalt) return;
        // A new number starts at 0, so rows "01" with 2.5 and "01 " with 1.5 add up to 4.0 under
        // "01".
        mengen[nr] += inhalt->Ergebnis;
    };
    for (const auto& blatt : phase.Aufmassblaetter) {
        if (!blatt) continue;
        for (const auto& z : blatt->Zeilen) {
            if (!z || (perioden && !gewaehlt.contains(z->LZ.trimmed()))) continue;
            zaehlen(z->PosNr, z->Inhalt.get());
            // The second entry has a position number of its own but falls under the period of its
            // row.
            if (z->Eintrag2) zaehlen(z->Eintrag2->PosNr, z->Eintrag2->Inhalt.get());
        }
    }
    return mengen;
}

void MassenRechnen(AbfComPhase& phase, const AbfComList<AbfComLZ>* perioden) {
    const QHash<QString, double> auswahl = AbgerechneteMengen(phase, perioden);
    // Without a selection both sums are the same, which saves the second pass.
    const QHash<QString, double> gesamt = perioden ? AbgerechneteMengen(phase, nullptr) : auswahl;
    for (const auto& pos : phase.PositionsListe) {
        if (!pos) continue;
        const QString nr = pos->PosNr.trimmed();
        // A number that no row carries gives 0, so quantities from an earlier run don't survive.
        pos->AbgerechneteMenge = auswahl.value(nr);
        pos->AbgerechneteMengeGesamt = gesamt.value(nr);
    }
}

}  // namespace zk::a2063
