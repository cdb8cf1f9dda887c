// The units of the positions as codes of UN/ECE Recommendation 20, which an
// e-invoice names its quantities in.
#pragma once

#include <QString>

namespace zk::einvoice {

// The code of a unit as the positions write it ("Stk", "m²", "lfm", "Std"),
// compared without regard to case, blanks and a closing dot; "C62" (one, a
// unit count) for a unit the table does not know and for no unit.
QString EinheitCode(const QString& einheit);

}  // namespace zk::einvoice
