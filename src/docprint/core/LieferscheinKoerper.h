// The body of a printed delivery note: no prices, per position its article
// number (on request), description, quantity and unit beside an empty
// column for remarks written by hand; headings, text rows with their long
// texts and page breaks. The run ends with a closing rule after its last
// delivery note (the frame's).
#pragma once

#include "docprint/core/Zk4DruckenCls.h"

namespace zk::docprint {

class LieferscheinKoerper final : public DokumentKoerper {
public:
    void Drucken(Zk4DruckenCls& druck, DruckDokument& dokument) override;
};

}  // namespace zk::docprint
