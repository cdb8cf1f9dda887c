// The frame around the painters at a page end and a new page: what it does
// around a painter, for other page kinds and unknown names, when a painter
// fails, and the page texts and sheet counting of the measurement sheets.
#include <stdexcept>

#include "legends/core/tests/LegendTestSupport.h"

namespace LegendFrameTest {

using namespace zk::legends;
using zk::legends::test::LegendTest;
using zk::legends::test::Null;

class LegendFrame : public LegendTest {};

TEST_F(LegendFrame, FontAndFirstLineAroundThePainter) {
    const QStringList l = PageEnd(QStringLiteral("Leg_AMBL_V2"));
    // The order matters: font and first line come before the painter's two captions, and the
    // closing SetFont changes just its last argument, the dashes standing for arguments left out.
    const QStringList want = {
        QStringLiteral("SetFont \"Arial\" 8 0 0 1"),   QStringLiteral("SetY 10 2"),
        QStringLiteral("PrintText 200 \"#1020\" 1 0"), QStringLiteral("PrintText 350 \"#695\" 1 0"),
        QStringLiteral("SetFont - - - - 0"),
    };
    EXPECT_EQ(l, want);
    EXPECT_EQ(ctx.legendText, QStringLiteral("#1245"));
}

TEST_F(LegendFrame, OtherPageKindsUnknownNamesAndCase) {
    ctx.name = QStringLiteral("Leg_AMBL_V2");
    // Page kind 1 must leave both the recorded calls and the legend text untouched, even for a
    // name that has a painter.
    LegendPageEnd(pp, ctx, 1);
    EXPECT_TRUE(pp.lines.isEmpty());
    EXPECT_TRUE(ctx.legendText.isEmpty());

    // An unknown name still gets the frame's own three calls, so font and position are set the
    // same way whether or not a painter is found.
    const QStringList frameOnly = {QStringLiteral("SetFont \"Arial\" 8 0 0 1"), QStringLiteral("SetY 10 2"),
                                   QStringLiteral("SetFont - - - - 0")};
    EXPECT_EQ(PageEnd(QStringLiteral("Leg_Unbekannt")), frameOnly);
    EXPECT_EQ(PageEnd(QStringLiteral("leg_ambl_v2")), frameOnly);
    EXPECT_EQ(PageEnd(QString()), frameOnly);
}

TEST_F(LegendFrame, LegLvNamesCallTheStepAfterThePainters) {
    int calls = 0;
    LegendFrameSteps steps;
    steps.afterLegLV = [&] { ++calls; };
    PageEnd(QStringLiteral("Leg_LV_01"), steps);
    EXPECT_EQ(calls, 1);
    PageEnd(QStringLiteral("Leg_Ambl01"), steps);
    // "Leg_L" is shorter than the "Leg_LV" beginning and must not count as a match; the counter
    // stays at 1.
    PageEnd(QStringLiteral("Leg_L"), steps);
    EXPECT_EQ(calls, 1);
}

TEST_F(LegendFrame, AFailingPainterIsTracedAndTheStepsAfterItRun) {
    int after = 0;
    LegendFrameSteps steps;
    // Prints before it throws, so the test can tell that calls made up to the failure stay
    // recorded, while the closing font call and the later step still run.
    steps.ownPainter = [](LegendCanvas& c) -> bool {
        c.PrintText(0, QStringLiteral("vorher"));
        throw std::runtime_error("kaputt");
    };
    steps.afterLegLV = [&] { ++after; };
    const QStringList l = PageEnd(QStringLiteral("Leg_LV_03"), steps);
    ASSERT_FALSE(l.isEmpty());
    EXPECT_EQ(l.last(), QStringLiteral("SetFont - - - - 0"));
    EXPECT_TRUE(l.contains(QStringLiteral("PrintText 0 \"vorher\" 1 0")));
    EXPECT_EQ(after, 1);
    ASSERT_EQ(traces.size(), 1);
    EXPECT_TRUE(traces[0].contains(QStringLiteral("Leg_LV_03")));
    EXPECT_TRUE(traces[0].contains(QStringLiteral("kaputt")));
}

TEST_F(LegendFrame, OwnPainterTakesPrecedence) {
    LegendFrameSteps steps;
    steps.ownPainter = [](LegendCanvas& c) {
        c.PrintText(0, QStringLiteral("eigen"));
        // Returning true marks the name as painted: texts 1020 and 695 of Leg_AMBL_V2 must then
        // not appear.
        return true;
    };
    const QStringList l = PageEnd(QStringLiteral("Leg_AMBL_V2"), steps);
    EXPECT_EQ(Captions(l), QStringList{QStringLiteral("0 \"eigen\" 1 0")});
}

// p3 is the text before the dot and p2 the sheet number after it; p2After is what the second
// parameter must hold once the page has begun.
struct NewPageCase {
    const char* what;
    QVariant p3;
    QVariant p2;
    const char* pageText;  // nullptr: none set
    QVariant p2After;
};

TEST_F(LegendFrame, NewPageCountsTheSheetsOfTheMeasurementSheets) {
    // With 12 and 4 the page text is "12.4" and the number goes on to 5. An Empty number prints
    // nothing after the dot and becomes 1; so does "x", which is printed as it is. When p3 is
    // Empty, 0 or an empty text, no page text is set and the number stays. Markup signs and a
    // closing backslash pass through unchanged.
    const NewPageCase cases[] = {
        {"Empty", QVariant(), QVariant(), nullptr, QVariant()},
        {"0", QVariant(0), QVariant(4), nullptr, QVariant(4)},
        {"\"\"", QVariant(QString()), QVariant(4), nullptr, QVariant(4)},
        {"\"12\"", QVariant(QStringLiteral("12")), QVariant(), "12.", QVariant(qint64(1))},
        {"12", QVariant(12), QVariant(4), "12.4", QVariant(qint64(5))},
        {"text 2", QVariant(QStringLiteral("A")), QVariant(QStringLiteral("x")), "A.x", QVariant(qint64(1))},
        {"safe", QVariant(QStringLiteral("<#Seitentext3>\\")), QVariant(1), "<#Seitentext3>\\.1",
         QVariant(qint64(2))},
    };
    for (const char* name : {"Leg_Ambl01", "Leg_Ambl01P", "Leg_Ambl01REB"}) {
        for (const NewPageCase& c : cases) {
            SCOPED_TRACE(std::string(name) + " " + c.what);
            ctx.name = QString::fromUtf8(name);
            // Both parameters are set anew for each case, because LegendNewPage writes the next
            // number back into the second.
            par[3] = c.p3;
            par[2] = c.p2;
            pp.lines.clear();
            LegendNewPage(pp, ctx, 0);
            if (c.pageText)
                EXPECT_EQ(
                    pp.lines,
                    QStringList{QStringLiteral("SetPageText 7 \"%1\"").arg(QString::fromUtf8(c.pageText))});
            else
                EXPECT_TRUE(pp.lines.isEmpty());
            EXPECT_EQ(par[2], c.p2After);
        }
    }
    EXPECT_FALSE(traces.isEmpty());  // the non-numeric sheet number
}

TEST_F(LegendFrame, NewPageOfTheInvoiceSheetAndOfTheCostBook) {
    ctx.name = QStringLiteral("Leg_Ambl01REB");
    // Under Leg_Ambl01REB this text is printed alone, without ".3", yet the sheet is still counted
    // and 3 becomes 4. The next check carries that 4 over into the other name's text.
    par[3] = QStringLiteral(" #2790 ");
    par[2] = 3;
    LegendNewPage(pp, ctx, 0);
    EXPECT_EQ(pp.lines, QStringList{QStringLiteral("SetPageText 7 \" #2790 \"")});
    EXPECT_EQ(par[2], QVariant(qint64(4)));

    ctx.name = QStringLiteral("Leg_Ambl01");  // the invoice sheet's text counts as any other there
    pp.lines.clear();
    LegendNewPage(pp, ctx, 0);
    EXPECT_EQ(pp.lines, QStringList{QStringLiteral("SetPageText 7 \" #2790 .4\"")});

    ctx.name = QStringLiteral("Leg_K7_Buch");
    pp.geometry.pageNumber = 7;
    pp.lines.clear();
    LegendNewPage(pp, ctx, 0);
    // The second call, with page kind 1, must add nothing: the list compared below holds the
    // single entry of the first.
    LegendNewPage(pp, ctx, 1);
    EXPECT_EQ(pp.lines, QStringList{QStringLiteral("SetPageText 3 \"#90: 7\"")});
}

}  // namespace LegendFrameTest
