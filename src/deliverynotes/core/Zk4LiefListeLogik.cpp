/*
 * Turns delivery-note headers into grid rows and controls how the grid filters, sorts and marks
 * them. The class keeps no state of its own: the grid model holds the rows, and the caller holds
 * the Sortierung, which can be loaded from and stored in the registry. Rows and columns count from
 * 1 in the grid but from 0 in the row arrays, so the order in Spalten, ZeileVon and the column
 * constants must agree. A refresh filters first and then repeats the last sort.
 */
#include "deliverynotes/core/Zk4LiefListeLogik.h"

#include <QVariant>

#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/platform/Registry.h"
#include "base/storage/ChannelIo.h"
#include "documents/core/KopfDateiSchritte.h"
#include "grid/core/GridModel.h"
#include "grid/core/GridTypes.h"

namespace Zk4LiefListeLogikDetail {

// Part of the registry path, like the two value names below; with another text, sort settings
// already stored would no longer be found.
const QString kFenster = QStringLiteral("Zk4LiefListeFrm");
const QString kSortCol = QStringLiteral("SortCol");
const QString kSortOrder = QStringLiteral("SortOrder");

// Makes `row` the active cell in column 1 and marks it.
void Aktivieren(zk::grid::GridModel& g, int row) {
    g.setActiveCell(1, row);
    g.setCurrentCell(1, row);
    g.setMarked(row, true);
}

// Compares the whole cell text, trailing blanks included, so a trimmed number does not match a
// padded one. Rows start at 1, which leaves 0 free for "not found".
int Zeile(const zk::grid::GridModel& g, const QString& nummer) {
    for (int r = 1; r <= g.maxRows(); ++r)
        if (g.text(Zk4LiefListeLogik::kSpalteNr, r) == nummer) return r;
    return 0;
}

}  // namespace Zk4LiefListeLogikDetail

// Entry i describes grid column i + 1 and must match z[i] in ZeileVon: the postcode is entry 6
// here and column 7 in the grid.
const std::array<Zk4LiefListeLogik::Spalte, Zk4LiefListeLogik::kSpalten>& Zk4LiefListeLogik::Spalten() {
    // The date and the postcode take more than designed, so "yyyy.mm.dd" and a
    // postcode behind its country code show whole at every zoom.
    static const std::array<Spalte, kSpalten> spalten{{
        {"Liefersch.Nr.", 12, false, false, false},
        {"Baustelle", 11, false, false, false},
        {"Datum", 11, false, false, false, true},
        {"Bearbeiter", 10, false, false, true},
        {"Empf.Nr.", 10, false, false, false},
        {"Name", 22, false, false, false},
        {"PLZ", 10, false, false, false},
        {"Ort", 20, false, false, false},
        {"Rech.Nr", 9, false, false, false},
        {" SaNr.", 5, false, true, false},
    }};
    return spalten;
}

QString Zk4LiefListeLogik::PlzText(const QString& landId, const QString& plz) {
    // A code of blanks counts as none; otherwise the result would begin with blanks and a dash.
    if (zk::QPTrim(landId).isEmpty()) return plz;
    return landId + QLatin1Char('-') + plz;
}

Zk4LiefListeLogik::Zeile Zk4LiefListeLogik::ZeileVon(const GLTyp::LieferscheinKopf& k, qint32 satzNr) {
    Zeile z;
    z[0] = k.Nr;
    z[1] = k.Baust;
    z[2] = DatumText(k.Dat);
    z[3] = k.Bearb;
    z[4] = k.EKdNr;
    z[5] = k.EAdr1;
    z[6] = PlzText(k.ELandID, k.EPlz);
    z[7] = k.EOrt1;
    z[8] = k.ReNr;
    // The record number travels with its row, so a sorted row still leads to its record.
    z[9] = QString::number(satzNr);
    return z;
}

bool Zk4LiefListeLogik::KopfLesen(qint16 kanal, qint32 satzNr, GLTyp::LieferscheinKopf& kopf) {
    return zk::SatzLesen(kanal, satzNr, kopf);
}

// ---- Filter ------------------------------------------------------------------------

void Zk4LiefListeLogik::FilterAnwenden(zk::grid::GridModel& g, bool an) {
    // The previous state is put back at the end, so a caller that had already switched redrawing
    // off does not get it back on early.
    const bool redraw = g.redraw();
    g.setRedraw(false);
    for (int r = 1; r <= g.maxRows(); ++r) {
        // Shown first in every case, so a row hidden by an earlier run reappears once the filter
        // is off or its invoice number is blank.
        g.setRowHidden(r, false);
        if (!zk::QPTrim(g.text(kSpalteReNr, r)).isEmpty()) g.setRowHidden(r, an);
    }
    const int aktiv = g.activeRow();
    if (aktiv >= 1 && aktiv <= g.maxRows() && g.rowHidden(aktiv)) {
        // The top row shown: the first row from the top row on that is not hidden.
        int ziel = 0;
        for (int r = std::max(1, g.topRow()); r <= g.maxRows() && !ziel; ++r)
            if (!g.rowHidden(r)) ziel = r;
        // Reached without a target when everything from the top row down is hidden. With top row 5
        // of 8 and rows 5 to 8 hidden, the search goes upwards and takes row 4 if it is shown. If
        // all rows are hidden, the active cell stays where it is.
        for (int r = std::min(g.maxRows(), g.topRow()); r >= 1 && !ziel; --r)
            if (!g.rowHidden(r)) ziel = r;
        if (ziel) {
            g.setActiveCell(1, ziel);
            g.setCurrentCell(1, ziel);
        }
    }
    g.setRedraw(redraw);
}

// ---- Sort ----------------------------------------------------------------------------

QString Zk4LiefListeLogik::FensterSchluessel() {
    return zk::programIdentity().gFormsKey + QLatin1Char('\\') + Zk4LiefListeLogikDetail::kFenster;
}

Zk4LiefListeLogik::Sortierung Zk4LiefListeLogik::SortierungLesen() {
    namespace D = Zk4LiefListeLogikDetail;
    Sortierung s;
    bool ok = false;
    const int spalte =
        BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, FensterSchluessel(), D::kSortCol, 0)
            .toInt(&ok);
    // Zero is valid and means no sort; a stored 12 or a text that is no number falls back to it.
    s.spalte = ok && spalte >= 0 && spalte <= kSpalten ? spalte : 0;
    const int folge =
        BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, FensterSchluessel(), D::kSortOrder, 2)
            .toInt(&ok);
    s.folge = ok && (folge == 1 || folge == 2) ? folge : 2;
    return s;
}

// The order stored is the one for the next title click, not the one the rows are in now.
void Zk4LiefListeLogik::SortierungSchreiben(const Sortierung& s) {
    namespace D = Zk4LiefListeLogikDetail;
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, FensterSchluessel(), D::kSortCol,
                             QVariant::fromValue<qint32>(s.spalte));
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, FensterSchluessel(), D::kSortOrder,
                             QVariant::fromValue<qint16>(qint16(s.folge)));
}

void Zk4LiefListeLogik::TitelSortieren(zk::grid::GridModel& g, Sortierung& s, int spalte) {
    if (spalte < 1 || spalte > kSpalten) return;
    s.spalte = spalte;
    const bool redraw = g.redraw();
    g.setRedraw(false);
    // Covers rows 1 to maxRows, hidden ones included, so switching the filter off later shows a
    // fully sorted list.
    g.sortRows({zk::grid::SortKey{spalte, s.folge}}, 1, g.maxRows());
    s.folge = s.folge == 1 ? 2 : 1;
    // The active row is asked for after the sort, so the mark falls on the row that is active
    // then.
    g.markOnly(g.activeRow());
    g.setRedraw(redraw);
}

void Zk4LiefListeLogik::AnsichtErneuern(zk::grid::GridModel& g, bool filter, Sortierung& s) {
    if (g.maxRows() <= 0) return;
    FilterAnwenden(g, filter);
    if (s.spalte > 0) {
        // `folge` already holds the next click's order, so it is turned back to repeat the last
        // one. After an ascending sort it is 2: here it becomes 1, TitelSortieren sorts ascending
        // and leaves 2 again.
        s.folge = s.folge == 1 ? 2 : 1;
        TitelSortieren(g, s, s.spalte);
    }
}

// Marks are added, not replaced, and a row hidden by the filter stays hidden.
bool Zk4LiefListeLogik::NummerMarkieren(zk::grid::GridModel& g, const QString& nummer) {
    namespace D = Zk4LiefListeLogikDetail;
    const int row = D::Zeile(g, nummer);
    if (!row) return false;
    D::Aktivieren(g, row);
    return true;
}

bool Zk4LiefListeLogik::NummerAlleinMarkieren(zk::grid::GridModel& g, const QString& nummer) {
    namespace D = Zk4LiefListeLogikDetail;
    const int row = D::Zeile(g, nummer);
    if (!row) return false;
    // Comes after the search, so an unknown number leaves the existing marks alone.
    g.unmarkAll();
    g.setRowHidden(row, false);
    D::Aktivieren(g, row);
    return true;
}

// ---- Menus, toolbar, keys ----------------------------------------------------------------

Zk4LiefListeLogik::Menueregeln Zk4LiefListeLogik::MenueregelnVon(const QString& langtextSchrift,
                                                                 bool dokuSys) {
    const LangtextRegel langtext = LangtextRegelVon(langtextSchrift);
    // Filled by position: the order must follow the members of Menueregeln.
    return {langtext.langtextSchrift, langtext.langtextCaption, dokuSys};
}

// Takes no account of dokuSys: the export and import entries are in the table either way, and only
// MenueregelnVon passes that switch on.
std::vector<Zk4LiefListeLogik::Symbol> Zk4LiefListeLogik::Symbole() {
    SymbolFolge t("Lieferschein anlegen", "Lieferschein kopieren", "Lieferschein löschen");
    t.knopf("ID_BK", 18, "Lieferscheinkopfdaten bearbeiten").knopf("ID_BL", 2, "Lieferschein bearbeiten");
    t.trenner().knopf("ID_PRN", 17, "Lieferschein drucken").trenner().adressen().trenner();
    t.knopf("ID_EXP", 21, "Lieferscheine exportieren ...")
        .knopf("ID_IMP", 22, "Lieferscheine importieren ...");
    t.trenner().hilfe();
    return t.tabelle();
}
