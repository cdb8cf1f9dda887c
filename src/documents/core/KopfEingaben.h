// The input rules every header window shares that need no widgets: the
// Delete key of a text control, which keeps the line end closing the text,
// and the country list as a header window offers it.
//
// The windows' shared parts (documents/ui/KopfFensterTeile) ask here and
// apply the answer to their controls.
#pragma once

#include <QList>
#include <QString>

#include "addresses/core/CountryTable.h"

namespace KopfEingaben {

// The Delete key in a text control that protects the line end closing the
// text: `text` the control's text (line ends CR LF), `selStart` and
// `selLength` its selection in control positions.
struct Entfernen {
    bool abbrechen = false;  // the key is swallowed
    int selLength = -1;      // the selection's new length; -1: unchanged
};
Entfernen EntfTaste(const QString& text, int selStart, int selLength);

// The country table (rows 1.., row 0 unused) as the window's country list
// shows it: the first row's code padded to 5 and its name to 40 characters,
// the others as they are. Empty when the table has fewer than two countries:
// there is nothing to choose then.
QList<zk::adr::LandZeile> LaenderListe(const QList<zk::adr::LandZeile>& tabelle);

}  // namespace KopfEingaben
