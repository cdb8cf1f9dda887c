// Printing or filing the marked documents of a list in one go: filing each in
// the customer documents, and the serial print with a paper tray for the
// first page.
//
// Both collect the marked rows that are not hidden, in row order, and make
// one row after another the grid's active row, handing the printer that
// row's document (its new total goes back into the row); afterwards the
// active row is the last one printed. Each run takes its own printer from
// DokumentDruckerQuelle and releases it at the end.
#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace zk::grid {
class GridModel;
}

namespace modZk4_01 {

// Files every marked document of `liste` of kind `art` (1 quote, 2 invoice,
// 3 purchase order, 4 delivery note, 6 order) in the customer documents. An
// error of one document is reported and the run goes on with the next.
// False when no printer is there (said to the user).
bool SaveAlltoDokuSys(zk::grid::GridModel& liste, qint16 art);

// The tray question: the answer, or nothing when the user cancelled.
using SchachtFrage = std::function<std::optional<QString>()>;

// Asks for the paper tray of the first page (`frage`) and prints every marked
// document of `liste` directly on the printer: kinds 1 to 6 the document,
// kind 7 the dunning letter of an invoice. An empty answer prints nothing; a
// tray that is no number is tray 0. False when nothing was printed because
// the question was not answered or no printer is there (said to the user).
bool MarkierteDruckenSchacht(qint16 art, zk::grid::GridModel& liste, const SchachtFrage& frage);

}  // namespace modZk4_01
