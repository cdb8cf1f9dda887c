// The customer data of an invoice: a number entered in the invoice header
// window, the customer category and the date since when the firm has the
// customer, kept as a one-line chain " " of the project's `.Z5F`, started
// from the invoice header's `PtrKd`.
//
// The line (149 characters, 12 used): bytes 1-2 the number as Integer, 3-8
// the category, 9-12 the date as day number (0 none).
#pragma once

#include <QList>
#include <QVariant>

#include <array>

namespace modZk4_01 {

namespace KundenDatenModus {
enum : qint16 { Lesen = 1, Schreiben = 2 };
}

// The three values: [0] the number (Integer, or empty), [1] the category
// (text), [2] the date ("dd.mm.yyyy", or empty).
using KundenDatenWerte = std::array<QVariant, 3>;

// Mode 1 reads the chain at `start` into `werte` (a chain without a line
// leaves them as they are); mode 2 writes `werte` as a new line, reusing the
// blocks in `bloecke`, and sets `start` to the chain's first block. `kanal`
// and `hoechster` are the open `.Z5F`. False when the storage layer failed
// (it reports that itself), a value does not convert, or for another mode.
bool RechnungKundenDaten(qint16 modus, qint32& start, qint16& kanal, qint32& hoechster,
                         QList<qint32>& bloecke, KundenDatenWerte& werte);

}  // namespace modZk4_01
