// The array viewer's layouts, type-ahead search, word filter and answer.
#include <gtest/gtest.h>

#include "base/core/TextCatalogue.h"
#include "grid/core/Tq4ArrayViewerLogik.h"
#include "testsupport/Fixture.h"

namespace zk::grid {
namespace {

// Takes the array viewer through its whole use without a window. Init() receives a layout code, a
// caption and a field of values and fills the grid; after that, typed characters move the active
// row, a word filter hides rows, and confirming or cancelling sets the answer. A preset has to be
// set before Init(), which turns it into the active row. The search column outlives a viewer and
// is taken up by the next one.
class Tq4ArrayViewerLogikTest : public test::Fixture {
protected:
    // Being a member, this scope spans all viewers of one test and is made anew for the next test.
    ArrayViewerGedaechtnisSlot::Scope<> gedaechtnis_;

    // Puts an empty value in front of the cells, so that they are counted from 1 like the grid's
    // columns: {"a", "b"} is stored as {empty, "a", "b"}. With zeile0 set, the lower bound is 0
    // and the first row supplies titles instead of data.
    static WerteFeld Feld(const std::vector<QStringList>& zeilen, bool zeile0 = false) {
        WerteFeld w;
        w.untergrenze = zeile0 ? 0 : 1;
        for (const QStringList& z : zeilen) {
            std::vector<QVariant> v{QVariant()};
            for (const QString& t : z) v.emplace_back(t);
            w.zeilen.push_back(v);
        }
        return w;
    }
    static WerteFeld Laender(int n) {
        std::vector<QStringList> z;
        for (int i = 1; i <= n; ++i)
            z.push_back({QStringLiteral("L%1").arg(i, 3, 10, QChar(u'0')), QStringLiteral("Land %1").arg(i)});
        return Feld(z);
    }
};

TEST_F(Tq4ArrayViewerLogikTest, LayoutsGiveColumnsTitlesAndFormats) {
    Tq4ArrayViewerLogik v;
    v.Init(2, QStringLiteral("Ländercode suchen"), Feld({{"AT   ", "Österreich"}, {"DE", "Deutschland"}}));
    EXPECT_EQ(v.grid().maxCols(), 2);
    EXPECT_EQ(v.grid().maxRows(), 2);
    EXPECT_EQ(v.grid().text(1, Tq4ArrayViewerLogik::kTitleRow), Txt(3360));
    EXPECT_NEAR(v.grid().colWidth(1), zk::grid::FeldSpaltenBreite(5), 1e-9);  // the codes whole
    // The trailing blanks count: "AT   " is five characters long, and this sets both the width and
    // the maximum length.
    EXPECT_EQ(v.grid().colFormat(1).maxLength, 5);
    EXPECT_EQ(v.caption(), QStringLiteral("Ländercode suchen  (") + Txt(16010) + u')');
    EXPECT_EQ(v.grid().text(2, Tq4ArrayViewerLogik::kMarkerRow), QStringLiteral("$"));  // search column 2

    Tq4ArrayViewerLogik r;
    r.Init(31, QStringLiteral("Rabattgruppen"), Feld({{"01", "Gruppe", "12,5"}}));
    EXPECT_EQ(r.grid().text(3, Tq4ArrayViewerLogik::kTitleRow), Txt(6075) + u'%');
    EXPECT_EQ(r.grid().colFormat(1).charCase, CharCase::Upper);
    EXPECT_EQ(r.grid().colFormat(3).cellType, CellType::Float);
    // The value is the text "12,5"; the Float format of the column fills it up to two decimals.
    EXPECT_EQ(r.grid().displayText(3, 1), QStringLiteral("12,50"));

    Tq4ArrayViewerLogik k;  // row 0 gives titles; search column 3
    k.Init(3, QStringLiteral("Kategorien"),
           Feld({{"Nummer", "Bezeichnung", "Zuordnung"}, {"1", "a", "b"}}, true));
    EXPECT_EQ(k.grid().text(2, Tq4ArrayViewerLogik::kTitleRow), QStringLiteral("Bezeichnung"));
    EXPECT_EQ(k.suchSpalte(), 3);
    EXPECT_EQ(k.grid().maxRows(), 1);

    Tq4ArrayViewerLogik none;  // an unknown code: no columns, rows still counted
    none.Init(99, QString(), Laender(3));
    EXPECT_EQ(none.grid().maxCols(), 0);
    EXPECT_EQ(none.grid().maxRows(), 3);

    Tq4ArrayViewerLogik g;  // rows with an empty first column are not counted
    g.Init(103, QString(), Feld({{"a", "x", "1"}, {"b", "", ""}, {"", "", ""}}));
    EXPECT_EQ(g.grid().maxRows(), 2);
}

TEST_F(Tq4ArrayViewerLogikTest, EveryLayoutHasItsColumnCountAndFirstTitle) {
    struct Case {
        qint16 code;
        int spalten;
        QString titel;
    };
    const Case cases[] = {
        {1, 1, QStringLiteral(" ")},
        {2, 2, QStringLiteral("T1")},
        {3, 3, QStringLiteral("T1")},
        {21, 2, Txt(3200)},
        {22, 2, Txt(30585)},
        {23, 2, Txt(9080)},
        {31, 3, Txt(15970)},
        {32, 3, Txt(4190)},
        {33, 3, Txt(4190)},
        {34, 3, QStringLiteral("K")},
        {35, 3, Txt(4190)},
        {36, 3, Txt(4190)},
        {41, 4, Txt(5105)},
        {42, 6, Txt(4190)},
        {51, 5, QStringLiteral("T1")},
        {103, 3, Txt(15985)},
        {104, 3, Txt(5050)},
        {105, 3, Txt(3360)},
        {106, 6, QStringLiteral("T1")},
        {200, 3, Txt(9800)},
        {1000, 6, QStringLiteral("T1")},
    };
    // Row 0 holds the titles T1 to T6. Layouts expected to show "T1" take their titles from it,
    // the others bring their own, and in both cases the three rows below count as data.
    std::vector<QStringList> zeilen{{"T1", "T2", "T3", "T4", "T5", "T6"}};
    for (int r = 0; r < 3; ++r) zeilen.push_back({"a", "b", "1", "2", "3", "4"});
    const WerteFeld w = Feld(zeilen, true);
    for (const Case& c : cases) {
        Tq4ArrayViewerLogik v;
        v.Init(c.code, QString(), w);
        EXPECT_EQ(v.grid().maxCols(), c.spalten) << c.code;
        EXPECT_EQ(v.grid().text(1, Tq4ArrayViewerLogik::kTitleRow), c.titel) << c.code;
        EXPECT_EQ(v.grid().maxRows(), 3) << c.code;
    }
    Tq4ArrayViewerLogik ohne;  // code 200 hides the row numbers
    ohne.Init(200, QString(), w);
    EXPECT_TRUE(ohne.grid().colHidden(0));
}

TEST_F(Tq4ArrayViewerLogikTest, SizesStayWithinTheirBounds) {
    Tq4ArrayViewerLogik one;
    one.Init(2, QString(), Laender(1));
    // The height follows the number of rows between two bounds: one row gives at least 900, 300
    // rows stop at 5200.
    EXPECT_GE(one.gridHeight(), 900);
    EXPECT_LT(one.gridHeight(), 1000);
    EXPECT_DOUBLE_EQ(one.gridWidth(), 6200);
    Tq4ArrayViewerLogik many;
    many.Init(2, QString(), Laender(300));
    EXPECT_DOUBLE_EQ(many.gridHeight(), 5200);
    Tq4ArrayViewerLogik wide;
    wide.Init(2, QString(), Laender(1000));
    Tq4ArrayViewerLogik narrow;
    narrow.Init(2, QString(), Laender(999));
    // From 1000 rows on, the row numbers have four digits, and their column is 1.2 times as wide.
    EXPECT_NEAR(wide.grid().colWidth(0), 1.2 * narrow.grid().colWidth(0), 1e-9);
}

TEST_F(Tq4ArrayViewerLogikTest, PresetAndAnswer) {
    Tq4ArrayViewerLogik v;
    v.setPElemNr(3);
    v.Init(2, QString(), Laender(40));
    EXPECT_EQ(v.grid().activeRow(), 3);
    // Confirming reports the active row and sets pOk() to -1, not 1; cancelling afterwards resets
    // the element number to 0.
    v.bestaetigen();
    EXPECT_EQ(v.pElemNr(), 3);
    EXPECT_EQ(v.pOk(), -1);
    v.abbrechen();
    EXPECT_EQ(v.pElemNr(), 0);

    Tq4ArrayViewerLogik p;  // code 34: the preset is a value of column 1
    WerteFeld w;
    // Only row 12 holds the value 7, the others 101 to 115. Taken as a position, the preset 7
    // would lead to row 7, so row 12 shows that the value was looked up.
    for (int i = 1; i <= 15; ++i)
        w.zeilen.push_back({QVariant(), QString::number(i == 12 ? 7 : 100 + i), "x", "1"});
    // Stands above the hit, so the lookup has to get past a text that is not a number.
    w.zeilen[2][1] = QStringLiteral("keine Zahl");
    p.setPElemNr(7);
    p.Init(34, QString(), w);
    EXPECT_EQ(p.grid().activeRow(), 12);

    Tq4ArrayViewerLogik big;  // a preset beyond 16 bits presets nothing
    big.setPElemNr(70000);
    big.Init(2, QString(), Laender(5));
    EXPECT_EQ(big.grid().activeRow(), 1);
}

TEST_F(Tq4ArrayViewerLogikTest, TypeAheadSearchesDownwardsFromTheLastHit) {
    Tq4ArrayViewerLogik v;
    // The names are in column 1, where typed characters are matched without regard to case; the
    // word filter reads the search column instead.
    v.Init(2, QString(), Feld({{"Anton", ""}, {"berta", ""}, {"Cäsar", ""}, {"Bert", ""}, {"Beate", ""}}));
    v.zeichen(u'b');
    EXPECT_EQ(v.grid().activeRow(), 2);
    EXPECT_EQ(v.label(), QStringLiteral("B"));
    v.zeichen(u'e');
    // "BE" still fits "berta" in row 2, but "BEA" does not, so the search goes down to "Beate" in
    // row 5.
    v.zeichen(u'a');
    EXPECT_EQ(v.grid().activeRow(), 5);
    EXPECT_EQ(v.suchText(), QStringLiteral("BEA"));
    // A navigation key ends the search. The next one finds row 3 although row 5 was active, so it
    // is not bound to the rows below.
    v.navigationsTaste();
    EXPECT_TRUE(v.suchText().isEmpty());
    EXPECT_TRUE(v.label().isEmpty());
    // Ignored keys: blank, capital umlauts; taken: small umlauts and ß.
    v.zeichen(u' ');
    v.zeichen(u'Ä');
    EXPECT_TRUE(v.suchText().isEmpty());
    v.zeichen(u'c');
    v.zeichen(u'ä');
    EXPECT_EQ(v.suchText(), QStringLiteral("CÄ"));
    EXPECT_EQ(v.grid().activeRow(), 3);
    for (int i = 0; i < 20; ++i) v.zeichen(u'x');
    // Two letters and twenty more would make 22; the search text stops growing at 15.
    EXPECT_EQ(v.suchText().size(), 15);
}

TEST_F(Tq4ArrayViewerLogikTest, WordFilterNarrowsAndShowAllBringsRowsBack) {
    Tq4ArrayViewerLogik v;
    v.Init(2, QString(),
           Feld({{"1", "Mauer Ziegel rot"},
                 {"2", "ziegel grau"},
                 {"3", "Rote Mauer aus Ziegel"},
                 {"4", "Holz"},
                 {"5", "jihgfedcba"}}));
    // The answer has to be lined up before filtern() asks for it.
    ui().expectInput(Txt(14940), QStringLiteral("ziegel mauer"));
    v.filtern();
    EXPECT_EQ(v.filterText(), QStringLiteral("ZIEGEL MAUER"));
    // A row stays if it contains all the words, in whatever order and case: rows 1 and 3 have
    // both, row 2 lacks "Mauer".
    EXPECT_FALSE(v.grid().rowHidden(1));
    EXPECT_TRUE(v.grid().rowHidden(2));
    EXPECT_FALSE(v.grid().rowHidden(3));
    EXPECT_TRUE(v.grid().rowHidden(4));
    EXPECT_EQ(v.grid().activeRow(), 1);
    EXPECT_TRUE(v.allesAnzeigenSichtbar());
    v.filterAnwenden(QStringLiteral("ROTE"));
    EXPECT_TRUE(v.grid().rowHidden(1));
    EXPECT_FALSE(v.grid().rowHidden(3));
    // Row 1 has "rot" but not "rote" and is now hidden, so the active row moves on to the next
    // visible one.
    EXPECT_EQ(v.grid().activeRow(), 3);
    // The type-ahead search does not stop on a row the filter hid.
    v.zeichen(u'1');
    EXPECT_EQ(v.grid().activeRow(), 3);
    v.navigationsTaste();
    v.allesAnzeigen();
    for (int r = 1; r <= 5; ++r) EXPECT_FALSE(v.grid().rowHidden(r));
    EXPECT_TRUE(v.label().isEmpty());
    EXPECT_FALSE(v.allesAnzeigenSichtbar());
    // Eleven words and separators at both ends: the first ten count, empty words are passed over.
    v.filterAnwenden(QStringLiteral(".A B C D E F G H I J K."));
    // "Mauer Ziegel rot" has no B. Row 5 holds the ten letters backwards inside a single word, so
    // neither order nor word boundaries matter.
    EXPECT_TRUE(v.grid().rowHidden(1));
    EXPECT_FALSE(v.grid().rowHidden(5));  // holds A to J but no K
    // A cancelled filter changes no row.
    v.allesAnzeigen();
    ui().expectInput(Txt(14940), std::nullopt);
    v.filtern();
    EXPECT_TRUE(v.filterText().isEmpty());
    EXPECT_FALSE(v.grid().rowHidden(4));
}

TEST_F(Tq4ArrayViewerLogikTest, HeaderClickMovesTheSearchColumn) {
    Tq4ArrayViewerLogik v;
    // The two rows hold the same words in swapped columns, so the row left visible tells which
    // column the filter read.
    v.Init(2, QString(), Feld({{"Ziegel", "Holz"}, {"Holz", "Ziegel"}}));
    v.kopfKlick(1);
    EXPECT_EQ(v.grid().text(1, Tq4ArrayViewerLogik::kMarkerRow), QStringLiteral("$"));
    EXPECT_EQ(v.grid().text(2, Tq4ArrayViewerLogik::kMarkerRow), QStringLiteral(" "));
    v.filterAnwenden(QStringLiteral("ZIEGEL"));
    EXPECT_FALSE(v.grid().rowHidden(1));
    EXPECT_TRUE(v.grid().rowHidden(2));
    // The next use keeps the column unless the layout sets one.
    Tq4ArrayViewerLogik next;
    next.Init(2, QString(), Feld({{"a", "b"}}));
    // In a fresh test, layout 2 searches column 2; the 1 here comes from the header click in the
    // viewer before.
    EXPECT_EQ(next.suchSpalte(), 1);
    Tq4ArrayViewerLogik one;
    one.Init(1, QString(), Feld({{"a"}}));
    EXPECT_EQ(one.suchSpalte(), 1);
}

}  // namespace
}  // namespace zk::grid
