// The reader of a bill of quantities' header: the header records 2, 4, 5
// and 17 of the project's ".PLV" into the current project's values (its
// number, titles, trade, price-component names, count and numbers,
// currencies, header values, kind, mode, version year, numbering mask,
// decimals and billing values, with the number formats built from them),
// the headers of its two material lists (".BML") and the surcharge and
// equipment-factor tables from the chains "Z" and "G" of its ".PK7".
//
// Repairs written back: a blank or "ÖS" currency as "ATS"; in the exchange
// mode a numbering mask derived from the first position; a material list's
// blank currency and bad decimals; a chain head of 1 or beyond the ".PK7".
#pragma once

#include <QtGlobal>

namespace BIBModul01 {

// `kanal` is the project's ".PLV", open by record with write access;
// `letzterSatz` its last record in use (0: no mask is derived). A channel
// below 1 reads and writes nothing and leaves the values as they were; so
// does a header record that cannot be read (false, traced).
[[nodiscard]] bool LVKopfLesen(qint16& kanal, qint32 letzterSatz);

}  // namespace BIBModul01
