// The cost-list legends, two of them with columns headed by the names of
// the first price components.
#include "legends/core/LegendCanvas.h"
#include "legends/core/LegendContext.h"
#include "legends/core/LegendPainters.h"
#include "legends/core/LegendTable.h"

namespace zk::legends {

namespace KostenlisteTafeln {

// Supplies the cost-list headings as row tables and offers them to the shared painter through one
// function that reports whether the legend name was one of its own. The tables are built once and
// kept; names of price components are therefore entered as placeholders by number and not as text.
const LegendTable& KoListe() {
    static const LegendTable t{{
        T(X(0), Tx(1985)),
        T(X(300), Tx(1990)),
        T(X(900), Tx(97402)),
        T(X(1300), Tx(2395), 2),
        T(X(1550), Tx(2397), 2),
        T(WP(), Tx(2399), 2),
        NL(1.0),
        T(X(900), Tx(180)),
    }};
    return t;
}

const LegendTable& KoListeArge() {
    static const LegendTable t{{
        T(X(0), Tx(8540)),
        T(X(300), Tx(1990)),
        T(X(900), Tx(97402)),
        T(X(1300), Tx(2395), 2),
        NL(1.0),
        T(X(0), Tx(1985)),
        T(X(900), Tx(180)),
        T(X(1300), Tx(8545), 2),
        T(X(1550), Tx(8550), 2),
        NL(1.0),
        T(X(1300), Tx(8555), 2),
        T(X(1550), Tx(8560), 2),
        T(WP(), Tx(8565), 2),
    }};
    return t;
}

// One table serves both KO_Rech names. The first has two price components in wide columns, the
// second three in columns 225 apart, and r2 being the negation of r1 keeps the two sets from
// printing together. The caption ending at 1350 is fitted to 200, which keeps it clear of its
// neighbour ending at 1125.
const LegendTable& KoRech() {
    static const Cond r1 = Name(QStringLiteral("KO_Rech01"));
    static const Cond r2 = !r1;
    static const LegendTable t{{
        T(X(0), Tx(45)),
        T(X(300), Tx(50)),
        NL(1.0),
        T(X(525), Tx(60), 2).If(r1),
        T(X(550), Tx(65)).If(r1),
        T(X(900), PriceName(1), 2).If(r1),
        T(X(1200), Tx(500) + "-" + PriceName(1), 2).If(r1),
        T(X(1500), PriceName(2), 2).If(r1),
        T(WP(), Tx(500) + "-" + PriceName(2), 2).If(r1),
        T(X(375), Tx(60), 2).If(r2),
        T(X(400), Tx(65)).If(r2),
        T(X(675), PriceName(1), 2).If(r2),
        T(X(900), Tx(500) + "-" + PriceName(1), 2).If(r2),
        T(X(1125), PriceName(2), 2).If(r2),
        T(X(1350), Tx(500) + "-" + PriceName(2), 2).Fit(200).If(r2),
        T(X(1575), PriceName(3), 2).If(r2),
        T(WP(), Tx(500) + "-" + PriceName(3), 2).If(r2),
    }};
    return t;
}

const TablesByName& Tables() {
    static const TablesByName t{
        {QStringLiteral("KO_Liste"), &KoListe},
        {QStringLiteral("KO_Liste_ARGE"), &KoListeArge},
        {QStringLiteral("KO_Rech01"), &KoRech},
        {QStringLiteral("KO_Rech02"), &KoRech},
    };
    return t;
}

}  // namespace KostenlisteTafeln

namespace families {

// The unnamed argument is the line height; it is not needed here but keeps the signature equal to
// that of the other families.
bool Kostenliste(LegendCanvas& pp, LegendContext& ctx, qint64) {
    return RunByName(KostenlisteTafeln::Tables(), pp, ctx);
}

}  // namespace families

}  // namespace zk::legends
