// The legends of the tender-submission lists: five selection lists after
// their shared key columns, and the statistics list with its own.
#include "legends/core/LegendCanvas.h"
#include "legends/core/LegendContext.h"
#include "legends/core/LegendPainters.h"
#include "legends/core/LegendTable.h"

namespace zk::legends {

namespace AbgabeTafeln {

// Decodes the literal as UTF-8, which a caption such as "Eröffnungstermin" needs for its umlaut.
Caption S(const char* text) { return Lit(QString::fromUtf8(text)); }

// No row here advances or starts a new line, so the selection table that follows can continue on
// the same line. Its columns start at x 350, to the right of the last key at 280.
const LegendTable& Keys() {
    static const LegendTable t{
        {T(X(0), S("JJ")), T(X(90), S("Nr.")), T(X(180), S("Ber.")), T(X(280), S("Land"))}};
    return t;
}

const LegendTable& Sel01() {
    static const LegendTable t{{
        T(X(350), S("Abgabetermin")),
        T(X(625), S("Abteilung / Kalkulant")),
        T(X(1050), S("Bezeichnung")),
        T(X(1900), S("Abgabe als"), 2),
        T(X(2225), S("Eigener Abgabepreis"), 2),
        T(WP(), S("Eigener Anteil"), 2),
    }};
    return t;
}

// Two lines: the advance on the page-width caption ends the first, and the rows after it reuse the
// x positions 550 to 2250. A row moved across that caption changes lines.
const LegendTable& Sel02() {
    static const LegendTable t{{
        T(X(350), S("Abgabetermin")),
        T(X(550), S("Abteilung / Kalkulant")),
        T(X(1000), S("Bezeichnung")),
        T(X(1700), S("Abgabe als")),
        T(X(1900), S("Auftrag")),
        T(X(2250), S("Anteil"), 2),
        T(WP(), S("Eigener Abgabepreis"), 2, true),
        T(X(550), S("Sachbearbeiter")),
        T(X(1000), S("Ausschreibende Stelle")),
        T(X(1700), S("AS-Art")),
        T(X(1900), S("PR-Art")),
        T(X(2250), S("Sparte"), 2),
    }};
    return t;
}

// "AB_SEL03" and "AB_SEL05": three lines, differing in two captions.
const LegendTable& Sel03() {
    // One static table serves both names, so the name is tested by conditions at each run, not
    // when the table is built. The caption at x 2000 depends on it in each line: for AB_SEL05 the
    // three are Abgabeort, Abgabetermin and Eröffnungstermin.
    static const Cond s3 = Name(QStringLiteral("AB_SEL03"));
    static const Cond s5 = Name(QStringLiteral("AB_SEL05"));
    static const LegendTable t{{
        T(X(350), S("Bezeichnung des Bauvorhabens")),
        T(X(1000), S("Art der Arbeiten")),
        T(X(1600), S("Abteilung")),
        T(X(2000), S("Abgabetermin")).If(s3),
        T(X(2000), S("Abgabeort")).If(s5),
        NL(1.0),
        T(X(350), S("Bauherr")),
        T(X(1000), S("Sparte")),
        T(X(1600), S("Kalkulant")),
        T(X(2000), S("Abgabe als")).If(s3),
        T(X(2000), S("Abgabetermin")).If(s5),
        T(WP(), S("Eigener Abgabepreis"), 2, true),
        T(X(350), S("Ausschreiber")),
        T(X(1000), S("Art der Ausschreibung")),
        T(X(1600), S("Kategorie / Zuordnung")),
        T(X(2000), S("Auftrag")).If(s3),
        T(X(2000), S("Eröffnungstermin")).If(s5),
        T(WP(), S("Eigener Anteil"), 2),
    }};
    return t;
}

const LegendTable& Sel04() {
    static const LegendTable t{{
        T(X(350), S("Abgabetermin")),
        T(X(625), S("Abteilung / Kalkulant")),
        T(X(1150), S("Bezeichnung")),
        T(X(1850), S("Kat Zuordnung")),
        T(X(2150), S("Abgabe als")),
        T(WP(), S("Eigener Preis"), 2),
    }};
    return t;
}

// Has its own, narrower key columns at 0, 50, 100 and 170; running Keys as well would print a
// second set over them.
const LegendTable& Stat() {
    static const LegendTable t{{
        T(X(0), S("JJ")),
        T(X(50), S("Nr.")),
        T(X(100), S("Ber.")),
        T(X(170), S("Land")),
        T(X(350), S("Bezeichnung")),
        T(X(1150), S("Abgabedatum")),
        T(WP(), S("Angebotssumme"), 2),
    }};
    return t;
}

}  // namespace AbgabeTafeln

void PaintLegAbgabe(LegendCanvas& pp, LegendContext& ctx) {
    namespace A = AbgabeTafeln;
    // The map holds function addresses, so a table is built when it is first run. AB_SEL05 shares
    // Sel03 with AB_SEL03.
    static const TablesByName selections{
        {QStringLiteral("AB_SEL01"), &A::Sel01}, {QStringLiteral("AB_SEL02"), &A::Sel02},
        {QStringLiteral("AB_SEL03"), &A::Sel03}, {QStringLiteral("AB_SEL04"), &A::Sel04},
        {QStringLiteral("AB_SEL05"), &A::Sel03},
    };
    // The name is checked before Keys prints, otherwise an unknown name would get key columns with
    // nothing after them. The check also ensures that RunByName finds a table, so its result is
    // not needed.
    if (selections.contains(ctx.name)) {
        RunTable(A::Keys(), pp, ctx);
        RunByName(selections, pp, ctx);
    } else if (ctx.name == QLatin1String("AB_STAT")) {
        RunTable(A::Stat(), pp, ctx);
    }
}

}  // namespace zk::legends
