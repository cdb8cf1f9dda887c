// Row selection and the row clipboard in the position editor's window: F6
// hands the keys to the grid, which marks rows; Enter copies, Esc goes
// back; scrolling leaves the marks; Ctrl+X typed in a cell does nothing;
// Alt+Delete in the box deletes the active row; the toolbar's cut, copy,
// paste and delete follow the column and reach the same commands; F7 below
// the positions pastes without asking.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/PosZwischenablage.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/ToolbarBuilder.h"
#include "positions/core/PositionenEingabe.h"
#include "positions/core/PositionenSpalten.h"
#include "positions/core/tests/PositionenTestProjekt.h"
#include "positions/ui/PositionenAnmelden.h"
#include "positions/ui/Zk4AnReErfFenster.h"
#include "positions/ui/Zk4AnReErfFrm.h"
#include "positions/ui/tests/EditorFensterTest.h"
#include "shell/core/tests/TestShell.h"
#include "ui/core/DialogRegistry.h"

namespace Zk4AnReErfZwischenablageTestDetail {

namespace S = PositionenSpalten;
using PositionenTest::Position;

class Zeilen : public PositionenTest::EditorFensterTest {
protected:
    void SetUp() override {
        EditorFensterTest::SetUp();
        zk::currentProject().gPosZwischenablage.clear();
    }
    void TearDown() override {
        zk::currentProject().gPosZwischenablage.clear();
        EditorFensterTest::TearDown();
    }
    // A quote of articles "A1" .. "An", each 1 x 10, opened as the quote list opens it.
    Zk4AnReErfFrm* oeffnen(int n) {
        QList<GLTyp::PosSatz> p;
        for (int i = 1; i <= n; ++i) p << Position(QString(), QStringLiteral("A%1").arg(i), 1, 10);
        satz_ = dokument(1, QStringLiteral("A-50"), p);
        Zk4AnReErfFrm* frm = EditorFensterTest::oeffnen(1, satz_);
        if (frm) {
            frm->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(frm));
        }
        return frm;
    }
    static QStringList artikel(Zk4AnReErfFrm& f, int bis) {
        QStringList out;
        for (int r = 1; r <= bis; ++r) out << f.model().text(S::ArtNr, r).trimmed();
        return out;
    }
    const zk::PosZwischenablage& ablage() const { return zk::currentProject().gPosZwischenablage; }

    PositionenTest::GrueneKnopfbilder bilder_;
    qint32 satz_ = 0;
};

TEST_F(Zeilen, F6MarksRowsEnterCopiesThemEscGoesBackAndCtrlXInACellDoesNothing) {
    Zk4AnReErfFrm* frm = oeffnen(4);
    ASSERT_NE(frm, nullptr);
    zk::grid::GridCellEditor& box = frm->editor().editor();

    // Ctrl+X while the box edits a cell: no row goes, nothing is copied.
    frm->editor().gehe(S::ArtNr, 2);
    QTest::keyClick(&box, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(artikel(*frm, 4), (QStringList{"A1", "A2", "A3", "A4"}));
    EXPECT_TRUE(ablage().isEmpty());
    EXPECT_TRUE(box.isVisible());

    // F6 in another column than 2 (the menu's cut and copy are off there): the grid's own keys.
    frm->editor().gehe(S::Menge, 2);
    QTest::keyClick(&box, Qt::Key_F6);
    EXPECT_FALSE(box.isVisible());
    EXPECT_TRUE(frm->SS->hasFocus());
    EXPECT_TRUE(frm->model().marked(2));
    // Shift+Down in the grid marks the next row as well.
    QTest::keyClick(frm->SS, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_TRUE(frm->model().marked(2));
    EXPECT_TRUE(frm->model().marked(3));
    EXPECT_FALSE(box.isVisible());
    // Scrolling leaves the rows marked and the box hidden.
    frm->SS->verticalScrollBar()->setValue(frm->SS->verticalScrollBar()->value() + 1);
    frm->SS->verticalScrollBar()->setValue(0);
    EXPECT_FALSE(box.isVisible());
    EXPECT_TRUE(frm->model().marked(3));
    QTest::keyClick(frm->SS, Qt::Key_Return);
    ASSERT_EQ(ablage().zeilen.size(), 2);
    EXPECT_EQ(ablage().zeilen.at(0).value(S::ArtNr - 1).trimmed(), "A2");
    EXPECT_EQ(ablage().zeilen.at(1).value(S::ArtNr - 1).trimmed(), "A3");
    EXPECT_EQ(ablage().quelle, prefix() + QStringLiteral(".Z5F"));
    EXPECT_TRUE(box.isVisible()) << "back to editing, over the active cell";
    EXPECT_EQ(frm->model().col(), int(S::Menge));
    EXPECT_EQ(artikel(*frm, 4), (QStringList{"A1", "A2", "A3", "A4"}));

    // Shift+Down is F6 too; Esc goes back and copies nothing.
    frm->editor().gehe(S::ArtNr, 4);
    QTest::keyClick(&box, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_FALSE(box.isVisible());
    EXPECT_TRUE(frm->model().marked(4));
    QTest::keyClick(frm->SS, Qt::Key_Escape);
    EXPECT_TRUE(box.isVisible());
    EXPECT_TRUE(frm->isVisible()) << "Esc in the grid does not close the editor";
    EXPECT_EQ(ablage().zeilen.at(0).value(S::ArtNr - 1).trimmed(), "A2");

    // The menu's cut in column 2 while rows are marked: the grid's Ctrl+X.
    QTest::keyClick(&box, Qt::Key_F6);
    frm->menBearbeiten[0]->trigger();
    EXPECT_EQ(artikel(*frm, 4), (QStringList{"A1", "A2", "A3", ""}));
    EXPECT_TRUE(box.isVisible());
    schliessen(*frm);
    EXPECT_EQ(kette(QStringLiteral("A"), QStringLiteral("A-50"), kopfZahl(1, satz_, "PtrPos"), 139).size(),
              3);
}

TEST_F(Zeilen, AltDeleteAndTheToolbarDeleteCutCopyAndPasteRows) {
    Zk4AnReErfFrm* frm = oeffnen(4);
    ASSERT_NE(frm, nullptr);
    zk::grid::GridCellEditor& box = frm->editor().editor();

    // Column 2: the four buttons and the menu items are on; column 1: the toolbar's delete only.
    frm->editor().gehe(S::ArtNr, 1);
    for (const char* key : {"ID_CUT", "ID_COPY", "ID_PASTE", "ID_DEL"}) EXPECT_TRUE(an(*frm, key)) << key;
    for (int i : {0, 1, 2, 5}) EXPECT_TRUE(frm->menBearbeiten[i]->isEnabled()) << i;
    frm->editor().gehe(S::Typ, 1);
    EXPECT_TRUE(an(*frm, "ID_DEL"));
    EXPECT_FALSE(frm->menBearbeiten[5]->isEnabled());
    frm->editor().gehe(S::Menge, 1);
    EXPECT_FALSE(an(*frm, "ID_CUT"));

    // Alt+Delete in the box deletes the active row; the sums follow.
    frm->editor().gehe(S::ArtNr, 2);
    QTest::keyClick(&box, Qt::Key_Delete, Qt::AltModifier);
    EXPECT_EQ(artikel(*frm, 4), (QStringList{"A1", "A3", "A4", ""}));
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(frm->model().row(), 2);

    // The toolbar's delete likewise.
    klick(*frm, "ID_DEL");
    EXPECT_EQ(artikel(*frm, 3), (QStringList{"A1", "A4", ""}));

    // Copy through the toolbar while row 1 is marked; paste below the positions: no question.
    frm->editor().gehe(S::ArtNr, 1);
    QTest::keyClick(&box, Qt::Key_F6);
    klick(*frm, "ID_COPY");
    EXPECT_TRUE(box.isVisible());
    ASSERT_EQ(ablage().zeilen.size(), 1);
    frm->editor().gehe(S::ArtNr, 3);
    klick(*frm, "ID_PASTE");
    EXPECT_EQ(artikel(*frm, 4), (QStringList{"A1", "A4", "A1", ""}));

    // The toolbar's cut while row 2 is marked.
    frm->editor().gehe(S::ArtNr, 2);
    QTest::keyClick(&box, Qt::Key_F6);
    klick(*frm, "ID_CUT");
    EXPECT_EQ(artikel(*frm, 3), (QStringList{"A1", "A1", ""}));
    EXPECT_EQ(ablage().zeilen.at(0).value(S::ArtNr - 1).trimmed(), "A4");
    EXPECT_TRUE(box.isVisible());
    schliessen(*frm);
}

}  // namespace Zk4AnReErfZwischenablageTestDetail
