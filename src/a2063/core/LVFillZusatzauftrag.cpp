// The additional-order particulars of an exported position.
#include "a2063/core/LVFillZusatzauftrag.h"

#include "a2063/core/LVFillPosition.h"

namespace zk::a2063 {

// Matches a position with the table entry of its additional order and derives quantities and
// prices from it. ZusatzauftragZuordnen yields the index that ZusatzauftragMengen and
// ZusatzauftragPreise take, with -1 for no entry, and IstZusatzauftragsFall tells both whether the
// table or the record counts. Entry numbers are one higher than order numbers, so order 2 belongs
// to entry 3. ZusatzauftragPreise writes into the record, so it has to run before a price is built
// from that record.
int ZusatzauftragZuordnen(const std::vector<GLTyp::ZahlenSatz>& tabelle, const ZusatzauftragEingabe& e,
                          const GLTyp::LVPosSatz& satz, AbfComPosition& pos, QStringList& negative) {
    int index = -1;
    pos.Zusatzangebot = 0;
    if (e.preisanteilFlag != 0) pos.ZusatzangebotsStand = 0;
    if (e.zAuftNr == -1) {
        // Order number -1 stands for the last entry with status 2, hence the walk from the end.
        // Without such an entry the offer number stays 0.
        for (int i = int(tabelle.size()) - 1; i >= 0; --i)
            if (tabelle[size_t(i)].Stand == 2) {
                pos.ZusatzangebotsStand = 2;
                pos.Zusatzangebot = -1;
                return i;
            }
        return -1;
    }
    for (int i = 0; i < int(tabelle.size()); ++i) {
        const GLTyp::ZahlenSatz& z = tabelle[size_t(i)];
        // Negative entries are collected only as far as the matching one, because the loop stops
        // there.
        if (z.Angebot < 0) {
            negative << QStringLiteral("%1").arg(z.Angebot, 3, 10, QChar(u'0'));
            continue;
        }
        if (z.Angebot - 1 != e.zAuftNr) continue;
        index = i;
        // An entry with a status outside 0 to 3 is still returned as the match, but the position
        // keeps offer number 0.
        if (z.Stand >= 0 && z.Stand <= 3) {
            if (e.preisanteilFlag != 0) pos.ZusatzangebotsStand = z.Stand;
            pos.Zusatzangebot = e.zAuftNr;
        }
        break;
    }
    // With the flag at 0 the status was not reset above: a positive offer number raises status 0
    // to 1 and leaves a higher one. Offer number 0, whether from order 0 or from no match, gives
    // way to the record's own number.
    if (e.preisanteilFlag == 0) {
        if (pos.Zusatzangebot > 0) {
            if (pos.ZusatzangebotsStand == 0) pos.ZusatzangebotsStand = 1;
        } else if (pos.Zusatzangebot == 0 && satz.Feld354 > 0) {
            pos.Zusatzangebot = satz.Feld354;
        }
    }
    return index;
}

bool IstZusatzauftragsFall(const ZusatzauftragEingabe& e, const GLTyp::LVPosSatz& satz) {
    return e.preisanteilFlag == 1 &&
           ((e.lvArt == 8 && e.zAuftNr >= 0 && satz.Feld354 >= 1) || (e.lvArt == 9 && e.zAuftNr >= 1));
}

void ZusatzauftragMengen(const std::vector<GLTyp::ZahlenSatz>& tabelle, int index,
                         const ZusatzauftragEingabe& e, const GLTyp::LVPosSatz& satz, AbfComPosition& pos) {
    // In the additional-order case a missing entry means quantity 0, not the quantity of the
    // record.
    if (!IstZusatzauftragsFall(e, satz))
        pos.Menge = GetMengeNachBasis(e.mgBase, satz);
    else
        pos.Menge = index >= 0 && index < int(tabelle.size()) ? tabelle[size_t(index)].Menge : 0;
    // These numbers are shifted by one against GetMengeNachBasis: 1 selects Feld141, which is
    // basis 2 there.
    switch (e.mgBasisFreieMenge) {
        case 1: pos.FreieMenge = satz.Feld141; break;
        case 2: pos.FreieMenge = satz.Feld149; break;
        case 3: pos.FreieMenge = satz.Feld157; break;
        default: pos.FreieMenge = satz.Feld133; break;
    }
    // Otherwise the billed quantities of the position are left as they are.
    if (e.pavOhneDaten) {
        pos.AbgerechneteMenge = satz.Feld117;
        pos.AbgerechneteMengeGesamt = satz.Feld117 + satz.Feld125;
    }
}

bool ZusatzauftragPreise(const std::vector<GLTyp::ZahlenSatz>& tabelle, int index,
                         const ZusatzauftragEingabe& e, GLTyp::LVPosSatz& satz, qint32& doppelt) {
    if (!IstZusatzauftragsFall(e, satz)) return true;
    // Cleared first, so that an order without an entry ends with no price instead of the record's
    // own.
    satz.Anteil1 = satz.Anteil2 = satz.Anteil3 = satz.Anteil4 = 0;
    if (index < 0 || index >= int(tabelle.size())) return true;
    auto uebernehmen = [&satz](const GLTyp::ZahlenSatz& z) {
        satz.Anteil1 = z.Anteil1;
        satz.Anteil2 = z.Anteil2;
        satz.Anteil3 = z.Anteil3;
        satz.Anteil4 = z.Anteil4;
    };
    // Takes the components of the matched entry even if they are all 0.
    if (e.usePriceInfoFromZA) {
        uebernehmen(tabelle[size_t(index)]);
        return true;
    }
    // Otherwise one entry up to the matched one may carry components. With entry 1 at 10, entry 2
    // at 0 and index 1 the price is 10; if entry 2 held 5, the result would be false with
    // `doppelt` 1, and the record would keep the 10.
    bool gefunden = false;
    for (int i = 0; i <= index; ++i) {
        const GLTyp::ZahlenSatz& z = tabelle[size_t(i)];
        if (z.Anteil1 == 0 && z.Anteil2 == 0 && z.Anteil3 == 0 && z.Anteil4 == 0) continue;
        if (gefunden) {
            doppelt = z.Angebot - 1;
            return false;
        }
        uebernehmen(z);
        gefunden = true;
    }
    return true;
}

}  // namespace zk::a2063
