// Particulars of an exported entry taken from its record and additional
// fields: the flag bits, the code letter and number code, the description
// kind, a customer's order numbers and the performance-report fields.
#pragma once

#include "a2063/library/AbfComTypes.h"
#include "a2063/records/LVZusFelderCls.h"
#include "base/records/BillOfQuantitiesRecords.h"

namespace zk::a2063 {

// Flag bits 1, 16 and 33 (33 clear while an invoice print runs), the code
// letter upper-cased, the number code (blank: 1; numeric: its value; else
// kept) and, for entries other than "OG" and "HG", description kind 2 (on
// an entry that has a description).
void MerkmaleAusSatz(const GLTyp::LVPosSatz& satz, bool rechnungDruckAktiv, AbfComPosition& pos);

// The order numbers (when the fields carry them) and, for positions and
// "--" entries, the performance-report fields and value.
void ZusatzAngabenSetzen(const LVZusFelderCls& felder, const GLTyp::LVPosSatz& satz, AbfComPosition& pos);

}  // namespace zk::a2063
