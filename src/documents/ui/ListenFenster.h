// What the document lists do alike around their commands: the toolbar
// table from a symbol list, the input box that asks for a new number, and
// opening a window on the list's active document (the header window, the
// line editors) without waiting, the list hidden meanwhile.
#pragma once

#include <QString>

#include <vector>

#include "documents/core/DokumentListeRegeln.h"
#include "documents/core/ListenBefehlsTypen.h"
#include "documents/ui/DokumentFenster.h"
#include "grid/ui/ToolbarBuilder.h"

class QWidget;

namespace ListenFenster {

// The busy pointer for the life of the guard.
class Sanduhr {
public:
    Sanduhr();
    ~Sanduhr();
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;
};

// A toolbar's table from a list's symbol table: a symbol without a key is a
// separator ("SEP" and its number); the first row stays empty.
std::vector<zk::grid::ToolbarZeile> SymbolTabelle(const std::vector<DokumentListeRegeln::Symbol>& symbole);

// The program's input box for a new document number (at most 10
// characters, upper-case entry), as the commands ask through it.
zk::NummerAbfrage NummerEingabe();

// Opens window `fenster` (a header window, a line editor) on document
// `satzNr` (`nummer`, the number of the row's document, lets the window find
// it by number when other desks moved it between the list's search and the
// window's first read), the list hidden meanwhile and shown again when the
// window closes (at once when it could not open); `sanduhr`: the busy
// pointer while it opens. `offen` (when given) gets the window, null when it
// could not open. False when there is no such window.
bool Oeffnen(QWidget& liste, zk::DokumentFenster& fenster, qint32 satzNr, const QString& nummer,
             bool sanduhr = true, QWidget** offen = nullptr);

// Opens the position editor (zk::PositionenEditor) on document `satzNr`
// (`nummer`, as the list found it) of kind `art` (its DokumentArt) with the
// busy pointer, the list hidden meanwhile and shown again when the editor
// closes (at once when it could not open). False when there is no editor.
bool PositionenOeffnen(QWidget& liste, qint16 art, qint32 satzNr, const QString& nummer);

}  // namespace ListenFenster
