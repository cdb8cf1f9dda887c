// The sums window as a list opens it: through the dialog registry with the
// kind and the list's grid as properties.
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include "base/core/Session.h"
#include "grid/core/GridModel.h"
#include "shell/hooks/ShellHooks.h"
#include "statistics/ui/StatistikAnmelden.h"
#include "statistics/ui/Zk4StatistikFrm.h"
#include "testsupport/Fixture.h"
#include "ui/core/DialogRegistry.h"

namespace {

class StatistikFenster : public zk::test::Fixture {};

TEST_F(StatistikFenster, PurchaseOrderListSumsColumnSevenAndEscCloses) {
    zk::DialogRegistryScope dialoge;
    dialoge->add(QStringLiteral("Zk4StatistikFrm"), [] { return std::make_unique<Zk4StatistikFrm>(); });
    zk::grid::GridModel g;
    g.setMaxCols(8);
    g.setMaxRows(3);
    // Column 7 holds 100, 200 and 300. Column 8 is a decoy: adding it up by mistake would give
    // 2997,00 instead of 600,00.
    for (int r = 1; r <= 3; ++r) {
        g.setText(7, r, QStringLiteral("%1,00").arg(r * 100));
        g.setText(8, r, QStringLiteral("999,00"));
    }
    // Rows 2 and 3 are marked: 200 + 300 gives the 500,00 expected below.
    g.setMarked(2, true);
    g.setMarked(3, true);
    std::unique_ptr<QObject> o = zk::DialogRegistry::current().create(QStringLiteral("Zk4StatistikFrm"));
    ASSERT_TRUE(o);
    // Both values are set by property name on a plain QObject, so this also covers the property
    // declarations. Kind 3 selects column 7 and the purchase order captions.
    o->setProperty("pAktion", 3);
    o->setProperty("pSS", QVariant::fromValue<QObject*>(&g));
    auto* w = qobject_cast<Zk4StatistikFrm*>(o.get());
    ASSERT_TRUE(w);
    w->show();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Bestellungsstatistik"));
    EXPECT_EQ(w->L[0]->text(), QStringLiteral("Summe aller Bestellungen"));
    EXPECT_EQ(w->L[2]->text(), QStringLiteral("600,00"));
    EXPECT_EQ(w->L[3]->text(), QStringLiteral("500,00"));
    // The window's own key handler takes only F1 and passes Escape on to QDialog, which rejects
    // and hides the window.
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
}

}  // namespace
