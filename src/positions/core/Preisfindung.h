// The price of an article taken into a position row, and the amount and
// contribution margin of one row.
//
// A taken-over price is the article's wage and other costs, each raised by
// the document's surcharge and rounded by the document's rounding, then
// reduced by the article's discount group when the document applies
// discounts without showing them: then the wage and other parts share the
// reduced price as they shared the full one, so they still add up to it. The row amount follows the project's
// amount mode (RechneZkBetrag); the margin is the amount less quantity times purchase price.
#pragma once

#include <QList>
#include <QString>

#include "grid/core/GridModel.h"
#include "pricelist/core/RabattGruppen.h"

namespace zk::positions {

// The pricing values of the document header.
struct Kalkulation {
    double zuLo = 0.0;   // surcharge on the wage, percent
    double zuSo = 0.0;   // surcharge on the other costs, percent
    qint16 rund = 0;     // 0 dynamic, 1..4: 0..3 decimals; any other value counts as 0
    qint16 rabJN = 0;    // -1: the article's discount group gives the discount
    qint16 rabShow = 0;  // 0: the discount reduces the price instead of being shown
};

// The factor f by which a price part x is rounded to Int(x * f + 0.500001) / f.
// Dynamic rounding (and a `rund` outside 0..4) takes it from the unrounded
// price `preis`: below 1: 1000; up to 10: 100; up to 100: 10; up to 2000: 1;
// above: 0.1.
double RundungsFaktor(qint16 rund, double preis);
double PreisteilRunden(double x, double faktor);

// What the take-over writes into columns 7 to 10.
struct ArtikelPreis {
    double lohn = 0.0;    // wage part, surcharged and rounded (its share of a price taken off)
    double sonst = 0.0;   // other part, surcharged and rounded (the same)
    double preis = 0.0;   // their sum, less the discount when it is not shown
    double rabatt = 0.0;  // the discount percent shown
};
// The price of an article of wage `lo` and other costs `so` in discount group
// `gruppe` of `gruppen`.
ArtikelPreis PreisFinden(double lo, double so, qint16 gruppe, const QList<BIBModul01::RabattGruppe>& gruppen,
                         const Kalkulation& kalkulation);

// The text a number cell of the grid gets: empty by the display rule (below
// 1E-9 in amount, above 1E20), otherwise the whole value with the session's
// decimal separator and no thousands separators, so that it reads back as
// the same number.
QString ZellZahl(double wert);
// The number a cell holds, 0 for an empty cell or a text that is no number.
double ZellWert(const grid::GridModel& grid, int col, int row);

// Computes the amount and margin of row `row` from `wp`, quantity, unit
// price, discount percent and purchase price, writes them into columns 11
// and 18 and returns the amount. An alternative position ("W") gives 0.
double ZeilenBetrag(grid::GridModel& grid, int row, const QString& wp, double menge, double preis,
                    double rabatt, double ekPreis);
// The same with the values the row holds.
double ZeilenBetrag(grid::GridModel& grid, int row);

}  // namespace zk::positions
