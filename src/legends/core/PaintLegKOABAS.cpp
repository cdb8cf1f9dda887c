// The cost-type and base legends: the cost-type lists "Leg_KOA_1" to
// "Leg_KOA_5" with their hour-account variants, the base lists "Leg_BAS_1"
// to "Leg_BAS_6". Names share tables and choose their captions by name.
#include "legends/core/LegendCanvas.h"
#include "legends/core/LegendContext.h"
#include "legends/core/LegendPainters.h"
#include "legends/core/LegendTable.h"

namespace zk::legends {

namespace {

// Seven names share this table. "Leg_KOA_2" meets none of the special conditions and prints just
// Tx(1760) and Tx(475); the others add columns or a second line.
const LegendTable& Koa() {
    // For the hour-account names the leading columns move from 100 and 125 to 200 and 225 with
    // Tx(7290) in front, and Tx(1760) goes to 1600.
    static const Cond stdKnt = NameIn({"Leg_KOA_1_StdKnt", "Leg_KOA_3_StdKnt"});
    static const Cond std3 = Name(QStringLiteral("Leg_KOA_3_StdKnt"));
    static const Cond koa3 = Name(QStringLiteral("Leg_KOA_3"));
    static const Cond koa4 = Name(QStringLiteral("Leg_KOA_4"));
    static const Cond koa5 = Name(QStringLiteral("Leg_KOA_5"));
    // Guards both line feeds around the second line, so names without a second line get neither. A
    // name added to the second line must be listed here too.
    static const Cond two = NameIn({"Leg_KOA_3", "Leg_KOA_4", "Leg_KOA_3_StdKnt"});
    static const Cond p1 = ParTrue(1);
    // Column 65 and 60 of the second line: for "Leg_KOA_4" when the first
    // parameter differs from True (no truth value: the other case).
    static const Cond koa4NotTrue = koa4 && !ParTrue(1);
    // Tests the result of koa4NotTrue rather than negating it, because a negation would stay
    // without a truth value when the parameter has none. With parameter 1 false the captions stand
    // at 1400 and 1700; with it true or without a truth value, at 1330 and 1600. The lambda needs
    // no capture since koa4NotTrue is static.
    static const Cond koa4Other =
        koa4 && Cond([](const LegendEnv& e) { return TruthOf(koa4NotTrue(e) != Truth::True); });
    // For "Leg_KOA_3" parameter 1 moves Tx(65) and Tx(60) from 1200 and 1500 to 1130 and 1450 and
    // adds Tx(480) at W.
    static const LegendTable t{{
        T(X(100), Tx(1760), 2).If(!stdKnt),
        T(X(125), Tx(475), 1).If(!stdKnt),
        T(X(200), Tx(7290), 2).If(stdKnt),
        T(X(225), Tx(475), 1).If(stdKnt),
        T(X(1600), Tx(1760), 2).If(stdKnt),
        T(X(1050), Tx(1135), 1)
            .If(NameIn({"Leg_KOA_1", "Leg_KOA_3", "Leg_KOA_1_StdKnt", "Leg_KOA_3_StdKnt"})),
        T(X(1000), Tx(1765), 2).If(koa5),
        T(X(1300), Tx(1770), 2).If(koa5),
        T(X(1600), Tx(1775), 2).If(koa5),
        T(WP(), Tx(1100), 2, true).If(koa5),
        NL(1).If(two),
        T(X(125), Tx(1780), 1).If(koa3),
        T(X(475), Tx(1785), 1).If(koa3),
        T(X(325), Tx(1780), 1).If(koa4),
        T(X(675), Tx(1785), 1).If(koa4),
        T(X(225), Tx(1780), 1).If(std3),
        T(X(525), Tx(1785), 1).If(std3),
        T(X(1400), Tx(65), 1).If(koa4NotTrue),
        T(X(1700), Tx(60), 2).If(koa4NotTrue),
        T(X(1330), Tx(65), 1).If(koa4Other),
        T(X(1600), Tx(60), 2).If(koa4Other),
        T(X(1130), Tx(65), 1).If(koa3 && p1),
        T(X(1450), Tx(60), 2).If(koa3 && p1),
        T(X(1200), Tx(65), 1).If(koa3 && !p1),
        T(X(1500), Tx(60), 2).If(koa3 && !p1),
        T(WP(), Tx(480), 2).If(two && p1),
        NL(1).If(two),
    }};
    return t;
}

// The two name sets overlap in "Leg_BAS_2", which gets both the four columns and the second line.
// "Leg_BAS_1" has the columns only, "Leg_BAS_5" the second line with Tx(1090) at W, "Leg_BAS_4"
// the same caption at 1380, and "Leg_BAS_3" just the first two captions.
const LegendTable& Bas() {
    static const Cond b12 = NameIn({"Leg_BAS_1", "Leg_BAS_2"});
    static const Cond b25 = NameIn({"Leg_BAS_2", "Leg_BAS_5"});
    static const LegendTable t{{
        T(X(0), Tx(1080), 1),
        T(X(130), Tx(475), 1),
        T(X(1130), Tx(1085), 2).If(b12),
        T(X(1380), Tx(1090), 2).If(b12),
        T(X(1630), Tx(1095), 2).If(b12),
        T(WP(), Tx(1100), 2).If(b12),
        T(X(1380), Tx(1090), 2).If(Name(QStringLiteral("Leg_BAS_4"))),
        T(WP(), Tx(1090), 2).If(Name(QStringLiteral("Leg_BAS_5"))),
        NL(1).If(b25),
        T(X(125), Tx(45), 1).If(b25),
        T(X(450), Tx(50), 1).If(b25),
    }};
    return t;
}

// Unlike Koa and Bas, this table sets its print font itself before the first caption. Both of its
// lines close through the last argument of their final row, so no NL rows are needed.
const LegendTable& Bas6() {
    static const LegendTable t{{
        PrintFontRow(8, false, false, true),
        T(X(0), Tx(45), 1),
        T(X(310), Tx(50), 1),
        T(X(1360), Tx(1115), 2),
        T(X(1370), Tx(65), 1),
        T(X(1460), Tx(1250), 1, true),
        T(X(200), Tx(1081), 1),
        T(X(310), Tx(475), 1),
        T(X(1100), Tx(1755), 2),
        T(WP(), Tx(1090), 2, true),
    }};
    return t;
}

}  // namespace

void PaintLegKOABAS(LegendCanvas& pp, LegendContext& ctx) {
    // Built once at the first call. The names in the lists must match those in the conditions of
    // Koa and Bas, as the tables choose their captions by the same name.
    static const TablesByName t = [] {
        TablesByName m;
        for (const char* n : {"Leg_KOA_1", "Leg_KOA_2", "Leg_KOA_3", "Leg_KOA_4", "Leg_KOA_5",
                              "Leg_KOA_1_StdKnt", "Leg_KOA_3_StdKnt"})
            m.insert(QString::fromUtf8(n), &Koa);
        for (const char* n : {"Leg_BAS_1", "Leg_BAS_2", "Leg_BAS_3", "Leg_BAS_4", "Leg_BAS_5"})
            m.insert(QString::fromUtf8(n), &Bas);
        m.insert(QStringLiteral("Leg_BAS_6"), &Bas6);
        return m;
    }();
    // Nothing is painted ahead of this lookup; the variant is settled inside the table that the
    // name leads to.
    RunByName(t, pp, ctx);
}

}  // namespace zk::legends
