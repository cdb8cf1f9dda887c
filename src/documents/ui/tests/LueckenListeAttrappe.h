// A document list as the blank walk sees it, for the header windows' tests:
// its header command runs `kopf`; it never counts as shown.
#pragma once

#include <functional>

#include "documents/ui/Zk4LueckenSerachCls.h"

namespace KopfFensterTest {

class WalkListe : public Zk4LueckenListe {
public:
    std::function<void()> kopf;
    void LueckenKopfdaten() override {
        if (kopf) kopf();
    }
    void LueckenPositionen() override {}
    bool LueckenListeSichtbar() const override { return false; }
};

}  // namespace KopfFensterTest
