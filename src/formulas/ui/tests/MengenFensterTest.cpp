// The quantity calculation and the definition of the global variables as
// the position editor opens them: the members in the calling order, the
// window run modally, CloseForm, then the returned members.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "ui/widgets/MaskedLineEdit.h"

#include "formulas/core/FormelZustand.h"
#include "formulas/ui/GlobVarsDefFrm.h"
#include "formulas/ui/Rechenraster.h"
#include "formulas/ui/Tq4BermGlVarsFrm.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/Tq4ArrayViewerFrm.h"
#include "testsupport/Fixture.h"
#include "ui/core/DialogRegistry.h"

namespace {

// Builds a table as the windows expect it, with an unused entry at index 0. Each row is wrapped in
// a QVariant, because appending a bare QVariantList would join its elements to the table instead
// of nesting it.
QVariantList Zeilen(std::initializer_list<QVariantList> zeilen) {
    QVariantList out{QVariant()};
    for (const QVariantList& z : zeilen) out.append(QVariant(z));
    return out;
}

// Each test gets its own fixture object and with it a formula state of its own, so nothing set in
// one test carries over to the next.
class MengenFensterTest : public zk::test::Fixture {
protected:
    MengenFensterTest() { zustand_->still = true; }
    // Runs `w` through the window runner as its caller does.
    void laufen(QDialog& w, std::function<void(QDialog&)> fill) {
        // The window is expected under its object name, so this works only for windows that set
        // one when constructed. The callback keeps its own copy of fill.
        ui().expectWindow(w.objectName(), [fill](QObject& o) {
            auto& d = static_cast<QDialog&>(o);
            d.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&d));
            fill(d);
            return d.result();
        });
        zk::Interaction::current().runWindow(w);
    }
    FreieFormel::FormelZustandScope zustand_;
};

// The reserve typed into its box is shown in the box's number format once
// it is left, and it is the reserve the window gives back.
TEST_F(MengenFensterTest, TheReserveTypedShowsAsANumberAndIsTheReserveGivenBack) {
    Tq4BermGlVarsFrm w;
    // Set before the window is built, since a box in a hidden row could not take the focus below.
    w.ShowMgRuRow = true;
    laufen(w, [](QDialog& d) {
        auto* reserve = d.findChild<zk::MaskedLineEdit*>(QStringLiteral("Im"));
        ASSERT_NE(reserve, nullptr);
        reserve->setFocus();
        reserve->selectAll();
        QTest::keyClicks(reserve, QStringLiteral("1234,5"));
        // Leaving the box is what triggers the formatting; while typing, the text stays 1234,5.
        reserve->clearFocus();
        EXPECT_EQ(reserve->text(), QStringLiteral("1.234,50"));
        QTest::mouseClick(&static_cast<Tq4BermGlVarsFrm&>(d).Cmd(0), Qt::LeftButton);
    });
    EXPECT_DOUBLE_EQ(w.MgRes(), 1234.5);
    w.CloseForm();
}

TEST_F(MengenFensterTest, QuantityWindowInTheCallersOrder) {
    Tq4BermGlVarsFrm w;
    w.SSCol1Width = 52;
    w.SSCol2Width = 0;
    w.SSAnzZeilen = 50;
    w.ShowMgRuRow = true;
    w.setMgRes(10);
    w.setRundung(0);
    w.setGlobVarsTab(Zeilen({{QStringLiteral("L=1,5"), 1.5}, {QString(), 0}}));
    w.setHlfBerTab(Zeilen({{QStringLiteral("L"), QString(), 0},
                           {QStringLiteral("2"), QString(), 0},
                           {QStringLiteral("X*2"), QString(), 0}}));
    laufen(w, [](QDialog& d) {
        auto& f = static_cast<Tq4BermGlVarsFrm&>(d);
        EXPECT_EQ(f.L2(0).text(), QStringLiteral("3,50"));
        // The undefined name leaves its line empty and highlighted.
        EXPECT_TRUE(f.logik().zeilen().zeile(3).fehler);
        zk::grid::GridCellEditor& e = f.raster().editor();
        QTest::keyClick(&e, Qt::Key_Down);
        QTest::keyClick(&e, Qt::Key_Down);
        QTest::keyClick(&e, Qt::Key_Down);
        QTest::keyClicks(&e, QStringLiteral("0,25"));
        // The 0,25 is still only in the cell editor at this click, so the total below also proves
        // that accepting writes open text back to its line.
        QTest::mouseClick(&f.Cmd(0), Qt::LeftButton);
    });
    w.CloseForm();
    EXPECT_FALSE(w.Abbruch);
    EXPECT_EQ(w.MgRes(), 10);
    EXPECT_EQ(w.Rundung(), 0);
    // The sum is 3.5 + 0.25 = 3.75; a reserve of 10 percent makes it 4.125, which rounds to 4.13
    // with two decimals.
    EXPECT_DOUBLE_EQ(w.Gesamt(), 4.13);
    const QVariantList tab = w.HlfBerTab();
    // Fifty lines and the unused entry 0, however few of the lines are filled.
    ASSERT_EQ(tab.size(), 51);
    EXPECT_EQ(tab[1].toList().value(2).toString(), QStringLiteral("1,50"));
    EXPECT_EQ(tab[4].toList().value(0).toString(), QStringLiteral("0,25"));
    EXPECT_EQ(tab[5].toList().value(2).toString(), QString());
}

// Runs both ways of declining, each on a fresh window: Escape pressed in the cell editor and the
// close box.
TEST_F(MengenFensterTest, QuantityWindowEscapeAndCloseBoxDecline) {
    for (int weg = 0; weg < 2; ++weg) {
        Tq4BermGlVarsFrm w;
        w.SSCol1Width = 52;
        w.setHlfBerTab(Zeilen({{QStringLiteral("5"), QString(), 0}}));
        laufen(w, [weg](QDialog& d) {
            auto& f = static_cast<Tq4BermGlVarsFrm&>(d);
            if (weg == 0)
                QTest::keyClick(&f.raster().editor(), Qt::Key_Escape);
            else
                f.close();
        });
        w.CloseForm();
        EXPECT_TRUE(w.Abbruch) << weg;
        // The total is formed even when the result is declined, so a caller has to look at Abbruch
        // before using it.
        EXPECT_EQ(w.Gesamt(), 5);
    }
}

TEST_F(MengenFensterTest, F2InsertsAGlobalNameAtTheCaretAndPageKeysStopAtTheEnds) {
    Tq4BermGlVarsFrm w;
    w.SSCol1Width = 52;
    // The first definition has a name to insert; the second is a bare number and has none.
    w.setGlobVarsTab(Zeilen({{QStringLiteral("LAENGE = 4"), 4}, {QStringLiteral("7"), 7}}));
    w.setHlfBerTab(Zeilen({{QStringLiteral("2*"), QString(), 0}}));
    laufen(w, [this](QDialog& d) {
        auto& f = static_cast<Tq4BermGlVarsFrm&>(d);
        zk::grid::GridCellEditor& e = f.raster().editor();
        e.setText(QStringLiteral("2*+1"));
        // Places the caret between the asterisk and the plus sign, so that an insertion at either
        // end of the text would be noticed.
        e.setCursorPosition(2);
        // F2 runs the list as a window inside this one, so its expectation must be in place before
        // the key is sent.
        ui().expectWindow(QStringLiteral("Tq4ArrayViewerFrm"), [](QObject& o) {
            auto& a = static_cast<Tq4ArrayViewerFrm&>(o);
            a.logik().grid().setActiveCell(1, 1);
            QTest::mouseClick(&a.Cmd(0), Qt::LeftButton);
            return 1;
        });
        QTest::keyClick(&e, Qt::Key_F2);
        EXPECT_EQ(e.text(), QStringLiteral("2*LAENGE +1"));
        EXPECT_EQ(e.cursorPosition(), 2);
        // A definition without "=" inserts nothing.
        ui().expectWindow(QStringLiteral("Tq4ArrayViewerFrm"), [](QObject& o) {
            auto& a = static_cast<Tq4ArrayViewerFrm&>(o);
            // Row 2 is the definition 7, taken over with the same button as before.
            a.logik().grid().setActiveCell(1, 2);
            QTest::mouseClick(&a.Cmd(0), Qt::LeftButton);
            return 1;
        });
        QTest::keyClick(&e, Qt::Key_F2);
        EXPECT_EQ(e.text(), QStringLiteral("2*LAENGE +1"));
        QTest::keyClick(&e, Qt::Key_PageUp);
        EXPECT_EQ(f.raster().aktiveZeile(), 1);
        QTest::keyClick(&e, Qt::Key_PageDown);
        EXPECT_GT(f.raster().aktiveZeile(), 1);
        QTest::keyClick(&e, Qt::Key_End, Qt::AltModifier);
        // The window keeps its default of 50 lines here.
        EXPECT_EQ(f.raster().aktiveZeile(), 50);
        QTest::keyClick(&e, Qt::Key_Return);  // the last line keeps the editor
        EXPECT_EQ(f.raster().aktiveZeile(), 50);
        QTest::keyClick(&e, Qt::Key_Home, Qt::AltModifier);
        EXPECT_EQ(f.raster().aktiveZeile(), 1);
        QTest::mouseClick(&f.Cmd(0), Qt::LeftButton);
    });
    w.CloseForm();
    EXPECT_EQ(w.Gesamt(), 9);  // 2*LAENGE+1 with LAENGE = 4
}

// Runs the four ways out of the definition window and checks that they differ in Abbruch but not
// in the lines handed back.
TEST_F(MengenFensterTest, DefinitionWindowOkCancelAndEscape) {
    struct Fall {
        int weg;  // 0 OK, 1 Abbrechen, 2 Escape, 3 close box
        bool abbruch;
    };
    for (const Fall fall : {Fall{0, false}, Fall{1, true}, Fall{2, true}, Fall{3, true}}) {
        GlobVarsDefFrm w;
        w.SSCol1Width = 40;
        w.AnzZeilen = 30;
        // Both values are passed as 0, so the 6 expected for B on opening can only come from
        // evaluating A*3 with A = 2.
        w.setGlobVarsTab(Zeilen({{QStringLiteral("A=2"), 0}, {QStringLiteral("B=A*3"), 0}}));
        laufen(w, [fall](QDialog& d) {
            auto& f = static_cast<GlobVarsDefFrm&>(d);
            EXPECT_EQ(f.logik().zeilen().zeile(2).wert, 6);
            zk::grid::GridCellEditor& e = f.raster().editor();
            e.setText(QStringLiteral("A=5"));
            QTest::keyClick(&e, Qt::Key_Down);  // leaving line 1 evaluates every line
            // B was not touched, yet it follows the new A: 5 * 3 = 15.
            EXPECT_EQ(f.logik().zeilen().zeile(2).wert, 15);
            if (fall.weg == 0) QTest::mouseClick(&f.Cmd(0), Qt::LeftButton);
            if (fall.weg == 1) QTest::mouseClick(&f.Cmd(1), Qt::LeftButton);
            if (fall.weg == 2) QTest::keyClick(&e, Qt::Key_Escape);
            if (fall.weg == 3) f.close();
        });
        w.CloseForm();
        EXPECT_EQ(w.Abbruch, fall.abbruch) << fall.weg;
        const QVariantList tab = w.GlobVarsTab();
        ASSERT_EQ(tab.size(), 31);
        // The edited definition is returned for every way out, declined ones included.
        EXPECT_EQ(tab[1].toList().value(0).toString(), QStringLiteral("A=5"));
        EXPECT_EQ(tab[2].toList().value(1).toDouble(), 15);
    }
}

}  // namespace
