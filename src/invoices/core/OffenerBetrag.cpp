/*
 * Both overloads end in docprint's OffenerRest, the header one by way of the three values, so one
 * rule serves both.
 */
#include "invoices/core/OffenerBetrag.h"

#include <QString>

#include "base/records/DocumentRecords.h"
#include "docprint/core/RechnungsBetraege.h"

namespace zk {

double OffenerBetrag(double rBet, double zBet, double sKo) {
    return zk::docprint::OffenerRest(rBet, zBet, sKo);
}

double OffenerBetrag(const GLTyp::RechnungKopf& kopf) {
    return OffenerBetrag(kopf.RBet, kopf.ZBet, kopf.SKo);
}

}  // namespace zk
