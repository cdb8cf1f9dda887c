// The legends of the B 2114 export lists and of the A 2063 measurement-sheet
// import report. "Leg_B2114_Exp" is a ruled head of four lines (grid drawn
// in the legend area) and a box of three fields in the footer area.
#include "legends/core/LegendCanvas.h"
#include "legends/core/LegendContext.h"
#include "legends/core/LegendPainters.h"
#include "legends/core/LegendTable.h"

namespace zk::legends {

namespace AustauschTafeln {

// Tx stores just a text number, so the static table holds no wording; CaptionText joins the pieces
// for the environment it is given.
const LegendTable& B2114M0() {
    static const LegendTable t{{
        T(X(0), Tx(1620)),
        T(X(100), Tx(45)),
        T(X(400), Tx(825) + "/" + Tx(701)),
        T(X(550), Tx(97400)),
        T(X(900), Tx(60) + " (*1000)", 2, true),
    }};
    return t;
}

// Two caption lines, each ended by the advance on its caption at x 600, then a rule from 0 to the
// page width.
const LegendTable& AmblImport() {
    static const LegendTable t{{
        T(X(0), Lit(QStringLiteral("AMBL Nr"))),
        T(X(600), Lit(QStringLiteral("AMBL Nr laut A2063")), 1, true),
        T(X(0), Lit(QStringLiteral("AMBL Bezeichnung"))),
        T(X(600), Lit(QStringLiteral("AMBL Bezeichnung laut A2063")), 1, true),
        HL(1, 0, X(0), WP(), 2),
        NL(1.0),
    }};
    return t;
}

// The head grid: three rules across and the dividers between them.
std::vector<Row> B2114Grid() {
    // The pen row comes first so that it is set before any rule is drawn. X() is simply a constant
    // coordinate and serves for y as well.
    std::vector<Row> rows{PenRow(0, 0, 1)};
    for (double y : {110, 180, 250}) rows.push_back(Ln(X(0), X(y), WP(), X(y), 2));
    // These dividers stand in the upper band, y 110 to 180, and the next set in the lower one, 180
    // to 250; the dividers at 150 and 1420 cross both.
    for (double x : {430, 540, 620, 1280, 1350}) rows.push_back(Ln(X(x), X(110), X(x), X(180), 2));
    for (double x : {300, 390, 660, 850, 1040, 1230}) rows.push_back(Ln(X(x), X(180), X(x), X(250), 2));
    for (double x : {150, 1420}) rows.push_back(Ln(X(x), X(110), X(x), X(250), 2));
    return rows;
}

// Caption positions go with the dividers of B2114Grid and must move with them. In the last line
// the left-hand captions at 160 and 310 start 10 after the dividers at 150 and 300, and those with
// alignment 2 at 650 to 1410 lie 10 before the dividers at 660 to 1420.
std::vector<Row> B2114Captions() {
    return {
        PrintFontRow(10, false, false, false),
        T(X(0), Tx(85) + ": " + LVBez1()),
        T(X(1250), Today(), 0),
        T(WM(10), Tx(90) + ": " + PageNo(), 2),
        NL(1.0),
        T(X(0), Tx(800) + ": " + ParText(1)),
        T(X(800), Tx(805) + ": " + ParText(2)),
        T(X(1300), Tx(810) + ": " + ParText(3)),
        NL(1.8),
        T(X(180), Tx(820)),
        T(X(450), Tx(825)),
        T(X(550), Tx(97400)),
        T(X(650), Tx(835)),
        T(X(1360), Tx(65)),
        NL(1.9),
        T(X(0), Tx(840)),
        T(X(160), Tx(845)),
        T(X(310), Tx(850)),
        T(X(650), Tx(855) + " 1", 2),
        T(X(840), Tx(855) + " 2", 2),
        T(X(1030), Tx(855) + " 3", 2),
        T(X(1220), Tx(855) + " 4", 2),
        T(X(1410), Tx(855) + " 5", 2),
        T(WM(10), Tx(880), 2),
    };
}

// The box of three fields in the footer area.
std::vector<Row> B2114Box() {
    std::vector<Row> rows;
    for (double y : {0, 200}) rows.push_back(Ln(X(0), X(y), WP(), X(y), 3));
    for (double x : {700, 1450}) rows.push_back(Ln(X(x), X(0), X(x), X(200), 3));
    rows.push_back(PrintFontRow(9, false));
    // Sets y outright, so the box captions do not depend on where the head's lines ended. The
    // first row is at 10 and the later move of 140 puts the second at 150, both within the box
    // height of 200.
    rows.push_back(SY(10, 3));
    rows.push_back(T(X(0), Tx(720)));
    rows.push_back(T(X(750), Tx(730)));
    rows.push_back(T(X(1500), Tx(1200)));
    rows.push_back(MD(140));
    rows.push_back(T(X(0), Tx(1205)));
    rows.push_back(T(X(750), Tx(1210)));
    return rows;
}

const LegendTable& B2114Exp() {
    // The order matters: the box rows set no pen of their own and change font and y, so they
    // follow the grid and the head captions.
    static const LegendTable t{Concat({B2114Grid(), B2114Captions(), B2114Box()})};
    return t;
}

const TablesByName& Tables() {
    static const TablesByName t{
        {QStringLiteral("Leg_B2114_Exp"), &B2114Exp},
        {QStringLiteral("Leg_B2114M0"), &B2114M0},
        {QStringLiteral("Leg_A2063_AMBLImport"), &AmblImport},
    };
    return t;
}

}  // namespace AustauschTafeln

namespace families {

// The third argument is ignored and the line height stays at its default of 0. A name outside the
// three in Tables() gives false.
bool Austausch(LegendCanvas& pp, LegendContext& ctx, qint64) {
    return RunByName(AustauschTafeln::Tables(), pp, ctx);
}

}  // namespace families

}  // namespace zk::legends
