// Tab stops and underlining of the rich-text control's sheet helpers.
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

#include "richtext/ui/RichTextControl.h"
#include "richtext/ui/TabStops.h"

namespace TabStopsTest {

using zk::richtext::RichTextControl;

// Setting a stop takes tenths of a millimetre and gives twips at 5.67 per unit: 300 becomes 1701.
// Clearing puts each stop 100 twips past the page width, 11906 + 100 = 12006, so the width must be
// set before TabStoppsInit.
TEST(TabStops, TabStopsLieBeyondThePageUntilSet) {
    RichTextControl tx;
    tx.setPageWidth(11906);
    AdTx01::TabStoppsInit(tx);
    for (int i = 1; i <= RichTextControl::kTabStops; ++i) {
        tx.setCurrentTab(i);
        EXPECT_EQ(tx.tabPosition(), 12006) << i;
    }
    AdTx01::TabStoppSetzen(tx, 1, 300, RichTextControl::kTabLeft);
    AdTx01::TabStoppSetzen(tx, 2, 1850, RichTextControl::kTabRight);
    tx.setCurrentTab(1);
    EXPECT_EQ(tx.tabPosition(), 1701);
    EXPECT_EQ(tx.tabType(), RichTextControl::kTabLeft);
    tx.setCurrentTab(2);
    // 1850 * 5.67 is 10489.5, exactly between two whole twips; the tolerance accepts rounding
    // either way.
    EXPECT_NEAR(tx.tabPosition(), 10489.5, 0.5);
    EXPECT_EQ(tx.tabType(), RichTextControl::kTabRight);
}

TEST(TabStops, MarkingUnderlinesUpToTheClosingTabAndKeepsTheCaret) {
    RichTextControl tx;
    tx.setText(QStringLiteral("Artikel:  Ziegel\tRest der Zeile"));
    tx.setSelStart(25);
    // "Ziegel" fills positions 10 to 15, the tab is 16 and "Rest" starts at 17. The end passed is
    // the position after the tab, and the tab itself stays plain.
    AdTx01::TextMarkieren(tx, 10, 17, RichTextControl::kUnderlineDouble);
    EXPECT_EQ(tx.selStart(), 25);
    EXPECT_EQ(tx.selLength(), 0);
    for (int i = 8; i <= 17; ++i) {
        tx.setSelStart(i);
        tx.setSelLength(1);
        EXPECT_EQ(tx.underline(), i >= 10 && i <= 15) << i;
        if (i == 10) {
            EXPECT_EQ(tx.underlineStyle(), RichTextControl::kUnderlineDouble);
        }
    }
    // With end 17 the last underlined character is 15, so end 11 would stop at 9, before the
    // start.
    for (int ende : {11, 10}) {  // nothing between start and end: nothing underlined
        RichTextControl leer;
        leer.setText(QStringLiteral("Artikel:  Ziegel"));
        leer.setSelStart(3);
        AdTx01::TextMarkieren(leer, 10, ende, RichTextControl::kUnderlineSingle);
        EXPECT_EQ(leer.selStart(), 3);
        leer.setSelStart(0);
        leer.setSelLength(-1);
        // Walks the document's fragments directly, so a stray underline anywhere in the text is
        // found.
        for (QTextBlock b = leer.document()->firstBlock(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                EXPECT_FALSE(it.fragment().charFormat().fontUnderline());
    }
}

}  // namespace TabStopsTest
