/*
 * Instantiates the bill-of-quantities records from their field tables and supplies blank forms and
 * the row-to-array conversion. Each blanking function assigns a fresh record, discarding all
 * earlier content; two then overwrite text fields whose blank form is 0 bytes.
 */
#include "base/records/BillOfQuantitiesRecords.h"

namespace GLTyp {

ZK_RECORD_DEFINE(LVPosSatz, ZK_LVPOSSATZ_FIELDS)
ZK_RECORD_DEFINE(LVKopfSatz, ZK_LVKOPFSATZ_FIELDS)
ZK_RECORD_DEFINE(LVProjektSatz, ZK_LVPROJEKTSATZ_FIELDS)
ZK_RECORD_DEFINE(LVZuschlagSatz, ZK_LVZUSCHLAGSATZ_FIELDS)
ZK_RECORD_DEFINE(LVAustauschSatz, ZK_LVAUSTAUSCHSATZ_FIELDS)
ZK_RECORD_DEFINE(LVAbrechnungsSatz, ZK_LVABRECHNUNGSSATZ_FIELDS)
ZK_RECORD_DEFINE(LVZusatzangebotAuswahl, ZK_LVZUSATZANGEBOTAUSWAHL_FIELDS)
ZK_RECORD_DEFINE(UmrechnungsPeriode, ZK_UMRECHNUNGSPERIODE_FIELDS)
ZK_RECORD_DEFINE(UmrechnungsSatzNummer, ZK_UMRECHNUNGSSATZNUMMER_FIELDS)
ZK_RECORD_DEFINE(FormelWerteKopf, ZK_FORMELWERTEKOPF_FIELDS)
ZK_RECORD_DEFINE(FormelWerteZeile, ZK_FORMELWERTEZEILE_FIELDS)
ZK_RECORD_DEFINE(LVBeurteilungsSatz, ZK_LVBEURTEILUNGSSATZ_FIELDS)
ZK_RECORD_DEFINE(LVRechnungsSatz, ZK_LVRECHNUNGSSATZ_FIELDS)
ZK_RECORD_DEFINE(PAVSatz, ZK_PAVSATZ_FIELDS)
ZK_RECORD_DEFINE(FolgeZeile, ZK_FOLGEZEILE_FIELDS)
ZK_RECORD_DEFINE(ZahlenSatz, ZK_ZAHLENSATZ_FIELDS)
ZK_RECORD_DEFINE(PAFZuschlagZeile, ZK_PAFZUSCHLAGZEILE_FIELDS)
ZK_RECORD_DEFINE(ZusatzangebotZeile, ZK_ZUSATZANGEBOTZEILE_FIELDS)
ZK_RECORD_DEFINE(LVRechnungsSummenSatz, ZK_LVRECHNUNGSSUMMENSATZ_FIELDS)
ZK_RECORD_DEFINE(PVFKopf, ZK_PVFKOPF_FIELDS)
ZK_RECORD_DEFINE(PVFBieterEintrag, ZK_PVFBIETEREINTRAG_FIELDS)
ZK_RECORD_DEFINE(LVZusatzfelderSatz, ZK_LVZUSATZFELDERSATZ_FIELDS)
ZK_RECORD_DEFINE(LVZusatzfeldZeile, ZK_LVZUSATZFELDZEILE_FIELDS)

void LVPositionLeeren(LVPosSatz& satz) { satz = LVPosSatz{}; }

void PAVSatzLeeren(PAVSatz& satz) {
    satz = PAVSatz{};
    // Must follow the reset, which would put the ordinary text blank back. The 3 matches the
    // field's width: 125 + 3 = 128, the record's end. `Feld47` needs no such line, being of kind
    // Bytes.
    satz.Feld125 = NulText(3);
}

std::array<double, 5> FormelWerte(const FormelWerteZeile& zeile) {
    return {zeile.Spalte1, zeile.Spalte2, zeile.Spalte3, zeile.Spalte4, zeile.Spalte5};
}

// Inverse of `FormelWerte`: index 0 is column 1, index 4 column 5, so both functions must keep the
// same order.
FormelWerteZeile FormelWerteZeileAus(const std::array<double, 5>& werte) {
    FormelWerteZeile z;
    z.Spalte1 = werte[0];
    z.Spalte2 = werte[1];
    z.Spalte3 = werte[2];
    z.Spalte4 = werte[3];
    z.Spalte5 = werte[4];
    return z;
}

void FolgeZeileLeeren(FolgeZeile& zeile) {
    zeile = FolgeZeile{};
    // Both lengths repeat the table's widths: characters 96 to 97 here, character 108 for
    // `Abschluss`.
    zeile.Zeichen2 = NulText(2);
    zeile.Abschluss = NulText(1);
}

// The fresh record suffices, as this table has no Text field to override.
void ZahlenSatzLeeren(ZahlenSatz& satz) { satz = ZahlenSatz{}; }

}  // namespace GLTyp
