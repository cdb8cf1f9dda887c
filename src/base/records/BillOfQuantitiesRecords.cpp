#include "base/records/BillOfQuantitiesRecords.h"

namespace GLTyp {

ZK_RECORD_DEFINE(LVPosSatz, ZK_LVPOSSATZ_FIELDS)
ZK_RECORD_DEFINE(LVKopfSatz, ZK_LVKOPFSATZ_FIELDS)
ZK_RECORD_DEFINE(LVProjektSatz, ZK_LVPROJEKTSATZ_FIELDS)
ZK_RECORD_DEFINE(LVZuschlagSatz, ZK_LVZUSCHLAGSATZ_FIELDS)
ZK_RECORD_DEFINE(LVAustauschSatz, ZK_LVAUSTAUSCHSATZ_FIELDS)
ZK_RECORD_DEFINE(LVAbrechnungsSatz, ZK_LVABRECHNUNGSSATZ_FIELDS)
ZK_RECORD_DEFINE(LVBeurteilungsSatz, ZK_LVBEURTEILUNGSSATZ_FIELDS)
ZK_RECORD_DEFINE(LVRechnungsSatz, ZK_LVRECHNUNGSSATZ_FIELDS)
ZK_RECORD_DEFINE(PAVSatz, ZK_PAVSATZ_FIELDS)
ZK_RECORD_DEFINE(FolgeZeile, ZK_FOLGEZEILE_FIELDS)
ZK_RECORD_DEFINE(ZahlenSatz, ZK_ZAHLENSATZ_FIELDS)
ZK_RECORD_DEFINE(PAFZuschlagZeile, ZK_PAFZUSCHLAGZEILE_FIELDS)
ZK_RECORD_DEFINE(ZusatzangebotZeile, ZK_ZUSATZANGEBOTZEILE_FIELDS)
ZK_RECORD_DEFINE(PVFKopf, ZK_PVFKOPF_FIELDS)
ZK_RECORD_DEFINE(LVZusatzfelderSatz, ZK_LVZUSATZFELDERSATZ_FIELDS)

void LVPositionLeeren(LVPosSatz& satz) { satz = LVPosSatz{}; }

void PAVSatzLeeren(PAVSatz& satz) {
    satz = PAVSatz{};
    satz.Feld125 = NulText(3);
}

void FolgeZeileLeeren(FolgeZeile& zeile) {
    zeile = FolgeZeile{};
    zeile.Zeichen2 = NulText(2);
    zeile.Abschluss = NulText(1);
}

void ZahlenSatzLeeren(ZahlenSatz& satz) { satz = ZahlenSatz{}; }

}  // namespace GLTyp
