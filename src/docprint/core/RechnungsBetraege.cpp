/*
 * Derives an invoice's total, paid and open amounts from its header; the rule for the open rest
 * stands apart so that the body printout can use it on a total it has just computed.
 */
#include "docprint/core/RechnungsBetraege.h"

#include "base/core/Rounding.h"
#include "base/records/DocumentRecords.h"
#include "docprint/core/DokumentBetrag.h"
#include "documents/core/DokumentArten.h"

namespace zk::docprint {

double OffenerRest(double betrag, double bezahlt, double sKo) {
    if (sKo != 0.0) return 0.0;
    // The sign is kept: 100.00 with 120.00 paid gives -20.00.
    return BIBModul01::RundenNachText(betrag - bezahlt, QStringLiteral("2"));
}

RechnungsBetraege RechnungsBetraegeVon(const QString& projekt, const GLTyp::RechnungKopf& kopf) {
    RechnungsBetraege b;
    b.betrag =
        DokumentGesamt(projekt, modZk4_01::DokumentArt::Rechnung, kopf.toBytes(), kopf.RBet, kopf.PtrPos);
    b.bezahlt = kopf.ZBet;
    b.offen = OffenerRest(b.betrag, b.bezahlt, kopf.SKo);
    return b;
}

}  // namespace zk::docprint
