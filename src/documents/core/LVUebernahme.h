// Taking a bill of quantities (`<name>.PLV` with its long texts in
// `<name>.PLT`) into a new quote, invoice or order of the current project.
//
// The list window creates the document through its own new-document command;
// the take-over then turns the bill's structure levels into group headings
// and text rows and its items into positions with quantity, unit, prices and
// long text, closes them with a grand-total row and enters them as the new
// document's positions. The bill's files are only read. A bill too large for
// a document is refused before anything is written into the document; so is
// a document another user holds. A storage failure ends the run with the
// bill's files closed, the main window enabled and the header unwritten.
#pragma once

#include <functional>
#include <optional>

#include <QString>

#include "base/records/BillOfQuantitiesRecords.h"
#include "base/records/DocumentRecords.h"

namespace zk::grid {
class GridModel;
}

namespace modZk4_01 {

// What the take-over needs of the list window it is started from.
struct LVListe {
    zk::grid::GridModel& SS;                 // one document a row, column 1 its number
    std::function<bool()> neuesDokument;     // the list's new-document command (Alt+Insert)
    std::function<void(bool)> hauptfenster;  // enables (true) or disables the main window; may be empty
};

// What became of a take-over.
enum class LVErgebnis {
    Uebernommen,  // the rows are the new document's positions
    Abgebrochen,  // no file chosen or no document created: nothing changed
    ZuGross,      // "Das gewählte LV ist zu groß." shown; the document stays without positions
    Gesperrt,     // the document is held by another user or protected (message shown)
    Fehler,       // a file could not be opened or written (the storage layer said why)
};

// The number of price components of a bill: its non-blank titles, at least 1.
qint16 LVPreisAnteile(const GLTyp::LVKopfSatz& kopf);

// The row an item of the bill becomes in a document of letter `art` ("A",
// "R", "G") with `anteile` price components; nothing for a record that makes
// no row ("HG", "OG", an invoice position without a second quantity). The
// long-text start is left 0.
std::optional<GLTyp::PosSatz> LVZeile(const GLTyp::LVPosSatz& satz, const QString& art, qint16 anteile);

// The take-over for the list of kind letter `art` ("A", "R", "G") whose header
// file is open as `kopfKanal` and whose project `.Z5F` is open as `folgeKanal`
// with highest block `hoechster`. Asks for the bill's `.PLV` file.
LVErgebnis LVInDokument(const QString& art, qint16 kopfKanal, qint16& folgeKanal, qint32& hoechster,
                        const LVListe& liste);

}  // namespace modZk4_01
