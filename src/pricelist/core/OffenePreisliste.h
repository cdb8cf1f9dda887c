// A price list opened for reading by a search or selection window: the
// .ZMP read-only by record (its decimals become the current price list's),
// the .ZMF read-only by byte position, and the list's discount groups.
//
// Both files are closed by schliessen and on destruction, the .ZMF first; a
// file that was open before stays open.
#pragma once

#include <QList>
#include <QString>

#include "pricelist/core/RabattGruppen.h"

namespace zk::pricelist {

class OffenePreisliste {
public:
    OffenePreisliste() = default;
    ~OffenePreisliste() { schliessen(); }
    OffenePreisliste(const OffenePreisliste&) = delete;
    OffenePreisliste& operator=(const OffenePreisliste&) = delete;

    // Opens <prefix>.ZMP and, when that worked, <prefix>.ZMF, and reads the
    // discount groups. False when the .ZMP cannot be opened, or with
    // `nurMitArtikeln` when it holds no article (only its header): nothing is
    // open then and the discount groups stay as they were.
    bool oeffnen(const QString& prefix, bool nurMitArtikeln = false);
    void schliessen();

    qint16 zmpKanal() const { return zmpKanal_; }
    qint32 last() const { return last_; }  // the last record of the .ZMP
    qint16 zmfKanal() const { return zmfKanal_; }
    qint32 zmfLast() const { return zmfLast_; }
    const QList<BIBModul01::RabattGruppe>& rabatt() const { return rabatt_; }

private:
    qint16 zmpKanal_ = 0;
    qint32 last_ = 0;
    bool zmpWarOffen_ = false;
    qint16 zmfKanal_ = 0;
    qint32 zmfLast_ = 0;
    bool zmfWarOffen_ = false;
    QList<BIBModul01::RabattGruppe> rabatt_;
};

}  // namespace zk::pricelist
