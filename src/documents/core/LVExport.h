// Writing the marked quote, invoice or order of the current project as a new
// bill of quantities: `<name>.PLV`, `<name>.PLT` and `<name>.PK7` in the
// projects folder, copied from the master-data templates, the header filled
// from the document's header and one item appended per exported row.
//
// The project name the user gives becomes three file names: it may hold only
// the characters of file names (no "/", "\" or "."), so the files stay in
// the projects folder. Existing files are never overwritten, and the
// templates are checked before the first copy, so a refusal leaves the
// folder as it was. The document is only read.
#pragma once

#include <optional>

#include <QString>

#include "base/records/BillOfQuantitiesRecords.h"
#include "base/records/DocumentRecords.h"

namespace zk::grid {
class GridModel;
}

namespace modZk4_01 {

// What became of an export.
enum class LVExportErgebnis {
    Exportiert,   // the bill is written (success message shown)
    Abgebrochen,  // no name, or a message said why nothing was written
    Fehler,       // a file could not be read or written (the storage layer or a message said why)
};

// The item a document row becomes with price kind `pa`; nothing for a row
// that is not exported (text rows, page breaks, sum rows). The long-text
// start is left 0.
std::optional<GLTyp::LVPosSatz> LVPosten(const GLTyp::PosSatz& zeile, qint16 pa);

// True when `name` is a project name the export takes: not blank, and only
// characters of file names.
bool LVProjektnameGueltig(const QString& name);

// The export of the document in the active row of the list `SS` of kind
// letter `art` ("A", "R", "G"), whose header file is open as `kopfKanal`
// and whose project `.Z5F` is open as `folgeKanal` with highest block
// `hoechster`. Asks for the project name.
LVExportErgebnis DokumentAlsLV(const QString& art, qint16 kopfKanal, qint16& folgeKanal, qint32& hoechster,
                               const zk::grid::GridModel& SS);

}  // namespace modZk4_01
