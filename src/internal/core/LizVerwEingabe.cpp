// The customer module editor's field entry: the lock taken when an editable
// field gets the focus, the take-over of a detail field into its row (or
// into the marked rows of block editing), the edit stamp, the dependent
// fields, and the grid's own commands (cursor limit, header sort, block
// selection, copy and paste, insert and delete).
#include <cmath>
#include <utility>

#include "base/core/DateUtil.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/core/ValueUtil.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "grid/core/GridCells.h"
#include "internal/core/Liz2004Cls.h"
#include "internal/core/LizAdresseSchreiben.h"
#include "internal/core/LizVerwLogik.h"
#include "internal/core/LizVerwSpalten.h"
#include "ui/core/InputMaskRules.h"

namespace LizVerwEingabeDetail {

const QString kLeeresDatum = QStringLiteral("__.__.____");

// Only the wholly untouched date mask becomes empty; a partly filled one such as "12.__.____"
// passes through unchanged.
QString OhneMaske(const QString& text) { return text == kLeeresDatum ? QString() : text; }

}  // namespace LizVerwEingabeDetail

// ---- The lock ------------------------------------------------------------------

bool LizVerwLogik::SperreNehmen() {
    if (!liz_) return false;
    // Later calls stop here while the lock is held. Reading the customer again at this point would
    // refill a changed grid and lose the entries made since.
    if (gesperrt_) return true;
    const QString eigener = zk::QPTrim(zk::programIdentity().glUsr);
    const bool gesetzt = liz_->TableLock(eigener);
    // The lock counts as taken only if the call succeeds and the holder read back is this user;
    // otherwise the message is built from the holder read back.
    if (!gesetzt || liz_->TableLock() != eigener) {
        zk::MsgBox(zk::intern::GesperrtText(liz_->TableLock()), zk::MsgStyle::vbOKOnly,
                   QStringLiteral("ACHTUNG"));
        return false;
    }
    gesperrt_ = true;
    // What is shown was read before the lock: the customer is read again as
    // it stands under it, so the edit starts from another user's last save.
    const int zeile = SS.activeRow(), spalte = SS.activeCol();
    const QString match = liz_->Match();
    // A failed read alone does not end the edit; the match must have changed as well.
    if (!liz_->NachSperreLesen() && liz_->Match() != match) {
        // Gone meanwhile: nothing to edit.
        BIBModul01::Trace1(QStringLiteral("LizVerwLogik"), QStringLiteral("Kunde {1} nicht mehr gefunden"),
                           zk::QPTrim(match), 2);
        gesperrt_ = false;
        zeigeSatz(liz_->CurSaNr());
        return false;
    }
    // Sichern writes to AktSaNr, so it has to follow the record number the read ended on.
    AktSaNr = liz_->CurSaNr();
    maskeNachLesen();  // nobody saved it since it was shown: the grid stays
    SS.setActiveCell(std::max(1, spalte), std::max(1, zeile));
    ZeilenInfoAnzeigen();
    neuGelesen_ = true;
    return true;
}

// Answers true once after a lock with its new read, and clears the flag in the same step.
bool LizVerwLogik::NeuGelesen() { return std::exchange(neuGelesen_, false); }

// Field 0 holds the match, which MaskeToLizenz does not take back, so it opens without the lock;
// the other header fields need it.
bool LizVerwLogik::KopfFeldBetreten(int index) { return index == 0 || SperreNehmen(); }

bool LizVerwLogik::FeldBetreten(int index) {
    (void)index;
    // The lock comes before mode 2, because FeldVerlassen stamps rows only in that mode and a
    // refused field must leave no stamp.
    if (!SperreNehmen()) return false;
    EditModusSetzen(2);
    return true;
}

// ---- Take-over -------------------------------------------------------------------

QString LizVerwLogik::Gewandelt(int index, const QString& text) {
    namespace S = LizVerwSpalten;
    const QString t = LizVerwEingabeDetail::OhneMaske(text);
    switch (S::feld(index).wandlung) {
        case S::Wandlung::Gross: return zk::UpperTbl(t);
        case S::Wandlung::Zahl: {
            // Text that is no number and a value of practically zero both give an empty cell, so
            // "0" is not kept as a digit.
            if (!InputMaskRules::IstZahl(t)) return {};
            QString s = t;
            const double v = BIBModul01::FeldKompakt(u'D', s).toDouble();
            if (std::abs(v) < 1e-9) return {};
            // ZahlText writes ten decimals and cuts the trailing zeros: 2.5 becomes
            // "2.5000000000", then "2.5", and "2,5" where the session's decimal separator is a
            // comma.
            return ZahlText(v);
        }
        case S::Wandlung::Text: break;
    }
    return t;
}

// Writes date, time and user into the hidden columns 21 to 23 of the row, and the same texts into
// L2[9] and L2[10], as ZeilenInfoAnzeigen would show them. After a block, those labels hold the
// last row's stamp.
void LizVerwLogik::stempeln(int row) {
    const QString datum = BIBModul01::NumToDate(zk::Date2Num());
    const QString zeit = zk::Num2Time(zk::Time2Num());
    const QString usr = zk::programIdentity().glUsr;
    SS.setText(21, row, datum);
    SS.setText(22, row, zeit);
    SS.setText(23, row, usr);
    L2[9] = datum + QStringLiteral(" ") + zeit;
    L2[10] = usr;
}

void LizVerwLogik::FeldVerlassen(int index) {
    namespace S = LizVerwSpalten;
    if (!liz_ || index < 0 || index >= S::kDetailFelder) return;
    const int col = S::feld(index).spalte;
    const QString wert = Gewandelt(index, Im2[static_cast<size_t>(index)]);
    if (BlockEdit) {
        for (int r = blockVon; r <= blockBis; ++r) {
            SS.setText(col, r, wert);
            if (EditModus == 2) stempeln(r);
        }
        // Unless AuswahlAktiv is set, the block ends with this one field: the fields open again
        // and the details are read from the block's first row.
        if (!AuswahlAktiv) {
            Im2Frei.fill(true);
            BlockEdit = false;
            SS.setActiveCell(col, blockVon);
            ZeilenInfoAnzeigen();
        }
    } else {
        const int r = std::max(1, SS.activeRow());
        SS.setText(col, r, wert);
        // Works on Im2, not on the grid, so a type just typed opens or closes its dependent fields
        // at once.
        ZeilenFelderFreigeben();
        if (EditModus == 2) stempeln(r);
    }
    EditModusSetzen(1);
}

void LizVerwLogik::ZeilenFelderFreigeben() {
    // In block editing BlockAuswahl has left a single field open; working out the state here would
    // open others.
    if (BlockEdit) return;
    const QString typ = Im2[2].trimmed();
    const bool firma = typ.compare(QLatin1String("F"), Qt::CaseInsensitive) == 0 ||
                       typ.compare(QLatin1String("T"), Qt::CaseInsensitive) == 0;
    Im2Frei[3] = Im2Frei[4] = Im2Frei[11] = firma;
    Im2Frei[8] = Im2Frei[9] = Im2Frei[10] = Im2Frei[12] = true;
    // Field 14 depends on field 13 and opens only while that one has text.
    Im2Frei[14] = !Im2[13].trimmed().isEmpty();
}

int LizVerwLogik::NaechstesFeld(int index, int richtung) const {
    constexpr int n = LizVerwSpalten::kDetailFelder;
    for (int k = 1; k <= n; ++k) {
        // The second modulo keeps a backward step in range: from field 0 with direction -1 the
        // first try is (-1 + n) % n, the last field. At k = n the search is back at the start.
        const int i = ((index + richtung * k) % n + n) % n;
        if (Im2Frei[static_cast<size_t>(i)]) return i;
    }
    return index;
}

// ---- Grid commands ----------------------------------------------------------------

int LizVerwLogik::LetzteBelegteZeile() const {
    // A line counts as used by its module number in column 1 alone. The search runs from the
    // bottom, so gaps above the last used line are included.
    for (int r = kZeilen; r >= 1; --r)
        if (!zk::QPTrim(SS.text(1, r)).isEmpty()) return r;
    return 0;
}

// The cursor gets at most one line past the used ones: with 12 used, a click on row 40 lands on
// 13.
int LizVerwLogik::ZielZeile(int row) const { return std::min(row, LetzteBelegteZeile() + 1); }

void LizVerwLogik::ZelleBetreten(int col, int row) {
    if (BlockEdit) return;
    SS.setActiveCell(col, ZielZeile(row));
    ZeilenInfoAnzeigen();
}

void LizVerwLogik::KopfKlick(int col) {
    // A new column starts with order 1, and further clicks on it switch between 1 and 2. The
    // choice affects the display only, since MaskeToLizenz sorts by column 1 again before taking
    // the rows back.
    const int folge = col != SortSpalte ? 1 : (SortFolge == 1 ? 2 : 1);
    sortieren(col, folge);
}

int LizVerwLogik::BlockAuswahl(int col1, int row1, int col2, int row2) {
    (void)col2;
    const int letzte = LetzteBelegteZeile();
    if (letzte == 0) return -1;  // no used line: nothing to mark
    // Both ends are held within the used lines: with 12 used, rows 10 to 40 become 10 to 12, and a
    // second row above the first is raised to it.
    row1 = std::min(std::max(row1, 1), letzte);
    row2 = std::min(std::max(row2, row1), letzte);
    SS.setActiveCell(col1, row1);
    blockSpalte = col1;
    blockVon = row1;
    blockBis = row2;
    BlockEdit = true;
    Im2Frei.fill(false);
    const int feld = LizVerwSpalten::feldVonSpalte(col1);
    // Column 1 copies whole lines into SS2 and then drops to the end, where the block state set
    // above is undone.
    if (col1 == 1) {
        SS2.clear();
        SS2Aufgebaut = true;
        for (int r = row1; r <= row2; ++r) {
            QStringList zeile;
            for (int c = 1; c <= LizVerwSpalten::kSpalten; ++c) zeile << SS.text(c, r);
            SS2 << zeile;
        }
        zk::MsgBox(QStringLiteral("Es wurden ") + QString::number(SS2.size()) +
                   QStringLiteral(" Zeilen kopiert."));
    } else if (feld >= 0 && col1 != 15 && col1 <= 19) {
        // The one field whose value FeldVerlassen will write to every marked row; block mode stays
        // on for it.
        Im2Frei[static_cast<size_t>(feld)] = true;
        return feld;
    }
    Im2Frei.fill(true);
    BlockEdit = false;
    SS.setActiveCell(col1, row1);
    return -1;
}

int LizVerwLogik::KopierteZeilenEinfuegen() {
    if (!SS2Aufgebaut) return -1;
    const int n = static_cast<int>(SS2.size());
    const QString meldung =
        QStringLiteral("Es wurden ") + QString::number(n) + QStringLiteral(" Zeilen eingefügt.");
    if (n == 0) {
        zk::MsgBox(meldung);
        return 0;
    }
    const int p = LetzteBelegteZeile();
    // All or nothing: with 245 of 250 lines used, 10 copied ones are refused and the message gets
    // the 5 still free.
    if (p + SS2.size() > kZeilen) {
        zk::MsgBox(zk::Txt(88500).replace(QStringLiteral("{1}"), QString::number(kZeilen - p)),
                   zk::MsgStyle::vbOKOnly | zk::MsgStyle::vbExclamation);
        return -1;
    }
    if (!SperreNehmen()) return -1;
    for (int d = 0; d < SS2.size(); ++d)
        for (int c = 1; c <= LizVerwSpalten::kSpalten; ++c) SS.setText(c, p + 1 + d, SS2.at(d).value(c - 1));
    zk::MsgBox(meldung);
    // SS2Aufgebaut stays set, so a second paste reports 0 lines and returns 0, not -1.
    SS2.clear();
    return n;
}

bool LizVerwLogik::ZeileEinfuegen() {
    if (!liz_) return false;
    // Inserting pushes the last row out of the grid, so it must be unused.
    if (LetzteBelegteZeile() >= kZeilen) {
        zk::MsgBox(zk::Txt(88501), zk::MsgStyle::vbOKOnly | zk::MsgStyle::vbExclamation);
        return false;
    }
    if (!SperreNehmen()) return false;
    // Read after the lock, because taking it may refill the grid and sets the active cell again.
    const int r = std::max(1, SS.activeRow());
    SS.insertRows(r, 1);
    SS.setMaxRows(kZeilen);  // the blank last line goes
    ZeilenInfoAnzeigen();
    return true;
}

bool LizVerwLogik::ZeileLoeschen() {
    if (!liz_) return false;
    // Asked before the lock, so that a No leaves the customer unlocked.
    if (zk::MsgBox(QStringLiteral("Soll die aktuelle Zeile gelöscht werden?"),
                   zk::MsgStyle::vbYesNo | zk::MsgStyle::vbQuestion | zk::MsgStyle::vbDefaultButton1,
                   QStringLiteral("Zeile löschen?")) != zk::MsgAnswer::vbYes)
        return false;
    if (!SperreNehmen()) return false;
    const int r = std::max(1, SS.activeRow());
    SS.deleteRows(r, 1);
    SS.setMaxRows(kZeilen);  // a blank line comes in at the end
    ZeilenInfoAnzeigen();
    return true;
}

void LizVerwLogik::AenderungenVerwerfen() {
    if (!liz_) return;
    if (zk::MsgBox(
            QStringLiteral(
                "Sollen alle änderungen verworfen, und der letzte gesicherte Datenstand geladen werden?"),
            zk::MsgStyle::vbYesNo | zk::MsgStyle::vbQuestion | zk::MsgStyle::vbDefaultButton1) !=
        zk::MsgAnswer::vbYes)
        return;
    // Reads the record AktSaNr again, which refills a changed grid; a lock already held is kept.
    LizenzToMaske();
    ZeilenInfoAnzeigen();
}
