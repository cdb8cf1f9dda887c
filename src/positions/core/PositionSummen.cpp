/*
 * Computes all sums in one pass from the first to the last used row. Three running pairs of amount
 * and margin, for subtotal, grand total and open group, collect the article rows and are cleared
 * at the rows that close them. Results go into the grid, while the document total and the flag for
 * a missing grand total are kept for the label text.
 */
#include "positions/core/PositionSummen.h"

#include <cmath>

#include "base/core/TextCatalogue.h"

#include "positions/core/PositionSpalten.h"
#include "positions/core/PositionenZeilen.h"
#include "positions/core/Preisfindung.h"
#include "ui/core/InputMaskRules.h"

namespace zk::positions {

namespace PositionSummenDetail {

// An amount and its margin.
struct Paar {
    double betrag = 0.0;
    double deckung = 0.0;
    Paar& operator+=(const Paar& p) {
        betrag += p.betrag;
        deckung += p.deckung;
        return *this;
    }
};

// A sum cell is written only when its text changes: a recomputation after
// each keystroke then announces only the cells that show something new.
void ZelleSetzen(grid::GridModel& grid, int col, int row, const QString& text) {
    if (grid.text(col, row) != text) grid.setText(col, row, text);
}

void Schreiben(grid::GridModel& grid, int row, const Paar& p) {
    ZelleSetzen(grid, Spalte::Betrag, row, ZellZahl(p.betrag));
    ZelleSetzen(grid, Spalte::Deckung, row, ZellZahl(p.deckung));
}

void KursivSetzen(grid::GridModel& grid, int col, int row, bool kursiv) {
    if (grid.effectiveStyle(col, row).italic.value_or(false) != kursiv)
        grid.setStyle(&grid::CellStyle::italic, grid::CellRange{col, row, col, row}, kursiv);
}

}  // namespace PositionSummenDetail

void PositionSummen::neuRechnen() {
    namespace D = PositionSummenDetail;
    if (ausgesetzt_) return;
    D::Paar zwischen, gesamt, gruppe;
    double dokument = 0.0;
    bool summe = false;  // a grand-total row was seen
    int kopf = 0;  // the open group's heading row
    bool alternativ = false;
    // Ends the open group and does nothing when none is open. A heading without a number gets its
    // italics but no total; resetting alternativ lets the rows that follow count towards the grand
    // total again.
    const auto schliessen = [&] {
        if (kopf == 0) return;
        const bool kursiv = alternativ;
        D::KursivSetzen(grid_, Spalte::Betrag, kopf, kursiv);
        D::KursivSetzen(grid_, Spalte::Deckung, kopf, kursiv);
        if (!grid_.text(Spalte::ArtNr, kopf).trimmed().isEmpty()) D::Schreiben(grid_, kopf, gruppe);
        gruppe = {};
        kopf = 0;
        alternativ = false;
    };
    const int n = PositionenZeilen::LetzteBenutzteZeile(grid_);
    for (int i = 1; i <= n; ++i) {
        const QString t = grid_.text(Spalte::Typ, i).trimmed();
        if (t == ZeilenTyp::Zwischensumme) {
            D::Schreiben(grid_, i, zwischen);
            zwischen = {};
        } else if (t == ZeilenTyp::Gesamtsumme) {
            summe = true;
            D::Schreiben(grid_, i, gesamt);
            schliessen();
            dokument += gesamt.betrag;
            zwischen = {};
            gesamt = {};
        } else if (t == ZeilenTyp::Gruppe) {
            // The old group must be closed before kopf moves, or its total would be written into
            // the new heading.
            schliessen();
            kopf = i;
            alternativ = grid_.text(Spalte::Wp, i).trimmed() == kAlternativ;
            zwischen = {};
        } else if (t.isEmpty() || t == ZeilenTyp::Zusatz) {
            // Types not tested here add nothing. Example: an article of 100, then a W heading with
            // 50 under it, then SG: a numbered heading shows 50, the grand total 100.
            const D::Paar p{ZellWert(grid_, Spalte::Betrag, i), ZellWert(grid_, Spalte::Deckung, i)};
            zwischen += p;
            if (kopf != 0) gruppe += p;
            if (!alternativ) gesamt += p;
        }
    }
    schliessen();
    dokumentSumme_ = dokument;
    // Without a grand-total row gesamt was never cleared and holds all article rows outside
    // alternative groups; a sum below half a cent counts as none.
    ohneGesamtsumme_ = !summe && std::abs(gesamt.betrag) >= 0.005;
}

QString PositionSummen::summenText() const {
    if (ohneGesamtsumme_) return Txt(28305);
    return InputMaskRules::FormatZahl(dokumentSumme_, QStringLiteral("#,0.00;;\\ \\"));
}

}  // namespace zk::positions
