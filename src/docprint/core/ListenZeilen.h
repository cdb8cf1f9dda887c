// What the quote and invoice list printouts share: which grid rows print
// and how a date cell of a list grid prints.
#pragma once

#include <QString>

namespace zk::grid {
class GridModel;
}

namespace zk::docprint {

// A date cell of a list grid ("dd.mm.yyyy", empty for none; an older
// "yyyy.mm.dd" turned round) as printed: "dd.mm.yyyy", or empty text for a
// cell of 4 characters or fewer.
QString ListenDatumText(const QString& zelle);

// Whether row `zeile` prints: never when hidden; with several rows
// selected (`auswahl` above 1) only a selected one.
bool ListenZeileDrucken(const zk::grid::GridModel& liste, int zeile, int auswahl);

}  // namespace zk::docprint
