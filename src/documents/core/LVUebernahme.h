// Taking a bill of quantities (`<name>.PLV` with its long texts in
// `<name>.PLT`) into a new quote, invoice or order of the current project.
//
// The list window creates the document through its own new-document command,
// which asks for the number; while it completes the new header the take-over
// turns the bill's structure levels into group headings and text rows and
// its items into positions with quantity, unit, prices and long text, closes
// them with a grand-total row and writes them as the document's positions
// chain. Only then the header goes in whole, pointing to its positions: a
// failure or a kill at any moment leaves no document, never a blank one (nor
// a blank number in an invoice sequence), and the next take-over makes it
// once. The bill's files are only read. A bill too large for a document is
// refused before the document is made. A storage failure ends the run with
// the bill's files closed and the main window enabled.
#pragma once

#include <functional>
#include <optional>

#include <QString>

#include "base/records/BillOfQuantitiesRecords.h"
#include "base/records/DocumentRecords.h"
#include "documents/core/DokumentListenFenster.h"

namespace modZk4_01 {

// What the take-over needs of the list window it is started from.
struct LVListe {
    // The list's new-document command (Alt+Insert), the header completed by
    // the given filling before it goes in; true when the document was made.
    std::function<bool(const zk::KopfFuellen& fuellen)> neuesDokument;
    std::function<void(bool)> hauptfenster;  // enables (true) or disables the main window; may be empty
};

// What became of a take-over.
enum class LVErgebnis {
    Uebernommen,  // the document stands with the rows as its positions
    Abgebrochen,  // no file chosen, or the create step made no document (it said why)
    ZuGross,      // "Das gewählte LV ist zu groß." shown: no document
    Fehler,       // a file could not be opened or written (the storage layer said why): no document
};

// The number of price components of a bill: its non-blank titles, at least 1.
qint16 LVPreisAnteile(const GLTyp::LVKopfSatz& kopf);

// The row an item of the bill becomes in a document of letter `art` ("A",
// "R", "G") with `anteile` price components; nothing for a record that makes
// no row ("HG", "OG", an invoice position without a second quantity). The
// long-text start is left 0.
std::optional<GLTyp::PosSatz> LVZeile(const GLTyp::LVPosSatz& satz, const QString& art, qint16 anteile);

// The take-over for the list of kind letter `art` ("A", "R", "G") whose
// project `.Z5F` is open as `folgeKanal` with highest block `hoechster`.
// Asks for the bill's `.PLV` file.
LVErgebnis LVInDokument(const QString& art, qint16& folgeKanal, qint32& hoechster, const LVListe& liste);

}  // namespace modZk4_01
