// What the purchase-order header window's tests share: the project of the
// header logic's tests with an address register, the purchase-order windows
// registered with a test shell, a stand-in for the windows of other
// subsystems the header window opens, and the header windows' shared
// fixture (the window opened as the list opens it and loaded).
#pragma once

#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include "documents/ui/tests/KopfFensterFixture.h"
#include "documents/ui/tests/support/KopfOeffnerAttrappe.h"
#include "purchaseorders/core/tests/BestKopfTestSupport.h"
#include "purchaseorders/ui/BestellungenAnmelden.h"
#include "purchaseorders/ui/Zk4BestKopfFrm.h"

namespace BestKopfFensterTest {

// Stands in for an opener of the dialog registry: keeps what it was handed.
using Oeffner = KopfOeffnerAttrappe::Oeffner;

class Fenster
    : public KopfFensterTest::Fenster<BestKopfTest::Projekt, Zk4BestKopfFrm, zk::fenster::BestellKopf> {
protected:
    void SetUp() override {
        BestKopfTest::Projekt::SetUp();
        BestellungenAnmelden(shell_);
    }
    void standIn(const QString& klasse, Oeffner::Protokoll& p) { standInFuer<Oeffner>(klasse, p); }
};

}  // namespace BestKopfFensterTest
