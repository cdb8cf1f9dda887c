// The price-list editor's maintenance mode as a user works it: F6 turns the
// grid into a row selection, F7 asks for a run and converts every selected
// row; the Search menu's pick list in a group column.
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "grid/core/GridTypes.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/ToolbarBuilder.h"
#include "grid/ui/Tq4ArrayViewerFrm.h"
#include "pricelist/core/PreislisteDatei.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "pricelist/ui/Zk4PrLiSucheFrm.h"
#include "pricelist/ui/Zk4PrLiWartenFrm.h"
#include "pricelist/ui/Zk4PreiseListeFrm.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace Zk4PreiseListeWartungTest {

using L = Zk4PreiseListeLogik;

// Works the maintenance mode, the group tables and the article search from the outside and checks
// the menu state, the grid and the stored records. oeffnen writes a list and loads the window, and
// taste feeds a key code straight into the cell editor. Dialogs are answered by callbacks that
// fill in the fields, click a button and return the dialog's result. They run inside the menu call
// that opens the dialog, so they have to be announced before it. Grid row r is record r + 1.
class Wartung : public PlTest::ListeTest {
protected:
    std::unique_ptr<Zk4PreiseListeFrm> oeffnen(int n) {
        QList<GLTyp::PLSatz> artikel;
        // The rows share the same prices, wage 100 and other price 10.01, so a converted row
        // differs from an untouched one by its values alone.
        for (int i = 1; i <= n; ++i)
            artikel << PlTest::Artikel(QStringLiteral("A%1").arg(i, 4, 10, QLatin1Char('0')),
                                       QStringLiteral("Artikel %1").arg(i), 100, 10.01);
        zk::test::WriteFile(prefix() + QStringLiteral(".ZMP"), PlTest::ZmpBytes(artikel, 2));
        zk::currentProject().gPreisliste = prefix();
        auto frm = std::make_unique<Zk4PreiseListeFrm>();
        QString pfad = prefix() + QStringLiteral(".ZMP");
        bool warOffen = false;
        EXPECT_TRUE(modZk4_01::PreislisteOeffnen(pfad, 103, frm->pZMPKan, frm->pZMPInd, warOffen));
        frm->pZMPKanWasOpen = warOffen;
        EXPECT_TRUE(frm->Form_Load(prefix()));
        return frm;
    }
    static void taste(Zk4PreiseListeFrm& frm, int key) {
        // The handler takes both values by reference and may change them, for example to 0 for a
        // key it has used up, so it needs variables and not constants.
        qint16 k = static_cast<qint16>(key);
        qint16 shift = 0;
        frm.editor().editor().keyDownHandler(k, shift);
    }
};

TEST_F(Wartung, F6SwitchesTheModeAndF7ConvertsEverySelectedRow) {
    auto frm = oeffnen(400);
    zk::grid::GridModel& grid = frm->logik().grid();
    // The key switches entry 9 to its "off" caption and frees the conversion in entry 10. Entry 0
    // and the toolbar are locked while rows are being selected.
    taste(*frm, 117);  // F6
    EXPECT_TRUE(frm->menBA[9]->isChecked());
    EXPECT_EQ(frm->menBA[9]->text(), QStringLiteral("Preiswartung aus"));
    EXPECT_TRUE(frm->menBA[10]->isEnabled());
    EXPECT_FALSE(frm->menBA[0]->isEnabled());
    EXPECT_FALSE(frm->ToBa1->isEnabled());
    EXPECT_EQ(grid.operationMode(), zk::grid::OperationMode::Extended);
    // A range from row 1 and a row far below, not read yet.
    for (int r = 1; r <= 3; ++r) grid.setMarked(r, true);
    // The conversion has to fetch this row itself; row 4 stays unmarked as a check that it keeps
    // its price.
    grid.setMarked(380, true);
    ui().expectWindow(QStringLiteral("Zk4PrLiWartenFrm"), [](QObject& o) {
        auto& dlg = static_cast<Zk4PrLiWartenFrm&>(o);
        dlg.CboOp[1]->setCurrentText(QStringLiteral("*"));
        // isVisibleTo asks whether the box would show if the dialog did. isVisible would be false
        // here for a dialog that is not on screen, whatever the state of the box.
        EXPECT_FALSE(dlg.CboKen[1]->isVisibleTo(&dlg));
        dlg.TxtFak[1]->setText(QStringLiteral("1,1"));
        dlg.CmdOk->click();
        return 1;
    });
    frm->menBA_Click(10);
    for (int r : {1, 2, 3, 380}) {
        SCOPED_TRACE(r);
        // 10.01 * 1.1 = 11.011, stored as 11.01.
        EXPECT_DOUBLE_EQ(satz(r + 1).So, 11.01);  // rounded as the grid shows it
    }
    EXPECT_DOUBLE_EQ(satz(2).Lo, 100.0);  // its line had no factor
    // Record 5 is row 4, which was not selected.
    EXPECT_DOUBLE_EQ(satz(5).So, 10.01);
    // A cancelled dialog changes nothing.
    const QByteArray vorher = zmp();
    ui().expectWindow(QStringLiteral("Zk4PrLiWartenFrm"), [](QObject& o) {
        auto& dlg = static_cast<Zk4PrLiWartenFrm&>(o);
        // A factor is entered first, so that the cancel has something to throw away.
        dlg.TxtFak[0]->setText(QStringLiteral("10"));
        dlg.CmdAbbrechen->click();
        return 0;
    });
    frm->menBA_Click(10);
    EXPECT_EQ(zmp(), vorher);
    frm->menBA_Click(9);  // off
    EXPECT_FALSE(frm->menBA[9]->isChecked());
    EXPECT_EQ(frm->menBA[9]->text(), QStringLiteral("Preiswartung ein"));
    EXPECT_FALSE(frm->menBA[10]->isEnabled());
    EXPECT_TRUE(frm->menBA[0]->isEnabled());
    EXPECT_TRUE(frm->ToBa1->isEnabled());
    EXPECT_NE(grid.operationMode(), zk::grid::OperationMode::Extended);
    // Leaving the mode also clears the selection, so no rows stay marked for a later run.
    EXPECT_EQ(grid.markedCount(), 0);
    frm->close();
}

// The menu entry ticks itself before it runs: the mode still switches on,
// and the next click switches it off.
TEST_F(Wartung, TheMenuEntrySwitchesTheModeAsF6Does) {
    auto frm = oeffnen(3);
    zk::grid::GridModel& grid = frm->logik().grid();
    // trigger() flips the tick of a checkable action before its handler runs, while F6 arrives
    // with the tick unchanged. Both ways must end in the same state.
    frm->menBA[9]->trigger();
    EXPECT_TRUE(frm->menBA[9]->isChecked());
    EXPECT_EQ(frm->menBA[9]->text(), QStringLiteral("Preiswartung aus"));
    EXPECT_TRUE(frm->menBA[10]->isEnabled());
    EXPECT_EQ(grid.operationMode(), zk::grid::OperationMode::Extended);
    frm->menBA[9]->trigger();
    EXPECT_FALSE(frm->menBA[9]->isChecked());
    EXPECT_EQ(frm->menBA[9]->text(), QStringLiteral("Preiswartung ein"));
    EXPECT_FALSE(frm->menBA[10]->isEnabled());
    EXPECT_NE(grid.operationMode(), zk::grid::OperationMode::Extended);
    frm->close();
}

// With no list chosen the article searches say that one is needed, not
// that a file name is too short.
TEST_F(Wartung, TheSearchesWithNoListChosenSayOneIsNeeded) {
    auto frm = oeffnen(3);
    // Cleared only after loading, since oeffnen itself needs the list name.
    zk::currentProject().gPreisliste.clear();
    for (QAction* suche : {frm->menSU[0], frm->menSU[1]}) {
        SCOPED_TRACE(suche->text().toStdString());
        ui().expectMessage(QStringLiteral("eine Preisliste benötigt"));
        suche->trigger();
        // Checked inside the loop, so that each of the two entries has to bring its own message.
        ui().verifyAllUsed();
    }
    frm->close();
}

TEST_F(Wartung, TheTransferDialogHandsBackItsChoice) {
    // Three decimal places, which show up below as the three zeros in the format of the factor
    // field. This and the currency must be set before Form_Load, which reads them.
    zk::currentProject().gPrLiNk = 3;
    Zk4PrLiWartenFrm dlg;
    dlg.WaehrPrLi = QStringLiteral("CHF");
    dlg.Form_Load();
    EXPECT_TRUE(dlg.Opt[0]->isChecked());
    EXPECT_TRUE(dlg.FraUmr->isEnabled());
    EXPECT_FALSE(dlg.FraUeb->isEnabled());
    EXPECT_EQ(dlg.CboKen[4]->itemText(1), QStringLiteral("CHF"));
    EXPECT_EQ(dlg.TxtFak[0]->tag(), QStringLiteral("#,0.000;;\\ \\"));
    EXPECT_EQ(dlg.CboVon->currentText(), QStringLiteral("Sonstiges"));
    EXPECT_EQ(dlg.CboNach->currentText(), QStringLiteral("EK-Preis"));
    qint16 enter = 13, shift = 0;  // Enter in a factor field moves on and confirms nothing
    dlg.TxtFak[0]->keyDownHandler(enter, shift);
    // A key code set to 0 is used up. Without that, Enter would go on to the default button and
    // confirm the dialog.
    EXPECT_EQ(enter, 0);
    EXPECT_EQ(dlg.Ok, 0);
    EXPECT_TRUE(dlg.CmdOk->isDefault());
    // The two options enable one frame each, so choosing the second swaps them.
    dlg.Opt[1]->setChecked(true);
    EXPECT_TRUE(dlg.FraUeb->isEnabled());
    EXPECT_FALSE(dlg.FraUmr->isEnabled());
    dlg.CboOp[4]->setCurrentText(QStringLiteral("-"));
    dlg.CboKen[4]->setCurrentIndex(1);
    dlg.TxtFak[4]->setText(QStringLiteral("2,5"));
    dlg.CboNach->setCurrentIndex(3);
    dlg.CmdOk->click();
    const PreisWartung w = dlg.ergebnis();
    // 2 stands for the second option; 0 would mean that nothing was confirmed.
    EXPECT_EQ(w.ok, 2);
    EXPECT_EQ(w.op[4], QStringLiteral("-"));
    EXPECT_DOUBLE_EQ(w.fak[4], 2.5);
    EXPECT_EQ(w.ken[4], QStringLiteral("CHF"));
    // The source was left at its preset "Sonstiges", which is entry 1; the target is the index 3
    // chosen above.
    EXPECT_EQ(w.von, 1);
    EXPECT_EQ(w.nach, 3);
    EXPECT_DOUBLE_EQ(w.fak[0], 0.0);  // an empty factor
}

TEST_F(Wartung, F2InAGroupColumnOffersItsTable) {
    auto frm = oeffnen(3);
    frm->close();
    // Written while no window has the list open. The new window is then opened by hand, because
    // oeffnen would write the .ZMP afresh.
    PlTest::RabattGruppen(prefix(), {{1, 10.0}, {4, 20.0}});
    frm = std::make_unique<Zk4PreiseListeFrm>();
    QString pfad = prefix() + QStringLiteral(".ZMP");
    bool warOffen = false;
    ASSERT_TRUE(modZk4_01::PreislisteOeffnen(pfad, 103, frm->pZMPKan, frm->pZMPInd, warOffen));
    ASSERT_TRUE(frm->Form_Load(prefix()));
    zk::grid::GridModel& grid = frm->logik().grid();
    frm->editor().gehe(L::RGr, 2);
    // Cancelled: nothing changes.
    ui().expectWindow(QStringLiteral("Tq4ArrayViewerFrm"), [](QObject& o) {
        // Button 1 cancels and button 0 accepts; the returned 0 or 1 tells the caller the same.
        static_cast<Tq4ArrayViewerFrm&>(o).Cmd(1).click();
        return 0;
    });
    frm->menSU_Click(0);
    EXPECT_TRUE(grid.text(L::RGr, 2).isEmpty());
    // A cancelled choice must not mark the row as changed, or it would be written without need.
    EXPECT_FALSE(frm->logik().zeileGeaendert());
    // The second group chosen: its number and percentage, stored when the row is left.
    ui().expectWindow(QStringLiteral("Tq4ArrayViewerFrm"), [](QObject& o) {
        auto& v = static_cast<Tq4ArrayViewerFrm&>(o);
        EXPECT_TRUE(v.logik().caption().startsWith(QLatin1String("Rabattgruppen")));
        // Row 2 of the table is the second group, number 4 with 20 percent.
        v.logik().grid().setActiveCell(1, 2);
        v.Cmd(0).click();
        return 1;
    });
    // In a group column this entry offers the same table as entry 0 above.
    frm->menSU_Click(1);
    EXPECT_EQ(grid.text(L::RGr, 2).trimmed(), QStringLiteral("4"));
    EXPECT_DOUBLE_EQ(grid.value(L::RabProz, 2), 20.0);
    // The open editor must show the new number as well; with its old empty text it would no longer
    // match the cell.
    EXPECT_EQ(frm->editor().editor().text().trimmed(), QStringLiteral("4"));
    frm->close();
    EXPECT_EQ(satz(3).RGr, 4);
}

TEST_F(Wartung, TheArticleSearchMovesTheCurrentRowAndKeepsTheColumn) {
    auto frm = oeffnen(400);
    zk::grid::GridModel& grid = frm->logik().grid();
    // Starts in the wage column, not in the article text, so that keeping the column can be told
    // from a return to the first one.
    frm->editor().gehe(L::Lo, 1);
    ui().expectWindow(QStringLiteral("Zk4PrLiSucheFrm"), [](QObject& w) {
        auto& f = static_cast<Zk4PrLiSucheFrm&>(w);
        f.show();
        f.SS[0]->setFocus();
        // Typed in lower case, although the list has A0350: the search must not depend on the
        // case.
        QTest::keyClicks(f.SS[0], QStringLiteral("a0350"));
        QTest::keyClick(f.SS[0], Qt::Key_Return);
        // The result comes from the dialog itself, so Enter really has to close it with a hit.
        return f.result();
    });
    frm->menSU_Click(0);
    EXPECT_EQ(grid.activeRow(), 350);
    EXPECT_EQ(grid.activeCol(), static_cast<int>(L::Lo));
    EXPECT_EQ(grid.text(L::ArtNr, 350).trimmed(), QStringLiteral("A0350"));  // read when it came into view
    EXPECT_EQ(frm->logik().zeilenZaehler(), QStringLiteral("350/400"));
    frm->close();
}

}  // namespace Zk4PreiseListeWartungTest
