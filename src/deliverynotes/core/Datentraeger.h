// The XML data carrier of delivery notes and quotes: the export of the
// marked rows of a list and the import into the current project.
//
// The export builds the whole carrier in memory, saves it once after the
// last document (or after a failure, with the documents done so far), and
// only then marks the documents it holds as exported (bit 1); a quote that
// another user holds or that is write-protected is exported but not marked.
// The import loads the file through the XML layer, checks it whole
// (DatentraegerPruefung.h) and writes nothing when it fails. Each document
// is then written chains first and header last: a new one inserted complete
// in one step under its upper-cased number, an existing one overwritten
// only when asked to (a quote only when nobody holds it). The run stops at
// the first storage failure.
#pragma once

#include <QString>
#include <QStringList>

#include "deliverynotes/core/DatentraegerPruefung.h"

namespace zk {
class Interaction;
}
namespace zk::grid {
class GridModel;
}

namespace zk::deliverynotes {

struct TraegerExport {
    bool gespeichert = false;   // the file holds the documents exported
    bool fehler = false;        // a project file failed: the documents before it were saved
    QStringList dokumente;      // the numbers in the file
    QStringList nichtMarkiert;  // exported, but held or protected: not marked
};

struct TraegerImport {
    bool geprueft = false;      // version and check passed
    bool fehler = false;        // a project file failed: the run stopped
    QStringList eingelesen;     // the numbers written
    QStringList uebersprungen;  // existing numbers not overwritten
    QStringList gesperrt;       // existing quotes held by another user or protected
};

// The marked rows of `grid` that are shown: delivery notes of `.Z5L`, quotes of `.Z5A`.
TraegerExport LieferscheineExportieren(zk::grid::GridModel& grid, const QString& datei,
                                       zk::Interaction& fragen);
TraegerExport AnboteExportieren(zk::grid::GridModel& grid, const QString& datei, zk::Interaction& fragen);

TraegerImport LieferscheineImportieren(const QString& datei, bool ueberschreiben, zk::Interaction& fragen);
TraegerImport AnboteImportieren(const QString& datei, bool ueberschreiben, zk::Interaction& fragen);

// What an export or import says at its end: the carrier written and the
// numbers it holds, or the numbers read in and those left as they were;
// after a failure what was done before it.
QString ExportBericht(const TraegerExport& e, const QString& datei, TraegerArt art);
QString ImportBericht(const TraegerImport& i, const QString& datei, TraegerArt art);

}  // namespace zk::deliverynotes
