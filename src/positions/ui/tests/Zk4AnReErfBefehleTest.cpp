// The position editor's commands in the window, opened as a list opens it:
// menu items and toolbar buttons follow the active column and row type, the
// marks follow the active row, Alt+Insert inserts a row, redo follows the
// undo record, print waits for its dialog.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QTest>

#include <gtest/gtest.h>

#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/ToolbarBuilder.h"
#include "positions/core/PositionenSpalten.h"
#include "positions/core/tests/PositionenTestProjekt.h"
#include "positions/ui/PositionenAnmelden.h"
#include "positions/ui/Zk4AnReErfFenster.h"
#include "positions/ui/Zk4AnReErfFrm.h"
#include "positions/ui/tests/EditorFensterTest.h"
#include "shell/core/tests/TestShell.h"
#include "ui/core/DialogRegistry.h"

namespace Zk4AnReErfBefehleTestDetail {

namespace S = PositionenSpalten;
using PositionenTest::Position;

class Befehle : public PositionenTest::EditorFensterTest {
protected:
    PositionenTest::GrueneKnopfbilder bilder_;
};

TEST_F(Befehle, StatesFollowTheColumnAndRowAndAltInsertInsertsARow) {
    GLTyp::PosSatz z = Position(QStringLiteral("Z"), QStringLiteral("2000"), 1, 5);
    const qint32 satz = dokument(1, QStringLiteral("A-3"), {Position({}, QStringLiteral("1010"), 2, 10), z});
    Zk4AnReErfFrm* frm = oeffnen(1, satz);
    ASSERT_NE(frm, nullptr);
    EXPECT_EQ(frm->ToBa1->count(), 33);
    EXPECT_FALSE(an(*frm, "ID_REDO")) << "nothing to redo after opening";
    EXPECT_FALSE(an(*frm, "ID_PRN")) << "the print dialog is not registered";

    frm->editor().gehe(S::ArtNr, 1);
    EXPECT_TRUE(an(*frm, "ID_INSERT"));
    EXPECT_TRUE(an(*frm, "ID_F2")) << "the article search by number";
    EXPECT_TRUE(frm->menBearbeiten[4]->isEnabled());
    // Column 1: the toolbar's insert stays on, the menu's goes off.
    frm->editor().gehe(S::Typ, 1);
    EXPECT_TRUE(an(*frm, "ID_INSERT"));
    EXPECT_FALSE(frm->menBearbeiten[4]->isEnabled());
    // Column 5 switches insert off; column 17 keeps the toolbar and turns the menu items off.
    frm->editor().gehe(S::Menge, 1);
    EXPECT_FALSE(an(*frm, "ID_INSERT"));
    frm->editor().gehe(S::ArtNr, 2);
    EXPECT_TRUE(an(*frm, "ID_INSERT"));
    EXPECT_TRUE(frm->menBearbeiten[7]->isEnabled());

    // The long-text mark follows the active row.
    frm->model().setText(S::PtrTx, 1, QStringLiteral("4"));
    frm->editor().gehe(S::ArtNr, 1);
    EXPECT_FALSE(marke(*frm, 17)->pixmap().isNull());
    EXPECT_TRUE(marke(*frm, 20)->pixmap().isNull());
    frm->editor().gehe(S::ArtNr, 2);
    EXPECT_TRUE(marke(*frm, 17)->pixmap().isNull());

    // Alt+Insert in the box: an empty row before the active one.
    QTest::keyClick(&frm->editor().editor(), Qt::Key_Insert, Qt::AltModifier);
    EXPECT_TRUE(frm->model().text(S::ArtNr, 2).trimmed().isEmpty());
    EXPECT_EQ(frm->model().text(S::ArtNr, 3).trimmed(), "2000");
    EXPECT_EQ(frm->model().maxRows(), S::kZeilen);

    // F4 copies the cell above, processed as typed: the amount follows.
    frm->editor().gehe(S::Menge, 2);
    QTest::keyClick(&frm->editor().editor(), Qt::Key_F4);
    EXPECT_EQ(frm->model().text(S::Menge, 2).trimmed(), frm->model().text(S::Menge, 1).trimmed());
    EXPECT_EQ(frm->model().text(S::Menge, 2).trimmed(), "2,00");

    // The purchase-price columns: on, then off again.
    const bool vorher = frm->menBearbeiten[11]->isChecked();
    frm->menBearbeiten[11]->trigger();
    EXPECT_NE(frm->menBearbeiten[11]->isChecked(), vorher);
    EXPECT_EQ(frm->model().colWidthTwips(S::EKPreis) > 0, !vorher);
    EXPECT_EQ(frm->model().col(), int(S::ArtNr));
    frm->menBearbeiten[11]->trigger();
    EXPECT_EQ(frm->model().colWidthTwips(S::EKPreis) > 0, vorher);
    schliessen(*frm);
}

TEST_F(Befehle, UndoAndRedoThroughTheToolbar) {
    GLTyp::PosSatz p = Position({}, QStringLiteral("1010"), 2, 10);
    p.ArtBez = QStringLiteral("ROHR");
    const qint32 satz = dokument(1, QStringLiteral("A-4"), {p});
    Zk4AnReErfFrm* frm = oeffnen(1, satz);
    ASSERT_NE(frm, nullptr);
    frm->editor().gehe(S::ArtBez, 1);
    zk::grid::GridCellEditor& box = frm->editor().editor();
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&box, QStringLiteral("MUFFE"));
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(frm->model().text(S::ArtBez, 1).trimmed(), "MUFFE");
    klick(*frm, "ID_UNDO");
    EXPECT_EQ(frm->model().text(S::ArtBez, 1).trimmed(), "ROHR");
    EXPECT_TRUE(an(*frm, "ID_REDO"));
    klick(*frm, "ID_REDO");
    EXPECT_EQ(frm->model().text(S::ArtBez, 1).trimmed(), "MUFFE");
    EXPECT_FALSE(an(*frm, "ID_REDO"));
    schliessen(*frm);
}

}  // namespace Zk4AnReErfBefehleTestDetail
