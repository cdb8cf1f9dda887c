// The painters of the legends of the other layouts, one per family, and the
// families of the measurement-sheet painter Leg_AR_RE. Each prints the
// legend ctx.name names when it serves it; a family's function answers
// whether it served the name.
#pragma once

#include <QString>

#include "legends/core/LegendFrame.h"

namespace zk::legends {

// Measurement sheets, sum sheets, invoices, cost lists, quantity
// comparisons and the exchange lists.
void Leg_AR_RE(LegendCanvas& pp, LegendContext& ctx);
void PaintLegSiGe(LegendCanvas& pp, LegendContext& ctx);
void PaintLegOENErr(LegendCanvas& pp, LegendContext& ctx);
void PaintLegBMUmrech(LegendCanvas& pp, LegendContext& ctx);
void PaintLegPV(LegendCanvas& pp, LegendContext& ctx);
void PaintLegPlanung(LegendCanvas& pp, LegendContext& ctx);
void PaintLegAbgabe(LegendCanvas& pp, LegendContext& ctx);
void PaintLegWKABC(LegendCanvas& pp, LegendContext& ctx);
// The costing sheets.
void PaintLegK7BM(LegendCanvas& pp, LegendContext& ctx);
void PaintLegKAK2(LegendCanvas& pp, LegendContext& ctx);
// Cost types and bases.
void PaintLegKOABAS(LegendCanvas& pp, LegendContext& ctx);
// Bills of quantities and their heading line (n 1 or 2; other values print
// at 0).
void PaintLegLV(LegendCanvas& pp, LegendContext& ctx);
void PaintLegLVZeile(LegendCanvas& pp, LegendContext& ctx, int n);
void PaintLegLVUmnum(LegendCanvas& pp, LegendContext& ctx);
void PaintLegBD(LegendCanvas& pp, LegendContext& ctx);
// Guarantee letters and tender lists.
void PaintLegHB(LegendCanvas& pp, LegendContext& ctx);
void PaintLegBT(LegendCanvas& pp, LegendContext& ctx);
void PaintLegAS(LegendCanvas& pp, LegendContext& ctx);
// Weekly plans and hour post-calculations.
void PaintLegWoPl(LegendCanvas& pp, LegendContext& ctx);
// The measurement-sheet footer, after the sheet's column legend.
void PaintLegDatumZeile(LegendCanvas& pp, LegendContext& ctx);
// The version line of the footers: text 95, `between`, the program, text
// 16345, the version "major.minor" (minor as two digits), a blank and the
// title addition.
QString LegendVersionText(const LegendContext& ctx, const QString& between);

namespace families {
bool Messblatt(LegendCanvas& pp, LegendContext& ctx, qint64 lineHeight);
bool Rechnung(LegendCanvas& pp, LegendContext& ctx, qint64 lineHeight);
bool Kostenliste(LegendCanvas& pp, LegendContext& ctx, qint64 lineHeight);
bool Mengenvergleich(LegendCanvas& pp, LegendContext& ctx, qint64 lineHeight);
bool Austausch(LegendCanvas& pp, LegendContext& ctx, qint64 lineHeight);
}  // namespace families

}  // namespace zk::legends
