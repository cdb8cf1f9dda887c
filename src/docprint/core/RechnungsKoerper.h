// The body of a printed invoice: its head texts with their labels, the
// column heads, the VAT groups of the price list, the position lines with
// their groups' bases, at every grand-total row the recapitulation and the
// VAT block (with the reverse charge and the buyer's VAT number under it
// where the e-invoice states reverse charge), whose amount to pay (in the
// project currency) goes into the header's `RBet` and the list, and after the positions the payment terms
// with the overdue day written back while none is set. The e-invoice's
// lines are collected on the way when the run makes one.
#pragma once

#include "docprint/core/Zk4DruckenCls.h"

namespace zk::docprint {

class RechnungsKoerper final : public DokumentKoerper {
public:
    void Drucken(Zk4DruckenCls& druck, DruckDokument& dokument) override;
};

}  // namespace zk::docprint
