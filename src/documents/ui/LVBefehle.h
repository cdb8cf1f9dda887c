// The bill-of-quantities commands of the quote, invoice and order lists, as
// their data-exchange menus run them: the take-over into a new document with
// the main window disabled while the rows are built, the import of a data
// carrier into the marked document and the export of the marked document.
//
// Each takes what it needs of the list window: its kind letter, its grid,
// its open header file and the project's open `.Z5F`, and for the take-over
// its new-document command, which inserts the new header whole once the
// take-over has completed it.
#pragma once

#include <functional>

#include <QString>

#include "documents/core/DokumentListenFenster.h"

namespace zk::grid {
class GridModel;
}
namespace zk {
class DokumentListenFenster;
}

namespace LVBefehle {

// "&Import LV von  Velmar Tavolin": `neuesDokument` is the list's create step.
void LVInDokument(const QString& art, qint16& folgeKanal, qint32& hoechster,
                  const std::function<bool(const zk::KopfFuellen&)>& neuesDokument);

// "&B2063 Datenträger importieren ...": true when the carrier was taken in
// completely (the list then opens the document's positions).
bool B2063Einlesen(const QString& art, qint16 kopfKanal, qint16& folgeKanal, qint32& hoechster,
                   zk::grid::GridModel& SS);

// "&Export Anbot nach Velmar Tavolin" and its siblings.
void DokumentAlsLV(const QString& art, qint16 kopfKanal, qint16& folgeKanal, qint32& hoechster,
                   const zk::grid::GridModel& SS);

// The same three as a list window runs them: its kind gives the letter, its
// files and grid come from the window, and the take-over sets the window's
// take-over mark around its new-document command, so the new document's
// header window stays closed while the rows are built. False for a kind
// without positions.
bool LVInDokument(zk::DokumentListenFenster& liste);
bool B2063Einlesen(zk::DokumentListenFenster& liste);
bool DokumentAlsLV(zk::DokumentListenFenster& liste);

}  // namespace LVBefehle
