#include "pricelist/core/OffenePreisliste.h"

#include "base/storage/RecordFileStore.h"
#include "pricelist/core/PaarDateiOeffnen.h"
#include "pricelist/core/PreislisteDatei.h"

namespace zk::pricelist {

bool OffenePreisliste::oeffnen(const QString& prefix, bool nurMitArtikeln) {
    schliessen();
    QString zmp = prefix + QStringLiteral(".ZMP");
    modZk4_01::PreislisteOeffnen(zmp, 102, zmpKanal_, last_, zmpWarOffen_);
    if (zmpKanal_ < 1 || (nurMitArtikeln && last_ <= 1)) {
        schliessen();
        return false;
    }
    QString zmf = prefix + QStringLiteral(".ZMF");
    (void)PaarDateiOeffnen(zmf, 202, zmfKanal_, zmfLast_, zmfWarOffen_);
    BIBModul01::RabattGruppenLaden(rabatt_, zmpKanal_, zmfKanal_, zmfLast_);
    return true;
}

void OffenePreisliste::schliessen() {
    if (zmfKanal_ > 0) BIBModul01::DB_Close(zmfKanal_, zmfWarOffen_);
    if (zmpKanal_ > 0) BIBModul01::DB_Close(zmpKanal_, zmpWarOffen_);
    zmfKanal_ = zmpKanal_ = 0;
}

}  // namespace zk::pricelist
