// The position editor of an invoice takes a position of its base quote
// through the registered search window (Shift+F2): the row chosen there is
// written into the editor's row and recomputed.
#include <QTest>

#include <gtest/gtest.h>

#include "grid/ui/GridWidget.h"
#include "positions/ui/tests/EditorFensterTest.h"
#include "quotes/ui/AnboteDialogeAnmelden.h"
#include "quotes/ui/Zk4SucheInBasisAnbotFrm.h"

namespace BasisanbotImEditorTestDetail {

namespace S = PositionenSpalten;
using PositionenTest::Position;

// Registers the quote dialogs with the editor's test shell. The base class has to be set up first,
// and without the registration the search item in the editor would not be enabled.
class BasisanbotImEditor : public PositionenTest::EditorFensterTest {
protected:
    void SetUp() override {
        EditorFensterTest::SetUp();
        AnboteDialogeAnmelden(shell_);
    }
};

TEST_F(BasisanbotImEditor, ShiftF2TakesThePositionChosenInTheBaseQuote) {
    // Quantity 7 differs from the invoice's 2 on purpose: the amount shows whose quantity was
    // used, 2 x 80 = 160 or 7 x 80 = 560.
    GLTyp::PosSatz rohr = Position({}, QStringLiteral("2000"), 7, 80);
    rohr.ArtBez = QStringLiteral("STAHLROHR IM ANBOT");
    rohr.EH = QStringLiteral("M");
    rohr.Lo = 30;
    rohr.So = 50;
    rohr.KoA = 4;
    // Three rows, of which the search is to list two: the heading "01" and the pipe, but not the
    // "SZ" row.
    const qint32 anbot = dokument(1, QStringLiteral("A-9"),
                                  {Position(QStringLiteral("*"), QStringLiteral("01")),
                                   Position(QStringLiteral("SZ"), QString()), rohr});
    kopfFeldSetzen(1, anbot, "pa", qint16(1));
    const qint32 satz = dokument(2, QStringLiteral("R-2"), {Position({}, QStringLiteral("1000"), 2, 5)});
    // The invoice refers to its base quote by number, and the search finds the rows through it. It
    // is written before the editor opens.
    kopfFeldSetzen(2, satz, "BasAnb", QStringLiteral("A-9"));
    Zk4AnReErfFrm* frm = oeffnen(2, satz);
    ASSERT_NE(frm, nullptr);
    // Row 1 holds article 1000 with quantity 2 and price 5; it is the row to be overwritten.
    frm->editor().gehe(S::ArtNr, 1);
    ASSERT_TRUE(frm->menSuchen[3]->isEnabled()) << "the window is registered";

    QStringList gelistet;
    ui().expectWindow(QStringLiteral("Zk4SucheInBasisAnbotFrm"), [&gelistet](QObject& w) {
        auto& s = static_cast<Zk4SucheInBasisAnbotFrm&>(w);
        s.show();
        // Collects column 2 of each listed row before a key is pressed, since the choice closes
        // the window.
        for (int r = 1; r <= s.SS->grid().maxRows(); ++r) gelistet << s.SS->grid().text(2, r);
        s.SS->setFocus();
        // One step down from the heading "01" to "2000", which Return then takes.
        QTest::keyClick(s.SS, Qt::Key_Down);
        QTest::keyClick(s.SS, Qt::Key_Return);
        return 1;
    });
    // The key goes to the cell's input field, which holds the focus. The handler above runs inside
    // this call, so the row is already written when it returns.
    QTest::keyClick(&frm->editor().editor(), Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_EQ(gelistet, (QStringList{QStringLiteral("01"), QStringLiteral("2000")}))
        << "the sum row is left out";
    EXPECT_EQ(frm->model().text(S::ArtNr, 1).trimmed(), "2000");
    EXPECT_EQ(frm->model().text(S::ArtBez, 1).trimmed(), "STAHLROHR IM ANBOT");
    EXPECT_EQ(zahl(*frm, S::Betrag, 1), 160) << "2 x 80: the quantity stays the invoice's";
    // The cost type comes from the quote's position too, not just number, text and price.
    EXPECT_EQ(zahl(*frm, S::KoA, 1), 4);
    schliessen(*frm);
}

}  // namespace BasisanbotImEditorTestDetail
