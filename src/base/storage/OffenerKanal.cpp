/*
 * Pairs a DB_Open with one DB_Close through nr and warOffen.
 */
#include "base/storage/OffenerKanal.h"

#include "base/storage/RecordFileStore.h"

namespace zk {

bool OffenerKanal::oeffnen(QString pfad, qint16 modus) {
    // Must come first: DB_Open refills nr, which closing the old channel needs.
    schliessen();
    return BIBModul01::DB_Open(pfad, modus, nr, letzter, warOffen) && nr > 0;
}

void OffenerKanal::schliessen() {
    if (nr > 0) BIBModul01::DB_Close(nr, warOffen);
    nr = 0;
}

}  // namespace zk
