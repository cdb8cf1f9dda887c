/*
 * Reads the header markers once, on construction, and keeps what the chosen action needs: titles
 * with their columns for sorting, or choosable columns with their ticks. The caller changes the
 * ticks through the list reference, and applying them hides or shows the columns. Work that moves
 * the grid's current column puts it back afterwards.
 */
#include "grid/core/SSToolsLogik.h"

#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "grid/core/GridSortTools.h"

SSToolsLogik::SSToolsLogik(zk::grid::GridModel& grid, int aktion, int headerRowToScan)
    : grid_(grid), headerRow_(headerRowToScan) {
    if (aktion == 1) {
        // Takes index 0, which the sort reads as no key, so the first title has index 1.
        schluessel_ << zk::Txt(12875);
        for (int c = 1; c <= grid_.maxCols(); ++c) {
            const QString t = zk::QPRTrim(grid_.text(c, headerRow_));
            if (t.mid(1, 1) != QStringLiteral("s")) continue;
            const QString titel = t.mid(5);
            if (titel_.count(titel)) continue;
            titel_[titel] = c;
            schluessel_ << titel;
        }
    } else if (aktion == 2) {
        const int kept = grid_.col();
        for (int c = 1; c <= grid_.maxCols(); ++c) {
            const QString t = zk::QPRTrim(grid_.text(c, headerRow_));
            // In "|s|a|Title" the "a" stands at index 3 and the title starts at index 5.
            if (t.mid(3, 1) != QStringLiteral("a") || t.mid(5).isEmpty()) continue;
            grid_.setCol(c);
            liste_.push_back(
                Zeile{t.mid(5), grid_.colHidden(c) ? QStringLiteral("0") : QStringLiteral("1"), c});
        }
        grid_.setCol(kept);
    }
}

void SSToolsLogik::sortieren(const int (&schluesselIndex)[3], const int (&reihenfolgeIndex)[3]) {
    zk::grid::GridSortTools::Sortieren(grid_, titel_, schluessel_, schluesselIndex, reihenfolgeIndex);
}

void SSToolsLogik::auswahlAnzeigen() {
    const int kept = grid_.col();
    for (const Zeile& z : liste_) {
        grid_.setCol(z.spalte);
        // Only a column whose state differs from its tick is touched.
        if (z.haken == QStringLiteral("0") && !grid_.colHidden(z.spalte)) grid_.setColHidden(z.spalte, true);
        if (z.haken == QStringLiteral("1") && grid_.colHidden(z.spalte)) grid_.setColHidden(z.spalte, false);
    }
    grid_.setCol(kept);
}

void SSToolsLogik::alleAnzeigen() {
    for (Zeile& z : liste_) z.haken = QStringLiteral("1");
    auswahlAnzeigen();
}
