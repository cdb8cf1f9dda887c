#include "grid/core/SortSSLogik.h"

#include <algorithm>

#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"

namespace zk::grid {

namespace GridSortToolsDetail {

void Sortieren(GridModel& grid, const std::map<QString, int>& titel, const QStringList& schluessel,
               const int (&schluesselIndex)[3], const int (&reihenfolgeIndex)[3]) {
    std::vector<SortKey> keys;
    for (int n = 0; n < 3; ++n) {
        int col = 0;
        const int i = schluesselIndex[n];
        if (i > 0 && i < schluessel.size()) {
            const auto it = titel.find(schluessel.at(i));
            if (it != titel.end()) col = it->second;
        }
        keys.push_back(SortKey{col, reihenfolgeIndex[n] + 1});
    }
    grid.sortRows(keys);
    for (int c = 1; c <= grid.maxCols(); ++c) grid.setSortIndicator(c, 0);
    if (keys[0].col > 0) grid.setSortIndicator(keys[0].col, keys[0].order);
}

double BreiteZumZeigen(const GridModel& grid, int col) {
    const double w = grid.maxTextColWidth(col);
    return w <= 1.5 ? 2.0 : w;
}

}  // namespace GridSortToolsDetail

SortSSLogik::SortSSLogik(GridModel& grid, int aktion, int scanHeaderRow)
    : grid_(grid),
      aktion_(aktion),
      headerRow_(scanHeaderRow == 0 ? kHeaderRow : scanHeaderRow),
      keptCol_(grid.col()),
      keptRow_(grid.row()) {
    if (aktion_ == 1) {
        schluessel_ << Txt(12875);
        const int kept = grid_.col();
        for (int c = 1; c <= grid_.maxCols(); ++c) {
            const QString t = QPRTrim(grid_.text(c, headerRow_));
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
            if (QPRTrim(t).isEmpty() && !t.isEmpty() && t.at(0) == u' ') continue;  // blanks only
            grid_.setCol(c);
            spalten_.push_back(Eintrag{t, !grid_.colHidden(c)});
        }
        grid_.setCol(keptCol_);
    }
}

QStringList SortSSLogik::reihenfolgen() { return {Txt(30440), Txt(30445)}; }

int SortSSLogik::spalteVonTitel(const QString& titel) const {
    const auto it = titel_.find(titel);
    return it == titel_.end() ? 0 : it->second;
}

void SortSSLogik::sortieren(const int (&schluesselIndex)[3], const int (&reihenfolgeIndex)[3]) {
    GridSortToolsDetail::Sortieren(grid_, titel_, schluessel_, schluesselIndex, reihenfolgeIndex);
}

void SortSSLogik::auswahlAnzeigen(const std::vector<bool>& ausgewaehlt) {
    grid_.setRedraw(false);
    for (size_t i = 0; i < spalten_.size(); ++i) {
        const bool an = i < ausgewaehlt.size() && ausgewaehlt[i];
        spalten_[i].ausgewaehlt = an;
        int col = 0;
        for (int c = 1; c <= grid_.maxCols() && col == 0; ++c)
            if (grid_.text(c, headerRow_) == spalten_[i].text) col = c;
        if (col == 0) continue;
        if (an) {
            grid_.setColHidden(col, false);
            grid_.setColWidth(col, GridSortToolsDetail::BreiteZumZeigen(grid_, col));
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
        if (option == 0 && !grid_.marked(r)) grid_.setRowHidden(r, true);
        if (option == 1 && grid_.marked(r)) grid_.setRowHidden(r, true);
        if (option == 2) grid_.setRowHidden(r, false);
    }
    grid_.setRedraw(true);
}

void SortSSLogik::schliessen() { grid_.setCurrentCell(keptCol_, keptRow_); }

SSToolsLogik::SSToolsLogik(GridModel& grid, int aktion, int headerRowToScan)
    : grid_(grid), headerRow_(headerRowToScan) {
    if (aktion == 1) {
        schluessel_ << Txt(12875);
        for (int c = 1; c <= grid_.maxCols(); ++c) {
            const QString t = QPRTrim(grid_.text(c, headerRow_));
            if (t.mid(1, 1) != QStringLiteral("s")) continue;
            const QString titel = t.mid(5);
            if (titel_.count(titel)) continue;
            titel_[titel] = c;
            schluessel_ << titel;
        }
    } else if (aktion == 2) {
        const int kept = grid_.col();
        for (int c = 1; c <= grid_.maxCols(); ++c) {
            const QString t = QPRTrim(grid_.text(c, headerRow_));
            if (t.mid(3, 1) != QStringLiteral("a") || t.mid(5).isEmpty()) continue;
            grid_.setCol(c);
            liste_.push_back(
                Zeile{t.mid(5), grid_.colHidden(c) ? QStringLiteral("0") : QStringLiteral("1"), c});
        }
        grid_.setCol(kept);
    }
}

void SSToolsLogik::sortieren(const int (&schluesselIndex)[3], const int (&reihenfolgeIndex)[3]) {
    GridSortToolsDetail::Sortieren(grid_, titel_, schluessel_, schluesselIndex, reihenfolgeIndex);
}

void SSToolsLogik::auswahlAnzeigen() {
    const int kept = grid_.col();
    for (const Zeile& z : liste_) {
        grid_.setCol(z.spalte);
        if (z.haken == QStringLiteral("0") && !grid_.colHidden(z.spalte)) grid_.setColHidden(z.spalte, true);
        if (z.haken == QStringLiteral("1") && grid_.colHidden(z.spalte)) grid_.setColHidden(z.spalte, false);
    }
    grid_.setCol(kept);
}

void SSToolsLogik::alleAnzeigen() {
    for (Zeile& z : liste_) z.haken = QStringLiteral("1");
    auswahlAnzeigen();
}

}  // namespace zk::grid
