/*
 * Builds the rows of the project's invoice list from header records and answers the grid's
 * questions about them. ZeileVon turns a header and the customer data from KundenDatenLesen into
 * one text per column, in the order of kSpalten. Rows may still be unfilled: Offen recognises them
 * by their empty cells, ImBlick gives the rows worth filling now, and SchutzDerZeilen finds the
 * record of an unfilled row from its position. The general list rules come from
 * DokumentListeRegeln.
 */
#include "invoices/core/Zk4RechListeLogik.h"

#include <algorithm>

#include "base/core/CurrentProject.h"
#include "base/core/FieldPacking.h"
#include "base/core/QuickPak.h"
#include "base/storage/ChannelIo.h"
#include "docprint/core/RechnungsBetraege.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/RechnungKundenDaten.h"
#include "grid/core/GridModel.h"

namespace Zk4RechListeLogikDetail {

// Widths in characters of the grid font; the date columns and the postcode
// take room for "yyyy.mm.dd" and "AT-1010", as in the quote list.
const std::array<Zk4RechListeLogik::Spalte, Zk4RechListeLogik::kSpalten> kSpalten{{
    {"Rechn. Nr.", 11, false, false, false},
    {"Rechn. Titel", 14, false, false, true},
    {"Kundennr.", 12, false, false, false},
    {"Name", 22, false, false, false},
    {"PLZ", 9, false, false, false},
    {"Ort", 17, false, false, true},
    {"Bauvorh.", 12, false, false, true},
    {"Betrag", 13, true, false, false},
    {"Zahlungs- betrag", 16, true, false, false},
    {"Offener Betrag", 14, true, false, true},
    {"Datum", 11, false, false, false, true},
    {"Planzahl- Datum", 15, false, false, false, true},
    {"Istzahl- Datum", 14, false, false, true, true},
    {"M", 3, false, false, true},
    {"Kundenkostenstelle", 18, false, false, false},
    {"Interne Kostenstelle", 20, false, false, false},
    {"Kundenkategorie", 15, false, false, false},
    {"Kunde seit", 11, false, false, false, true},
    {"Versandt", 8, false, false, false},
    {"Verweis zu", 11, false, false, false},
    {"BAS", 8, false, false, false},
    {"Stundenaufwand", 14, true, false, false},
    {" SaNr.", 5, false, true, false},
}};

// The same bit as ZahlungenLogik::kStornoBit, which the payments window sets; if the two differed,
// the list would miss cancellations made there.
constexpr int kStornoBit = 1;

QString R(const QString& text) { return zk::QPRTrim(text); }

}  // namespace Zk4RechListeLogikDetail

namespace RechListeD = Zk4RechListeLogikDetail;

const std::array<Zk4RechListeLogik::Spalte, Zk4RechListeLogik::kSpalten>& Zk4RechListeLogik::Spalten() {
    return RechListeD::kSpalten;
}

bool Zk4RechListeLogik::Storniert(const GLTyp::RechnungKopf& kopf) {
    return zk::GetBit(kopf.Bit, RechListeD::kStornoBit);
}

// A cancelled invoice shows "storno" in place of its planned date; the stored date is not changed.
QString Zk4RechListeLogik::PlanzahlText(const GLTyp::RechnungKopf& kopf) {
    return Storniert(kopf) ? QStringLiteral("storno") : DatumText(kopf.PDat);
}

double Zk4RechListeLogik::Stunden(const GLTyp::RechnungKopf& kopf) { return kopf.Stunden; }

// The index of each cell is its column in kSpalten, so a column added or moved there has to be
// added or moved here too.
Zk4RechListeLogik::Zeile Zk4RechListeLogik::ZeileVon(const GLTyp::RechnungKopf& k, const KundenDaten& kunde,
                                                     qint32 satzNr) {
    namespace D = RechListeD;
    using L = DokumentListeRegeln;
    Zeile z;
    z[0] = D::R(k.Nr);
    z[1] = D::R(k.Tit);
    z[2] = D::R(k.KdNr);
    z[3] = D::R(k.RAdr1);
    // Country "AT" and postcode "1010" give "AT-1010"; with a blank country code the cell is just
    // "1010", without a dash.
    z[4] = D::R(k.RLndCode.trimmed().isEmpty() ? k.RPlz : k.RLndCode + QLatin1Char('-') + k.RPlz);
    z[5] = D::R(k.ROrt1);
    z[6] = D::R(k.BauVorh);
    // The same reckoning gives KopfLesen its invoice amount, so the list and the payments window
    // start from the same figure.
    const zk::docprint::RechnungsBetraege b =
        zk::docprint::RechnungsBetraegeVon(zk::currentProject().gProjekt, k);
    z[7] = L::BetragText(b.betrag);
    z[8] = L::BetragText(b.bezahlt);
    z[9] = L::BetragText(b.offen);
    z[10] = L::DatumText(k.Dat);
    z[11] = PlanzahlText(k);
    z[12] = L::DatumText(k.IDat);
    // Dunning level 0 leaves the cell empty, so that only invoices with a level stand out.
    z[13] = k.ManStuf == 0 ? QString() : QString::number(k.ManStuf);
    z[14] = D::R(k.KstNr);
    z[15] = kunde.interneKostenstelle;
    z[16] = kunde.kategorie;
    z[17] = kunde.kundeSeit;
    z[18] = k.VersFlag != 0 ? QStringLiteral("1") : QStringLiteral("0");
    z[19] = D::R(k.NrVerweis);
    z[20] = D::R(k.Feld854);
    z[21] = L::BetragText(Stunden(k));
    // The record number leads from a row back to its record and also marks the row as filled for
    // Offen.
    z[22] = QString::number(satzNr);
    return z;
}

Zk4RechListeLogik::KundenDaten Zk4RechListeLogik::KundenDatenLesen(qint32 start, qint16 folgeKanal,
                                                                   qint32 hoechster) {
    KundenDaten d;
    // Without a start or an open channel there is nothing to read, and the row gets three empty
    // texts. A failed read below ends the same way, so a caller cannot tell the two cases apart.
    if (start <= 0 || folgeKanal <= 0) return d;
    modZk4_01::KundenDatenWerte werte;
    QList<qint32> bloecke;
    qint16 kanal = folgeKanal;
    if (!modZk4_01::RechnungKundenDaten(modZk4_01::KundenDatenModus::Lesen, start, kanal, hoechster, bloecke,
                                        werte))
        return d;
    if (werte[0].isValid() && !werte[0].toString().trimmed().isEmpty())
        d.interneKostenstelle = werte[0].toString().trimmed();
    d.kategorie = werte[1].toString().trimmed();
    d.kundeSeit = werte[2].toString().trimmed();
    return d;
}

// The shared routine walks the rows; the first callback reads one invoice and reports its number
// and lock, the second supplies a record number where the row has none yet.
Zk4RechListeLogik::Schutz Zk4RechListeLogik::SchutzDerZeilen(const zk::grid::GridModel& grid, qint16 kanal,
                                                             qint32 letzter) {
    return DokumentListeRegeln::SchutzDerZeilen(
        grid, kanal, letzter, 101, kSpalteSatzNr,
        [](qint16 k, qint32 satz) {
            GLTyp::RechnungKopf kopf;
            KopfZustand z;
            z.gelesen = KopfLesen(k, satz, kopf);
            z.nummer = zk::QPRTrim(kopf.Nr);
            // The lock field means something only if the record was read, so a failed read reports
            // no lock.
            z.gesperrt = z.gelesen && Gesperrt(kopf.Lock);
            return z;
        },
        [&grid](int row) {
            // A row not filled yet stands at its record's place.
            return Offen(grid, row) ? qint32(row) + modZk4_01::kErsterDokumentSatz - 1 : 0;
        });
}

// One row more than the fully visible ones is taken, for a row cut off at the bottom edge. With
// top row 5, 10 full rows and `mindestens` 0 the range is 5 to 15, or less if the grid ends
// earlier. An empty grid gives 1 to 0, a range without rows.
Zk4RechListeLogik::Bereich Zk4RechListeLogik::ImBlick(const zk::grid::GridModel& grid, int mindestens) {
    Bereich b;
    b.erste = std::max(1, grid.topRow());
    const int sichtbar = grid.fullyVisibleRows();
    const int anzahl = std::max(sichtbar + 1, mindestens);
    b.letzte = std::min(grid.maxRows(), b.erste + anzahl - 1);
    return b;
}

// Both cells are needed: a filled row whose invoice number is blank still has its record number
// and must not be taken for unfilled.
bool Zk4RechListeLogik::Offen(const zk::grid::GridModel& grid, int row) {
    // Asked of every row on each load: the cells are read in place, not copied.
    return grid.cellText(kSpalteNr, row).isEmpty() && grid.cellText(kSpalteSatzNr, row).isEmpty();
}

// The calls run in the order of the buttons, so moving one moves its button. The e-mail and CRM
// entries are appended after the help entry, and the ones before them stay the same whatever the
// two flags are.
std::vector<Zk4RechListeLogik::Symbol> Zk4RechListeLogik::Symbole(bool intern, bool crm) {
    SymbolFolge t("Rechnung anlegen", "Rechnung kopieren", "Rechnung löschen");
    t.knopf("ID_AK", 18, "Rechnungskopfdaten bearbeiten").knopf("ID_AL", 2, "Rechnung bearbeiten").trenner();
    t.knopf("ID_PRN", 17, "Rechnung drucken").trenner().adressen().trenner();
    t.knopf("ID_PRJW", 31, "Projekt wechseln").trenner().hilfe();
    if (intern) t.knopf("ID_EMAIL", 66, "Rechnung als E-Mail versenden");
    if (crm) t.crm();
    return t.tabelle();
}
