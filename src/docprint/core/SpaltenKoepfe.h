// The column heads above a document's positions, by price display and
// currency mode: "Pos.Nr." with article numbers, "Bezeichnung", and the
// quantity, unit, price and amount heads with their currencies (with both
// currencies and wage/other parts on two lines, shifted left). An invoice
// in the project currency whose positions use VAT groups adds the group
// head. A rule above and below; `abstand` is the gap after the lower rule.
#pragma once

namespace zk::docprint {

class Zk4DruckenCls;

void SpaltenKoepfe(Zk4DruckenCls& druck, bool rechnung, double abstand);

}  // namespace zk::docprint
