// The costing-sheet legends of the K6 and K5 sheets, the other-cost lists
// and the group, conversion and check lists, some with ruled frames whose
// column rules run down to the rule bottom and frame rules 40 further.
#include "legends/core/LegendCanvas.h"
#include "legends/core/LegendContext.h"
#include "legends/core/PaintLegK7BMTafeln.h"

namespace zk::legends::K7BMTafeln {

namespace {

// Three caption lines share the column positions 360, 560, 760 and 1100. The second line is closed
// by the last argument of Tx(1515), the first by an NL row.
const LegendTable& K6() {
    static const LegendTable t{{
        T(X(100), Tx(1485), 2),
        T(X(150), Tx(1350), 1),
        T(X(430), Tx(1355), 1),
        T(X(1250), Tx(1445), 1),
        NL(1),
        T(X(360), Tx(1490), 2),
        T(X(560), Tx(1495), 2),
        T(X(760), Tx(1500), 2),
        T(X(880), Tx(1505), 2),
        T(X(1100), Tx(1480), 3),
        T(X(1440), Tx(1510), 3),
        T(X(1690), Tx(1515), 3, true),
        T(X(360), Tx(1520), 2),
        T(X(560), Tx(1525) + " " + Tx(1530), 2),
        T(X(760), Tx(1525) + " " + TxUpper(1345), 2),
        T(X(1100), Tx(400), 2),
        T(X(1310), Tx(1535), 2),
        T(X(1420), Tx(1530), 2),
        T(X(1550), TxUpper(1345), 2),
        T(X(1670), Tx(1530), 2),
        T(WP(), TxUpper(1345), 2),
    }};
    return t;
}

// The first line takes numbered texts, the lines below it fixed German captions. A heading runs
// down its column: at 600 stand "Ausschreibung und", "Verzinsung (AV)" and "Betrag/EH", one per
// line. A column without a middle part, such as 1000, simply has no row on that line.
const LegendTable& K6_2020() {
    // The captions contain umlauts, as in "Gerätepreis", which take more than one byte in UTF-8,
    // so they are converted explicitly as UTF-8. The helper is used only while the static table is
    // being built.
    const auto lit = [](const char* s) { return Lit(QString::fromUtf8(s)); };
    static const LegendTable t{{
        T(X(50), Tx(3080), 3),
        T(X(120), Tx(475), 1),
        T(X(1600), Tx(3085), 1),
        T(X(1800), Tx(9945), 1),
        NL(1),
        Size(7),
        T(X(600), lit("Ausschreibung und"), 2),
        T(X(1000), lit("Gerätegemeinkosten auf AV"), 2),
        T(X(1250), lit("Reparatur und"), 2),
        T(X(1650), lit("Gerätegemeinkosten auf Rep"), 2),
        T(X(1900), lit("Andere Kosten"), 2),
        T(X(2150), lit("Gerätekosten"), 2),
        T(X(2300), lit("Gesamt-"), 2),
        T(WP(), lit("Gerätepreis"), 2),
        NL(1),
        T(X(600), lit("Verzinsung (AV)"), 2),
        T(X(1250), lit("Instandhaltung (Rep)"), 2),
        T(X(2300), lit("zuschlag"), 2),
        NL(1),
        Size(8),
        T(X(200), lit("Preisanteil"), 1),
        T(X(600), lit("Betrag/EH"), 2),
        T(X(750), lit("%"), 2),
        T(X(1000), lit("Betrag/EH"), 2),
        T(X(1250), lit("Betrag/EH"), 2),
        T(X(1400), lit("%"), 2),
        T(X(1650), lit("Betrag/EH"), 2),
        T(X(1900), lit("Betrag/EH"), 2),
        T(X(2150), lit("Betrag/EH"), 2),
        T(X(2300), lit("%-Satz"), 2),
        T(WP(), lit("Betrag/EH"), 2),
        NL(1),
    }};
    return t;
}

// Three names share this table. "Leg_BM_AK" and "Leg_BM_K5" print one line, with the captions 490,
// 480 and 485 at 1300, 1550 and W. "Leg_BM_AK_WeitKos" leaves them out there and prints them on
// its third line at 1400, 1600 and W.
const LegendTable& AkK5() {
    static const Cond weit = Name(QStringLiteral("Leg_BM_AK_WeitKos"));
    // Defined as the negation of weit, so exactly one of the two amount groups appears. A further
    // name entered for this table falls under kurz unless weit is extended.
    static const Cond kurz = !weit;
    static const LegendTable t{{
        T(X(0), Tx(1350), 1),
        T(X(300), Tx(1355), 1),
        T(X(1000), Tx(65), 1),
        T(X(1300), Tx(490), 2).If(kurz),
        T(X(1550), Tx(480), 2).If(kurz),
        T(WP(), Tx(485), 2).If(kurz),
        NL(1).If(weit),
        Size(8).If(weit),
        T(X(0), Tx(1780), 1).If(weit),
        T(X(300), Tx(475), 1).If(weit),
        NL(1).If(weit),
        T(X(300), Tx(1585), 1).If(weit),
        T(X(1180), Tx(880), 2).If(weit),
        T(X(1185), Tx(65), 1).If(weit),
        T(X(1400), Tx(490), 2).If(weit),
        T(X(1600), Tx(480), 2).If(weit),
        T(WP(), Tx(485), 2).If(weit),
    }};
    return t;
}

// Captions come first, then the rules. Captions set against a rule keep 5 units from it: 1345
// belongs to the rule at 1350, 2295 to the one at 2300, and WM(5) to the right frame. Column and
// rule must be moved together. The rules at 1150 and 1850 start at 0 and part the groups; those at
// 1350, 1600, 2050 and 2300 start at 45, under the horizontal rule. A PenRow holds for the lines
// after it, so the order of these rows matters.
const LegendTable& K5_1999() {
    static const LegendTable t{{
        T(X(5), Tx(475), 1),
        T(X(1100), Tx(65), 3),
        T(X(1500), Tx(3135), 1),
        T(X(2150), Tx(3140), 1),
        NL(1),
        T(X(5), Tx(3145), 1),
        T(X(1045), Tx(1585), 2),
        T(X(1345), Tx(490), 2),
        T(X(1595), Tx(1280), 2),
        T(X(1845), Tx(1285), 2),
        T(X(2045), Tx(490), 2),
        T(X(2295), Tx(1280), 2),
        T(WM(5), Tx(1285), 2),
        PenRow(0, 0, 0),
        Ln(X(1150), X(45), WP(), X(45), 2),
        Ln(X(0), X(0), WP(), X(0), 2),
        PenRow(1, 0, 5),
        Ln(X(0), X(90), WP(), X(90), 2),
        Ln(X(0), X(0), X(0), RB(40), 2),
        PenRow(1, 0, 2),
        Ln(X(1050), X(0), X(1050), RB(), 2),
        Ln(X(1150), X(0), X(1150), RB(), 2),
        Ln(X(1350), X(45), X(1350), RB(), 2),
        Ln(X(1600), X(45), X(1600), RB(), 2),
        Ln(X(1850), X(0), X(1850), RB(), 2),
        Ln(X(2050), X(45), X(2050), RB(), 2),
        Ln(X(2300), X(45), X(2300), RB(), 2),
        PenRow(1, 0, 5),
        Ln(WP(), X(0), WP(), RB(40), 2),
    }};
    return t;
}

// Parameter 1 adds Tx(480) above the columns at 1100 and 1690. The NL after these captions is
// unconditional, so the second line keeps its height whether they are printed or not.
const LegendTable& Pa() {
    static const Cond p1 = ParTrue(1);
    // The captions sit near the middle of the cells formed by the column rules: 1100 lies halfway
    // between 975 and 1225, and 1300 halfway between 1225 and 1375. Changing a rule shifts that
    // middle.
    static const LegendTable t{{
        T(X(0), Tx(1350), 1),
        T(X(300), Tx(1355), 1),
        T(X(1100), Tx(480), 3).If(p1),
        T(X(1690), Tx(480), 3).If(p1),
        NL(1),
        T(X(520), Tx(60), 2),
        T(X(550), Tx(65), 1),
        T(X(800), Tx(1385), 3),
        T(X(1100), Tx(1540), 3),
        T(X(1300), Tx(1405) + "  %", 3),
        T(X(1470), Tx(1415), 3),
        T(X(1690), Tx(1545), 3),
        PenRow(0, 0, 1),
        Ln(X(0), X(0), WP(), X(0), 2),
        Ln(X(975), X(0), X(975), RB(), 2),
        Ln(X(1225), X(0), X(1225), RB(), 2),
        Ln(X(1375), X(0), X(1375), RB(), 2),
        Ln(X(1575), X(0), X(1575), RB(), 2),
        Ln(WP(), X(0), WP(), RB(), 2),
        PenRow(1, 0, 2),
        Ln(X(0), X(0), X(0), RB(40), 2),
        Ln(WP(), X(0), WP(), RB(40), 2),
    }};
    return t;
}

// A single line without a line feed or rules, so nothing here moves the position down after the
// captions.
const LegendTable& Wgr() {
    static const LegendTable t{{
        T(X(100), Tx(1760), 2),
        T(X(200), Tx(475), 1),
        T(X(1100), Tx(4075), 3),
    }};
    return t;
}

// The last caption line letters the columns and states their arithmetic. With A=2, B=3, C=10 and
// D=14, column E is (14-10)*2=8, F is (14-10)*3=12 and G is 12-8=4. If a column is added or
// reordered, the letters and the formula captions have to follow.
const LegendTable& Uml() {
    // The two rules come before the first NL and therefore start above the captions. They stand at
    // 1330 and 1850, 5 units right of the columns at 1325 and 1845. The heading at 2295 is the
    // text of parameter 1; Fit(200) keeps below the 225 units between 2070 and 2295.
    static const LegendTable t{{
        PenRow(1, 0, 1),
        Ln(X(1330), X(0), X(1330), RB(), 2),
        Ln(X(1850), X(0), X(1850), RB(), 2),
        PenRow(1, 0, 2),
        NL(1),
        T(X(8), Tx(45), 1),
        T(X(250), Tx(50), 1),
        T(X(825), Tx(65), 1),
        T(X(1100), Tx(1790), 2),
        T(X(1325), Tx(1795), 2),
        T(X(1620), Tx(1800), 2),
        T(X(1845), Tx(1810), 2),
        T(X(2070), Tx(1815), 2),
        T(X(2295), ParText(1), 2).Fit(200),
        T(WP(), Tx(1725), 2),
        NL(1),
        T(X(1620), Tx(1805), 2),
        T(WP(), Tx(6500), 2),
        NL(1),
        T(X(1100), Lit(QStringLiteral("A")), 2),
        T(X(1325), Lit(QStringLiteral("B")), 2),
        T(X(1620), Lit(QStringLiteral("C")), 2),
        T(X(1845), Lit(QStringLiteral("D")), 2),
        T(X(2070), Lit(QStringLiteral("E=(D-C)*A")), 2),
        T(X(2295), Lit(QStringLiteral("F=(D-C)*B")), 2),
        T(WP(), Lit(QStringLiteral("G=F-E")), 2),
    }};
    return t;
}

// One line whose last column hangs on W, while the others have fixed positions. On a page of
// another width only the gap before Tx(1710) changes.
const LegendTable& Pw() {
    static const LegendTable t{{
        T(X(0), Tx(1690), 1),
        T(X(280), Tx(475), 1),
        T(X(930), Tx(65), 2),
        T(X(1050), Tx(1695), 2),
        T(X(1250), Tx(1700), 2),
        T(X(1400), Tx(1415), 2),
        T(X(1600), Tx(1705), 2),
        T(WP(), Tx(1710), 2),
    }};
    return t;
}

// The last caption is a fixed German text, not a numbered one, so it does not follow the numbered
// texts if those change.
const LegendTable& CheckBm() {
    static const LegendTable t{{
        T(X(0), Tx(470), 1),
        T(X(300), Tx(475), 1),
        T(WP(), Lit(QStringLiteral("gefundener Fehler")), 2),
    }};
    return t;
}

// The percent sign is appended to Tx(400) for the column at 1550; the same text without it heads
// the amount column at W. Changing Tx(400) changes both headings.
const LegendTable& UmrechAV() {
    static const LegendTable t{{
        T(X(0), Tx(9940), 1),
        T(X(350), Tx(9945), 1),
        T(X(1250), Tx(9950), 2),
        T(X(1400), Tx(9955), 2),
        T(X(1550), Tx(400) + "%", 2),
        T(WP(), Tx(400), 2),
    }};
    return t;
}

}  // namespace

// Enters twelve names for ten tables, since three names share AkK5. The table functions are local
// to this source, so this call is how the dispatcher reaches them.
void AddSheetTables(TablesByName& tables) {
    // The entries store function addresses and call nothing. The names must match the keys used in
    // the Name conditions, such as "Leg_BM_AK_WeitKos" in AkK5.
    const std::pair<const char*, TableFn> entries[] = {
        {"Leg_BM_K6", &K6},
        {"Leg_BM_K6_2020", &K6_2020},
        {"Leg_BM_AK", &AkK5},
        {"Leg_BM_K5", &AkK5},
        {"Leg_BM_AK_WeitKos", &AkK5},
        {"Leg_BM_K5_1999", &K5_1999},
        {"Leg_BM_PA", &Pa},
        {"Leg_WGR", &Wgr},
        {"Leg_UML", &Uml},
        {"Leg_PW", &Pw},
        {"Leg_CheckBM", &CheckBm},
        {"Leg_BMUmrech_A+V", &UmrechAV},
    };
    // The insertion adds to what the map already holds, so the caller may fill it from several
    // sources in turn.
    for (const auto& [name, fn] : entries) tables.insert(QString::fromUtf8(name), fn);
}

}  // namespace zk::legends::K7BMTafeln
