// Reading a bill-of-quantities data carrier (`.DTA`) into the marked quote or
// invoice of the current project, which must have no positions yet.
//
// The carrier is read whole first (B2063Leser.h); only a carrier taken in
// completely is written: its long texts as chains of the project's `.Z5F`,
// its rows as the document's positions chain, whose first block goes into
// the header found again by its number. A faulty or too large carrier, a
// document with positions or one held by another user leave the project's
// files as they were. A storage failure ends the run with the carrier
// closed, the progress display ended and the header unwritten.
#pragma once

#include <QString>

namespace zk::grid {
class GridModel;
}

namespace modZk4_01 {

// What became of an import.
enum class B2063Ergebnis {
    Eingelesen,   // the carrier is the document's positions
    Abgebrochen,  // nothing chosen, or a message said why nothing was read
    Gesperrt,     // the document is held by another user or protected (message shown)
    Fehler,       // a file could not be read or written (the storage layer or a message said why)
};

// The import for the list of kind letter `art` ("A" quotes, "R" invoices),
// its grid `SS` (the active row the document, column 1 its number), its
// header file open as `kopfKanal` and the project's `.Z5F` open as
// `folgeKanal` with highest block `hoechster`. Asks for the carrier file.
B2063Ergebnis B2063Einlesen(const QString& art, qint16 kopfKanal, qint16& folgeKanal, qint32& hoechster,
                            zk::grid::GridModel& SS);

}  // namespace modZk4_01
