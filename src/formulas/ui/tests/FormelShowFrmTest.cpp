// The variables dialog as a caller of action 30 opens it: a template grid
// of formula lines, extra variables, the global table, then the chosen name.
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "formulas/core/FormelRechnen.h"
#include "formulas/core/FormelZustand.h"
#include "formulas/ui/FormelShowFrm.h"
#include "grid/core/GridModel.h"
#include "grid/ui/GridWidget.h"
#include "testsupport/Fixture.h"
#include "ui/core/DialogRegistry.h"

namespace {

// Provides the template grid that the two choosing tests read. Column 3 holds the row number as
// the result, so a listed value reveals the row it was taken from.
class FormelShowFrmTest : public zk::test::Fixture {
protected:
    FormelShowFrmTest() {
        vorlage_.setMaxCols(3);
        vorlage_.setMaxRows(6);
        // Of these lines only those defining A can be listed: B lacks the mark in column 1, =4 has
        // no name and x has no equals sign.
        const char* zeilen[][2] = {{"#", "A=1"}, {"#", "A=2"}, {"", "B=3"},
                                   {"#", "=4"},  {"#", "A=5"}, {"#", "x"}};
        for (int r = 1; r <= 6; ++r) {
            vorlage_.setText(1, r, QString::fromLatin1(zeilen[r - 1][0]));
            vorlage_.setText(2, r, QString::fromLatin1(zeilen[r - 1][1]));
            vorlage_.setText(3, r, QString::number(r));
        }
    }
    void einrichten(FormelShowFrm& f, int aktiv) {
        vorlage_.setActiveCell(2, aktiv);
        f.setVorlSS(&vorlage_);
        f.setPAnsCol(2);
        f.setPErgCol(3);
        f.setPosNrBez(QStringLiteral("Pos. 1"));
    }
    void zeigen(FormelShowFrm& f, std::function<void(FormelShowFrm&)> fill) {
        // The expectation has to be registered before runWindow, which calls it back; the callback
        // shows the window, works it and hands back its result.
        ui().expectWindow(QStringLiteral("FormelShowFrm"), [fill](QObject& o) {
            auto& d = static_cast<FormelShowFrm&>(o);
            d.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&d));
            fill(d);
            return d.result();
        });
        zk::Interaction::current().runWindow(f);
    }
    zk::grid::GridModel vorlage_;
};

// The extra variable comes first and A second, which makes two rows out of six template lines.
TEST_F(FormelShowFrmTest, ListsEachNameOnceFromTheActiveLineUpAndPicksIt) {
    FormelShowFrm f;
    einrichten(f, 6);
    f.AddZusatzVariable(QStringLiteral("x"), 2, QStringLiteral("extra"));
    zeigen(f, [](FormelShowFrm& d) {
        const zk::grid::GridModel& g = d.SS().grid();
        ASSERT_EQ(g.maxRows(), 2);
        EXPECT_EQ(g.text(2, 1), QStringLiteral("x = 2; extra"));
        EXPECT_EQ(g.text(1, 2), QStringLiteral("5"));  // A once, from line 5
        EXPECT_FALSE(d.SSTab().isTabVisible(1));       // no global table
        d.SS().grid().setActiveCell(2, 1);
        QTest::mouseClick(&d.Cmd(1), Qt::LeftButton);
    });
    // The chosen name comes back with one trailing blank.
    EXPECT_EQ(f.VarName(), QStringLiteral("x "));
}

TEST_F(FormelShowFrmTest, GlobalTabAndCancelAfterAnEarlierChoice) {
    FormelShowFrm f;
    einrichten(f, 4);
    // The blanks after 100 must be gone in the list, as the check on the global tab shows.
    f.GlobaleVariablen({QStringLiteral("G = 100   "), QStringLiteral("F=G/4")}, {100, 25});
    zeigen(f, [](FormelShowFrm& d) {
        EXPECT_EQ(d.SS().grid().maxRows(), 1);  // line 5 lies below the active line
        ASSERT_TRUE(d.SSTab().isTabVisible(1));
        EXPECT_EQ(d.SSG().grid().text(1, 1), QStringLiteral("G = 100"));
        d.SSTab().setCurrentIndex(1);
        d.SSG().grid().setActiveCell(1, 1);
        // Return takes the active row of the global tab, as the button does in the test above.
        QTest::keyClick(&d, Qt::Key_Return);
    });
    EXPECT_EQ(f.VarName(), QStringLiteral("G "));
    // The same object runs a second time, so cancelling has to clear the name left from the first
    // run.
    zeigen(f, [](FormelShowFrm& d) { QTest::mouseClick(&d.Cmd(2), Qt::LeftButton); });
    EXPECT_EQ(f.VarName(), QString());
}

TEST_F(FormelShowFrmTest, ActionThirtyShowsTheDialogFromTheRegistry) {
    zk::DialogRegistryScope registry;
    registry->add(QStringLiteral("FormelShowFrm"), [] { return std::make_unique<FormelShowFrm>(); });
    FreieFormel::FormelZustandScope zustand;
    // The calculation reaches the dialog only through this hook, which creates it by name from the
    // registry.
    zustand->variablenDialog = [] {
        std::unique_ptr<QObject> w = zk::DialogRegistry::current().create(QStringLiteral("FormelShowFrm"));
        if (w) zk::Interaction::current().runWindow(*w);
    };
    bool gezeigt = false;
    ui().expectWindow(QStringLiteral("FormelShowFrm"), [&gezeigt](QObject&) {
        gezeigt = true;
        return 0;
    });
    QString text;
    double ergebnis = 0;
    qint16 code = 0;
    // The action must call the hook; the window callback merely sets the flag and answers 0
    // without showing anything.
    FreieFormel::FormelRechnen(FreieFormel::FormelAktion::VariablenZeigen, text, ergebnis, 0, code);
    EXPECT_TRUE(gezeigt);
}

}  // namespace
