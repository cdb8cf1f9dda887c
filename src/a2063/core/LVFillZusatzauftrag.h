// What an exported position takes from its quantity-version table when the
// export concerns an additional order: the entry of the order, the
// position's additional-offer number and status, its quantity, free and
// billed quantities, and the price components the entries carry.
#pragma once

#include <vector>

#include <QStringList>

#include "a2063/library/AbfComTypes.h"
#include "base/records/BillOfQuantitiesRecords.h"

namespace zk::a2063 {

struct ZusatzauftragEingabe {
    qint16 preisanteilFlag = 0;  // record 17 of the ".PLV"
    qint32 lvArt = 0;
    qint16 zAuftNr = 0;
    qint16 mgBase = 0;
    qint16 mgBasisFreieMenge = 0;
    bool usePriceInfoFromZA = false;
    bool pavOhneDaten = true;  // the ".PAV" holds no data record
};

// The entry of the table the position belongs to (-1 none); sets the
// position's additional-offer number and status. Entries with a negative
// number are listed in `negative` ("{1}" number, as the message shows it).
int ZusatzauftragZuordnen(const std::vector<GLTyp::ZahlenSatz>& tabelle, const ZusatzauftragEingabe& e,
                          const GLTyp::LVPosSatz& satz, AbfComPosition& pos, QStringList& negative);

// True in the additional-order case: the flag is 1 and the LV kind 8 with
// an order number from 0 and a record of an offer, or kind 9 with an order
// number from 1.
bool IstZusatzauftragsFall(const ZusatzauftragEingabe& e, const GLTyp::LVPosSatz& satz);

// Quantity, free quantity and billed quantities of the position.
void ZusatzauftragMengen(const std::vector<GLTyp::ZahlenSatz>& tabelle, int index,
                         const ZusatzauftragEingabe& e, const GLTyp::LVPosSatz& satz, AbfComPosition& pos);

// The price components of the additional order into the record (memory
// only). False when two entries up to `index` both carry components: then
// `doppelt` is the number of the second (entry number - 1).
bool ZusatzauftragPreise(const std::vector<GLTyp::ZahlenSatz>& tabelle, int index,
                         const ZusatzauftragEingabe& e, GLTyp::LVPosSatz& satz, qint32& doppelt);

}  // namespace zk::a2063
