// The work-list and protection-plan legends: one or two lines of quoted
// captions, some chosen by the program's base name; two of them add a line
// of values from the legend parameters.
#include "legends/core/LegendCanvas.h"
#include "legends/core/LegendContext.h"
#include "legends/core/LegendPainters.h"
#include "legends/core/LegendTable.h"

namespace zk::legends {

namespace SiGeTafeln {

// Turns quoted captions into table rows and runs the table that belongs to the legend's name.
// PaintLegSiGe is the entry and holds the map from names to table functions. The tables are
// statics built on first use, so program name and parameters enter through the conditions Qn() and
// ValueLine() and through ParText. Captions pass through a UTF-8 conversion, so the source must
// stay UTF-8 for the umlauts to survive.
Caption S(const char* text) { return Lit(QString::fromUtf8(text)); }

// Used in pairs, plain and negated, on rows at the same position, so that one of two captions
// appears there. A new caption for one program needs its counterpart under !Qn().
const Cond& Qn() {
    static const Cond c = ExeIs(QStringLiteral("Qn4_7"));
    return c;
}

// The value line: one of parameters 1 to 3, as text without blanks around, is not empty.
const Cond& ValueLine() {
    // The lambda captures nothing and reads the parameters from the environment it is given, so
    // one static condition serves every paint with current values.
    static const Cond c([](const LegendEnv& e) {
        // Blanks count as empty. With "", "  " and "A" the loop passes over the first two and
        // returns True at parameter 3.
        for (int i = 1; i <= 3; ++i)
            if (!TextForm(e.ctx.Par(i), e.ctx.decimalSeparator).trimmed().isEmpty()) return Truth::True;
        return Truth::False;
    });
    return c;
}

// The second row holds two headings in one caption; the double blank inside the text is their only
// separation.
const LegendTable& SpAr01() {
    static const LegendTable t{{T(X(0), S("Nummer")), T(X(250), S("Anlage/Bauteil  Art der Arbeiten"))}};
    return t;
}

// "Sicherheitstechnische" and "Einrichtung" form one heading over two lines. Both sit at X(1450)
// and have to move together.
const LegendTable& SpAr02() {
    static const LegendTable t{{
        T(X(0), S("Anlage / Bauteil")),
        T(X(550), S("Arbeiten")),
        T(X(1100), S("Gefährdung")),
        T(X(1450), S("Sicherheitstechnische")),
        T(X(1800), S("Pläne")),
        T(X(2000), S("LV Positionen")),
        T(X(2200), S("Hinweis")),
        NL(1.0),
        T(X(400), S("Art")),
        T(X(750), S("Häufigkeit")),
        T(X(1450), S("Einrichtung")),
    }};
    return t;
}

const LegendTable& SiGe01() {
    static const LegendTable t{{
        T(X(0), S("Nummer")),
        T(X(250), S("Leistung/Gewerk / Gefährdung / Maßnahme")),
        T(X(1100), S("Koord.")),
        T(X(1280), S("Gewerk")),
        T(X(1550), S("Baubeg.")),
        T(WP(), S("Baudauer"), 2),
    }};
    return t;
}

// ValueLine() looks at all three parameters at once, so a single filled one lets all three ParText
// rows run, the empty ones included. NL(1.0) has no condition here and runs even when the
// parameters are blank.
const LegendTable& SiGe01_1() {
    static const LegendTable t{{
        T(X(0), S("Nummer")),
        T(X(250), S("Leistung/Gewerk / Gefährdung / Maßnahme")),
        T(X(960), S("Gemeinsamkeit")),
        T(X(1170), S("Zuständigkeit")),
        T(WM(350), S("Dauer"), 2),
        T(WM(170), S("Beginn"), 2),
        T(WP(), S("Ende"), 2),
        NL(1.0),
        T(X(250), ParText(1)).If(ValueLine()),
        T(X(700), ParText(2)).If(ValueLine()),
        T(X(1150), ParText(3)).If(ValueLine()),
    }};
    return t;
}

// Two columns depend on the program: for "Qn4_7" X(1200) shows "Koord." and X(2300) "Auftrag im
// Gewerk.", otherwise "Gemeinsamk." and "Zuständigkeit".
const LegendTable& SiGe02() {
    static const LegendTable t{{
        T(X(0), S("Leistungen/Gewerke")),
        T(X(400), S("Gefährdungen")),
        T(X(800), S("Maßnahmen")),
        T(X(1200), S("Koord.")).If(Qn()),
        T(X(1200), S("Gemeinsamk.")).If(!Qn()),
        T(X(1400), S("Text/Regelwerke")),
        T(X(1800), S("LV Positionen")),
        T(X(2100), S("Pläne")),
        T(X(2300), S("Auftrag im Gewerk.")).If(Qn()),
        T(X(2300), S("Zuständigkeit")).If(!Qn()),
    }};
    return t;
}

const LegendTable& SiGe03() {
    static const LegendTable t{{
        T(X(0), S("Nummer")),
        T(X(250), S("Maßnahme")),
        T(X(1100), S("Gewerk")).If(Qn()),
        T(X(1100), S("Zuständigkeit")).If(!Qn()),
        NL(1.0),
        T(X(250), S("Positionen")),
    }};
    return t;
}

// These rows repeat the first four of SiGe01 at the same positions, but as a separate table; a
// change in one does not reach the other.
const LegendTable& SiGe04() {
    static const LegendTable t{{
        T(X(0), S("Nummer")),
        T(X(250), S("Leistung/Gewerk / Gefährdung / Maßnahme")),
        T(X(1100), S("Koord.")),
        T(X(1280), S("Gewerk")),
    }};
    return t;
}

// Unlike in SiGe01_1, NL(1.0) depends on ValueLine() too, so with three blank parameters nothing
// runs after "Zuständigkeit".
const LegendTable& SiGe04_1() {
    static const LegendTable t{{
        T(X(0), S("Nummer")),
        T(X(250), S("Leistung/Gewerk / Gefährdung / Maßnahme")),
        T(X(960), S("Gemeinsa.")),
        T(X(1130), S("Zuständigkeit")),
        NL(1.0).If(ValueLine()),
        T(X(250), ParText(1)).If(ValueLine()),
        T(X(700), ParText(2)).If(ValueLine()),
        T(X(1150), ParText(3)).If(ValueLine()),
    }};
    return t;
}

// The same program choice as in SiGe02, but with wider columns and the longer caption
// "Gemeinsamkeit".
const LegendTable& SiGe05() {
    static const LegendTable t{{
        T(X(0), S("Leistungen/Gewerke")),
        T(X(650), S("Gefährdungen")),
        T(X(1300), S("Maßnahmen")),
        T(X(1950), S("Koord.")).If(Qn()),
        T(X(1950), S("Gemeinsamkeit")).If(!Qn()),
        T(X(2250), S("Auftrag im Gewerk")).If(Qn()),
        T(X(2250), S("Zuständigkeit")).If(!Qn()),
    }};
    return t;
}

// The three check columns lie 100 apart, at 850, 950 and 1050, which leaves room for short
// captions only.
const LegendTable& SiGe06() {
    static const LegendTable t{{
        T(X(0), S("Nummer")),
        T(X(200), S("Leistung/Gewerk / Gefährdung / Maßnahme")),
        T(X(850), S("geprüft"), 3),
        T(X(950), S("OK"), 3),
        T(X(1050), S("Mangel"), 3),
        T(X(1150), S("Mangelbeschreibung")),
        T(WM(250), S("zust. Firma")),
    }};
    return t;
}

}  // namespace SiGeTafeln

// The result of RunByName is dropped, so the caller does not learn whether a table was found.
void PaintLegSiGe(LegendCanvas& pp, LegendContext& ctx) {
    namespace S = SiGeTafeln;
    static const TablesByName t{
        {QStringLiteral("Leg_Sp_Ar_01"), &S::SpAr01}, {QStringLiteral("Leg_Sp_Ar_02"), &S::SpAr02},
        {QStringLiteral("Leg_Si_Ge_01"), &S::SiGe01}, {QStringLiteral("Leg_Si_Ge_01_1"), &S::SiGe01_1},
        {QStringLiteral("Leg_Si_Ge_02"), &S::SiGe02}, {QStringLiteral("Leg_Si_Ge_03"), &S::SiGe03},
        {QStringLiteral("Leg_Si_Ge_04"), &S::SiGe04}, {QStringLiteral("Leg_Si_Ge_04_1"), &S::SiGe04_1},
        {QStringLiteral("Leg_Si_Ge_05"), &S::SiGe05}, {QStringLiteral("Leg_Si_Ge_06"), &S::SiGe06},
    };
    RunByName(t, pp, ctx);
}

}  // namespace zk::legends
