/*
 * Decides on the grid's own row state and on the cell's text alone, without parsing a date.
 */
#include "docprint/core/ListenZeilen.h"

#include "base/core/QuickPak.h"
#include "grid/core/GridModel.h"

namespace zk::docprint {

QString ListenDatumText(const QString& zelle) {
    const QString t = zk::QPTrim(zelle);
    if (t.size() <= 4) return {};
    // A year first ("yyyy.mm.dd") turns round; "dd.mm.yyyy" stands.
    if (t.size() == 10 && t.at(4) == u'.' && t.at(7) == u'.')
        return t.right(2) + QLatin1Char('.') + t.mid(5, 2) + QLatin1Char('.') + t.left(4);
    // A day-first cell has its dots at indexes 2 and 5, so it fails the test above and passes
    // unchanged.
    return t;
}

bool ListenZeileDrucken(const zk::grid::GridModel& liste, int zeile, int auswahl) {
    return !liste.rowHidden(zeile) && (auswahl <= 1 || liste.marked(zeile));
}

}  // namespace zk::docprint
