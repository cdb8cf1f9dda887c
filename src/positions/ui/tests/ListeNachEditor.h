// A document list shows the total its position editor saved: the list opens
// the editor on its first document (a row priced 0 and a grand-total row),
// the row is priced 87,50 in the editor, the editor closes, and the list's
// amount cell shows 87,50 at once, without the list being activated again.
// Each list's tests run it for their list window.
#pragma once

#include <QTest>

#include <gtest/gtest.h>

#include "positions/ui/tests/EditorFensterTest.h"

namespace PositionenTest {

class ListeNachEditor : public EditorFensterTest {
protected:
    // `Liste` is the list window of document kind `aktion`, `knopf` its
    // toolbar key of the position editor, `betragSpalte` its amount column.
    template <class Liste>
    void pruefen(qint16 aktion, const char* knopf, int betragSpalte) {
        preislisteAnlegen({}, {});
        (void)dokument(aktion, QStringLiteral("0001"),
                       {Position({}, QStringLiteral("F1"), 1, 0), Position(QStringLiteral("SG"), {}, 0, 0)});
        Liste liste;
        liste.show();
        ASSERT_EQ(liste.SS().maxRows(), 1);
        EXPECT_EQ(liste.SS().text(betragSpalte, 1), QString()) << "nothing priced yet";
        liste.ToBa1->itemByKey(QString::fromLatin1(knopf))->action->trigger();
        Zk4AnReErfFrm* frm = Zk4AnReErfFenster::Offenes();
        ASSERT_NE(frm, nullptr);
        zk::grid::GridCellEditor& box = frm->editor().editor();
        frm->editor().gehe(PositionenSpalten::Preis, 1);
        box.selectAll();
        QTest::keyClicks(&box, QStringLiteral("87,5"));
        QTest::keyClick(&box, Qt::Key_Return);
        ASSERT_DOUBLE_EQ(zahl(*frm, PositionenSpalten::Betrag, 1), 87.5);
        schliessen(*frm);
        EXPECT_TRUE(liste.isVisible());
        EXPECT_EQ(liste.SS().text(betragSpalte, 1), QStringLiteral("87,50"));
    }
};

}  // namespace PositionenTest
