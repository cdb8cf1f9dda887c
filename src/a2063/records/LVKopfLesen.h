// The reader of a bill of quantities' header: the header records 2, 4, 5
// and 17 of the project's ".PLV" into the current project's values (its
// number, titles, trade, price-component names and count, currency, VAT
// rate, kind, mode, version year, numbering mask and decimals, with the
// number formats built from them), and the surcharge table from the chain
// "Z" of the project's ".PK7".
//
// A blank or "ÖS" currency is written back as "ATS"; in the exchange mode a
// numbering mask derived from the first position is written back too. The
// material lists and the equipment factors are not read here.
#pragma once

#include <QtGlobal>

namespace BIBModul01 {

// `kanal` is the project's ".PLV", open by record with write access;
// `letzterSatz` its last record in use (0: no mask is derived). A channel
// below 1 reads and writes nothing and leaves the values as they were.
void LVKopfLesen(qint16& kanal, qint32 letzterSatz);

}  // namespace BIBModul01
