#include "invoices/core/OffenerBetrag.h"

#include <QString>

#include "base/core/Rounding.h"
#include "base/records/DocumentRecords.h"

namespace zk {

double OffenerBetrag(double rBet, double zBet, double sKo) {
    if (sKo != 0.0) return 0.0;
    return BIBModul01::RundenNachText(rBet - zBet, QStringLiteral("2"));
}

double OffenerBetrag(const GLTyp::RechnungKopf& kopf) {
    return OffenerBetrag(kopf.RBet, kopf.ZBet, kopf.SKo);
}

}  // namespace zk
