// The labour and material legends of the costing sheets. The material
// legends take one of two layouts, compact or wide, by gBMLKopfFlag; its
// first line stands at the positions of the layout chosen.
#include "legends/core/LegendCanvas.h"
#include "legends/core/LegendContext.h"
#include "legends/core/PaintLegK7BMTafeln.h"

namespace zk::legends::K7BMTafeln {

namespace {

// The further-cost line pair of the labour and material sheets.
std::vector<Row> WeitKosLines(bool withAmounts) {
    // The rows start with the size change and not with a line feed, so the caller must have ended
    // its line already: Lo does so with a guarded NL, Ma with its unconditional last one.
    std::vector<Row> rows{
        Size(8),
        T(X(0), Tx(1780), 1),
        T(X(300), Tx(475), 1),
        NL(1),
        T(X(300), Tx(1585), 1),
        T(X(1180), Tx(880), 2),
        T(X(1185), Tx(65), 1),
        T(X(1400), Tx(490), 2),
    };
    // Lo passes false, since its first line already shows Tx(480) at 1600 and Tx(485) at W. Ma has
    // neither caption in its first line and passes true, so both are added here at the same two
    // positions.
    if (withAmounts) {
        rows.push_back(T(X(1600), Tx(480), 2));
        rows.push_back(T(WP(), Tx(485), 2));
    }
    return rows;
}

// The plain sheet is a single line. For the further-cost name the NL and the rows from
// WeitKosLines are added, both under the same condition, which gives three lines.
const LegendTable& Lo() {
    static const Cond weit = Name(QStringLiteral("Leg_BM_LO_WeitKos"));
    static const LegendTable t{Concat({
        {
            T(X(0), Tx(1350), 1),
            T(X(300), Tx(1355), 1),
            T(X(920), Tx(65), 1),
            T(X(1010), Tx(1360), 3),
            T(X(1050), Tx(1365), 1),
            T(X(1400), Tx(1370) + " 1-4", 2),
            T(X(1600), Tx(480), 2),
            T(WP(), Tx(485), 2),
            NL(1).If(weit),
        },
        Only(weit, WeitKosLines(false)),
    })};
    return t;
}

// Line 1 at the named positions 1 to 7; column 8 at W, which the table
// reads once, when the layout's positions are taken.
const LegendTable& Ma() {
    // The two conditions exclude each other, so one of the column blocks follows the shared first
    // line. The compact block is one line and the wide block two; the unconditional NL after them
    // ends either, and the further-cost rows rely on that.
    static const Cond wide = MatMitProzent();
    static const Cond compact = !MatMitProzent();
    // The first seven captions have no fixed place in the table: NP(3) is 880 in the compact
    // layout and 1300 in the wide one. The table therefore has to be run with a position list, as
    // PaintMa does.
    static const LegendTable t{Concat({
                                   {
                                       T(NP(1), Tx(1350), 1),
                                       T(NP(2), Tx(1355), 1),
                                       T(NP(3), Tx(65), 1),
                                       T(NP(4), Tx(1366), 1),
                                       T(NP(5), Tx(1380), 1),
                                       T(NP(6), Tx(1385), 1),
                                       T(NP(7), Tx(1390), 1),
                                       T(WP(), Tx(1395), 2),
                                       NL(1),
                                   },
                                   Only(compact,
                                        {
                                            T(X(250), Tx(1400), 2),
                                            T(X(450), Tx(1405), 2),
                                            T(X(650), Tx(1410), 2),
                                            T(X(800), Tx(1415), 2),
                                            T(X(1000), Tx(245), 2),
                                            T(X(1150), Tx(1420), 2),
                                            T(X(1300), Tx(1425), 2),
                                            T(X(1550), Tx(255), 2),
                                            T(WP(), Tx(1430), 2),
                                        }),
                                   Only(wide,
                                        {
                                            T(X(240), Tx(1400), 2),
                                            T(X(430), Tx(1405), 2),
                                            T(X(670), Tx(1410), 2),
                                            T(X(910), Tx(10750), 2),
                                            T(X(1150), Tx(295) + "-", 2),
                                            T(X(1390), Tx(10735), 2),
                                            T(X(1630), Tx(10740), 2),
                                            T(X(1820), Tx(1425), 2),
                                            T(X(2060), Tx(255), 2),
                                            T(X(2300), Tx(10755), 2),
                                            T(WP(), Tx(1430), 2),
                                            NL(1),
                                            T(X(1150), Tx(10745), 2),
                                            T(X(1390), Tx(245), 2),
                                        }),
                                   {NL(1)},
                                   Only(Name(QStringLiteral("Leg_BM_MA_WeitKos")), WeitKosLines(true)),
                               }),
                               true};
    return t;
}

// Supplies the positions that the NP rows of Ma refer to and runs the table with them.
void PaintMa(LegendCanvas& pp, LegendContext& ctx) {
    // Positions are doubles: a body far wider than 16 bits still paints.
    static const std::vector<double> compact{0, 0, 280, 880, 950, 1100, 1250, 1400};
    // Both lists have eight entries for seven positions: the entry at index 0 fills the unused
    // place, so that NP(1) reads index 1, and NP(2) reads 280. A list that starts directly with
    // the first position would shift every caption by one column.
    static const std::vector<double> wide{0, 0, 280, 1300, 1500, 1700, 1900, 2100};
    // The list is picked by the same setting that the conditions in Ma test. The two must agree,
    // or the first line would stand at the positions of one layout over the columns of the other.
    RunTable(Ma(), pp, ctx, ctx.matMitProzent ? wide : compact);
}

}  // namespace

// Only the labour names are entered. The material names stay out of the map because a table found
// by name is run without a position list.
void AddLabourMaterialTables(TablesByName& tables) {
    tables.insert(QStringLiteral("Leg_BM_LO"), &Lo);
    tables.insert(QStringLiteral("Leg_BM_LO_WeitKos"), &Lo);
}

bool PaintMaterial(LegendCanvas& pp, LegendContext& ctx) {
    // The names are compared in full, and for any other name nothing has been painted when false
    // is returned, so the caller can go on to its map. A new material name has to be added here,
    // and to the condition in Ma if it shows further costs.
    if (ctx.name != QLatin1String("Leg_BM_MA") && ctx.name != QLatin1String("Leg_BM_MA_WeitKos"))
        return false;
    PaintMa(pp, ctx);
    return true;
}

}  // namespace zk::legends::K7BMTafeln
