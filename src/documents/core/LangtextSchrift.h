// The font change of a document's long texts: every header text and every
// position's long text of the list's active document gets the configured
// long-text font (LangtextFormatieren), from the lists of quotes, orders,
// invoices, purchase orders and delivery notes.
//
// Only the text chains are rewritten, each into its own blocks; the header
// record and the positions stay as they are. A document another user holds
// or that is write-protected is refused with the edit-lock message.
#pragma once

#include <QtGlobal>

namespace zk {
class DokumentListenFenster;
}

namespace modZk4_01 {

// What a font change came to.
enum class SchriftAenderung {
    Geaendert,    // every long text of the document was rewritten
    Abgebrochen,  // refused (several rows marked, the question, no document, the edit lock)
    Fehler,       // a chain could not be read or written; the others were done
};

// Changes the long-text font of the document in the active row of `liste`,
// of key kind `schluesselArt` (100 quote, 101 invoice, 103 purchase order,
// 104 delivery note, 106 order) after asking.
SchriftAenderung LangtextSchriftAendern(qint16 schluesselArt, zk::DokumentListenFenster& liste);

}  // namespace modZk4_01
