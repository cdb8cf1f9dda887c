// The document collection of the customer relationship overview: the row
// texts of the five kinds, the exact match on the address, the current
// project and the list of projects, captions and totals, and the check of a
// row's record before it is opened.
#include <QFile>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/core/FieldPacking.h"
#include "crm/core/KundenbeziehungsSammlung.h"
#include "crm/core/tests/BelegDateien.h"
#include "documents/core/tests/PositionenTestSupport.h"
#include "grid/core/GridModel.h"
#include "testsupport/Fixture.h"

namespace KundenbeziehungsSammlungTest {

using namespace zk::crm;
using zk::crm::test::Beleg;

// Sets `bytes` at `pos` of the record.
auto Setze(int pos, QByteArray bytes) {
    // The patch must be as long as the field it fills, because the same number of bytes is
    // replaced and the record keeps its length. The bytes are captured by value, as the lambda
    // runs after the caller's temporary is gone.
    return [pos, bytes](QByteArray& s) { s.replace(pos, bytes.size(), bytes); };
}
template <typename... F>
auto Alle(F... f) {
    // Applies the patches from left to right, so on overlapping places the last one wins.
    return [=](QByteArray& s) { (f(s), ...); };
}

// Holds one grid per document kind, indexed by the kind's constant. A test writes project files,
// lets a KundenbeziehungsSammlung fill the grids and reads the cells back, or checks the row texts
// straight from a record without any file.
class Sammlung : public zk::test::Fixture {
protected:
    Sammlung() {
        for (auto& g : grids_) g.setMaxCols(12);
    }
    // Raw pointers into grids_: the fixture keeps the grids, and they outlive the collection a
    // test creates locally.
    std::array<zk::grid::GridModel*, kBelegArten> Zeiger() {
        std::array<zk::grid::GridModel*, kBelegArten> z;
        for (int i = 0; i < kBelegArten; ++i) z[i] = &grids_[i];
        return z;
    }
    QStringList Zeile(int art, int row) const {
        QStringList z;
        for (int c = 1; c <= BelegArtVon(art).spalten; ++c) z << grids_[art].text(c, row);
        return z;
    }
    // Rows count from 1; a grid without rows gives an empty list.
    QStringList Spalte(int art, int col) const {
        QStringList z;
        for (int r = 1; r <= grids_[art].maxRows(); ++r) z << grids_[art].text(col, r);
        return z;
    }
    std::array<zk::grid::GridModel, kBelegArten> grids_;
};

TEST_F(Sammlung, StatusTextsOfQuotesAndOrders) {
    // The same number reads differently per kind: 2 is "Hoffnung 1" for a quote, while an order
    // has a text for 1 alone and shows other positive numbers as digits. -1 and 0 are open for
    // both, and a number without a text, such as 12, is shown as it is.
    const struct {
        int stat;
        const char* anbot;
        const char* auftrag;
    } faelle[] = {{-1, "Offen", "Offen"},    {0, "Offen", "Offen"},     {1, "Auftrag", "Beauftragt"},
                  {2, "Hoffnung 1", "2"},    {5, "Fremdvergabe", "5"},  {9, "Verloren", "9"},
                  {10, "Freigegeben", "10"}, {11, "Nachgerufen", "11"}, {12, "12", "12"}};
    for (const auto& f : faelle) {
        EXPECT_EQ(AnbotStatusText(f.stat), QString::fromUtf8(f.anbot)) << f.stat;
        EXPECT_EQ(AuftragStatusText(f.stat), QString::fromUtf8(f.auftrag)) << f.stat;
    }
}

TEST_F(Sammlung, RowTextsOfTheFiveKinds) {
    const int tag = BIBModul01::DateToNum(QStringLiteral("15.03.2026"));
    const QString p = QStringLiteral("/p/Bau");
    // A quote: amount, dates (0 empty, out of range blanks), sign as stored, status.
    const QByteArray anbot = zk::crm::test::Satz(
        kAnbote,
        {QStringLiteral("A7"), QStringLiteral("K1"),
         Alle(Setze(10, zk::crm::test::Feld(QStringLiteral("Dach"), 40)),
              Setze(392, zk::crm::test::Feld(QStringLiteral("BV1"), 10)), Setze(368, zk::MKD(1234.5)),
              Setze(317, zk::MKL(tag)), Setze(307, zk::crm::test::Feld(QStringLiteral("AB"), 10)),
              Setze(388, zk::MKI(8)), Setze(402, zk::MKL(50000)))});
    // Title and site are trimmed, the sign keeps its ten stored characters. Day 50000 is out of
    // range and fills the column with ten blanks, unlike day 0, which gives an empty text. The
    // last two columns carry the project and the record number, with which the row finds its
    // document again.
    EXPECT_EQ(KopfZeile(kAnbote, anbot, p, 6),
              (QStringList{"A7", "Dach", "BV1", "1234,50", "15.03.2026", "AB        ", "Versandt",
                           QString(10, u' '), p, "6"}));
    // The total works on the stored number, not on the formatted text.
    EXPECT_DOUBLE_EQ(KopfSumme(kAnbote, anbot, p), 1234.5);

    const QByteArray auftrag = zk::crm::test::Satz(
        kAuftraege, {QStringLiteral("G1"), QStringLiteral("K1"),
                     Alle(Setze(422, zk::MKD(0.0)), Setze(442, zk::MKI(1)), Setze(371, zk::MKL(0)))});
    EXPECT_EQ(KopfZeile(kAuftraege, auftrag, p, 7),
              (QStringList{"G1", "", "", "", "", QString(10, u' '), "Beauftragt", p, "7"}))
        << "a zero amount and day 0 are blank";

    const QByteArray bestellung = zk::crm::test::Satz(
        kBestellungen, {QStringLiteral("B1"), QStringLiteral("K1"),
                        Alle(Setze(935, zk::MKD(99.9)), Setze(855, zk::MKL(tag)),
                             Setze(863, zk::crm::test::Feld(QStringLiteral("KW 12"), 15)))});
    EXPECT_EQ(KopfZeile(kBestellungen, bestellung, p, 8),
              (QStringList{"B1", "", "99,90", "15.03.2026", "KW 12", QString(10, u' '), p, "8"}));

    const QByteArray liefer = zk::crm::test::Satz(
        kLieferscheine,
        {QStringLiteral("L1"), QStringLiteral("K1"),
         Alle(Setze(781, zk::MKL(tag)), Setze(795, zk::crm::test::Feld(QStringLiteral("Max"), 10)))});
    // Delivery notes have no amount column, so their row is shorter, but project and record number
    // still come last.
    EXPECT_EQ(KopfZeile(kLieferscheine, liefer, p, 9),
              (QStringList{"L1", "15.03.2026", "Max       ", p, "9"}));
    EXPECT_EQ(KopfMatch(kLieferscheine, liefer), "K1") << "delivery notes match on their second address";
}

TEST_F(Sammlung, InvoiceOpenAmountAndCancellation) {
    // bits holds two raw bytes without a terminator and may begin with 0, so it is passed on with
    // its length. Bits count from the highest one: 0x80 is bit 0 and 0x40 is bit 1.
    const struct {
        double rBet, zBet, sKo;
        const char bits[2];
        const char* offen;
        const char* plan;
    } faelle[] = {
        {100.0, 80.0, 0.0, {0, 0}, "20,00", "01.04.2026"},
        {100.0, 80.0, 5.0, {0, 0}, "", "01.04.2026"},                  // written off as cash discount
        {100.0, 100.0, 0.0, {0x40, 0}, "", "storno"},                  // bit 1: cancelled
        {100.0, 0.004, 0.0, {char(0x80), 0}, "100,00", "01.04.2026"},  // bit 0 is not the mark
    };
    for (const auto& f : faelle) {
        const QByteArray r = zk::crm::test::Satz(
            kRechnungen,
            {QStringLiteral("R1"), QStringLiteral("K1"),
             Alle(Setze(651, zk::MKD(f.rBet)), Setze(659, zk::MKD(f.zBet)), Setze(667, zk::MKD(f.sKo)),
                  Setze(675, zk::MKL(BIBModul01::DateToNum(QStringLiteral("01.04.2026")))),
                  Setze(725, QByteArray(f.bits, 2)))});
        const QStringList z = KopfZeile(kRechnungen, r, QStringLiteral("/p/X"), 6);
        // 100 - 80 leaves 20,00 open. Any cash discount settles the rest, so 5 is enough to blank
        // the column although 15 is missing in figures. A payment of 0.004 leaves 99.996, shown as
        // 100,00.
        EXPECT_EQ(z[5], QString::fromLatin1(f.offen)) << f.sKo << " " << int(f.bits[0]);
        EXPECT_EQ(z[7], QString::fromLatin1(f.plan)) << int(f.bits[0]);
        EXPECT_DOUBLE_EQ(KopfSumme(kRechnungen, r, QStringLiteral("/p/X")), f.rBet)
            << "a cancelled invoice still counts";
    }
}

// An invoice whose header holds no amount yet (3 x 58,33 less 10 % with 20 %
// VAT: 189,00) with 89,00 paid shows the amount of its positions and 100,00
// open, as its list does, and counts with that amount.
TEST_F(Sammlung, AnInvoiceWithoutHeaderAmountShowsItsPositionsLessThePayments) {
    const QString p = path(QStringLiteral("Bau"));
    // The positions are written without a path argument, so the current project is set first, to
    // the same path that KopfZeile gets.
    zk::currentProject().gProjekt = p;
    GLTyp::RechnungKopf k;
    // Clears the header before the fields are set. The invoice amount is left empty on purpose,
    // which sends KopfZeile to the positions.
    modZk4_01::RechnungKopfLeeren(k);
    k.Nr = QStringLiteral("R1        ");
    k.KdNr = QStringLiteral("K1");
    k.Mwst = 20;
    k.ZBet = 89;
    // The discount is rounded on the unit price: 58,33 less 10 % is 52,497, so 52,50; times 3 is
    // 157,50, plus 20 % VAT 189,00. Rounding at the end alone would give 188,99.
    k.PtrPos = PositionenTest::PositionenSchreiben(
        QStringLiteral("R"), k.Nr,
        {PositionenTest::Position(QStringLiteral("F001"), QStringLiteral("Fliesen"), 3, 58.33, 10),
         PositionenTest::Zwischensumme()});
    // A value of 0 would mean the header has no positions, and the amounts below would prove
    // nothing.
    ASSERT_GT(k.PtrPos, 0);
    const QStringList z = KopfZeile(kRechnungen, k.toBytes(), p, 6);
    EXPECT_EQ(z.mid(3, 3),
              (QStringList{QStringLiteral("189,00"), QStringLiteral("89,00"), QStringLiteral("100,00")}));
    EXPECT_DOUBLE_EQ(KopfSumme(kRechnungen, k.toBytes(), p), 189.0);
}

TEST_F(Sammlung, TheCurrentProjectListsExactMatchesWithCountsAndSums) {
    const QString p = path(QStringLiteral("Bau"));
    // Four quotes for records 6 to 9. A2 and A3 differ in case and by one character more, A4 is
    // lost (status 9) and still belongs in the count and the total.
    zk::crm::test::Schreiben(p, kAnbote,
                             {{"A1", "KUNDE", Setze(368, zk::MKD(100.0))},
                              {"A2", "kunde", Setze(368, zk::MKD(1.0))},  // other case: not listed
                              {"A3", "KUNDE2", Setze(368, zk::MKD(2.0))},
                              {"A4", "KUNDE", Alle(Setze(368, zk::MKD(0.255)), Setze(388, zk::MKI(9)))}});
    zk::crm::test::Schreiben(p, kRechnungen, {{"R1", "KUNDE", Setze(651, zk::MKD(50.0))}});
    KundenbeziehungsSammlung s(Zeiger());
    s.AktuellesProjektLesen(QStringLiteral("KUNDE     "), p);
    EXPECT_EQ(Spalte(kAnbote, 1), (QStringList{"A1", "A4"})) << "trailing blanks match, other case does not";
    EXPECT_EQ(s.Reiter(kAnbote), "Anbote (2)");
    EXPECT_DOUBLE_EQ(s.Summe(kAnbote), 100.255) << "lost quotes count; the total is not rounded";
    EXPECT_EQ(SummenText(s.Summe(kAnbote)), "100,26");
    EXPECT_EQ(s.Reiter(kRechnungen), "Rechnungen (1)");
    EXPECT_EQ(s.Reiter(kLieferscheine), "Lieferscheine (0)");
    EXPECT_EQ(SummenText(s.Summe(kBestellungen)), "") << "an empty total shows blank";
    // Column 10 is the record number in the file, not the row in the grid: the skipped A2 and A3
    // leave the gap between 6 and 9.
    EXPECT_EQ(Spalte(kAnbote, 10), (QStringList{"6", "9"}));

    // Read again: the rows are replaced, not appended.
    s.AktuellesProjektLesen(QStringLiteral("KUNDE"), p);
    EXPECT_EQ(s.Anzahl(kAnbote), 2);
    EXPECT_EQ(grids_[kAnbote].maxRows(), 2);
}

// Trailing blanks are ignored in the match, so an empty address would equal a blank customer and
// list both quotes. Both ways of reading have to refuse it beforehand.
TEST_F(Sammlung, NothingIsCollectedBeforeAnAddressIsChosen) {
    const QString p = path(QStringLiteral("Bau"));
    zk::crm::test::Schreiben(p, kAnbote, {{"A1", ""}, {"A2", "   "}});
    KundenbeziehungsSammlung s(Zeiger());
    s.AktuellesProjektLesen(QString(), p);
    EXPECT_EQ(s.Anzahl(kAnbote), 0) << "documents with a blank customer are not an address's";
    s.ReadDocumentsOfAddress(QString(), {p});
    EXPECT_EQ(s.Anzahl(kAnbote), 0);
}

TEST_F(Sammlung, TheListOfProjectsAppendsInListOrderWithTotalsOverAll) {
    const QString p1 = path(QStringLiteral("Eins")), p2 = path(QStringLiteral("Zwei"));
    zk::crm::test::Schreiben(p1, kAnbote, {{"A1", "K", Setze(368, zk::MKD(0.004))}});
    zk::crm::test::Schreiben(p1, kLieferscheine, {{"L1", "K"}});
    zk::crm::test::Schreiben(p2, kAnbote, {{"B1", "K", Setze(368, zk::MKD(0.004))}, {"B2", "X"}});
    KundenbeziehungsSammlung s(Zeiger());
    // p1 twice, an empty row, a project without files.
    s.ReadDocumentsOfAddress(QStringLiteral("K"), {p2, QString(), p1, path(QStringLiteral("Fehlt")), p1});
    // The order follows the given list, not the names, and a project listed twice is read twice.
    EXPECT_EQ(Spalte(kAnbote, 1), (QStringList{"B1", "A1", "A1"}));
    EXPECT_EQ(Spalte(kAnbote, 9), (QStringList{p2, p1, p1}));
    // Three quotes of 0.004 add up to 0.012 and show as 0,01. Rounded project by project, the
    // single 0.004 of p2 and both of p1 would vanish and the total would be blank.
    EXPECT_DOUBLE_EQ(s.Summe(kAnbote), 0.012) << "kept as a number, not rounded per project";
    EXPECT_EQ(SummenText(s.Summe(kAnbote)), "0,01");
    EXPECT_EQ(s.Reiter(kLieferscheine), "Lieferscheine (2)") << "only the first project has notes";
    EXPECT_EQ(s.Reiter(kRechnungen), "Rechnungen (0)");
    EXPECT_FALSE(QFile::exists(p2 + QStringLiteral(".Z5L"))) << "list mode opens only files that exist";
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Fehlt.Z5A"))));
}

// A row remembers its record number, which goes stale when the file changes. The check compares
// the document number at that record, searches the file when it differs and returns the place
// found, or 0 if there is none; 0 is free for this because documents start at record 6.
TEST_F(Sammlung, ARowIsCheckedAtItsRecordBeforeItOpens) {
    const QString p = path(QStringLiteral("Bau"));
    zk::crm::test::Schreiben(p, kRechnungen, {{"R1", "K"}, {"R2", "K"}, {"R3", "K"}});
    // R1 to R3 lie in records 6 to 8, so R2 is still where the row says.
    EXPECT_EQ(ZeilenSatzPruefen(kRechnungen, p, 7, QStringLiteral("R2")), 7);
    // Another user inserted a document before R2: its number moved to 8.
    zk::crm::test::Schreiben(p, kRechnungen, {{"R0", "K"}, {"R1", "K"}, {"R2", "K"}, {"R3", "K"}});
    EXPECT_EQ(ZeilenSatzPruefen(kRechnungen, p, 7, QStringLiteral("R2")), 8);
    // R2 deleted: nothing opens and the list's message says so.
    zk::crm::test::Schreiben(p, kRechnungen, {{"R0", "K"}, {"R1", "K"}, {"R3", "K"}});
    ui().expectMessage(QStringLiteral("Rechnung ´R2´ nicht gefunden !"));
    // Record 8 now holds R3. Trusting the old number would open the wrong invoice, so the number
    // is compared first.
    EXPECT_EQ(ZeilenSatzPruefen(kRechnungen, p, 8, QStringLiteral("R2")), 0);
    EXPECT_EQ(ZeilenSatzPruefen(kRechnungen, path(QStringLiteral("Weg")), 6, QStringLiteral("R1")), 0);
}

}  // namespace KundenbeziehungsSammlungTest
