// Helpers of the dunning run and the position editor: invoice headers sorted
// by customer and number, the invoice search table, and the marked rows of a
// grid copied into a table.
#pragma once

#include <functional>

#include <QList>
#include <QString>

#include "base/records/DocumentRecords.h"
#include "grid/core/Tq4ArrayViewerLogik.h"

namespace modZk4_01 {

// Sorts kopfe[1 .. size - 1] ascending by `KdNr` then `Nr`, both as stored
// (20 characters, compared by their codes: leading blanks sort first), by a
// shell sort with halving gaps that never swaps equal keys; element 0 is not
// touched.
void RechnungenSortieren(QList<GLTyp::RechnungKopf>& kopfe);

// Shows the table of the invoices (row r: invoice record r + 5; columns 1 `Nr`,
// 2 `KdNr`, 3 `Tit`, as stored) with the chosen row preset in `zeile`; true
// when the user confirmed, `zeile` then the chosen row.
using RechnungsAuswahl = std::function<bool(const zk::grid::WerteFeld& tabelle, qint32& zeile)>;

// The invoice search of the current project: `nummer` in, preselected (the
// last row whose trimmed number equals it, else row 0); out the chosen
// invoice's number as stored, or empty when cancelled.
void RechnungSuchen(QString& nummer, const RechnungsAuswahl& auswahl);

// Copies the marked rows of `grid` into `tabelle` (rows 1 .. marked count;
// column 0 the grid row, columns 1 .. the column count the cell texts);
// without marked rows `tabelle` stays as it was. The active row is kept.
void MarkierteZeilenKopieren(zk::grid::GridModel& grid, zk::grid::WerteFeld& tabelle);

}  // namespace modZk4_01
