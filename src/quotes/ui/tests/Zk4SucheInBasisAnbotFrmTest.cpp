// The search in the base quote as the position editor shows it: the caption,
// the rows listed, the wage and other price columns by the quote's price
// split also over a stored layout, the row taken by Enter, double click and
// Ok, and Esc, the close box and an empty list taking nothing.
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "documents/core/tests/DialogeTestSupport.h"
#include "grid/ui/GridWidget.h"
#include "quotes/ui/Zk4SucheInBasisAnbotFrm.h"

namespace Zk4SucheInBasisAnbotFrmTestDetail {

using DialogeTest::Pos;
using L = Zk4SucheInBasisAnbotLogik;

// Provides two base quotes that differ in their price split: A-9 has pa = 1, A-0 has pa = 0. The
// wage and other price columns depend on it.
class BasisSuche : public DialogeTest::Projekt {
protected:
    void SetUp() override {
        Projekt::SetUp();
        // Four positions, of which the "SZ" sum row isn't listed, so ROHR is row 2 of three. Its
        // figures all differ, which makes a mix-up between two result properties visible.
        anbot(QStringLiteral("A-9"),
              {Pos{QStringLiteral("*"), QStringLiteral("01"), 0, 0},
               Pos{{}, QStringLiteral("ROHR"), 2, 80, 30, 50, 7, 9, 55.5, 3},
               Pos{QStringLiteral("SZ"), {}, 0, 0}, Pos{QStringLiteral("T"), QStringLiteral("DANK"), 0, 0}},
              [](GLTyp::AnbotKopf& a) { a.pa = 1; });
        anbot(QStringLiteral("A-0"), {Pos{{}, QStringLiteral("ROHR"), 1, 80, 30, 50}},
              [](GLTyp::AnbotKopf& a) { a.pa = 0; });
    }
    // Shows the window for base quote `nr` as the editor does, `fuellen` working it.
    void zeigen(Zk4SucheInBasisAnbotFrm& frm, const QString& nr,
                const std::function<int(Zk4SucheInBasisAnbotFrm&)>& fuellen) {
        DialogeTest::Offen f(z5f(), 200);
        // The number is filled with blanks to ten characters, so "A-9" gets seven, and the window
        // title shows them too. Inputs go in by property name, so the test also covers those
        // names.
        frm.setProperty("VorLaAnbotNr", BIBModul01::PadRight(nr, 10));
        frm.setProperty("ZFFKan", int(f.kanal));
        frm.setProperty("ZFFInd", int(f.letzter));
        // Registered before runWindow, which calls it. The cast relies on the window's name
        // standing for exactly this class.
        ui().expectWindow(QStringLiteral("Zk4SucheInBasisAnbotFrm"), [&fuellen](QObject& w) {
            auto& s = static_cast<Zk4SucheInBasisAnbotFrm&>(w);
            s.show();
            return fuellen(s);
        });
        zk::Interaction::current().runWindow(frm);
    }
};

TEST_F(BasisSuche, EnterDoubleClickAndOkTakeTheActiveRow) {
    // Three ways to take a row that must give the same result. Each starts with row 2 active and
    // must close the window by itself.
    const struct {
        const char* wie;
        std::function<void(Zk4SucheInBasisAnbotFrm&)> nehmen;
    } faelle[] = {
        {"Enter", [](Zk4SucheInBasisAnbotFrm& w) { QTest::keyClick(w.SS, Qt::Key_Return); }},
        {"double click",
         [](Zk4SucheInBasisAnbotFrm& w) {
             QTest::mouseDClick(w.SS->viewport(), Qt::LeftButton, {}, w.SS->cellRect(2, 2).center());
         }},
        {"Ok", [](Zk4SucheInBasisAnbotFrm& w) { QTest::mouseClick(w.Cmd[0], Qt::LeftButton); }},
    };
    for (const auto& f : faelle) {
        Zk4SucheInBasisAnbotFrm frm;
        zeigen(frm, QStringLiteral("A-9"), [&f](Zk4SucheInBasisAnbotFrm& w) {
            EXPECT_EQ(w.windowTitle(), QStringLiteral("Basisanbot Nr.: A-9       "));
            EXPECT_EQ(w.SS->grid().maxRows(), 3) << "the sum row is left out";
            // Quote A-9 has the price split, so the wage column shows.
            EXPECT_FALSE(w.SS->grid().colHidden(L::Lohn));
            w.SS->setFocus();
            // One step down from the first row reaches ROHR. Taking row 1 by mistake would hand
            // back the "*" position instead.
            QTest::keyClick(w.SS, Qt::Key_Down);
            EXPECT_EQ(w.SS->grid().activeRow(), 2);
            f.nehmen(w);
            EXPECT_FALSE(w.isVisible()) << f.wie;
            return 1;
        });
        // Read after the window has closed, since the caller fetches the results from the hidden
        // but still living object.
        EXPECT_TRUE(frm.property("Ok").toBool()) << f.wie;
        EXPECT_EQ(frm.property("p_ArtNr").toString(), QStringLiteral("ROHR")) << f.wie;
        EXPECT_EQ(frm.property("p_Eh").toString(), QStringLiteral("STK")) << f.wie;
        EXPECT_EQ(frm.property("p_Pr").toDouble(), 80) << f.wie;
        EXPECT_EQ(frm.property("p_Lo").toDouble(), 30) << f.wie;
        EXPECT_EQ(frm.property("p_So").toDouble(), 50) << f.wie;
        EXPECT_EQ(frm.property("p_EKP").toDouble(), 55.5) << f.wie;
        EXPECT_EQ(frm.property("p_Rab").toDouble(), 3) << f.wie;
        EXPECT_EQ(frm.property("p_WGr").toInt(), 7) << f.wie;
        EXPECT_EQ(frm.property("p_KoA").toInt(), 9) << f.wie;
    }
}

TEST_F(BasisSuche, EscTheCloseBoxAndAnEmptyListTakeNothing) {
    // Each case must end with the window hidden, Ok false and no article number, however far the
    // user had got.
    const struct {
        const char* wie;
        QString nr;
        std::function<void(Zk4SucheInBasisAnbotFrm&)> tun;
    } faelle[] = {
        {"Esc", QStringLiteral("A-9"),
         [](Zk4SucheInBasisAnbotFrm& w) {
             // Moves to a position first, so Esc has something it could wrongly take. The comma
             // operator runs the two key presses in that order.
             QTest::keyClick(w.SS, Qt::Key_Down), QTest::keyClick(&w, Qt::Key_Escape);
         }},
        {"close box", QStringLiteral("A-9"), [](Zk4SucheInBasisAnbotFrm& w) { w.close(); }},
        {"Abbrechen", QStringLiteral("A-9"),
         [](Zk4SucheInBasisAnbotFrm& w) { QTest::mouseClick(w.Cmd[1], Qt::LeftButton); }},
        {"no such quote", QStringLiteral("FEHLT"),
         [](Zk4SucheInBasisAnbotFrm& w) {
             // With no quote FEHLT the list is empty. Enter and Ok must neither confirm nor close,
             // which is why Esc is needed at the end to leave the window.
             QTest::keyClick(w.SS, Qt::Key_Return);
             QTest::mouseClick(w.Cmd[0], Qt::LeftButton);
             EXPECT_TRUE(w.isVisible()) << "taking from an empty list does nothing";
             QTest::keyClick(&w, Qt::Key_Escape);
         }},
    };
    for (const auto& f : faelle) {
        Zk4SucheInBasisAnbotFrm frm;
        zeigen(frm, f.nr, [&f](Zk4SucheInBasisAnbotFrm& w) {
            f.tun(w);
            EXPECT_FALSE(w.isVisible()) << f.wie;
            return 0;
        });
        EXPECT_FALSE(frm.property("Ok").toBool()) << f.wie;
        EXPECT_EQ(frm.property("p_ArtNr").toString(), QString()) << f.wie;
    }
}

TEST_F(BasisSuche, WithoutPriceSplitWageAndOtherStayHiddenEvenWhenTheStoredLayoutShowsThem) {
    // The three runs build on each other: the first leaves a stored layout behind, and the second
    // and third open new windows that read it. Swapping them would change what is tested.
    Zk4SucheInBasisAnbotFrm mit;
    zeigen(mit, QStringLiteral("A-9"), [](Zk4SucheInBasisAnbotFrm& w) {
        EXPECT_FALSE(w.SS->grid().colHidden(L::Lohn));
        EXPECT_FALSE(w.SS->grid().colHidden(L::Sonstiges));
        w.SS->grid().setColWidth(L::Lohn, 0);  // the user narrowed it away: the layout keeps that
        QTest::keyClick(&w, Qt::Key_Escape);
        return 0;
    });
    // A-0 has no price split, which outranks the stored layout: both columns are hidden although
    // the layout comes from a run that had them visible.
    Zk4SucheInBasisAnbotFrm ohne;
    zeigen(ohne, QStringLiteral("A-0"), [](Zk4SucheInBasisAnbotFrm& w) {
        EXPECT_TRUE(w.SS->grid().colHidden(L::Lohn));
        EXPECT_TRUE(w.SS->grid().colHidden(L::Sonstiges));
        EXPECT_TRUE(w.SS->grid().colHidden(L::WGr)) << "outside the maker-internal mode";
        QTest::keyClick(&w, Qt::Key_Escape);
        return 0;
    });
    // Back on the quote with the split, the wage column must return. Neither the hiding in the
    // second run nor the width 0 from the first may keep it out of sight.
    Zk4SucheInBasisAnbotFrm wieder;
    zeigen(wieder, QStringLiteral("A-9"), [](Zk4SucheInBasisAnbotFrm& w) {
        EXPECT_FALSE(w.SS->grid().colHidden(L::Lohn));
        EXPECT_EQ(w.SS->grid().colWidth(L::Lohn), 12) << "a stored width of 0 is shown at 12";
        QTest::keyClick(&w, Qt::Key_Escape);
        return 0;
    });
}

}  // namespace Zk4SucheInBasisAnbotFrmTestDetail
