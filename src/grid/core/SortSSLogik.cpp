/*
 * Builds a list of columns from one header row on construction and then carries out the user's
 * choices on the grid. For sorting, each title maps to its column, and the chosen list positions
 * go to the shared sort. For showing and hiding, the selections arrive by list position and are
 * led back to a column by its header text. Hiding marked rows needs no list. The cell that was
 * current on construction is kept until closing restores it.
 */
#include "grid/core/SortSSLogik.h"

#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "grid/core/GridSortTools.h"

namespace SortSSLogikDetail {

double BreiteZumZeigen(const zk::grid::GridModel& grid, int col) {
    // A column with hardly any text would be too narrow to notice, so a measured width of 1.5 or
    // less becomes 2.
    const double w = grid.maxTextColWidth(col);
    return w <= 1.5 ? 2.0 : w;
}

}  // namespace SortSSLogikDetail

SortSSLogik::SortSSLogik(zk::grid::GridModel& grid, int aktion, int scanHeaderRow)
    : grid_(grid),
      aktion_(aktion),
      headerRow_(scanHeaderRow == 0 ? zk::grid::kHeaderRow : scanHeaderRow),
      keptCol_(grid.col()),
      keptRow_(grid.row()) {
    if (aktion_ == 1) {
        schluessel_ << zk::Txt(12875);
        const int kept = grid_.col();
        for (int c = 1; c <= grid_.maxCols(); ++c) {
            const QString t = zk::QPRTrim(grid_.text(c, headerRow_));
            grid_.setCol(c);
            if (grid_.colHidden(c) || t.isEmpty() || t.startsWith(u' ')) continue;
            if (titel_.count(t)) continue;  // a second column of the same title
            titel_[t] = c;
            schluessel_ << t;
        }
        grid_.setCol(kept);
    } else if (aktion_ == 2) {
        for (int c = 1; c <= grid_.maxCols(); ++c) {
            const QString t = grid_.text(c, headerRow_);
            // A header of blanks keeps its column out of the list, while a wholly empty header is
            // still listed.
            if (zk::QPRTrim(t).isEmpty() && !t.isEmpty() && t.at(0) == u' ') continue;  // blanks only
            grid_.setCol(c);
            spalten_.push_back(Eintrag{t, !grid_.colHidden(c)});
        }
        grid_.setCol(keptCol_);
    }
}

QStringList SortSSLogik::reihenfolgen() { return {zk::Txt(30440), zk::Txt(30445)}; }

int SortSSLogik::spalteVonTitel(const QString& titel) const {
    const auto it = titel_.find(titel);
    return it == titel_.end() ? 0 : it->second;
}

void SortSSLogik::sortieren(const int (&schluesselIndex)[3], const int (&reihenfolgeIndex)[3]) {
    zk::grid::GridSortTools::Sortieren(grid_, titel_, schluessel_, schluesselIndex, reihenfolgeIndex);
}

void SortSSLogik::auswahlAnzeigen(const std::vector<bool>& ausgewaehlt) {
    grid_.setRedraw(false);
    for (size_t i = 0; i < spalten_.size(); ++i) {
        // A selection shorter than the list counts the rest as not selected, so those columns are
        // hidden.
        const bool an = i < ausgewaehlt.size() && ausgewaehlt[i];
        spalten_[i].ausgewaehlt = an;
        int col = 0;
        for (int c = 1; c <= grid_.maxCols() && col == 0; ++c)
            if (grid_.text(c, headerRow_) == spalten_[i].text) col = c;
        if (col == 0) continue;
        if (an) {
            grid_.setColHidden(col, false);
            grid_.setColWidth(col, SortSSLogikDetail::BreiteZumZeigen(grid_, col));
        } else {
            grid_.setColHidden(col, true);
            grid_.setColWidth(col, 0);
        }
    }
    grid_.setRedraw(true);
}

void SortSSLogik::alleAnzeigen() {
    grid_.setRedraw(false);
    for (int c = 1; c <= grid_.maxCols(); ++c) {
        const QString t = grid_.text(c, headerRow_);
        if (t.startsWith(u' ')) continue;
        grid_.setColHidden(c, false);
        // A width of 0, as auswahlAnzeigen leaves it on a hidden column, would keep the column
        // invisible even when it is no longer hidden.
        if (grid_.colWidth(c) < 2) {
            grid_.setColWidth(c, 50);
            grid_.setColWidth(c, grid_.maxTextColWidth(c));
            if (grid_.colWidth(c) <= 1.5) grid_.setColWidth(c, 2);
        }
    }
    grid_.setRedraw(true);
}

void SortSSLogik::markierteZeilen(int option) {
    grid_.setRedraw(false);
    for (int r = 1; r <= grid_.maxRows(); ++r) {
        grid_.setRow(r);
        // Options 0 and 1 only hide, so their effects add up until option 2 shows every row again;
        // -1 changes no row.
        if (option == 0 && !grid_.marked(r)) grid_.setRowHidden(r, true);
        if (option == 1 && grid_.marked(r)) grid_.setRowHidden(r, true);
        if (option == 2) grid_.setRowHidden(r, false);
    }
    grid_.setRedraw(true);
}

void SortSSLogik::schliessen() { grid_.setCurrentCell(keptCol_, keptRow_); }
