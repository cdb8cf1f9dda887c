// The sums of all and of the marked documents of a list.
#include "statistics/core/DokumentSummen.h"

#include "base/core/ValueUtil.h"
#include "grid/core/GridModel.h"
#include "ui/core/InputMaskRules.h"

namespace zk::statistics {

// Supplies the captions and amount column for a kind of document list, and adds up that column of
// a grid. The caller takes the column from SummenArtVon, passes it to SummenBilden and formats
// both results with SummeText. An unknown kind yields no value, so the result must be tested
// before its column is used.
std::optional<SummenArt> SummenArtVon(int aktion) {
    switch (aktion) {
        case 1:
            return SummenArt{QStringLiteral("Anbotsstatistik"), QStringLiteral("Summe aller Anbote"),
                             QStringLiteral("Summe aller markierten Anbote"), 8};
        case 2:
            return SummenArt{QStringLiteral("Rechnungsstatistik"), QStringLiteral("Summe aller Rechnungen"),
                             QStringLiteral("Summe aller markierten Rechnungen"), 8};
        case 3:
            return SummenArt{QStringLiteral("Bestellungsstatistik"),
                             QStringLiteral("Summe aller Bestellungen"),
                             QStringLiteral("Summe aller markierten Bestellungen"), 7};
        case 6:
            return SummenArt{QStringLiteral("Auftragsstatistik"), QStringLiteral("Summe aller Aufträge"),
                             QStringLiteral("Summe aller markierten Aufträge"), 8};
        default: return std::nullopt;
    }
}

DokumentSummen SummenBilden(zk::grid::GridModel& grid, int spalte) {
    DokumentSummen s;
    const int zeilen = grid.maxRows();
    for (int r = 1; r <= zeilen; ++r) {
        // Moves the grid's own current row along, a side effect that remains after the call.
        grid.setRow(r);
        // Tested before the mark, so a hidden row counts in neither sum even when it is marked.
        if (grid.rowHidden(r)) continue;
        QString text = grid.text(spalte, r);
        const double betrag = BIBModul01::FeldKompakt(u'D', text).toDouble();
        s.alle += betrag;
        if (grid.marked(r)) s.markierte += betrag;
    }
    return s;
}

QString SummeText(double summe) { return InputMaskRules::FormatZahl(summe, QStringLiteral("#,0.00;;\\ \\")); }

}  // namespace zk::statistics
