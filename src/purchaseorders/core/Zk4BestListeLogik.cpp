/*
 * Supplies the purchase-order list with its fixed tables and turns one stored header into the
 * fourteen cell texts of a row. The column table, the group table and the row builder depend on
 * each other by position: a column moved in one has to move in the others and in the column
 * constants of the class. Lock state, long-text font rule and amount text come from code shared
 * with other document lists, called here with the purchase-order record type, kind or key kind. No
 * state is kept between calls.
 */
#include "purchaseorders/core/Zk4BestListeLogik.h"

#include "base/core/DateUtil.h"

#include "base/core/QuickPak.h"
#include "base/storage/ChannelIo.h"
#include "docprint/core/DokumentBetrag.h"
#include "documents/core/DokumentArten.h"

namespace Zk4BestListeLogikDetail {

// The widths in characters of the grid font; the order date and the two
// postcodes take more than the designed 10 and 6, as in the quote list, so
// that "yyyy.mm.dd" and a country code with a postcode of five ("DE-80331")
// show whole in this grid's font.
const std::array<Zk4BestListeLogik::Spalte, Zk4BestListeLogik::kSpalten> kSpalten{{
    {"Bestellnr.", 10, false, false, false},
    {"Bestelltitel", 30, false, false, true},
    {"Nummer", 10, false, false, false},
    {"Name", 22, false, false, false},
    {"PLZ", 9, false, false, false},
    {"Ort", 17, false, false, true},
    {"Betrag", 12, true, false, false},
    {"Bestelldat.", 12, false, false, false, true},
    {"Lieferterm.", 10, false, false, true},
    {"Nummer", 10, false, false, false},
    {"Name", 22, false, false, false},
    {"PLZ", 9, false, false, false},
    {"Ort", 17, false, false, false},
    {" SaNr.", 6, false, true, false},
}};

// Columns count from 1 here: {3, 4} spans columns 3 to 6, which are cells z[2] to z[5] of a row.
// The four groups cover columns 1 to 13 without a gap; the hidden column 14 has no caption.
const std::array<Zk4BestListeLogik::Gruppe, 4> kGruppen{{
    {1, 2, "Bestellung"},
    {3, 4, "Bestelladresse"},
    {7, 3, ""},
    {10, 4, "Lieferadresse"},
}};

QString R(const QString& text) { return zk::QPRTrim(text); }

}  // namespace Zk4BestListeLogikDetail

namespace BestListeD = Zk4BestListeLogikDetail;

const std::array<Zk4BestListeLogik::Spalte, Zk4BestListeLogik::kSpalten>& Zk4BestListeLogik::Spalten() {
    return BestListeD::kSpalten;
}

const std::array<Zk4BestListeLogik::Gruppe, 4>& Zk4BestListeLogik::Gruppen() { return BestListeD::kGruppen; }

// With a blank country code the hyphen is left out too: "  " and "80331" give "80331".
QString Zk4BestListeLogik::PlzText(const QString& landId, const QString& plz) {
    return BestListeD::R(landId.trimmed().isEmpty() ? plz : landId + QLatin1Char('-') + plz);
}

// Cells count from 0 while the column constants count from 1, so kSpalteBetrag = 7 is z[6] and
// kSpalteKdNr = 3 is z[2].
Zk4BestListeLogik::Zeile Zk4BestListeLogik::ZeileVon(const GLTyp::BestellungKopf& k, qint32 satzNr) {
    namespace D = BestListeD;
    Zeile z;
    z[0] = D::R(k.Nr);
    z[1] = D::R(k.Tit);
    z[2] = D::R(k.KdNr);
    z[3] = D::R(k.Adr1);
    z[4] = PlzText(k.LandID, k.Plz);
    z[5] = D::R(k.Ort1);
    // The record bytes are passed as a callable, so the header is encoded only if the amount
    // function asks for them.
    z[6] = zk::docprint::DokumentBetragText(
        modZk4_01::DokumentArt::Bestellung, [&k] { return k.toBytes(); }, k.Bet, k.PtrPos);
    z[7] = DatumText(k.Dat);
    // The delivery date as typed; what an empty date box leaves shows as nothing.
    z[8] = BIBModul01::DatumstextLeer(k.Ort0) ? QString() : D::R(k.Ort0);
    z[9] = D::R(k.LKdNr);
    z[10] = D::R(k.LAdr1);
    z[11] = PlzText(k.LLandID, k.LPlz);
    z[12] = D::R(k.LOrt1);
    z[13] = QString::number(satzNr);
    return z;
}

Zk4BestListeLogik::Schutz Zk4BestListeLogik::SchutzDerZeilen(const zk::grid::GridModel& grid, qint16 kanal,
                                                             qint32 letzter) {
    // The template argument decides how the records are decoded, so it has to match the file that
    // the key kind belongs to.
    return SchutzNachSperre<GLTyp::BestellungKopf>(grid, kanal, letzter, kSchluesselArt);
}

Zk4BestListeLogik::Menueregeln Zk4BestListeLogik::MenueregelnVon(const QString& langtextSchrift) {
    const LangtextRegel langtext = LangtextRegelVon(langtextSchrift);
    return {langtext.langtextSchrift, langtext.langtextCaption};
}

std::vector<Zk4BestListeLogik::Symbol> Zk4BestListeLogik::Symbole() {
    SymbolFolge t("Bestellung anlegen", "Bestellung kopieren", "Bestellung löschen");
    t.knopf("ID_BK", 18, "Bestellungskopfdaten bearbeiten").knopf("ID_BL", 2, "Bestellung bearbeiten");
    t.trenner().knopf("ID_PRN", 17, "Bestellung drucken").trenner().adressen().trenner().hilfe();
    return t.tabelle();
}

zk::KopieRegeln Zk4BestListeLogik::KopieRegeln() {
    zk::KopieRegeln r;
    // Both records arrive as raw bytes. The changes are made on a decoded header and reach the
    // copy only through the final toBytes.
    r.kopf = [](const QByteArray& quelle, QByteArray& kopie) {
        const GLTyp::BestellungKopf q = GLTyp::BestellungKopf::fromBytes(quelle);
        GLTyp::BestellungKopf k = GLTyp::BestellungKopf::fromBytes(kopie);
        k.Stat = q.Stat;  // the delivery state is the source's
        k.Ort2 = QString();
        kopie = k.toBytes();
    };
    // Same rule as for an order made from a quote: an emptied Wp ends the alternative.
    r.position = [](GLTyp::PosSatz& p) { p.Wp = QString(); };
    return r;
}
