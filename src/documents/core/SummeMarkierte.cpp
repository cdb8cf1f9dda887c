#include "documents/core/SummeMarkierte.h"

#include "base/core/ValueUtil.h"
#include "base/platform/Progress.h"
#include "grid/core/GridModel.h"
#include "ui/core/InputMaskRules.h"

namespace modZk4_01 {

std::optional<double> SummeMarkierte(zk::grid::GridModel& grid, int spalte, const QString& mehrzahl) {
    if (grid.markedCount() <= 1) return std::nullopt;
    const int aktivSpalte = grid.activeCol();
    const int aktivZeile = grid.activeRow();
    double summe = 0.0;
    for (int zeile = 1; zeile <= grid.maxRows(); ++zeile) {
        if (!grid.marked(zeile)) continue;
        QString text = grid.text(spalte, zeile);
        grid.setActiveCell(aktivSpalte, zeile);
        if (grid.rowHidden(zeile)) continue;
        summe += BIBModul01::FeldKompakt(u'D', text).toDouble();
    }
    zk::Progress::current().StatusBar_Handler(
        zk::StatusAction::Comment, 0, 0,
        QStringLiteral("Summe aller markierten ") + mehrzahl + QStringLiteral(": ") +
            InputMaskRules::FormatZahl(summe, QStringLiteral("#,0.00;;\\ \\")));
    grid.setActiveCell(aktivSpalte, aktivZeile);
    return summe;
}

}  // namespace modZk4_01
