// A document list as the blank walk sees it, for the header windows' tests:
// its edit item 4 (the header window) runs `kopf`; it never counts as shown.
#pragma once

#include <functional>

#include "documents/ui/Zk4LueckenSerachCls.h"

namespace KopfFensterTest {

class WalkListe : public Zk4LueckenListe {
public:
    std::function<void()> kopf;
    void menBA_Click(int index) override {
        if (index == 4 && kopf) kopf();
    }
    bool LueckenListeSichtbar() const override { return false; }
};

}  // namespace KopfFensterTest
