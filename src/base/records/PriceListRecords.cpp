/*
 * Expands the price-list and material-list record definitions and builds the blank articles, each
 * by resetting the whole record and then setting the fields whose blank value differs from the
 * default.
 */
#include "base/records/PriceListRecords.h"

namespace GLTyp {

ZK_RECORD_DEFINE(PLSatz, ZK_PLSATZ_FIELDS)
ZK_RECORD_DEFINE(PLKopf, ZK_PLKOPF_FIELDS)
ZK_RECORD_DEFINE(PLGruppe, ZK_PLGRUPPE_FIELDS)
ZK_RECORD_DEFINE(PLKategorie, ZK_PLKATEGORIE_FIELDS)
ZK_RECORD_DEFINE(PLHilfsZeile, ZK_PLHILFSZEILE_FIELDS)
ZK_RECORD_DEFINE(FolgedatenSatzZeile, ZK_FOLGEDATENSATZZEILE_FIELDS)
ZK_RECORD_DEFINE(BMKopf, ZK_BMKOPF_FIELDS)
ZK_RECORD_DEFINE(BMSatzM, ZK_BMSATZM_FIELDS)
ZK_RECORD_DEFINE(BMSatzG, ZK_BMSATZG_FIELDS)
ZK_RECORD_DEFINE(BMSatzA, ZK_BMSATZA_FIELDS)

// `Reserve1` (bytes 15-16) stays blank with the texts around it; a new
// article holds blanks in all of bytes 1 to 60.
void ArtikelLLeeren(PLSatz& satz) {
    // Must come first: it overwrites every field, including those set below.
    satz = PLSatz{};
    satz.Kenn = QStringLiteral("L");
    satz.Reserve2 = NulText(4);
    satz.Reserve6 = satz.Reserve7 = satz.Reserve8 = -1;
}

void ArtikelMLeeren(BMSatzM& satz) {
    satz = BMSatzM{};
    satz.Kenn = QStringLiteral("M");
    satz.Feld109 = satz.Feld111 = satz.Feld113 = -1;
    // The count matches the field's width of 4, bytes 203 to 206.
    satz.Feld203 = NulText(4);
}

void ArtikelGLeeren(BMSatzG& satz) {
    satz = BMSatzG{};
    satz.Kenn = QStringLiteral("G");
    satz.Feld109 = satz.Feld111 = satz.Feld113 = -1;
}

// No -1 codes here: bytes 109 to 112 are text in this layout.
void ArtikelALeeren(BMSatzA& satz) {
    satz = BMSatzA{};
    satz.Kenn = QStringLiteral("A");
    satz.Feld212 = NulText(8);
}

}  // namespace GLTyp
