// The documents of a document list that a print run prints: the rows chosen
// (the marked ones that are not hidden, else the active one; the active one
// when marked; or one given row)
// give their numbers (column 1), and what the print reckons anew goes back
// into the row: the total into column 8, an invoice's open amount into
// column 10 and its overdue day into column 12. Each walks every row as the grid's current row (it ends on
// the last). The grid must outlive the run.
#pragma once

#include "documents/core/DruckAuswahl.h"

namespace zk::grid {
class GridModel;
}

namespace modZk4_01 {

// The marked rows that are not hidden, in row order.
DruckAuswahl MarkierteDokumente(zk::grid::GridModel& liste);

// The marked rows that are not hidden; when there are none, the active row
// (not hidden): the document whose options the print dialog shows is
// printed, not nothing.
DruckAuswahl MarkierteOderAktive(zk::grid::GridModel& liste);

// The active row when it is marked and not hidden, else none.
DruckAuswahl AktivesDokument(zk::grid::GridModel& liste);

// Row `zeile` alone, marked or not.
DruckAuswahl DokumentDerZeile(zk::grid::GridModel& liste, int zeile);

// The number of the document in row `zeile`.
QString DokumentNummer(const zk::grid::GridModel& liste, int zeile);

// The marked rows that are not hidden, as a list printout reads them.
ListenZeilen MarkierteListenZeilen(const zk::grid::GridModel& liste);

// Row `zeile` alone, as a list printout reads it.
ListenZeilen ListenZeileDerZeile(const zk::grid::GridModel& liste, int zeile);

// `liste` as the print dialog sees it: the active row's document shown, the
// marked rows counted, and at the run MarkierteOderAktive.
DruckListe DruckListeVon(zk::grid::GridModel& liste);

}  // namespace modZk4_01
