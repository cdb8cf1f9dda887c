// The print-file viewer of the data-exchange menu: a document saved as our
// own print file (printengine/core/PrintDocumentFile.h), such as the sending
// log of the serial e-mail, shown again in the print engine's viewer without
// rerunning its print run. With an empty name it asks for the file through
// the interaction layer; a cancelled choice ends quietly, and a file that is
// no print file of ours is said so.
#pragma once

#include <QString>

namespace BIBModul01 {

enum class DruckdateiStand {
    Gezeigt,          // the viewer showed the document
    Abgebrochen,      // the file choice was cancelled: nothing said
    KeineDruckdatei,  // the file is missing or no print file (said so)
    NichtGezeigt,     // a print file without pages, or no viewer installed
};

// Shows the print file `datei` (empty: asks for it) under the caption `text`
// (empty: the document's own title).
DruckdateiStand DruckdateiBetrachter(const QString& datei, const QString& text);

}  // namespace BIBModul01
