// The end of an address import: the question whether the user wants the log,
// and the log itself, printed through the print engine to the viewer.
//
// The import hands its log back as data (ADRXml::ImportProtokoll); the
// window that ran the import calls ImportAbschliessen with it.
#pragma once

#include "addresses/core/ADRXml.h"

namespace zk::print {
class PrintEngine;
}

namespace ADRXml {

// Asks the closing question of the import; on Yes prints the log to the
// viewer. True when the log was printed. Nothing is asked when the import
// refused the file (log.gelesen false).
bool ImportAbschliessen(const ImportProtokoll& log);

// Lays the log out on `pe` and ends the document in `mode` (1 the viewer,
// 3 nowhere: the caller takes the document): the title with a rule below,
// then each section that has entries, its caption and its entries one to a
// line. The footer carries no project line. False when the document did
// not start.
bool ProtokollDrucken(zk::print::PrintEngine& pe, const ImportProtokoll& log, int mode = 1);

}  // namespace ADRXml
