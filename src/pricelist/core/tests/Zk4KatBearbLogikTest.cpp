// The category table: the 410-row round trip with blanks and repeated
// numbers in place, fields cut to their width, the chain reused on a second
// close, the workbook import's layout with the configured captions, and the
// refusals (no workbook, more than 410 rows) that change nothing.
#include <gtest/gtest.h>

#include "base/core/ProgramIdentity.h"
#include "base/platform/Registry.h"
#include "base/workbook/Workbook.h"
#include "base/workbook/tests/Biff8File.h"
#include "grid/core/GridModel.h"
#include "pricelist/core/Zk4KatBearbLogik.h"
#include "pricelist/core/Zk4RabBearbLogik.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"

namespace {

namespace P = zk::pricelist;
using K = Zk4KatBearbLogik;

// Each test starts from the standard list written at prefix() and works on one grid that K fills,
// reads and stores. Input goes in through grid.setText or a workbook from mappe(), and oeffnen is
// called before any import or close.
class Kategorien : public PlTest::ListeTest {
protected:
    void SetUp() override {
        PlTest::ListeTest::SetUp();
        PlTest::StandardListe(prefix());
    }
    // A workbook whose data rows 5 .. 4 + d hold "N<g>-<i>" and "Name <g>-<i>" per group.
    QString mappe(int d) {
        // Indices 0 to 3 are heading rows, so the first data row has index 4. Each group takes a
        // number, a name and a gap from column 0, 3, 6, 9 or 12; the last ends with its name in
        // column 13, hence 14 cells.
        zk::workbook::Workbook b;
        b.sheets.resize(1);
        auto& rows = b.sheets[0].rows;
        rows.resize(4 + d);
        rows[0] = {QStringLiteral("Kategorien")};
        for (int i = 0; i < d; ++i) {
            zk::workbook::Row& r = rows[4 + i];
            r.resize(14);
            for (int g = 0; g < 5; ++g) {
                r[g * 3] = QStringLiteral("N%1-%2").arg(g + 1).arg(i + 1);
                r[g * 3 + 1] = QStringLiteral("Name %1-%2").arg(g + 1).arg(i + 1);
            }
        }
        // This replaces the text N1-1 and needs d to be at least 1, otherwise row index 4 does not
        // exist.
        rows[4][0] = 4711.0;  // a number cell reads as its digits
        const QString pfad = path(QStringLiteral("kat.xlsx"));
        EXPECT_TRUE(zk::workbook::WriteWorkbook(pfad, b).ok());
        return pfad;
    }
    zk::grid::GridModel grid;
};

TEST_F(Kategorien, RoundTripKeepsRowsAsTheyStand) {
    {
        K k(grid);
        ASSERT_TRUE(k.oeffnen(prefix()));
        EXPECT_EQ(grid.maxRows(), 410);
        EXPECT_EQ(grid.text(1, 0), QStringLiteral("Nummer"));
        grid.setText(1, 3, QStringLiteral("K1"));
        grid.setText(2, 3, QStringLiteral("Rohre"));
        grid.setText(3, 3, QStringLiteral("ZU"));
        grid.setText(1, 7, QStringLiteral("K1"));  // the same number again, rows between blank
        grid.setText(2, 410, QString(45, u'x'));   // cut to 40 when stored
        ASSERT_TRUE(k.schliessen());
    }
    const qint32 kopf1 = kopf().PtrKat;
    EXPECT_GT(kopf1, 1);
    const QByteArray zmf1 = zk::test::ReadFile(prefix() + QStringLiteral(".ZMF"));
    {
        K k(grid);
        ASSERT_TRUE(k.oeffnen(prefix()));
        // The text was entered without padding, so the eight blanks after K1 show that this value
        // came from the stored field of 10 characters and is not left over in the grid.
        EXPECT_EQ(grid.text(1, 3), QStringLiteral("K1        "));
        EXPECT_EQ(grid.text(2, 3).trimmed(), QStringLiteral("Rohre"));
        EXPECT_EQ(grid.text(3, 3).trimmed(), QStringLiteral("ZU"));
        EXPECT_EQ(grid.text(1, 7).trimmed(), QStringLiteral("K1"));
        // Rows 4 to 6 were not filled: a blank row keeps its place, or the second K1 would move up
        // from row 7.
        EXPECT_TRUE(grid.text(1, 5).trimmed().isEmpty());
        EXPECT_EQ(grid.text(2, 410), QString(40, u'x'));
        ASSERT_TRUE(k.schliessen());  // unchanged: the same blocks, the same start
    }
    // A close that stored the rows in a new chain would move PtrKat or make the .ZMF longer; equal
    // start and equal size rule out both.
    EXPECT_EQ(kopf().PtrKat, kopf1);
    EXPECT_EQ(zk::test::ReadFile(prefix() + QStringLiteral(".ZMF")).size(), zmf1.size());
}

TEST_F(Kategorien, TheWorkbookImportLaysOutFiveGroups) {
    for (int g = 1; g <= 5; ++g)
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_LOCAL_MACHINE, zk::programIdentity().gProgramKey,
                                 QStringLiteral("KategorieGruppe0%1").arg(g),
                                 QStringLiteral("Produktlinie %1").arg(g));
    K k(grid);
    ASSERT_TRUE(k.oeffnen(prefix()));
    // Two marks for what the import must leave alone: column 3, and row 60, which lies behind the
    // 5 x (10 + 1) = 55 rows written.
    grid.setText(3, 2, QStringLiteral("BLEIBT"));
    grid.setText(1, 60, QStringLiteral("ALT"));
    const auto e = k.importieren(mappe(10));
    ASSERT_TRUE(e.ok) << e.meldung.toStdString();
    // With d = 10 a group takes 11 rows, its heading and ten entries. Group g starts at row (g -
    // 1) x 11 + 1, so group 5 starts at 45 and its tenth entry stands in row 55.
    struct Zeile {
        int row;
        const char* nr;
        const char* name;
    } const erwartet[] = {{1, "01", "Produktlinie 1"}, {2, "4711", "Name 1-1"},
                          {11, "N1-10", "Name 1-10"},  {12, "02", "Produktlinie 2"},
                          {13, "N2-1", "Name 2-1"},    {45, "05", "Produktlinie 5"},
                          {55, "N5-10", "Name 5-10"},  {60, "ALT", ""}};
    for (const Zeile& z : erwartet) {
        EXPECT_EQ(grid.text(1, z.row).trimmed(), QString::fromLatin1(z.nr)) << z.row;
        EXPECT_EQ(grid.text(2, z.row).trimmed(), QString::fromLatin1(z.name)) << z.row;
    }
    EXPECT_EQ(grid.text(3, 2), QStringLiteral("BLEIBT"));
}

TEST_F(Kategorien, AnOldXlsWorkbookReadsTheSame) {
    // Cells are given as row and column from 0, so row 4 is again the first data row. Group 1 has
    // two entries, group 5 one and groups 2 to 4 none, yet each gets three rows: d is taken for
    // the whole sheet. X1 thus stands in row 4 x 3 + 2 = 14.
    std::vector<zk::test::XlsSheet> blaetter(1);
    blaetter[0].name = QStringLiteral("Kategorien");
    blaetter[0].cells = {{0, 0, QStringLiteral("Kopf"), false},        {4, 0, QStringLiteral("H100"), false},
                         {4, 1, QStringLiteral("Heizkessel"), false},  {5, 0, 4711, false},
                         {5, 1, QStringLiteral("Kessel groß"), false}, {4, 12, QStringLiteral("X1"), false},
                         {4, 13, QStringLiteral("Fünfte"), false}};
    zk::test::WriteFile(path(QStringLiteral("kat.xls")), zk::test::Biff8Workbook(blaetter));
    K k(grid);
    ASSERT_TRUE(k.oeffnen(prefix()));
    const auto e = k.importieren(path(QStringLiteral("kat.xls")));
    ASSERT_TRUE(e.ok) << e.meldung.toStdString();
    EXPECT_EQ(grid.text(1, 2), QStringLiteral("H100"));
    EXPECT_EQ(grid.text(1, 3), QStringLiteral("4711"));
    EXPECT_EQ(grid.text(2, 3), QStringLiteral("Kessel groß"));
    EXPECT_EQ(grid.text(1, 13), QStringLiteral("05"));  // d = 2: three rows a group
    EXPECT_EQ(grid.text(2, 14), QStringLiteral("Fünfte"));
    EXPECT_TRUE(grid.text(1, 16).isEmpty());  // 5 x 3 rows written, no more
}

TEST_F(Kategorien, RefusedImportsChangeNothing) {
    K k(grid);
    ASSERT_TRUE(k.oeffnen(prefix()));
    grid.setText(1, 1, QStringLiteral("X"));
    const QStringList vorher = K::Zeilen(grid);
    const auto gross = k.importieren(mappe(82));  // 5 x 83 = 415 rows
    EXPECT_FALSE(gross.ok);
    EXPECT_NE(gross.meldung.indexOf(QStringLiteral("415 Zeilen")), -1) << gross.meldung.toStdString();
    EXPECT_EQ(K::Zeilen(grid), vorher);
    // 81 entries and a heading are 82 rows a group, and 5 x 82 = 410 is exactly the limit.
    EXPECT_TRUE(k.importieren(mappe(81)).ok);  // 410 rows fit
    k.importieren(QString());
    grid.setText(1, 1, QStringLiteral("X"));
    const QStringList danach = K::Zeilen(grid);
    // The extension fits but the content is no workbook, so the refusal has to come from reading
    // the file.
    zk::test::WriteFile(path(QStringLiteral("kein.xlsx")), "Das ist keine Arbeitsmappe");
    const auto kein = k.importieren(path(QStringLiteral("kein.xlsx")));
    EXPECT_FALSE(kein.ok);
    EXPECT_FALSE(kein.meldung.isEmpty());
    EXPECT_EQ(K::Zeilen(grid), danach);
}

TEST(Zk4KatBearbTasten, TheKeyTableOfTheEditBox) {
    using T = Zk4RabBearbLogik::Taste;
    // Each case gives key, shift and cell, then the expected action and target cell. Movement
    // stops at the edges: key 38 stays in row 1, key 40 in row 410. Key 13 in column 3 wraps to
    // column 1 of the next row, and key 115 gives Keine in row 1, which has no row above it.
    struct Fall {
        qint16 key, shift;
        int col, row;
        T::Art art;
        int zielCol, zielRow;
    } const faelle[] = {
        {9, 0, 1, 5, T::Bewegen, 2, 5},     {13, 0, 3, 5, T::Bewegen, 1, 6},
        {39, 4, 2, 5, T::Bewegen, 3, 5},    {37, 4, 2, 5, T::Bewegen, 1, 5},
        {38, 0, 1, 1, T::Bewegen, 1, 1},    {40, 0, 1, 410, T::Bewegen, 1, 410},
        {33, 0, 1, 30, T::Bewegen, 1, 10},  {34, 0, 1, 30, T::Bewegen, 1, 50},
        {36, 4, 2, 30, T::Bewegen, 2, 1},   {35, 4, 2, 30, T::Bewegen, 2, 410},
        {115, 0, 2, 30, T::VonOben, 2, 29}, {115, 0, 2, 1, T::Keine, 2, 1},
    };
    for (const Fall& f : faelle) {
        // The last three arguments are the number of columns, the last row and the page step: with
        // 20, key 33 goes from row 30 to 10 and key 34 to 50.
        const T t = Zk4RabBearbLogik::TasteAuswerten(f.key, f.shift, f.col, f.row, 3, 410, 20);
        EXPECT_EQ(t.art, f.art) << f.key;
        if (t.art != T::Keine) {
            EXPECT_EQ(t.col, f.zielCol) << f.key;
            EXPECT_EQ(t.row, f.zielRow) << f.key;
        }
    }
}

}  // namespace
