// The logic of the calculation windows: the auxiliary sheet's packed lines,
// inserting and deleting lines (no line is ever pushed out), the quantity
// totals with reserve and rounding, the order of the global definitions and
// the variables dialog's upward scan.
#include <cmath>

#include <gtest/gtest.h>

#include "base/core/FieldPacking.h"
#include "formulas/core/FormelShowLogik.h"
#include "formulas/core/GlobVarsDefLogik.h"
#include "formulas/core/Tq4BerLogik.h"
#include "formulas/core/Tq4BermGlVarsLogik.h"
#include "formulas/core/tests/FormelTestFixture.h"

namespace {

using namespace FreieFormel;
namespace BZ = Berechnungszeilen;

// The display rule of a number cell: blank below 1E-9, 0 beyond 1E20.
double Angezeigt(double v) { return (std::fabs(v) < 1e-9 || std::fabs(v) > 1e20) ? 0 : v; }

// A packed line has 60 bytes: the formula filled up with blanks to 52, then the value as 8 bytes.
// leftJustified does not cut, so a longer formula would move the value out of its place.
QByteArray Gepackt(const char* formel, double wert) {
    return QByteArray(formel).leftJustified(52, ' ') + zk::MKD(wert);
}

class RechenfensterLogikTest : public FormelTest::Fixture {
protected:
    void SetUp() override { still(); }
};

TEST_F(RechenfensterLogikTest, SheetKeepsStoredValuesAndPacksTheLinesInUse) {
    zustand().speichern(QStringLiteral("ALT"), 1);
    // The call is static and empties the table of the service itself, so it works before a sheet
    // exists.
    Tq4BerLogik::VariablenLeeren();
    EXPECT_TRUE(zustand().variablen().empty());
    Tq4BerLogik b(Angezeigt);
    b.Let_SS({QByteArray(), Gepackt("2*3", 7), Gepackt("", 0), Gepackt("9", 5e9), Gepackt("x", std::nan(""))},
             4);
    EXPECT_EQ(b.zeilen().zeile(1).wert, 7);  // not evaluated on loading
    EXPECT_EQ(b.zeilen().zeile(3).wert, 0);
    EXPECT_EQ(b.zeilen().zeile(4).wert, 0);
    EXPECT_EQ(b.summe(), 7);
    // Blanks around the same expression do not re-evaluate it; a change does.
    EXPECT_FALSE(b.zeilen().textUebernehmen(1, QStringLiteral("  2*3  ")));
    EXPECT_EQ(b.zeilen().zeile(1).wert, 7);
    EXPECT_TRUE(b.zeilen().textUebernehmen(1, QStringLiteral("2*4")));
    EXPECT_EQ(b.zeilen().zeile(1).wert, 8);
    EXPECT_TRUE(b.zeilen().textUebernehmen(5, QStringLiteral("0,0000000001")));
    EXPECT_EQ(b.zeilen().zeile(5).wert, 0);
    const QByteArrayList aus = b.Get_SS();
    ASSERT_EQ(aus.size(), 5);
    EXPECT_EQ(aus[0], Gepackt("2*4", 8));
    EXPECT_EQ(aus[1], QByteArray(52, ' ') + zk::MKD(0));  // line 2 came as 52 blanks
    for (const QByteArray& z : aus) EXPECT_EQ(z.size(), 60);
    Tq4BerLogik leer(Angezeigt);
    EXPECT_TRUE(leer.Get_SS().isEmpty());
}

// The fault of old: a last line with a formula of value 0 was pushed out.
TEST_F(RechenfensterLogikTest, InsertingNeverPushesOutTheLastLine) {
    Rechenzeilen z(4, FormelAktion::Auswerten, Angezeigt);
    z.setzen(1, QStringLiteral("1"), {}, 1);
    z.setzen(2, QStringLiteral("2"), {}, 2);
    ASSERT_TRUE(z.einfuegen(1));
    EXPECT_EQ(z.zeile(1).formel, QString());
    EXPECT_EQ(z.zeile(2).formel, QStringLiteral("1"));
    EXPECT_EQ(z.anzahl(), 4);
    // Each of these texts has the value 0, and one is a mere blank. Any text at all in the last
    // line has to block the insertion and stay where it is.
    for (const char16_t* letzte : {u"; Kommentar", u"1/0", u"0", u" "}) {
        z.setzen(4, QString::fromUtf16(letzte), {}, 0);
        EXPECT_FALSE(z.einfuegen(1)) << QString::fromUtf16(letzte).toStdString();
        EXPECT_EQ(z.zeile(4).formel, QString::fromUtf16(letzte));
    }
    // A value without a formula blocks as well, so text and value both have to be empty.
    z.setzen(4, QString(), {}, 5);
    EXPECT_FALSE(z.einfuegen(2));
    // Deleting moves the lines up and closes with an empty line.
    z.loeschen(1);
    EXPECT_EQ(z.zeile(1).formel, QStringLiteral("1"));
    EXPECT_EQ(z.zeile(4).formel, QString());
    EXPECT_EQ(z.anzahl(), 4);
}

TEST_F(RechenfensterLogikTest, QuantityTotalsWithReserveAndEachRounding) {
    Tq4BermGlVarsLogik m(50, Angezeigt);
    m.GlobVarsTab(
        {{}, {QStringLiteral("L=1,5"), 0}, {QStringLiteral(""), 0}, {QStringLiteral("Q=L*2"), 0}, {}});
    ASSERT_EQ(m.globale().size(), 3u);
    std::vector<Rechenzeile> tab(51);
    tab[1].formel = QStringLiteral("L");
    tab[2].formel = QStringLiteral("2");
    tab[3].formel = QStringLiteral("0,25");
    // X is unknown and "=" is not allowed in a quantity line. Both lines are marked as faulty and
    // add nothing to the total.
    tab[4].formel = QStringLiteral("X+1");
    tab[5].formel = QStringLiteral("A=5");
    m.HlfBerTab(tab);
    EXPECT_TRUE(m.zeilen().zeile(4).fehler);
    EXPECT_TRUE(m.zeilen().zeile(5).fehler);
    EXPECT_FALSE(m.zeilen().zeile(1).fehler);
    // L comes in with a stored 0 but counts as 1.5, so the definitions were evaluated: 1.5 + 2 +
    // 0.25 = 3.75.
    EXPECT_DOUBLE_EQ(m.zeilen().summe(), 3.75);
    // With 10 percent reserve the total is 4.125. Rounding 0 gives two decimals, 1 gives one, 2
    // gives a whole number, and 3 goes by the size of the amount. With false as the last argument
    // the reserve is left out.
    EXPECT_DOUBLE_EQ(m.gesamt(10, 0, true), 4.13);
    EXPECT_DOUBLE_EQ(m.gesamt(10, 1, true), 4.1);
    EXPECT_DOUBLE_EQ(m.gesamt(10, 2, true), 4);
    EXPECT_DOUBLE_EQ(m.gesamt(10, 3, true), 4.1);
    EXPECT_DOUBLE_EQ(m.gesamt(10, 0, false), 3.75);
    struct D {
        const char* formel;
        double gesamt;
    };
    // Rounding 3 gets coarser as the amount grows: 0.46 keeps its hundredths, 150.4 becomes 150,
    // 1234.5 goes to tens as 1230 and 12345 to hundreds as 12300.
    for (const D& d :
         {D{"1234,5", 1230}, D{"0,4567", 0.46}, D{"150", 150}, D{"150,4", 150}, D{"12345", 12300}}) {
        std::vector<Rechenzeile> eine(2);
        eine[1].formel = QString::fromLatin1(d.formel);
        Tq4BermGlVarsLogik g(50, [](double v) { return v; });
        g.HlfBerTab(eine);
        // 0.4567 is evaluated to 2 decimals first.
        EXPECT_DOUBLE_EQ(g.gesamt(0, 3, true), d.gesamt) << d.formel;
    }
    // The name is everything before "=", a trailing blank included. Without "=", or with nothing
    // in front of it, the name is empty.
    EXPECT_EQ(Tq4BermGlVarsLogik::NameAusDefinition(QStringLiteral("L =4")), QStringLiteral("L "));
    EXPECT_EQ(Tq4BermGlVarsLogik::NameAusDefinition(QStringLiteral("=4")), QString());
    EXPECT_EQ(Tq4BermGlVarsLogik::NameAusDefinition(QStringLiteral("4")), QString());
}

TEST_F(RechenfensterLogikTest, DefinitionsFollowTheVariablesAboveThem) {
    GlobVarsDefLogik g(30, Angezeigt);
    g.GlobVarsTab(
        {{}, {QStringLiteral("B=A*2"), 99}, {QStringLiteral("A=3"), 0}, {QStringLiteral("PI=3"), 0}});
    EXPECT_TRUE(g.zeilen().zeile(1).fehler);  // A is not defined yet
    EXPECT_EQ(g.zeilen().zeile(2).wert, 3);
    EXPECT_TRUE(g.zeilen().zeile(3).fehler);
    // Leaving a line evaluates the definitions again. A is known from the first pass by now, so B
    // becomes 3*2 = 6.
    g.zeileVerlassen(2);
    EXPECT_FALSE(g.zeilen().zeile(1).fehler);
    EXPECT_EQ(g.zeilen().zeile(1).wert, 6);
    // Changing A must reach B although B stands above it: 5*2 = 10.
    g.zeilen().setFormel(2, QStringLiteral("A=5"));
    g.zeileVerlassen(2);
    EXPECT_EQ(g.zeilen().zeile(1).wert, 10);
    const auto t = g.tabelle();
    // 30 lines and the unused element 0.
    ASSERT_EQ(t.size(), 31u);
    EXPECT_EQ(t[1].formel, QStringLiteral("B=A*2"));
    EXPECT_EQ(t[1].wert, 10);
}

TEST_F(RechenfensterLogikTest, VariablesDialogScansUpwardAndPicksNames) {
    // Template: column 1 marks, column 2 formula, column 3 value.
    const QStringList marken{"", "#", "#", "", "#", "#", "#"};
    const QStringList formeln{"", "A=1", "B=2", "C=3", "=4", "A=5", "x"};
    FormelShowLogik::Vorlage v;
    v.ansatzSpalte = 2;
    v.ergebnisSpalte = 3;
    v.text = [&](int col, int row) -> QString {
        if (row >= marken.size()) return {};
        if (col == 1) return marken[row];
        if (col == 2) return formeln[row];
        return QString::number(row * 10);
    };
    FormelShowLogik s;
    s.AddZusatzVariable(QStringLiteral("a"), 1.5, QStringLiteral("extra"));
    v.aktiveZeile = 6;
    auto zeilen = s.lokaleZeilen(v, Angezeigt);
    ASSERT_EQ(zeilen.size(), 3u);
    EXPECT_EQ(zeilen[0].zeile, QString());
    EXPECT_EQ(zeilen[0].text, QStringLiteral("a = 1.5; extra"));
    EXPECT_EQ(zeilen[1].zeile, QStringLiteral("2"));  // B, then A from line 5, in line order
    EXPECT_EQ(zeilen[2].zeile, QStringLiteral("5"));
    EXPECT_EQ(zeilen[2].wert, 50);
    v.aktiveZeile = 4;
    zeilen = s.lokaleZeilen(v, Angezeigt);
    ASSERT_EQ(zeilen.size(), 3u);
    EXPECT_EQ(zeilen[1].zeile, QStringLiteral("1"));  // line 5 lies below the active line
    EXPECT_FALSE(s.hatGlobale());
    s.nameWaehlen(QStringLiteral("A = 1.5; extra"));
    EXPECT_EQ(s.VarName(), QStringLiteral("A "));
    // A text with no name before "=" leaves the earlier choice in place; only abbrechen clears it.
    s.nameWaehlen(QStringLiteral("=4"));
    EXPECT_EQ(s.VarName(), QStringLiteral("A "));
    s.abbrechen();
    EXPECT_EQ(s.VarName(), QString());
}

}  // namespace
