// The project's invoicing-law switch: the 16-bit integer at the start of
// record 2 of the invoice file <project>.Z5R. While it is on, a sent invoice
// is no longer changed. The invoice list sets it; the position editor and the
// take-over of documents read it here. The switch is read at every use:
// another copy of the program may change it at any time.
#pragma once

#include <QtGlobal>

namespace modZk4_01 {

// True when the switch in the invoice file open on `kanal` (by record,
// 896-byte records) is on: any value but 0. A file that cannot be read reads
// as off.
bool RechnungslegungsgesetzEin(qint16 kanal);

// Writes the switch into the invoice file open for writing on `kanal`: -1
// (`ein`) or 0, those two bytes alone. False when it could not be written
// (the storage layer said why).
bool RechnungslegungsgesetzSetzen(qint16 kanal, bool ein);

}  // namespace modZk4_01
