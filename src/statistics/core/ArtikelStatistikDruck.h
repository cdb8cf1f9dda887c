// The article statistics: the work file's article records inside the
// article range, one block per article with a line per position, an
// article sum where it has several positions, and the grand total; with
// the workbook, one row per printed position.
#pragma once

#include <QString>

namespace zk::print {
class PrintEngine;
}

namespace zk::statistics {

class StatistikArbeitsdatei;
class StatistikBlatt;

struct ArtikelDruckAuftrag {
    QString aktion;        // kind letter
    QString notiz;         // note printed at the top
    qint32 dokumente = 0;  // documents the collection took
    QString von, bis;      // article range; an empty upper bound sets no limit
    int ausgabe = 1;       // StartDoc's mode: 0 printer, 1 the viewer
};

// Prints the records of `datei` (sorted by article) on a new document of
// `pp`; `blatt` (when given) receives the rows. False when no document started.
bool ArtikelStatistikDrucken(zk::print::PrintEngine& pp, StatistikArbeitsdatei& datei,
                             const ArtikelDruckAuftrag& auftrag, StatistikBlatt* blatt);

}  // namespace zk::statistics
