// The take-over of the generation-2 text modules: the directory Zk_TEXTE.ZT
// with its texts in Zk_TEXTE.ZTF becomes the text-module library
// (gTextbausteinPf + ".TBV" and ".TBF"), each text as RTF.
//
// The generation-2 record n becomes record n of the new directory; when the
// old records were not in the order of their numbers, the directory is
// sorted afterwards, as the library's search needs.
#pragma once

#include <QString>

#include "pricelist/core/Zk2PreislisteKonvertieren.h"

namespace zk::pricelist {

// Converts the modules of `quelle` (path of Zk_TEXTE without extension)
// into the library `ziel` (path without extension). Refused with a message
// when the source holds no module or the target holds one already.
Zk2Ergebnis Zk2TextbausteineUebernehmen(const QString& quelle, const QString& ziel);

}  // namespace zk::pricelist

namespace modZk4_01 {

// Datenaustausch -> "Zk2 &Textbausteine konvertieren": converts the modules
// of the generation-2 data folder into the text-module library.
void Zk2TextbausteineKonvertieren();

}  // namespace modZk4_01
