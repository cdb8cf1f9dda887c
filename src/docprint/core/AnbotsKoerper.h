// The body of a printed quote, order or purchase order: its head texts, the
// column heads, the position lines and at every grand-total row the
// recapitulation, whose total (in the project currency) goes into the
// header's `Bet` and the list's amount column.
#pragma once

#include "docprint/core/Zk4DruckenCls.h"

namespace zk::docprint {

class AnbotsKoerper final : public DokumentKoerper {
public:
    void Drucken(Zk4DruckenCls& druck, DruckDokument& dokument) override;
};

}  // namespace zk::docprint
