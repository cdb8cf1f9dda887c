// The position editor's calculations in the window, opened as the quote list
// opens it: F9 in "Menge" of a quote runs the quantity calculation with the
// quote's variables (the real window, filled through its grid), the chain
// "m" lands in the .Z5F and the quantity and amount follow; Ctrl+L stops
// at a blank; a right click on the long-text button removes the long text.
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "base/core/FieldPacking.h"
#include "formulas/core/Berechnungszeilen.h"
#include "formulas/core/FormelZustand.h"
#include "formulas/ui/FormelnAnmelden.h"
#include "formulas/ui/Rechenraster.h"
#include "formulas/ui/Tq4BermGlVarsFrm.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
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

namespace Zk4AnReErfBerechnungTestDetail {

namespace S = PositionenSpalten;
namespace B = Berechnungszeilen;
using PositionenTest::Position;

class Berechnung : public PositionenTest::EditorFensterTest {
protected:
    void SetUp() override {
        EditorFensterTest::SetUp();
        FormelnAnmelden(shell_);
    }

    FreieFormel::FormelZustandScope formeln_;
    PositionenTest::GrueneKnopfbilder bilder_;
};

// A tiler types "3,5*2,40" into "Menge": on Enter the formula becomes the
// row's quantity calculation and its result 8,40 the quantity. A row that
// has a calculation refuses a typed formula with a message and keeps the box
// on it, as does a formula the service cannot read.
TEST_F(Berechnung, AFormulaTypedIntoTheQuantityBecomesItsCalculation) {
    const qint32 satz =
        dokument(1, QStringLiteral("A-8"),
                 {Position({}, QStringLiteral("1010"), 1, 10), Position({}, QStringLiteral("1020"), 1, 10)});
    Zk4AnReErfFrm* frm = oeffnen(1, satz);
    ASSERT_NE(frm, nullptr);
    zk::grid::GridCellEditor& box = frm->editor().editor();
    frm->editor().gehe(S::Menge, 1);
    box.selectAll();
    QTest::keyClicks(&box, QStringLiteral("3,5*2,40"));
    EXPECT_EQ(box.text(), QStringLiteral("3,5*2,40"));
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(zahl(*frm, S::Menge, 1), 8.4);
    EXPECT_DOUBLE_EQ(zahl(*frm, S::Betrag, 1), 84);
    const qint32 m = qint32(zahl(*frm, S::PtrMg, 1));
    ASSERT_GT(m, 0);
    const QList<QByteArray> zeilen = kette(QStringLiteral("m"), QString(), m, 149);
    ASSERT_EQ(zeilen.size(), 1);
    const B::Zeile zeile = B::Lesen(B::kMenge, zeilen[0]);
    EXPECT_EQ(zeile.formel.trimmed(), QStringLiteral("3,5*2,40"));
    EXPECT_DOUBLE_EQ(zeile.wert, 8.4);
    EXPECT_EQ(B::KopfLesen(zeilen[0]).rundung, 0);

    // The row has its calculation now: a second formula belongs there.
    frm->editor().gehe(S::Menge, 1);
    box.selectAll();
    QTest::keyClicks(&box, QStringLiteral("2*2"));
    ui().expectMessage(QStringLiteral("hat schon eine Mengenberechnung"));
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(frm->model().col(), int(S::Menge));
    EXPECT_EQ(frm->model().row(), 1);
    EXPECT_EQ(box.text(), QStringLiteral("2*2"));
    box.selectAll();
    QTest::keyClicks(&box, QStringLiteral("8,4"));
    QTest::keyClick(&box, Qt::Key_Return);

    // A formula the service cannot read is refused where it was typed.
    frm->editor().gehe(S::Menge, 2);
    box.selectAll();
    QTest::keyClicks(&box, QStringLiteral("3*("));
    ui().expectMessage(QString());
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(frm->model().row(), 2);
    EXPECT_EQ(frm->model().col(), int(S::Menge));
    EXPECT_EQ(qint32(zahl(*frm, S::PtrMg, 2)), 0);
    box.selectAll();
    QTest::keyClicks(&box, QStringLiteral("1"));
    schliessen(*frm);
}

TEST_F(Berechnung, F9InTheQuantityOfAQuoteCalculatesWithTheVariablesAndWritesTheChain) {
    const qint32 satz =
        dokument(1, QStringLiteral("A-9"),
                 {Position({}, QStringLiteral("1010"), 2, 10), Position(QStringLiteral("SG"), QString())},
                 {zk::FromAnsi(B::Packen(B::kGlobal, {QStringLiteral("L=2,5"), 2.5}))});
    Zk4AnReErfFrm* frm = oeffnen(1, satz);
    ASSERT_NE(frm, nullptr);
    frm->editor().gehe(S::Menge, 1);
    EXPECT_TRUE(frm->menBearbeiten[9]->isEnabled());
    EXPECT_TRUE(an(*frm, "ID_MG"));
    EXPECT_TRUE(marke(*frm, 20)->pixmap().isNull()) << "no quantity calculation yet";

    ui().expectWindow(QStringLiteral("Tq4BermGlVarsFrm"), [](QObject& o) {
        auto& f = static_cast<Tq4BermGlVarsFrm&>(o);
        f.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
        EXPECT_EQ(f.Rundung(), 0) << "the editor's default rounding: two decimals";
        EXPECT_EQ(f.logik().globale().size(), 1u);
        zk::grid::GridCellEditor& e = f.raster().editor();
        QTest::keyClicks(&e, QStringLiteral("L*2"));
        QTest::keyClick(&e, Qt::Key_Down);
        QTest::keyClicks(&e, QStringLiteral("1"));
        QTest::mouseClick(&f.Cmd(0), Qt::LeftButton);
        return f.result();
    });
    QTest::keyClick(&frm->editor().editor(), Qt::Key_F9);

    EXPECT_DOUBLE_EQ(zahl(*frm, S::Menge, 1), 6);
    EXPECT_DOUBLE_EQ(zahl(*frm, S::Betrag, 1), 60);
    EXPECT_EQ(frm->Lf[1]->text().trimmed(), QStringLiteral("60,00"));
    EXPECT_EQ(frm->model().col(), int(S::Menge));
    EXPECT_TRUE(frm->editor().editor().isVisible());
    EXPECT_FALSE(marke(*frm, 20)->pixmap().isNull()) << "the mark follows the new calculation";
    const qint32 m = qint32(zahl(*frm, S::PtrMg, 1));
    ASSERT_GT(m, 0);
    const QList<QByteArray> zeilen = kette(QStringLiteral("m"), QString(), m, 149);
    ASSERT_EQ(zeilen.size(), 2);
    QByteArray erste = QByteArray("L*2").leftJustified(52, ' ') + zk::MKD(5);
    erste += QByteArray(149 - erste.size(), '\0');
    erste.replace(138, 8, zk::MKD(0));
    erste.replace(146, 2, zk::MKI(0));
    EXPECT_EQ(zeilen[0], erste);
    QByteArray zweite = QByteArray("1").leftJustified(52, ' ') + zk::MKD(1);
    EXPECT_EQ(zeilen[1], zweite + QByteArray(149 - zweite.size(), '\0'));

    // The save keeps the pointer and the quantity with the position.
    schliessen(*frm);
    const QList<QByteArray> pos =
        kette(QStringLiteral("A"), QStringLiteral("A-9"), kopfZahl(1, satz, "PtrPos"), 139);
    ASSERT_EQ(pos.size(), 2);
    const GLTyp::PosSatz gespeichert = GLTyp::PosSatz::fromBytes(pos[0].left(GLTyp::PosSatz::kSize));
    EXPECT_EQ(gespeichert.PtrMg, m);
    EXPECT_DOUBLE_EQ(gespeichert.Mg, 6);
}

TEST_F(Berechnung, CtrlLStopsAtTheBlankAndARightClickOnTheLongTextButtonRemovesTheLongText) {
    GLTyp::PosSatz p = Position({}, QStringLiteral("1010"), 1, 1);
    p.ArtBez = QStringLiteral("Tür <$> streichen");
    p.PtrTx = 7;
    Zk4AnReErfFrm* frm =
        oeffnen(1, dokument(1, QStringLiteral("A-10"), {Position({}, QStringLiteral("1000"), 1, 1), p}));
    ASSERT_NE(frm, nullptr);
    zk::grid::GridCellEditor& box = frm->editor().editor();

    frm->editor().gehe(S::Menge, 1);
    QTest::keyClick(&box, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(frm->model().row(), 2) << "row 1 holds no blank";
    QTest::keyClick(&box, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(frm->model().row(), 2);
    EXPECT_EQ(frm->model().col(), int(S::ArtBez));
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.cursorPosition(), 4);

    // The long-text button's right click works on the active row, enabled or not.
    EXPECT_FALSE(marke(*frm, 17)->pixmap().isNull());
    QWidget* knopf = frm->ToBa1->widgetForAction(EditorFensterTest::knopf(*frm, "ID_TXT"));
    ASSERT_NE(knopf, nullptr);
    QContextMenuEvent klick(QContextMenuEvent::Mouse, QPoint(2, 2), knopf->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(knopf, &klick);
    EXPECT_EQ(frm->model().text(S::PtrTx, 2), QStringLiteral("0"));
    EXPECT_TRUE(marke(*frm, 17)->pixmap().isNull());
    schliessen(*frm);
}

}  // namespace Zk4AnReErfBerechnungTestDetail
