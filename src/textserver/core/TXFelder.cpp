#include "textserver/core/TXFelder.h"

#include "addresses/core/ADRV3Cls.h"

namespace zk::textserver::TXFelder {

QList<FeldV3> Bauen(qint32 aktion, const TXFelderKontext& kontext) {
    Q_UNUSED(kontext)
    QList<FeldV3> out;
    if (aktion & kFreieDruckVars) {
        QList<FeldV3> vars;
        ADRV3Cls::InitFreieDruckVars(vars);  // entries 1..AnzFreieDruckVars
        for (qsizetype i = 1; i < vars.size() && i <= ADRV3Cls::AnzFreieDruckVars(); ++i) out.append(vars[i]);
    }
    return out;
}

}  // namespace zk::textserver::TXFelder
