// The views of the mail-book list over a fixture book, and the values of
// the selection dialog.
#include <utility>
#include <vector>

#include "mailbook/core/POBearbeitenLogik.h"
#include "mailbook/core/POCls.h"
#include "mailbook/core/POSelektionenLogik.h"
#include "testsupport/Fixture.h"

namespace POSelektionTest {

// Holds the values of one sample entry. The running number is not among them, since NewPO hands it
// out while the fixture fills the book, so the order of the table decides which entry gets which
// number.
struct Eintrag {
    const char* datum;
    const char* typ;
    const char* match;
    const char* plz;
    const char* zeichen;
    qint16 art;
    bool geloescht;
};

// Numbers 1..9 in this order; today is 15.01.2026 (the test clock).
constexpr Eintrag kBuch[] = {
    {"15.01.2026", "E", "MEIER", "12345", "AB", 1, false},   // 1
    {"14.01.2026", "E", "MEIER", "12399", "CD", 4, false},   // 2
    {"15.01.2026", "A", "MEIER", "12345", "AB", 1, false},   // 3: other half
    {"15.01.2026", "E", "SCHULZ", "80000", "AB", 9, true},   // 4: deleted
    {"10.01.2026", "E", "SCHULZ", "80000", "XY", 9, false},  // 5
    {"15.01.2026", "E", "meier", "12345", "AB", 1, false},   // 6
    {"20.02.2026", "E", "MEIER", "54321", "AB", 4, false},   // 7
    {"01.01.2025", "E", "", "", "", 0, false},               // 8
    {"15.01.2026", "E", "MEIER", "12345", "ZZ", 10, false},  // 9
};

class Selektion : public zk::test::Fixture {
protected:
    // Creates each entry with NewPO, then sets the returned number with the date and the other
    // values and writes the record with PutPO. Number 4 gets -1 as its deletion mark, the others
    // 0.
    Selektion() {
        po.DateiNamen(path(QStringLiteral("Post1.PBU")));
        EXPECT_TRUE(po.OpenPO(100));
        for (const Eintrag& e : kBuch) {
            QString d = QString::fromLatin1(e.datum), nr;
            EXPECT_EQ(po.NewPO(d, QString::fromLatin1(e.typ), nr, QString::fromLatin1(e.zeichen)),
                      POCls::Neuanlage::Angelegt);
            po.Datum(d);
            po.ID(nr);
            po.AdrMatch(QString::fromLatin1(e.match));
            po.PLZ(QString::fromLatin1(e.plz));
            po.Art(e.art);
            po.Del(e.geloescht ? -1 : 0);
            EXPECT_TRUE(po.PutPO());
        }
    }
    ~Selektion() override { po.ClosePO(); }

    // The running numbers (without leading zeros) of the view, in order.
    QList<int> nummern(int& ansicht, const POBearbeitenLogik::Dialoge& d = {}, const char* typ = "E") {
        POBearbeitenLogik logik(po, QString::fromLatin1(typ));
        // Both start at 2 so that the checks for 1 further down prove that the selection itself
        // sets them back, and not that they merely kept an initial value.
        logik.SortSpalte = logik.SortRichtung = 2;
        QList<int> n;
        // The view goes in by reference: a selection that falls back to another view changes the
        // caller's variable, which the tests then check.
        for (qint32 r : logik.SatzNrSelektieren(ansicht, d)) {
            qint32 s = r;
            po.GetPO(s);
            // toInt drops the zeros in front, so "00000005" is compared as 5.
            n << po.ID().toInt();
        }
        EXPECT_EQ(logik.SortSpalte, 1);
        EXPECT_EQ(logik.SortRichtung, 1);
        return n;
    }
    POCls po;
};

TEST_F(Selektion, TodayAllAndDate) {
    int ansicht = POBearbeitenLogik::Heute;
    // Number 4 has today's date too but is marked deleted, and number 3 belongs to the half "A".
    EXPECT_EQ(nummern(ansicht), (QList<int>{1, 6, 9}));
    ansicht = POBearbeitenLogik::Alle;
    // The order is by date and, within one date, by number: 01.01.2025 gives 8, then 5 and 2, then
    // 1, 6 and 9 of 15.01., and 7 of February last.
    EXPECT_EQ(nummern(ansicht), (QList<int>{8, 5, 2, 1, 6, 9, 7}));
    EXPECT_EQ(nummern(ansicht, {}, "A"), (QList<int>{3}));
    POBearbeitenLogik::Dialoge d;
    d.datumSuchen = [] { return QStringLiteral("14.01.2026"); };
    ansicht = POBearbeitenLogik::Datum;
    EXPECT_EQ(nummern(ansicht, d), (QList<int>{2}));
    EXPECT_EQ(ansicht, POBearbeitenLogik::Datum);
    d.datumSuchen = [] { return QStringLiteral("16.01.2026"); };
    // A date without entries gives an empty list, not the entries of the nearest date.
    EXPECT_EQ(nummern(ansicht, d), (QList<int>{}));
}

// The view "Alle" reads the halves and deletion marks in blocks of records:
// over a book of several blocks, and over ranges that begin and end inside
// one, it takes the records that the test of each record alone takes.
TEST_F(Selektion, EntriesOfAHalfReadInBlocksAreThoseOfEachRecord) {
    // Adds 150 entries to the nine of the fixture. Every third one goes to "A" and every seventh
    // one is marked deleted, so halves and marks change at different steps and meet in all
    // combinations.
    for (int i = 0; i < 150; ++i) {
        QString d = QStringLiteral("%1.03.2026").arg(1 + i % 28, 2, 10, QLatin1Char('0')), nr;
        const QString typ = i % 3 == 0 ? QStringLiteral("A") : QStringLiteral("E");
        ASSERT_EQ(po.NewPO(d, typ, nr, QString()), POCls::Neuanlage::Angelegt);
        po.Datum(d);
        po.ID(nr);
        po.Del(i % 7 == 0 ? -1 : 0);
        ASSERT_TRUE(po.PutPO());
    }
    // The index is the number of the last record. Entries begin at record 11, so 159 entries end
    // at 169 and n - 10 is 159, above the 128 asked for.
    const qint32 n = po.GetIndexPO();
    ASSERT_GT(n - 10, 128);
    for (const char* typ : {"E", "A", ""}) {
        // The first range covers all entries, the second begins and ends among them, and the third
        // reaches over both ends, where the result has to be cut to 11..n as in the loop below.
        for (const auto& [von, bis] :
             std::vector<std::pair<qint32, qint32>>{{11, n}, {30, 100}, {1, n + 5}}) {
            QList<qint32> einzeln;
            for (qint32 r = std::max(von, 11); r <= std::min(bis, n); ++r)
                if (po.EintragVonTyp(r, QString::fromLatin1(typ))) einzeln << r;
            EXPECT_EQ(po.EintraegeVonTyp(von, bis, QString::fromLatin1(typ)), einzeln)
                << typ << " " << von << "-" << bis;
        }
    }
}

TEST_F(Selektion, MatchIsExactAndNewestFirst) {
    POBearbeitenLogik::Dialoge d;
    d.matchAbfrage = [] { return std::optional<QString>(QStringLiteral("MEIER")); };
    int ansicht = POBearbeitenLogik::Match;
    // Number 6 is missing because its code is "meier" in small letters. The rest come in falling
    // order: 7 of February, then 9 before 1 on the same day, then 2 of the day before.
    EXPECT_EQ(nummern(ansicht, d), (QList<int>{7, 9, 1, 2}));
    EXPECT_EQ(ansicht, POBearbeitenLogik::Match);
}

TEST_F(Selektion, CancelledDialogsFallBackToToday) {
    POBearbeitenLogik::Dialoge d;
    // Each dialog has its own sign for a cancel: an empty date, an optional without a value, or
    // the flag Abbruch in the query.
    d.datumSuchen = [] { return QString(); };
    d.matchAbfrage = [] { return std::optional<QString>(); };
    d.abfrage = [] {
        POAbfrage a;
        a.Abbruch = true;
        return a;
    };
    for (int start :
         {int(POBearbeitenLogik::Datum), int(POBearbeitenLogik::Match), int(POBearbeitenLogik::Abfrage)}) {
        int ansicht = start;
        EXPECT_EQ(nummern(ansicht, d), (QList<int>{1, 6, 9})) << start;
        EXPECT_EQ(ansicht, POBearbeitenLogik::Heute);
    }
    d.matchAbfrage = [] { return std::optional<QString>(QString()); };  // OK with an empty code
    // Number 8 has an empty match code, yet it is not what comes back: an empty code counts as a
    // cancel and not as a search for entries without one.
    int ansicht = POBearbeitenLogik::Match;
    EXPECT_EQ(nummern(ansicht, d), (QList<int>{1, 6, 9}));
    EXPECT_EQ(ansicht, POBearbeitenLogik::Heute);
}

TEST_F(Selektion, QueryBounds) {
    // Runs the view "Abfrage" with a fixed answer in place of the dialog and gives back the
    // numbers found.
    const auto abfrage = [&](POAbfrage a) {
        POBearbeitenLogik::Dialoge d;
        d.abfrage = [a] { return a; };
        int ansicht = POBearbeitenLogik::Abfrage;
        return nummern(ansicht, d);
    };
    // Starts from a default query and lets the caller set just the fields under test, so each
    // check below shows the effect of its own criterion.
    const auto mit = [](auto setze) {
        POAbfrage a;
        setze(a);
        return a;
    };
    EXPECT_EQ(abfrage(POAbfrage{}), (QList<int>{8, 5, 2, 1, 6, 9, 7}));  // all open
    EXPECT_EQ(abfrage(mit([](POAbfrage& a) { a.VonDatum = QStringLiteral("20260111"); })),
              (QList<int>{2, 1, 6, 9, 7}));
    // The upper bound is inclusive: number 2 of 14.01.2026 is still in the list.
    EXPECT_EQ(abfrage(mit([](POAbfrage& a) { a.BisDatum = QStringLiteral("20260114"); })),
              (QList<int>{8, 5, 2}));
    // Swapped bounds are put in order.
    EXPECT_EQ(abfrage(mit([](POAbfrage& a) {
                  a.VonDatum = QStringLiteral("20260115");
                  a.BisDatum = QStringLiteral("20260110");
              })),
              (QList<int>{5, 2, 1, 6, 9}));
    // Number bounds are eight digits with leading zeros, as the numbers are stored. The result
    // stays in date order and takes its three entries from three different days.
    EXPECT_EQ(abfrage(mit([](POAbfrage& a) {
                  a.VonNummer = QStringLiteral("00000005");
                  a.BisNummer = QStringLiteral("00000007");
              })),
              (QList<int>{5, 6, 7}));
    // Match, postcode and mark are contained, case ignored; "?" stands for one character.
    EXPECT_EQ(abfrage(mit([](POAbfrage& a) { a.Match = QStringLiteral("eie"); })),
              (QList<int>{2, 1, 6, 9, 7}));
    // "?" takes the place of the 4 in 12345, while 12399 fails at its last digit.
    EXPECT_EQ(abfrage(mit([](POAbfrage& a) { a.PLZ = QStringLiteral("123?5"); })), (QList<int>{1, 6, 9}));
    EXPECT_EQ(abfrage(mit([](POAbfrage& a) { a.Zeichen = QStringLiteral("XY"); })), (QList<int>{5}));
    EXPECT_EQ(abfrage(mit([](POAbfrage& a) { a.Art = 4; })), (QList<int>{2, 7}));
    // Art 0 is a criterion like the others and finds only number 8. The default query above
    // returned all kinds, so its value for "no kind chosen" is a different one.
    EXPECT_EQ(abfrage(mit([](POAbfrage& a) { a.Art = 0; })), (QList<int>{8}));
}

TEST_F(Selektion, RowCells) {
    // Record 11 holds number 8, record 12 number 5 and record 13 number 2, because the file is
    // ordered by date and not by number.
    qint32 r = 13;  // number 2 (the file is sorted by date)
    po.GetPO(r);
    POBearbeitenLogik logik(po, QStringLiteral("E"));
    // Thirteen cells in the order of the grid's columns 1 to 13, so the cell of column c is at
    // index c - 1. The last two are the deletion mark and the head of the memo chain.
    EXPECT_EQ(logik.Zeile(),
              (QStringList{QStringLiteral("14.01.2026"), QStringLiteral("00000002"), QStringLiteral("E"),
                           QStringLiteral("4"), QStringLiteral("Paket"), QStringLiteral("MEIER"), QString(),
                           QString(), QStringLiteral("12399"), QString(), QStringLiteral("CD"),
                           QStringLiteral("0"), QStringLiteral("0")}));
}

TEST_F(Selektion, DialogValues) {
    // An open lower bound is an empty text and an open upper bound is eight blanks. An incomplete
    // date counts as open on both sides.
    const struct {
        const char* feld;
        const char* von;
        const char* bis;
    } daten[] = {
        {"__.__.____", "", "        "},
        {"05.__.____", "", "        "},
        {"05.03.2024", "20240305", "20240305"},
        {"31.02.2024", "", "        "},  // complete but no date: no bound
        {"", "", "        "},
    };
    for (const auto& f : daten) {
        EXPECT_EQ(POSelektionenLogik::VonDatum(QString::fromLatin1(f.feld)), QString::fromLatin1(f.von))
            << f.feld;
        EXPECT_EQ(POSelektionenLogik::BisDatum(QString::fromLatin1(f.feld)), QString::fromLatin1(f.bis))
            << f.feld;
    }
    EXPECT_EQ(POSelektionenLogik::Nummer(QStringLiteral("17")), QStringLiteral("00000017"));
    EXPECT_EQ(POSelektionenLogik::Nummer(QStringLiteral("17   ")), QStringLiteral("00000017"));
    // An empty number field gives eight blanks and not eight zeros, so it differs from a typed 0.
    EXPECT_EQ(POSelektionenLogik::Nummer(QString()), QString(8, QLatin1Char(' ')));
    const QStringList arten = POSelektionenLogik::Arten(po);
    // Eleven kinds, 0 to 10, and "Alle" behind them at index 11.
    ASSERT_EQ(arten.size(), 12);
    EXPECT_EQ(arten.first(), QStringLiteral("Sonstiges"));
    EXPECT_EQ(arten.at(10), QStringLiteral("E-Mail"));
    EXPECT_EQ(arten.last(), QStringLiteral("Alle"));
}

}  // namespace POSelektionTest
