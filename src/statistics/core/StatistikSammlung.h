// The statistics collection: the marked, visible rows of a document list
// become counted position records in the run's work file, sorted for the
// printouts.
//
// With the update option the goods group and cost type of each counted
// position are taken from the current price list and saved back into the
// document, and invoices get missing customer data from the address store.
// A document that is write-protected, held by another user (checked again
// right before each write) or whose positions did not load whole is counted
// but never written; it is named in `unveraendert`.
//
// Rows of the customer overview (two-character kind codes) may come from
// other projects: such a row is read from its own project (column 9) at its
// record number (column 10) checked against the document number, else found
// by key.
#pragma once

#include <QString>
#include <QStringList>

#include "statistics/core/StatistikArbeitsdatei.h"
#include "statistics/core/StatistikSaetze.h"

namespace zk::grid {
class GridModel;
}

namespace zk::statistics {

inline constexpr int kSpalteProjekt = 9;
inline constexpr int kSpalteSatzNr = 10;

struct StatistikAuftrag {
    QString aktion;  // kind code; after the run its letter
    StatistikModus modus = StatistikModus::Warengruppen;
    bool kundenZuerst = true;    // "K&unden": customer before group
    bool aktualisieren = false;  // update of the goods-group and cost-type assignment
};

struct StatistikErgebnis {
    bool ok = true;
    QString fehler;            // why nothing (more) was collected
    qint32 dokumente = 0;      // documents taken
    QStringList unveraendert;  // documents the update option left unchanged
};

// Runs the collection over `grid` into `datei` (open, empty, with the
// record length of the mode) and sorts it. The grid's current row is kept.
StatistikErgebnis StatistikErstellen(zk::grid::GridModel& grid, StatistikAuftrag& auftrag,
                                     StatistikArbeitsdatei& datei);

}  // namespace zk::statistics
