// The test header both document lists show in full: one quote or order
// header with every field of a list row filled, as the list tests of the
// two read it back.
#pragma once

#include <QString>

#include "base/core/DateUtil.h"

namespace zk::quotes::test {

// Number "0007", title, site, customer "HUBER" with name, "AT" 1010 Wien,
// 12345.5, dated 14.03.2026, sign "HB"; `status` as given.
template <class Kopf>
Kopf VollerListenKopf(qint16 status) {
    Kopf k;
    k.Nr = QStringLiteral("0007");
    k.Tit = QStringLiteral("Dachsanierung");
    k.BauVorh = QStringLiteral("BV-12");
    k.KdNr = QStringLiteral("HUBER");
    k.Adr1 = QStringLiteral("Huber Bau GmbH");
    k.LandID = QStringLiteral("AT");
    k.Plz = QStringLiteral("1010");
    k.Ort1 = QStringLiteral("Wien");
    k.Bet = 12345.5;
    k.Dat = BIBModul01::DateToNum(QStringLiteral("14.03.2026"));
    k.Zei = QStringLiteral("HB");
    k.Stat = status;
    return k;
}

}  // namespace zk::quotes::test
