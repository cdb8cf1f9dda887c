// The invoice list's row texts over the states of an invoice, the customer
// data read from its chain, the rows in view and the toolbar.
#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/core/FieldPacking.h"
#include "base/core/QuickPak.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/Positionen.h"
#include "documents/core/RechnungKundenDaten.h"
#include "documents/core/tests/PositionenTestSupport.h"
#include "grid/core/GridModel.h"
#include "invoices/core/Zk4RechListeLogik.h"
#include "invoices/core/tests/RechnungenTestSupport.h"
#include "testsupport/Fixture.h"

namespace Zk4RechListeLogikTestDetail {

using Logik = Zk4RechListeLogik;

class Zk4RechListeLogikTest : public zk::test::Fixture {};

// The open invoice that the row tests start from: 1200 invoiced, nothing paid, neither sent nor
// dunned. The header is emptied first, so a test sees only the values set here and its own
// changes.
GLTyp::RechnungKopf Basis() {
    GLTyp::RechnungKopf k;
    modZk4_01::RechnungKopfLeeren(k);
    k.Nr = QStringLiteral("0007");
    k.Tit = QStringLiteral("Dachsanierung");
    k.KdNr = QStringLiteral("HUBER");
    k.RAdr1 = QStringLiteral("Huber Bau GmbH");
    k.RPlz = QStringLiteral("1010");
    k.ROrt1 = QStringLiteral("Wien");
    k.BauVorh = QStringLiteral("BV-12");
    k.RBet = 1200;
    k.Dat = BIBModul01::DateToNum(QStringLiteral("14.03.2026"));
    return k;
}

// Columns 5 and 8 to 14, 19 over the states of an invoice.
TEST_F(Zk4RechListeLogikTest, RowTextsOverTheStatesOfAnInvoice) {
    const qint32 tag = BIBModul01::DateToNum(QStringLiteral("02.04.2026"));
    const qint32 tag2 = BIBModul01::DateToNum(QStringLiteral("20.04.2026"));
    // Each case changes a fresh basic invoice and lists the texts expected for it. Column 10 is
    // the invoiced less the paid amount: 1200 less 50 gives 1150,00, and 1200 less 1250.50 gives
    // -50,50. Written off, the remaining 20 is not shown. A cancelled invoice has "storno" in
    // column 12 in place of its PDat, even though that date is set.
    const struct Fall {
        const char* name;
        std::function<void(GLTyp::RechnungKopf&)> zustand;
        // columns 5, 8, 9, 10, 11, 12, 13, 14, 19
        std::array<const char*, 9> texte;
    } faelle[] = {
        {"open",
         [](GLTyp::RechnungKopf&) {},
         {"1010", "1200,00", "", "1200,00", "14.03.2026", "", "", "", "0"}},
        {"part-paid",
         [&](GLTyp::RechnungKopf& k) { k.ZBet = 50, k.PDat = tag; },
         {"1010", "1200,00", "50,00", "1150,00", "14.03.2026", "02.04.2026", "", "", "0"}},
        {"paid",
         [&](GLTyp::RechnungKopf& k) { k.ZBet = 1200, k.PDat = tag, k.IDat = tag2; },
         {"1010", "1200,00", "1200,00", "", "14.03.2026", "02.04.2026", "20.04.2026", "", "0"}},
        {"overpaid",
         [](GLTyp::RechnungKopf& k) { k.ZBet = 1250.5; },
         {"1010", "1200,00", "1250,50", "-50,50", "14.03.2026", "", "", "", "0"}},
        {"written off",
         [](GLTyp::RechnungKopf& k) { k.ZBet = 1180, k.SKo = 1; },
         {"1010", "1200,00", "1180,00", "", "14.03.2026", "", "", "", "0"}},
        {"cancelled",
         [&](GLTyp::RechnungKopf& k) { zk::SetBit(k.Bit, 1, true), k.PDat = tag; },
         {"1010", "1200,00", "", "1200,00", "14.03.2026", "storno", "", "", "0"}},
        {"other bits are not cancelled",
         [&](GLTyp::RechnungKopf& k) { zk::SetBit(k.Bit, 0, true), zk::SetBit(k.Bit, 2, true); },
         {"1010", "1200,00", "", "1200,00", "14.03.2026", "", "", "", "0"}},
        {"sent and dunned",
         [](GLTyp::RechnungKopf& k) { k.VersFlag = -1, k.ManStuf = 2, k.ManMa = -1; },
         {"1010", "1200,00", "", "1200,00", "14.03.2026", "", "", "2", "1"}},
        {"with country code",
         [](GLTyp::RechnungKopf& k) { k.RLndCode = QStringLiteral("AT"); },
         {"AT-1010", "1200,00", "", "1200,00", "14.03.2026", "", "", "", "0"}},
        {"no amount",
         [](GLTyp::RechnungKopf& k) { k.RBet = 0, k.Dat = 0; },
         {"1010", "", "", "", "", "", "", "", "0"}},
    };
    // These column numbers pair by position with the nine texts of a case, so a column added here
    // needs a text at the same place in every case, and the loop's limit of 9 has to grow with it.
    const int spalten[] = {5, 8, 9, 10, 11, 12, 13, 14, 19};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Built anew for each case, so that no payment or flag carries over from the case before.
        GLTyp::RechnungKopf k = Basis();
        f.zustand(k);
        // Columns count from 1 but the row array from 0, so column 8 is z[7]. The last argument,
        // 42, is the record number, which comes back as text in column 23.
        const Logik::Zeile z = Logik::ZeileVon(k, {}, 42);
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(z[size_t(spalten[i] - 1)], QString::fromUtf8(f.texte[size_t(i)]))
                << "column " << spalten[i];
        EXPECT_EQ(z[0], QStringLiteral("0007"));
        EXPECT_EQ(z[1], QStringLiteral("Dachsanierung"));
        EXPECT_EQ(z[2], QStringLiteral("HUBER"));
        EXPECT_EQ(z[3], QStringLiteral("Huber Bau GmbH"));
        EXPECT_EQ(z[5], QStringLiteral("Wien"));
        EXPECT_EQ(z[6], QStringLiteral("BV-12"));
        EXPECT_EQ(z[22], QStringLiteral("42"));
    }
}

// Columns 15 to 18 and 20 to 22: the cost centre, the customer data, the
// referenced invoice, the BAS code and the hours figure.
TEST_F(Zk4RechListeLogikTest, FurtherColumns) {
    GLTyp::RechnungKopf k = Basis();
    k.KstNr = QStringLiteral("KST-4");
    k.NrVerweis = QStringLiteral("0003");
    k.Feld854 = QStringLiteral("B12");
    k.Stunden = 7.5;
    // The three customer texts do not come from the header; they are handed in beside it and land
    // in columns 16 to 18 in this order.
    const Logik::Zeile z =
        Logik::ZeileVon(k, {QStringLiteral("17"), QStringLiteral("A"), QStringLiteral("01.02.2020")}, 6);
    EXPECT_EQ(z[14], QStringLiteral("KST-4"));
    EXPECT_EQ(z[15], QStringLiteral("17"));
    EXPECT_EQ(z[16], QStringLiteral("A"));
    EXPECT_EQ(z[17], QStringLiteral("01.02.2020"));
    EXPECT_EQ(z[19], QStringLiteral("0003"));
    EXPECT_EQ(z[20], QStringLiteral("B12"));
    EXPECT_EQ(z[21], QStringLiteral("7,50"));
    // Without these values the columns stay blank. Column 19 is left out of the check because it
    // shows "0", not a blank, for an invoice without the ManMa flag.
    const Logik::Zeile leer = Logik::ZeileVon(Basis(), {}, 6);
    for (int c : {15, 16, 17, 18, 20, 21, 22}) EXPECT_EQ(leer[size_t(c - 1)], QString()) << c;
}

class KundenDatenTest : public RechnungenTest::Projekt {};

// The customer data as its chain holds them; none without a chain.
TEST_F(KundenDatenTest, ReadFromTheInvoicesChain) {
    // Writing and reading share this open channel, so the chain can be read back without opening
    // the file again.
    DialogeTest::Offen f(z5f(), 200);
    // A start of 0 stands for an invoice that has no chain yet. The write below puts the new
    // chain's start here, and the read depends on it, so the two cannot change places.
    qint32 start = 0, h = f.letzter;
    qint16 kanal = f.kanal;
    QList<qint32> bloecke;
    // The internal cost centre goes in as a 16-bit number and is read back as the text "17".
    modZk4_01::KundenDatenWerte w{QVariant::fromValue(qint16(17)), QStringLiteral("Privat"),
                                  QStringLiteral("01.02.2020")};
    ASSERT_TRUE(modZk4_01::RechnungKundenDaten(2, start, kanal, h, bloecke, w));
    const Logik::KundenDaten d = Logik::KundenDatenLesen(start, f.kanal, h);
    EXPECT_EQ(d.interneKostenstelle, QStringLiteral("17"));
    EXPECT_EQ(d.kategorie, QStringLiteral("Privat"));
    EXPECT_EQ(d.kundeSeit, QStringLiteral("01.02.2020"));
    // The file now holds a chain, yet a start of 0 still gives three empty texts: the start alone
    // decides whose data is read.
    const Logik::KundenDaten keine = Logik::KundenDatenLesen(0, f.kanal, h);
    EXPECT_TRUE(keine.interneKostenstelle.isEmpty() && keine.kategorie.isEmpty() &&
                keine.kundeSeit.isEmpty());
}

// The rows in view: from the top row, at least a screenful, never past the
// last row.
TEST_F(Zk4RechListeLogikTest, RowsInView) {
    zk::grid::GridModel g;
    g.setMaxCols(Logik::kSpalten);
    g.setMaxRows(100);
    Logik::Bereich b = Logik::ImBlick(g, 40);
    EXPECT_EQ(b.erste, 1);
    // The range covers at least the 40 rows asked for. In a taller grid it reaches one row past
    // the fully visible ones.
    EXPECT_EQ(b.letzte, std::max(40, g.fullyVisibleRows() + 1));
    g.setTopRow(90);
    b = Logik::ImBlick(g, 40);
    // The expected first row is read back from the grid rather than written as 90, so the check
    // also holds if the grid limits its top row.
    EXPECT_EQ(b.erste, g.topRow());
    // Forty rows from row 90 would end at 129; the range stops at the grid's last row, 100.
    EXPECT_EQ(b.letzte, 100);
    // A row counts as open until its record number column has a text. The first check must
    // therefore come before setText, which turns the answer for row 95 to false.
    EXPECT_TRUE(Logik::Offen(g, 95));
    g.setText(Logik::kSpalteSatzNr, 95, QStringLiteral("100"));
    EXPECT_FALSE(Logik::Offen(g, 95));
}

TEST_F(Zk4RechListeLogikTest, Toolbar) {
    // Reduces the toolbar to its keys, so that the checks do not depend on the order of the
    // buttons.
    const auto keys = [](const std::vector<Logik::Symbol>& s) {
        QStringList k;
        for (const Logik::Symbol& x : s) k << QString::fromLatin1(x.key);
        return k;
    };
    // The count is exact, so a button added to or taken from the plain toolbar has to be followed
    // here.
    EXPECT_EQ(Logik::Symbole(false, false).size(), 19u);
    EXPECT_FALSE(keys(Logik::Symbole(false, true)).contains(QStringLiteral("ID_EMAIL")));
    EXPECT_TRUE(keys(Logik::Symbole(true, false)).contains(QStringLiteral("ID_EMAIL")));
    EXPECT_TRUE(keys(Logik::Symbole(false, true)).contains(QStringLiteral("ID_CRMUpload")));
    for (const Logik::Symbol& s : Logik::Symbole(true, true)) {
        // The key is a C string; wrapping it compares the characters, where a bare == would
        // compare addresses.
        if (QByteArray(s.key) == "ID_AK") {
            EXPECT_STREQ(s.tip, "Rechnungskopfdaten bearbeiten");
        }
    }
}

// The amount column of an invoice not printed yet is the amount its printout
// would write (3 x 58.33 less 10 %, with 20 % VAT); once printed, the
// header's.
TEST_F(Zk4RechListeLogikTest, TheAmountOfAnInvoiceNotPrintedYetIsItsTotal) {
    zk::currentProject().gProjekt = path(QStringLiteral("P"));
    GLTyp::RechnungKopf k = Basis();
    k.Nr = QStringLiteral("0007      ");
    k.Mwst = 20;
    // An amount of 0 in the header makes the row take its total from the positions at PtrPos. The
    // "no amount" case above has no positions, so its column stays blank.
    k.RBet = 0;
    k.PtrPos = PositionenTest::PositionenSchreiben(
        QStringLiteral("R"), k.Nr,
        {PositionenTest::Position(QStringLiteral("F001"), QStringLiteral("Fliesen"), 3, 58.33, 10),
         PositionenTest::Zwischensumme()});
    // Without a stored chain of positions there would be nothing to add up, and the amounts below
    // would say nothing.
    ASSERT_GT(k.PtrPos, 0);
    // The expected text fits a unit price rounded after the discount: 58.33 less 10 % is 52.497,
    // rounded 52.50; times 3 is 157.50, and with 20 % VAT 189.00. Rounding only at the end would
    // give 188.99.
    EXPECT_EQ(Logik::ZeileVon(k, {}, 6)[7], QStringLiteral("189,00"));
    // The positions are unchanged and still add up to 189.00, so 201,00 can only come from the
    // header.
    k.RBet = 201;
    EXPECT_EQ(Logik::ZeileVon(k, {}, 6)[7], QStringLiteral("201,00"));
}

}  // namespace Zk4RechListeLogikTestDetail
