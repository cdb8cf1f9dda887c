// The bill-of-quantities tables that the on-request fields 524 (the summary,
// chain "s") and 537 (the billing table, chain "b") insert at their place
// in a text-server document: one row per line of the chain, rule lines as
// rules below the row before them, four columns of 2/5 and 3 x 1/5 of the
// width between the margins.
#pragma once

#include <QString>

#include <vector>

#include "base/records/BillTableRecords.h"

namespace zk::textserver {

class TextServer;

namespace TXLVTabelle {

// The field ids and the numbers of their tables in the document.
inline constexpr qint16 kSummenFeld = 524;
inline constexpr qint16 kAbrechnungsFeld = 537;
inline constexpr int kSummenTabelle = 32767;
inline constexpr int kAbrechnungsTabelle = 32766;

// The table number of field `id` (524 or 537); 0 for any other.
int TabellenNummer(qint16 id);

// The lines of the table of field `id` from the current project: the chain
// whose head stands in record 8 of its ".PLV", read from its ".PLT". Both
// files are only read; without either of them, or for another id, none.
std::vector<GLTyp::LVTabellenZeile> Zeilen(qint16 id);

// Puts the table of `zeilen` at the field occurrence `nTXFieldID` of
// `server` and empties `value`. Without lines nothing happens; else the
// field's earlier table goes first, and nothing more happens unless a
// document is loaded, a line counts as a row and the table could be
// inserted (then `value` is empty).
void Einfuegen(TextServer& server, const std::vector<GLTyp::LVTabellenZeile>& zeilen, QString& value,
               qint32 nTXFieldID, qint16 id);

}  // namespace TXLVTabelle

}  // namespace zk::textserver
