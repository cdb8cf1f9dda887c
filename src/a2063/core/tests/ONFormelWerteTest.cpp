// The packed value block of a standard formula (its row count by formula
// number, the rows written, range failures) and the formula values of
// measurement rows: reading a block, the presence mask with its drop rules,
// the standard formulas, and the conversions of 903, 904, 905 and the
// other numbers above 900.
#include <QtEndian>

#include <gtest/gtest.h>

#include "a2063/core/ONFormelWerte.h"
#include "a2063/core/ONFormelZeilenwerte.h"
#include "a2063/core/tests/ONFormelBlock.h"
#include "testsupport/Fixture.h"

namespace ONFormelWerteTestDetail {

using namespace zk::a2063;

// Enters the values as row, column and value in the order given, which matters where a cell is
// named twice.
AbfComONFormel Formel(qint32 nummer, std::initializer_list<std::tuple<int, int, double>> werte) {
    AbfComONFormel f;
    f.Nummer = nummer;
    for (const auto& [z, s, w] : werte) f.SetWert(z, s, w);
    return f;
}

using zk::a2063::test::Block;

// Rows and columns count from 1. Row 3, column 4 lies at 2 + 80 + 24 = byte 106.
double Wert(const QByteArray& b, int zeile, int spalte) {
    return qFromLittleEndian<double>(b.constData() + 2 + 40 * (zeile - 1) + 8 * (spalte - 1));
}

TEST(ONFormelWerteTest, RowCountsByFormulaNumber) {
    struct Fall {
        qint32 nummer;
        std::initializer_list<std::tuple<int, int, double>> werte;
        int zeilen;
    };
    // Some numbers have a fixed row count, others take it from a value in row 1 plus an offset of
    // their own. For 126 the 4.0 gives 4 + 2 = 6 rows. For 120 the 2.5 rounds to 2 and gives 3,
    // and for 122 the 3.5 rounds to 4 and gives 5.
    const Fall faelle[] = {
        {1, {{1, 1, 2.5}, {1, 5, 3.0}}, 1},
        {48, {{1, 1, 1.0}}, 3},
        {13, {}, 2},
        {605, {}, 2},
        {126, {{1, 2, 4.0}}, 6},
        {120, {{1, 2, 2.5}}, 3},  // halves to even
        {122, {{1, 2, 3.5}}, 5},
        {150, {{1, 3, 1.0}}, 2},
        {404, {{1, 1, 2.0}}, 3},
        {129, {{1, 2, 2.0}}, 3},
        {146, {}, 3},
        {201, {{1, 3, 2.0}}, 3},
        {520, {{1, 1, 1.0}}, 2},
        {604, {{1, 1, 5.0}}, 1},
        {999, {{2, 1, 7.0}}, 1},  // a number missing from the table; row 2 not written
        {120, {{1, 2, -3.0}}, -2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.nummer);
        const auto b = ONFormelWerteSerialisieren(Formel(f.nummer, f.werte));
        ASSERT_TRUE(b.has_value());
        EXPECT_EQ(qFromLittleEndian<qint16>(b->constData()), f.zeilen);
        // A negative count is written as it is, but no rows follow: -3 for formula 120 gives the
        // count -2 in a block of 2 bytes.
        EXPECT_EQ(b->size(), 2 + 40 * std::max(f.zeilen, 0));
    }
    const QByteArray b = *ONFormelWerteSerialisieren(Formel(1, {{1, 1, 2.5}, {1, 5, 3.0}, {1, 1, 4.0}}));
    EXPECT_EQ(Wert(b, 1, 1), 4.0) << "a later entry overwrites";
    EXPECT_EQ(Wert(b, 1, 5), 3.0);
    EXPECT_EQ(Wert(b, 1, 2), 0.0);
    // Formula 48 has three rows whatever its values are, so an entry in row 3 is kept.
    const QByteArray drei = *ONFormelWerteSerialisieren(Formel(48, {{1, 1, 1.0}, {3, 4, 6.5}}));
    EXPECT_EQ(Wert(drei, 3, 4), 6.5);
}

TEST(ONFormelWerteTest, ValuesOutsideTheTableAreAFailure) {
    // The table has 201 rows and 5 columns. Formula 120 adds one row to its value, so 201.0 asks
    // for row 202 and fails, while 200.0 below just fits. 70000 would not fit the 2-byte count
    // either.
    for (const AbfComONFormel& f :
         {Formel(1, {{202, 1, 1.0}}), Formel(1, {{-1, 1, 1.0}}), Formel(1, {{1, 0, 1.0}}),
          Formel(1, {{1, 6, 1.0}}), Formel(120, {{1, 2, 201.0}}), Formel(120, {{1, 2, 70000.0}})}) {
        EXPECT_FALSE(ONFormelWerteSerialisieren(f).has_value()) << f.Nummer;
    }
    EXPECT_TRUE(ONFormelWerteSerialisieren(Formel(120, {{1, 2, 200.0}, {201, 5, 1.0}})).has_value());
}

TEST(ONFormelZeilenwerteTest, ReadingABlockAndTheDropRules) {
    ONFormelArbeit w;
    // A block of two full rows; wert() counts from 1, so row 2, column 4 is the 9.
    ASSERT_TRUE(ONFormelWerteLesen(Block({{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}}), w));
    EXPECT_EQ(w.n, 2);
    EXPECT_EQ(w.wert(2, 4), 9.0);
    // The chain lost the zeros at its end: they read as 0.
    ASSERT_TRUE(ONFormelWerteLesen(Block({{1, 2, 3, 4, 5}, {6, 0, 0, 0, 0}}).left(52), w));
    EXPECT_EQ(w.n, 2);
    EXPECT_EQ(w.wert(2, 1), 6.0);
    EXPECT_EQ(w.wert(2, 2), 0.0);
    // The same w is read into again, so the row count of the earlier block must not survive.
    ASSERT_TRUE(ONFormelWerteLesen(QByteArray(2, '\0'), w));
    EXPECT_EQ(w.n, 0);
    QByteArray zuViele(2, '\0');
    // The block has no values at all, which alone would be no failure; the count of 202 is what
    // gets it refused.
    qToLittleEndian<qint16>(202, zuViele.data());
    EXPECT_FALSE(ONFormelWerteLesen(zuViele, w));

    struct Fall {
        qint32 nummer;
        std::array<double, 5> zeile1, zeile2;
        std::vector<std::pair<int, int>> weg;  // cells dropped
    };
    // weg names the cells a rule may drop; whether they go depends on their being zero. The first
    // case therefore loses nothing, the second just column 3. For 53 a value in column 3 keeps the
    // zero in column 2 as well. For 572 it depends on which of columns 2 to 4 are filled. For 200
    // the row is the value in row 1, column 3 plus one, so 1 points to row 2.
    const Fall faelle[] = {
        {1, {1, 1, 1, 1, 1}, {}, {{1, 2}, {1, 3}, {1, 4}}},
        {1, {1, 1, 0, 1, 1}, {}, {{1, 2}, {1, 3}, {1, 4}}},
        {43, {}, {1, 0, 2, 0, 0}, {{2, 2}}},
        {53, {}, {1, 0, 0, 3, 0}, {{2, 2}, {2, 3}}},
        {53, {}, {1, 0, 2, 3, 0}, {}},
        {402, {0, 0, 1, 0, 0}, {}, {{1, 2}, {1, 5}}},
        {404, {0, 0, 1, 0, 0}, {}, {{1, 5}}},
        {572, {0, 0, 0, 0, 0}, {}, {{1, 2}, {1, 3}, {1, 4}}},
        {572, {0, 2, 0, 0, 0}, {}, {{1, 3}, {1, 4}}},
        {572, {0, 0, 1, 1, 0}, {}, {{1, 2}}},
        {572, {0, 2, 1, 0, 0}, {}, {}},
        {200, {0, 0, 1, 0, 0}, {}, {{2, 3}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.nummer);
        ONFormelArbeit a;
        a.v[1] = f.zeile1;
        a.v[2] = f.zeile2;
        // The rules only take marks away, so the cells are marked first.
        for (int z = 1; z <= 2; ++z)
            for (int s = 1; s <= 5; ++s) a.markieren(z, s);
        ASSERT_TRUE(ONFormelWerteFallenLassen(f.nummer, a));
        for (int z = 1; z <= 2; ++z)
            for (int s = 1; s <= 5; ++s) {
                // Only zeros (below 0.0001) are ever dropped.
                const bool genannt = std::find(f.weg.begin(), f.weg.end(), std::pair{z, s}) != f.weg.end();
                // The cells named in weg are candidates; the zero test is repeated here to tell
                // which of them really go.
                const bool weg = genannt && std::fabs(a.wert(z, s)) < 0.0001;
                EXPECT_EQ(a.markiert(z, s), !weg) << z << "," << s;
            }
    }
    ONFormelArbeit r;
    // 201 + 1 points behind the last row, which must be reported instead of being written to.
    r.wert(1, 3) = 201;
    EXPECT_FALSE(ONFormelWerteFallenLassen(200, r)) << "row 202";
}

// Pads the text to 52 characters, so comments must come back without the trailing blanks. The
// result 12.5 and the mark "A1" are fixed, and the tests look for them in the lines produced.
ONFormelZeile Zeile(qint32 nummer, const QByteArray& werte, const char* text = "", const char* pos = "1") {
    ONFormelZeile z;
    z.nummer = nummer;
    z.werte = werte;
    z.text = QString::fromUtf8(text).leftJustified(52);
    z.posNr = QString::fromLatin1(pos);
    z.kennzeichen = QStringLiteral("A1");
    z.ergebnis = 12.5;
    return z;
}

// The cells of a formula's value table.
std::map<std::pair<int, int>, double> Zellen(const AbfComONFormel& f) {
    // Keyed by row and column, so two tables compare equal whatever the order of their entries.
    std::map<std::pair<int, int>, double> m;
    for (int i = 0; i < f.Werte.Count(); ++i)
        m[{f.Werte.GetItem(i)->Zeile, f.Werte.GetItem(i)->Spalte}] = f.Werte.GetItem(i)->Wert;
    return m;
}

TEST(ONFormelZeilenwerteTest, StandardFormulas) {
    AbfComONFormel f;
    // Of the 15 values the three in row 3, columns 3 to 5, get into the formula. The comment runs
    // from the semicolon on, with the semicolon kept.
    ASSERT_TRUE(ONStandardformel(
        Zeile(126, Block({{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {11, 12, 13, 14, 15}}), "2*3 ; Wand Nord"), f));
    EXPECT_EQ(f.Kommentar, QStringLiteral("; Wand Nord"));
    const std::map<std::pair<int, int>, double> nur3{{{3, 3}, 13.0}, {{3, 4}, 14.0}, {{3, 5}, 15.0}};
    EXPECT_EQ(Zellen(f), nur3);

    AbfComONFormel g;
    ASSERT_TRUE(ONStandardformel(Zeile(12, Block({{1, 2, 3, 4, 5}}), ";nur Kommentar am Anfang"), g));
    EXPECT_TRUE(g.Kommentar.isEmpty()) << "a semicolon at the first place is no comment";
    EXPECT_EQ(g.Werte.Count(), 0) << "no cell is marked in this program";
}

TEST(ONFormelZeilenwerteTest, NumbersAbove900) {
    // 904: one formula-10 line for each row from 2, the factor of row 1.
    AbfComList<AbfComBerechnungszeile> zeilen;
    // The four rows give three lines, each with the result and mark of the source row.
    ASSERT_TRUE(ONFormelUeber900(
        Zeile(904, Block({{0, 0, 0, 0, 0.0005}, {0, 2, 3, 4, 5}, {0, 6, 7, 8, 9}, {0, 1, 1, 1, 1}})),
        zeilen));
    ASSERT_EQ(zeilen.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        const auto f = zeilen.GetItem(i)->Inhalt->ONFormel;
        ASSERT_TRUE(f);
        EXPECT_EQ(f->Nummer, 10);
        EXPECT_EQ(zeilen.GetItem(i)->Inhalt->Ergebnis, 12.5);
        EXPECT_EQ(zeilen.GetItem(i)->Kennzeichen(), QStringLiteral("A1"));
    }
    // The second line comes from row 3 of the block: columns 2 and 3 carry over as 6 and 7, column
    // 4 does not. The factor 0.0005 from row 1 arrives as 1.0, whereas 905 below passes its factor
    // 2 on unchanged.
    const std::map<std::pair<int, int>, double> zweite{{{1, 2}, 6.0}, {{1, 3}, 7.0}, {{1, 5}, 1.0}};
    EXPECT_EQ(Zellen(*zeilen.GetItem(1)->Inhalt->ONFormel), zweite);

    // 905: formula 11, column 1 from column 3, column 3 from column 4.
    AbfComList<AbfComBerechnungszeile> z905;
    ASSERT_TRUE(ONFormelUeber900(Zeile(905, Block({{0, 0, 0, 0, 2}, {0, 2, 3, 4, 5}})), z905));
    ASSERT_EQ(z905.Count(), 1);
    EXPECT_EQ(z905.GetItem(0)->Inhalt->ONFormel->Nummer, 11);
    // Row 2 is {0, 2, 3, 4, 5}: its 3 goes to column 1, the 2 stays in column 2, the 4 goes to
    // column 3. Column 5 holds the factor of row 1, not the row's own 5.
    const std::map<std::pair<int, int>, double> elf{
        {{1, 1}, 3.0}, {{1, 2}, 2.0}, {{1, 3}, 4.0}, {{1, 5}, 2.0}};
    EXPECT_EQ(Zellen(*z905.GetItem(0)->Inhalt->ONFormel), elf);

    // "#" rows and rows without values give none.
    AbfComList<AbfComBerechnungszeile> keine;
    ASSERT_TRUE(ONFormelUeber900(Zeile(904, Block({{0, 0, 0, 0, 0}, {0, 2, 3, 4, 5}}), "", "#"), keine));
    // Both calls share one list, so the count of 0 below speaks for both; having nothing to
    // convert is still a success.
    ASSERT_TRUE(ONFormelUeber900(Zeile(905, QByteArray()), keine));
    EXPECT_EQ(keine.Count(), 0);

    // 903 from 98 on, and any other number: a value line in the formula
    // service's notation with a decimal comma.
    for (auto [nummer, werte] : {std::pair{903, Block({{0, 0, 98, 0, 0}})}, {950, QByteArray()}}) {
        AbfComList<AbfComBerechnungszeile> w;
        ASSERT_TRUE(ONFormelUeber900(Zeile(nummer, werte), w));
        ASSERT_EQ(w.Count(), 1);
        EXPECT_EQ(w.GetItem(0)->Inhalt->FreieFormel, QStringLiteral("12,5"));
        EXPECT_EQ(w.GetItem(0)->Inhalt->Ergebnis, 12.5);
        EXPECT_FALSE(w.GetItem(0)->Inhalt->ONFormel);
    }

    // 903: formula 120 with the running totals of column 2.
    AbfComList<AbfComBerechnungszeile> z903;
    ASSERT_TRUE(
        ONFormelUeber900(Zeile(903, Block({{0, 0, 2, 0, 0}, {0, 5, 1, 0, 0}, {0, 7, 1, 0, 0}})), z903));
    ASSERT_EQ(z903.Count(), 1);
    // The source row's 12.5 is not taken over when the row becomes a formula.
    EXPECT_EQ(z903.GetItem(0)->Inhalt->Ergebnis, 0.0);
    EXPECT_EQ(z903.GetItem(0)->Inhalt->ONFormel->Nummer, 120);
    // The 4.0 in row 1 fits the row count of formula 120, one more than that value: the cells end
    // at row 5.
    const std::map<std::pair<int, int>, double> hundertzwanzig{{{1, 2}, 4.0}, {{2, 2}, 0.0}, {{3, 2}, 5.0},
                                                               {{3, 3}, 1.0}, {{4, 2}, 5.0}, {{4, 3}, 0.0},
                                                               {{5, 2}, 0.0}, {{5, 3}, 0.0}};
    EXPECT_EQ(Zellen(*z903.GetItem(0)->Inhalt->ONFormel), hundertzwanzig);

    // A row the 903 rule adds beyond 201 rows is a failure.
    std::vector<std::array<double, 5>> voll(201, std::array<double, 5>{0, 1, 1, 0, 0});
    // 201 rows are still a readable block, so the failure comes from the conversion and not from
    // reading.
    voll[0] = {0, 0, 1, 0, 0};
    AbfComList<AbfComBerechnungszeile> fehl;
    EXPECT_FALSE(ONFormelUeber900(Zeile(903, Block(voll)), fehl));
    // After the failure no half-built line is left in the list.
    EXPECT_EQ(fehl.Count(), 0);
}

}  // namespace ONFormelWerteTestDetail
