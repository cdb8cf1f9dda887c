// The article search dialog driven as a user drives it, through the callers'
// entry point: type-ahead and choice on the number list, the text search,
// the article sheet read back from the control, and the ways it closes.
#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

#include "base/core/TextCatalogue.h"
#include "grid/core/GridCells.h"
#include "grid/ui/GridWidget.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "pricelist/ui/PreislisteBefehle.h"
#include "pricelist/ui/Zk4PrLiSucheFrm.h"
#include "richtext/core/RichTextFormat.h"
#include "richtext/ui/RichTextControl.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace Zk4PrLiSucheFrmTest {

// Runs the article search through ArtikelSuchen, the function its callers use, on a fresh standard
// list for each test. The suchen helper queues the user's actions, makes the call, which returns
// only when the dialog is closed, and hands back the two results. A chosen row comes back as a
// record number of the .ZMP, where record 1 is the header, so row n of the full number list is
// record n + 1.
class SucheFrm : public zk::test::Fixture {
protected:
    void SetUp() override { PlTest::StandardListe(prefix()); }
    QString prefix() const { return path(QStringLiteral("Liste")); }
    struct Wahl {
        bool ok = false;
        // Starts at -1, which no record has, so a cancelled search can be seen to leave the
        // caller's variable alone.
        qint32 satzNr = -1;
    };
    // The work has to close the dialog itself. It is shown first, so that the check for being
    // hidden afterwards means something. The entry point fills ok and satzNr through its
    // parameters.
    Wahl suchen(int tab, const QString& artNr, std::function<void(Zk4PrLiSucheFrm&)> work) {
        ui().expectWindow(QStringLiteral("Zk4PrLiSucheFrm"), [work](QObject& w) {
            auto& f = static_cast<Zk4PrLiSucheFrm&>(w);
            f.show();
            work(f);
            EXPECT_FALSE(f.isVisible()) << "the dialog is still shown";
            return f.result();
        });
        Wahl w;
        modZk4_01::ArtikelSuchen(tab, prefix(), artNr, w.ok, w.satzNr);
        return w;
    }
};

TEST_F(SucheFrm, TypingANumberMovesTheListAndEnterChoosesTheRow) {
    const Wahl w = suchen(1, QStringLiteral("1010"), [](Zk4PrLiSucheFrm& f) {
        EXPECT_EQ(f.windowTitle(), zk::Txt(45075));
        EXPECT_EQ(f.TabStrip1->tabText(1), QStringLiteral("&2 - ") + zk::Txt(2870));
        // The caller counts the pages from 1, the tab strip from 0: page 1 is tab index 0.
        EXPECT_EQ(f.TabStrip1->currentIndex(), 0);
        const zk::grid::GridModel& g = f.SS[0]->grid();
        EXPECT_EQ(g.maxRows(), 6);
        // The list opens on the number handed in, 1010, which is the second article.
        EXPECT_EQ(g.activeRow(), 2);
        EXPECT_EQ(g.text(1, 2).trimmed(), QStringLiteral("1010"));
        EXPECT_EQ(g.displayText(4, 2), QStringLiteral("16,000"));  // 20 less group 2's 20 %, three decimals
        EXPECT_EQ(g.displayText(4, 4), QString());                 // the text row has no price
        f.SS[0]->setFocus();
        // The typed letters are gathered in capitals in L1[1], and the list jumps to the first
        // match, row 6.
        QTest::keyClicks(f.SS[0], QStringLiteral("ab"));
        EXPECT_EQ(f.L1[1]->text(), QStringLiteral("AB"));
        EXPECT_EQ(g.activeRow(), 6);
        // An arrow key ends the type-ahead: the gathered text is cleared, and the row moves from 6
        // to 5.
        QTest::keyClick(f.SS[0], Qt::Key_Up);
        EXPECT_TRUE(f.L1[1]->text().isEmpty());
        QTest::keyClick(f.SS[0], Qt::Key_Return);
    });
    EXPECT_TRUE(w.ok);
    EXPECT_EQ(w.satzNr, 6);  // row 5 after Up
    // Near the end of the list the rows above the start row are in view too.
    suchen(1, QStringLiteral("2010"), [](Zk4PrLiSucheFrm& f) {
        const zk::grid::GridModel& g = f.SS[0]->grid();
        for (int r = 1; r <= 6; ++r) EXPECT_FALSE(g.text(1, r).isEmpty()) << r;
        f.reject();
    });
}

TEST_F(SucheFrm, TheTextSearchFindsNarrowsAndChooses) {
    const Wahl w = suchen(2, QString(), [](Zk4PrLiSucheFrm& f) {
        EXPECT_EQ(f.TabStrip1->currentIndex(), 1);
        // While Chk is on, the text is searched in the whole list. The first search switches it
        // off, so the next one only narrows what was found.
        EXPECT_TRUE(f.Chk->isChecked());
        f.I1->setFocus();
        // Were the button enabled here, Enter could trigger it and choose a row instead of
        // starting the search.
        EXPECT_FALSE(f.Cmd1[0]->isEnabled());  // Enter in the field searches
        QTest::keyClicks(f.I1, QStringLiteral("rohr"));
        QTest::keyClick(f.I1, Qt::Key_Return);
        const zk::grid::GridModel& g = f.SS[1]->grid();
        EXPECT_EQ(g.maxRows(), 3);
        EXPECT_FALSE(f.Chk->isChecked());
        EXPECT_EQ(f.focusWidget(), f.SS[1]);
        EXPECT_TRUE(f.Cmd1[0]->isEnabled());
        f.I1->setFocus();
        f.I1->clear();
        QTest::keyClicks(f.I1, QStringLiteral("kupfer"));
        QTest::keyClick(f.I1, Qt::Key_Return);
        // Narrowing hides the rows that no longer match and does not remove them, so the row
        // numbers of the first search still hold.
        EXPECT_FALSE(g.rowHidden(1));
        EXPECT_FALSE(g.rowHidden(2));
        EXPECT_TRUE(g.rowHidden(3));
        // Down goes from the first hit to the second, article 1010, which is record 3.
        QTest::keyClick(f.SS[1], Qt::Key_Down);
        QTest::keyClick(f.SS[1], Qt::Key_Return);
    });
    EXPECT_TRUE(w.ok);
    EXPECT_EQ(w.satzNr, 3);
}

TEST_F(SucheFrm, TheSheetShowsLinesTabStopsAndUnderlines) {
    qint32 tx = 0, anm = 0;
    {
        // The inner block closes the .ZMF before the dialog opens it; only the numbers of the two
        // texts are needed afterwards.
        PlTest::Zmf zmf(prefix());
        tx = zmf.Text(QStringLiteral("T"), QStringLiteral("1000"), QStringLiteral("{\\rtf1 Langer Text}"));
        anm = zmf.Text(QStringLiteral("A"), QStringLiteral("1000"), QStringLiteral("Nur intern"));
    }
    // Stores the text's number in record 2, article 1000, at the position of the field PtrTx.
    // Without these pointers the sheet would not find the texts.
    PlTest::KopfZeiger(prefix(), 2, zk::pricelist::Stelle(GLTyp::PLSatz::kFields, "PtrTx"), tx);
    PlTest::KopfZeiger(prefix(), 2, zk::pricelist::Stelle(GLTyp::PLSatz::kFields, "PtrAnm"), anm);
    const Wahl w = suchen(1, QString(), [](Zk4PrLiSucheFrm& f) {
        // The sheet is the third page. The search started without a number, so it shows the first
        // article.
        f.TabStrip1->setCurrentIndex(2);
        QTextDocument* doc = f.TXT->document();
        QStringList zeilen;
        for (QTextBlock b = doc->firstBlock(); b.isValid(); b = b.next()) zeilen << b.text();
        ASSERT_GE(zeilen.size(), 10);
        // Number and description with the tab between them are padded to 55 characters before the
        // tab that leads to the unit.
        EXPECT_EQ(zeilen[0], QStringLiteral("1000          \tKUPFERROHR 1/2 ZOLL").leftJustified(55) +
                                 QStringLiteral("\tSTK "));
        // The sheet's sums belong together: 10,000 and 5,000 make 15, group 1 takes off 10 percent
        // or 1,500, and 13,500 is left as the price.
        EXPECT_EQ(zeilen[1], zk::Txt(3640) + QStringLiteral("\t10,000"));
        EXPECT_EQ(zeilen[2], zk::Txt(3645) + QStringLiteral("\t5,000"));
        EXPECT_EQ(zeilen[3], zk::Txt(6075) + QStringLiteral("\t1,500\t10,00\t%\t") + zk::Txt(26409) +
                                 QStringLiteral("\t1"));
        EXPECT_EQ(zeilen[4], zk::Txt(5460) + QStringLiteral("\t13,500"));
        EXPECT_EQ(zeilen[5], zk::Txt(9550) + QStringLiteral("\t "));  // no goods group: blank
        EXPECT_EQ(zeilen[6], zk::Txt(20095) + QStringLiteral("\t "));
        EXPECT_EQ(zeilen[7], zk::Txt(6115));
        EXPECT_TRUE(zeilen.contains(QStringLiteral("Langer Text")));
        EXPECT_TRUE(zeilen.contains(zk::Txt(34060)));
        EXPECT_TRUE(zeilen.contains(QStringLiteral("Nur intern")));
        // Tab stops of the heading and of the value lines, in twips.
        const auto stopps = [&](int zeile, int anzahl) {
            QList<int> out;
            // The tab properties apply to the paragraph of the selection, so the selection is
            // placed in the wanted line before they are read.
            f.TXT->setSelStart(doc->findBlockByNumber(zeile).position());
            for (int i = 1; i <= anzahl; ++i) {
                // Tab stops are counted from 1, and each has to be made current before its
                // position and type can be asked for.
                f.TXT->setCurrentTab(i);
                out << f.TXT->tabPosition() *
                           (f.TXT->tabType() == zk::richtext::RichTextControl::kTabRight ? -1 : 1);
            }
            return out;
        };
        // Right-aligned stops negative.
        EXPECT_EQ(stopps(0, 3), (QList<int>{1701, -10490, 10873}));
        EXPECT_EQ(stopps(1, 6), (QList<int>{-4536, -5670, 5727, 7088, -9356, 10873}));
        // The discount line underlined once through its amount, the price twice.
        const auto unterstrichen = [&](int zeile, int spalte) {
            // Selects exactly the character at the given column: the first move takes the anchor
            // along, the second extends the selection by one. charFormat() then describes that
            // character.
            QTextCursor c(doc->findBlockByNumber(zeile));
            c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, spalte);
            c.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor);
            return zk::rtf::Underline(c.charFormat());
        };
        using K = zk::rtf::UnderlineKind;
        const int rabatt = zeilen[3].indexOf(QStringLiteral("1,500"));
        EXPECT_EQ(unterstrichen(3, 0), K::Single);
        // "1,500" has five characters, so + 4 is its last digit, still underlined. The tab is at +
        // 5, and + 6 is the first digit of "10,00", no longer underlined.
        EXPECT_EQ(unterstrichen(3, rabatt + 4), K::Single);
        EXPECT_EQ(unterstrichen(3, rabatt + 6), K::None);
        const int preis = zeilen[4].indexOf(QStringLiteral("13,500"));
        EXPECT_EQ(unterstrichen(4, 0), K::Double);
        // The last digit of "13,500", six characters long.
        EXPECT_EQ(unterstrichen(4, preis + 5), K::Double);
        EXPECT_EQ(unterstrichen(5, 0), K::None);
        // Accepting from the sheet chooses the article it shows, record 2.
        f.accept();
    });
    EXPECT_TRUE(w.ok);
    EXPECT_EQ(w.satzNr, 2);
}

TEST_F(SucheFrm, CancelEscapeAndTheCloseBoxChooseNothing) {
    // The button, Escape in the list, Escape in the search field of the second page, and closing
    // the window: four ways that must all leave the results untouched.
    const std::function<void(Zk4PrLiSucheFrm&)> wege[] = {
        [](Zk4PrLiSucheFrm& f) { QTest::mouseClick(f.Cmd1[1], Qt::LeftButton); },
        [](Zk4PrLiSucheFrm& f) { QTest::keyClick(f.SS[0], Qt::Key_Escape); },
        [](Zk4PrLiSucheFrm& f) {
            f.TabStrip1->setCurrentIndex(1);
            QTest::keyClick(f.I1, Qt::Key_Escape);
        },
        [](Zk4PrLiSucheFrm& f) { f.close(); },
    };
    int n = 0;
    for (const auto& weg : wege) {
        SCOPED_TRACE(++n);
        // The list stands on 1020 each time, so there is a row that could have been chosen by
        // mistake.
        const Wahl w = suchen(1, QStringLiteral("1020"), weg);
        EXPECT_FALSE(w.ok);
        EXPECT_EQ(w.satzNr, -1);  // left as it was
    }
    // Enter on an empty result list chooses nothing either.
    const Wahl w = suchen(2, QString(), [](Zk4PrLiSucheFrm& f) {
        QTest::keyClicks(f.I1, QStringLiteral("nichts"));
        QTest::keyClick(f.I1, Qt::Key_Return);
        EXPECT_EQ(f.SS[1]->grid().maxRows(), 0);
        // There is no row to take, yet the dialog closes, as the check in suchen requires, and ok
        // stays false.
        QTest::keyClick(f.SS[1], Qt::Key_Return);
    });
    EXPECT_FALSE(w.ok);
}

}  // namespace Zk4PrLiSucheFrmTest
