// The price change dialog as the position editor uses it.
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "pricelist/core/PreislisteDatei.h"
#include "pricelist/ui/Zk4PrAenderFrm.h"
#include "testsupport/Fixture.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace Zk4PrAenderFrmTest {

// Runs the price change dialog the way a caller does: set ArtNr, ArtBez and AktPreis, call
// Form_Open, then read Ok and the text of Im. The lauf helper queues the user's actions before
// Form_Open, which returns only when they are done. The number of decimals is not a member of the
// dialog but a setting made beforehand for all price formats.
class PrAender : public zk::test::Fixture {
protected:
    // The work passed in must close the dialog, by a button or a key. It is shown first, since
    // otherwise the check that it is hidden afterwards would hold without any closing.
    void lauf(Zk4PrAenderFrm& f, std::function<void(Zk4PrAenderFrm&)> work) {
        ui().expectWindow(QStringLiteral("Zk4PrAenderFrm"), [work](QObject& w) {
            auto& frm = static_cast<Zk4PrAenderFrm&>(w);
            frm.show();
            work(frm);
            EXPECT_FALSE(frm.isVisible());
            return frm.result();
        });
        f.Form_Open();
    }
};

TEST_F(PrAender, APriceIsShownAndProposedWithTheListsDecimals) {
    struct Fall {
        qint16 nk;
        double preis;
        QString text;
    };
    // Text as expected in German notation: 1234.5 with two decimals becomes "1.234,50", with a
    // point for the thousands and a comma for the decimals.
    const Fall faelle[] = {{3, 12.345, QStringLiteral("12,345")},
                           {2, 1234.5, QStringLiteral("1.234,50")},
                           {3, 0.0, QStringLiteral(" ")}};  // zero shows blank
    for (const Fall& f : faelle) {
        // Comes before the dialog is built, because the formats are shared and the previous case
        // left its own decimals behind.
        zk::pricelist::PreisFormateSetzen(f.nk);
        Zk4PrAenderFrm frm;
        frm.ArtNr = QStringLiteral("A1");
        frm.ArtBez = QStringLiteral("Rohr");
        frm.AktPreis = f.preis;
        lauf(frm, [&](Zk4PrAenderFrm& w) {
            EXPECT_EQ(w.L[1]->text(), QStringLiteral("A1  Rohr"));
            // L[3] shows the current price and Im proposes the same text as the new one, so OK
            // without typing leaves the price alone.
            EXPECT_EQ(w.L[3]->text(), f.text);
            EXPECT_EQ(w.Im->text(), f.text);
            QTest::mouseClick(w.Cmd[0], Qt::LeftButton);  // OK without typing
        });
        EXPECT_TRUE(frm.Ok);
        EXPECT_EQ(frm.Im->text(), f.text) << f.preis;  // the price as it was
    }
}

TEST_F(PrAender, CancelAndEscapeLeaveOkFalse) {
    // Both ways of giving up go through the same steps, once by the button and once by Escape.
    for (bool esc : {false, true}) {
        Zk4PrAenderFrm frm;
        frm.AktPreis = 5;
        lauf(frm, [esc](Zk4PrAenderFrm& w) {
            w.Im->setFocus();
            // Something is typed first, so that there is a changed price to discard when the
            // dialog is cancelled.
            QTest::keyClicks(w.Im, QStringLiteral("7"));
            if (esc)
                QTest::keyClick(w.Im, Qt::Key_Escape);
            else
                QTest::mouseClick(w.Cmd[1], Qt::LeftButton);
        });
        EXPECT_FALSE(frm.Ok);
    }
    // None of the caller's fields is set here, so number and text are empty and only the separator
    // remains.
    Zk4PrAenderFrm leer;
    lauf(leer, [](Zk4PrAenderFrm& w) {
        EXPECT_EQ(w.L[1]->text(), QStringLiteral("  "));  // number, two blanks, text: also when empty
        QTest::mouseClick(w.Cmd[1], Qt::LeftButton);
    });
}

}  // namespace Zk4PrAenderFrmTest
