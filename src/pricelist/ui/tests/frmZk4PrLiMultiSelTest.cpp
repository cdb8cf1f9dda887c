// The multi-selection as the line editors open it: start cell, marks by
// Enter and by leaving a row with a quantity, text rows skipped, the result.
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/GridWidget.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "pricelist/ui/frmZk4PrLiMultiSel.h"

namespace frmZk4PrLiMultiSelTest {

class MultiSelFrm : public zk::test::Fixture {
protected:
    void SetUp() override {
        zk::test::WriteFile(
            prefix() + QStringLiteral(".ZMP"),
            PlTest::ZmpBytes({PlTest::Artikel(QStringLiteral("A1"), QStringLiteral("Titel"), 0, 0, 0,
                                              QStringLiteral("--")),
                              PlTest::Artikel(QStringLiteral("A2"), QStringLiteral("Rohr"), 10),
                              PlTest::Artikel(QStringLiteral("A3"), QStringLiteral("Zwischentitel"), 0, 0, 0,
                                              QStringLiteral("--")),
                              PlTest::Artikel(QStringLiteral("A4"), QStringLiteral("Muffe"), 2),
                              PlTest::Artikel(QStringLiteral("A5"), QStringLiteral("Bogen"), 3)}));
        zk::currentProject().gPreisliste = prefix();
    }
    QString prefix() const { return path(QStringLiteral("Liste")); }
    void oeffnen(frmZk4PrLiMultiSel& frm, std::function<void(frmZk4PrLiMultiSel&)> work) {
        ui().expectWindow(QStringLiteral("frmZk4PrLiMultiSel"), [work](QObject& w) {
            auto& f = static_cast<frmZk4PrLiMultiSel&>(w);
            f.show();
            f.editor()->zeigen();
            work(f);
            EXPECT_FALSE(f.isVisible());
            return f.result();
        });
        ASSERT_TRUE(frm.Form_Open());
    }
    static void tippen(frmZk4PrLiMultiSel& f, const QString& text) {
        QTest::keyClicks(&f.editor()->editor(), text);
    }
    static void taste(frmZk4PrLiMultiSel& f, Qt::Key k) { QTest::keyClick(&f.editor()->editor(), k); }
};

TEST_F(MultiSelFrm, QuantitiesAndEnterMarkRowsAndOkHandsThemOver) {
    frmZk4PrLiMultiSel frm;
    oeffnen(frm, [](frmZk4PrLiMultiSel& f) {
        zk::grid::GridModel& g = f.SS->grid();
        EXPECT_EQ(g.activeRow(), 2);  // the first article row
        EXPECT_EQ(g.activeCol(), 3);
        EXPECT_TRUE(g.locked(3, 1));  // text rows take no quantity
        tippen(f, QStringLiteral("5"));
        taste(f, Qt::Key_Down);  // over the text row to row 4
        EXPECT_EQ(g.activeRow(), 4);
        EXPECT_EQ(g.text(3, 2), QStringLiteral("5,00"));
        EXPECT_EQ(g.text(8, 2), QStringLiteral("X"));
        tippen(f, QStringLiteral("0"));
        taste(f, Qt::Key_Down);                                     // written back as zero: no mark
        EXPECT_EQ(Zk4PrLiMultiSelLogik::Menge(g.text(3, 4)), 0.0);  // zero (shown blank)
        EXPECT_EQ(g.text(8, 4), QString());
        EXPECT_EQ(g.activeRow(), 5);
        taste(f, Qt::Key_Return);  // an empty quantity: Enter marks
        EXPECT_EQ(g.text(8, 5), QStringLiteral("X"));
        QTest::mouseClick(f.CmdOk, Qt::LeftButton);
    });
    EXPECT_TRUE(frm.Ok);
    EXPECT_EQ(frm.AnzSelRows, 2);
    const auto wahl = frm.Gewaehlt();
    ASSERT_EQ(wahl.size(), 2);
    EXPECT_EQ(wahl[0].satzNr, 3);
    EXPECT_DOUBLE_EQ(wahl[0].menge, 5.0);
    EXPECT_EQ(wahl[1].satzNr, 6);
}

TEST_F(MultiSelFrm, EnterTogglesAMarkUnlessTheRowHasAQuantity) {
    frmZk4PrLiMultiSel frm;
    oeffnen(frm, [](frmZk4PrLiMultiSel& f) {
        zk::grid::GridModel& g = f.SS->grid();
        f.MarkeUmschalten(2);
        taste(f, Qt::Key_Return);  // marked and empty: the mark goes
        EXPECT_EQ(g.text(8, 2), QString());
        taste(f, Qt::Key_Up);
        EXPECT_EQ(g.activeRow(), 2);
        f.MarkeUmschalten(2);
        tippen(f, QStringLiteral("3"));
        taste(f, Qt::Key_Return);  // marked with a quantity: stays marked
        EXPECT_EQ(g.text(8, 2), QStringLiteral("X"));
        QTest::mouseClick(f.CmdAbbrechen, Qt::LeftButton);
    });
    EXPECT_FALSE(frm.Ok);
    frmZk4PrLiMultiSel nochmal;
    oeffnen(nochmal, [](frmZk4PrLiMultiSel& f) {
        tippen(f, QStringLiteral("3"));
        QTest::keyClick(&f, Qt::Key_Escape);
    });
    EXPECT_FALSE(nochmal.Ok);
}

TEST_F(MultiSelFrm, ASearchByNumberJumpsToItsRowAndFillsTheRowsInView) {
    QList<GLTyp::PLSatz> viele;
    for (int i = 0; i < 1000; ++i)
        viele << PlTest::Artikel(QStringLiteral("B%1").arg(i, 4, 10, QLatin1Char('0')),
                                 QStringLiteral("Rohr"), 1);
    zk::test::WriteFile(prefix() + QStringLiteral(".ZMP"), PlTest::ZmpBytes(viele));
    frmZk4PrLiMultiSel frm;
    oeffnen(frm, [this](frmZk4PrLiMultiSel& f) {
        zk::grid::GridModel& g = f.SS->grid();
        EXPECT_EQ(g.maxRows(), 1000);
        EXPECT_TRUE(g.text(1, 900).isEmpty());  // not read yet
        ui().expectWindow(QStringLiteral("Zk4PrLiSucheFrm"), [](QObject& w) {
            auto& suche = static_cast<QDialog&>(w);
            suche.show();
            auto* liste = suche.findChild<QWidget*>(QStringLiteral("SS_0"));
            EXPECT_NE(liste, nullptr);
            if (!liste) return 0;
            QTest::keyClicks(liste, QStringLiteral("b0899"));
            QTest::keyClick(liste, Qt::Key_Return);
            return suche.result();
        });
        QTest::keyClick(&f.editor()->editor(), Qt::Key_F2);
        EXPECT_EQ(g.activeRow(), 900);
        EXPECT_EQ(g.text(1, 900).trimmed(), QStringLiteral("B0899"));
        EXPECT_FALSE(g.text(1, 905).isEmpty());
        EXPECT_TRUE(g.text(1, 300).isEmpty());  // rows never in view stay unread
        QTest::keyClick(&f, Qt::Key_Escape);
    });
    EXPECT_FALSE(frm.Ok);
}

}  // namespace frmZk4PrLiMultiSelTest
