// The invoice made from a quote or an order: the fields it takes, the base
// quote, the positions under the two options, the source line in the chosen
// text, the cash-discount terms as print options, the source's status, and a
// source another user holds.
#include <gtest/gtest.h>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/QuickPak.h"
#include "documents/core/UidNummer.h"
#include "invoices/core/RechnungAusDokument.h"
#include "invoices/core/tests/RechnungenTestSupport.h"

namespace RechnungAusDokumentTestDetail {

using DialogeTest::Pos;
using RechnungenTest::Liste;
using zk::invoices::QuellAuswahl;
using Stand = zk::invoices::RechnungAusDokumentStand;

// Each test stores a source document in the project, runs the copy through `ausfuehren` and then
// judges it by what the files hold: header, positions, text chains, print options and the source's
// own status.
class RechnungAusDokumentTest : public RechnungenTest::Projekt {
protected:
    // Opens its own list for this one call, so a second run in the same test starts again from the
    // files. A refusal comes back as `stand`; it does not fail the test here.
    zk::invoices::RechnungAusDokumentErgebnis ausfuehren(const QuellAuswahl& wahl) {
        Liste l(projekt);
        zk::invoices::RechnungenBefehle b(l.d, umgebung());
        return zk::invoices::RechnungAusDokument(b, wahl, &ui());
    }
    // The customer HUBER with a 16-character VAT number and three cash-discount terms.
    void kunde() {
        ADRV3Cls a;
        // ASSERT_ leaves only this helper, not the test that called it, and needs a function
        // returning void.
        ASSERT_TRUE(a.OpenADR(100));
        QString m = QStringLiteral("HUBER");
        const qint32 n = a.NewADR(m);
        ASSERT_GT(n, 0);
        qint32 s = n;
        a.GetADR(s);
        a.UIDNr(QStringLiteral("ATU1234567890123"));
        // The six values differ from one another, so a swapped pair or a mixed-up order shows when
        // the print options are compared.
        a.Satz().s1t = 8;
        a.Satz().s1p = 3;
        a.Satz().s2t = 14;
        a.Satz().s2p = 2;
        a.Satz().s3t = 30;
        a.Satz().s3p = 0.5;
        ASSERT_TRUE(a.PutADR());
        a.CloseADR();
    }
    // Adds an order under key `nr` and returns its record number, which `QuellAuswahl` needs
    // beside the number. The checks are EXPECT_ because ASSERT_ cannot be used in a function that
    // returns a value.
    qint32 auftrag(const QString& nr, const std::function<void(GLTyp::AuftragKopf&)>& fuellen) {
        DialogeTest::Offen k(z5g(), 100);
        QString key = nr;
        qint32 satz = 0, letzter = k.letzter;
        bool done = false;
        EXPECT_TRUE(BIBModul01::DB_InsertKey(z5g(), key, 106, k.kanal, letzter, satz, done));
        QByteArray b;
        // The inserted record is read back first, so `fuellen` changes only the fields it names
        // and the rest stays as the insert left it.
        EXPECT_TRUE(zk::storage::GetRecord(k.kanal, satz, b).ok());
        GLTyp::AuftragKopf g = GLTyp::AuftragKopf::fromBytes(b);
        fuellen(g);
        EXPECT_TRUE(zk::storage::PutRecord(k.kanal, satz, g.toBytes()).ok());
        return satz;
    }
};

TEST_F(RechnungAusDokumentTest, AQuoteIntoAnInvoice) {
    // The customer must be stored before the copy runs: the VAT number and the discount terms
    // checked below are set in this address record, not in the quote.
    kunde();
    const qint32 s =
        anbot(QStringLiteral("0005"), {Pos{{}, QStringLiteral("A1"), 4}, Pos{{}, QStringLiteral("A2"), 2}},
              [](GLTyp::AnbotKopf& a) {
                  // The free line stands third and a name fourth; the invoice is expected to have
                  // these two exchanged, RAdr3 "Name 3" and RAdr4 "Freie Zeile".
                  a.Adr1 = QStringLiteral("Name 1");
                  a.Adr2 = QStringLiteral("Name 2");
                  a.Adr3 = QStringLiteral("Freie Zeile");
                  a.Adr4 = QStringLiteral("Name 3");
                  a.Str = QStringLiteral("Gartenweg 4");
                  a.Plz = QStringLiteral("4020");
                  a.Ort1 = QStringLiteral("Linz");
                  a.Ort2 = QStringLiteral("Urfahr");
                  a.LandID = QStringLiteral("AT");
                  // Non-zero values throughout, so a field the copy leaves out cannot pass as an
                  // empty one.
                  a.ZuLo = 12.5, a.ZuSo = 7.25, a.Mwst = 20, a.Waeh = 1, a.pa = 1, a.Rund = 2;
                  a.RabJN = -1, a.RabShow = -1;
                  a.BauVorh = QStringLiteral("BV-7");
                  // Set so that the zero expected in RBet proves the quote's amount is not carried
                  // over.
                  a.Bet = 999;
              });
    // A quote (1) at record `s`, to become invoice 0001: quantities off, their calculations on,
    // the source line into text 1.
    const auto e = ausfuehren({1, s, QStringLiteral("0005"), QStringLiteral("0001"), false, true, 1});
    ui().verifyAllUsed();
    ASSERT_EQ(e.stand, Stand::Angelegt);
    EXPECT_TRUE(e.quelleMarkiert);
    const GLTyp::RechnungKopf r = rechnungKopf(QStringLiteral("0001"));
    const struct {
        const char* feld;
        QString ist, soll;
    } texte[] = {
        {"KdNr", r.KdNr, "HUBER"},         {"RAdr1", r.RAdr1, "Name 1"},
        {"RAdr2", r.RAdr2, "Name 2"},      {"RAdr3", r.RAdr3, "Name 3"},
        {"RAdr4", r.RAdr4, "Freie Zeile"}, {"RStr", r.RStr, "Gartenweg 4"},
        {"RPlz", r.RPlz, "4020"},          {"ROrt1", r.ROrt1, "Linz"},
        {"ROrt2", r.ROrt2, "Urfahr"},      {"RLndCode", r.RLndCode, "AT"},
        {"BauVorh", r.BauVorh, "BV-7"},    {"BasAnb", r.BasAnb, "0005"},
        {"Zei", r.Zei, "Ing.ICH"},         {"UID", modZk4_01::GetReUID(r), "ATU1234567890123"},
    };
    for (const auto& t : texte) EXPECT_EQ(zk::QPRTrim(t.ist), t.soll) << t.feld;
    EXPECT_EQ(r.ZuLo, 12.5);
    EXPECT_EQ(r.ZuSo, 7.25);
    EXPECT_EQ(r.Mwst, 20.0);
    EXPECT_EQ(r.Waeh, 1);
    EXPECT_EQ(r.pa, 1);
    EXPECT_EQ(r.Rund, 2);
    EXPECT_EQ(r.RabJN, -1);
    EXPECT_EQ(r.RabShow, -1);
    EXPECT_EQ(r.RBet, 0.0);  // the amount comes from the invoice's own positions later

    // Without quantities, with the quantity calculations; their own chains.
    const QList<GLTyp::PosSatz> p = positionen("R", QStringLiteral("0001"), r.PtrPos);
    // Has to stop the test here, as the next checks index into the list.
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(zk::QPRTrim(p[0].ArtNr), QStringLiteral("A1"));
    EXPECT_EQ(p[0].Mg, 0.0);
    // The calculation row is there although the quantity itself is 0: the two options act
    // independently.
    EXPECT_EQ(lesen(p[0].PtrMg, "m", 149), QStringList{QStringLiteral("1*2")});
    const QList<GLTyp::PosSatz> quelle =
        positionen("A", QStringLiteral("0005"), anbotKopf(QStringLiteral("0005")).PtrPos);
    // Different chain starts show that the long text was copied; with a shared chain, a change to
    // the invoice's text would reach the quote.
    EXPECT_NE(p[0].PtrTx, quelle[0].PtrTx);

    // The source line in "Leistungszeitraum" (1) only.
    EXPECT_EQ(lesen(r.PtrTxL, "l", 139, BIBModul01::PadRight(QStringLiteral("0001"), 10)),
              QStringList{QStringLiteral("Anbot 0005")});
    EXPECT_EQ(r.PtrTxF, 0);
    EXPECT_EQ(r.PtrTxV, 0);
    EXPECT_EQ(r.PtrTxR, 0);

    const QList<QVariant> o = druckOptionen(r.PtrDrOpt);
    EXPECT_EQ(o.at(5).toInt(), 0);
    EXPECT_EQ(o.at(30).toDouble(), 0.0);
    // Options 18 to 23 take the customer's three terms as pairs: 8 and 3, 14 and 2, 30 and 0.5.
    EXPECT_EQ(o.at(18).toInt(), 8);
    EXPECT_EQ(o.at(19).toDouble(), 3.0);
    EXPECT_EQ(o.at(20).toInt(), 14);
    EXPECT_EQ(o.at(21).toDouble(), 2.0);
    EXPECT_EQ(o.at(22).toInt(), 30);
    EXPECT_EQ(o.at(23).toDouble(), 0.5);

    EXPECT_EQ(anbotKopf(QStringLiteral("0005")).Stat, 1);
}

TEST_F(RechnungAusDokumentTest, AnOrderIntoAnInvoiceHasNoBaseQuote) {
    const qint32 s = auftrag(QStringLiteral("G-1"), [](GLTyp::AuftragKopf& g) {
        g.KdNr = QStringLiteral("MAIER");
        g.Adr3 = QStringLiteral("Name 3");
        g.Adr4 = QStringLiteral("Frei");
        g.Mwst = 10;
    });
    // 6 selects an order as the source; text 3 is the one read through PtrTxR below.
    const auto e = ausfuehren({6, s, QStringLiteral("G-1"), QStringLiteral("0001"), true, true, 3});
    ASSERT_EQ(e.stand, Stand::Angelegt);
    const GLTyp::RechnungKopf r = rechnungKopf(QStringLiteral("0001"));
    // Only a quote's number goes into BasAnb; "G-1" appears in the source line alone.
    EXPECT_EQ(zk::QPRTrim(r.BasAnb), QString());
    // An order's third and fourth address lines keep their places, unlike a quote's.
    EXPECT_EQ(zk::QPRTrim(r.RAdr3), QStringLiteral("Name 3"));
    EXPECT_EQ(zk::QPRTrim(r.RAdr4), QStringLiteral("Frei"));
    EXPECT_EQ(r.Mwst, 10.0);
    // The order has no positions, so the invoice gets no chain, yet it is still made and the order
    // still marked.
    EXPECT_EQ(r.PtrPos, 0);
    // The chain is read with the invoice number padded to ten characters, "0001" and six blanks.
    EXPECT_EQ(lesen(r.PtrTxR, "r", 139, BIBModul01::PadRight(QStringLiteral("0001"), 10)),
              QStringList{QStringLiteral("Auftrag G-1")});
    EXPECT_EQ(auftragKopf(QStringLiteral("G-1")).Stat, 1);
}

// A source held by another user or write-protected: the lock message, nothing written.
TEST_F(RechnungAusDokumentTest, ASourceHeldByAnotherUserMakesNoInvoice) {
    for (const char* lock : {"XYZ", "******"}) {
        SCOPED_TRACE(lock);
        // Gives "LX" and "L*", so the second pass adds a quote of its own beside the first in the
        // same project.
        const QString nr = QStringLiteral("L") + QString::fromLatin1(lock).left(1);
        const qint32 s = anbot(nr, {}, [lock](GLTyp::AnbotKopf& a) { a.Lock = QString::fromLatin1(lock); });
        // Taken after the quote is stored, so the comparison covers only what the refused run
        // does.
        const QByteArray z5rVorher = datei(z5r()), z5aVorher = datei(z5a());
        ui().expectMessage(QString());
        const auto e = ausfuehren({1, s, nr, QStringLiteral("0001"), true, true, 0});
        ui().verifyAllUsed();
        EXPECT_EQ(e.stand, Stand::QuelleGesperrt);
        // Whole files are compared, which also catches a record or key written and left behind,
        // not just a changed header.
        EXPECT_EQ(datei(z5r()), z5rVorher);
        EXPECT_EQ(datei(z5a()), z5aVorher);
    }
}

// Under the invoicing law the invoice needs the due number; a refusal leaves
// the invoice file and the source as they were.
TEST_F(RechnungAusDokumentTest, TheNumberingRuleHolds) {
    // With 0001 present the number due is 0002, so 0007 below would leave a gap.
    rechnung(QStringLiteral("0001"));
    gesetz(true);
    const qint32 s = anbot(QStringLiteral("0005"));
    const QByteArray vorher = datei(z5r());
    ui().expectMessage(QStringLiteral("´0002´"));
    EXPECT_EQ(ausfuehren({1, s, QStringLiteral("0005"), QStringLiteral("0007"), true, true, 0}).stand,
              Stand::NichtAngelegt);
    ui().verifyAllUsed();
    EXPECT_EQ(datei(z5r()), vorher);
    EXPECT_EQ(anbotKopf(QStringLiteral("0005")).Stat, 0);
    // The same quote at the same record goes through with the due number, so the refusal has left
    // it neither marked nor held.
    EXPECT_EQ(ausfuehren({1, s, QStringLiteral("0005"), QStringLiteral("0002"), true, true, 0}).stand,
              Stand::Angelegt);
    EXPECT_EQ(rechnungsNummern(), (QStringList{QStringLiteral("0001"), QStringLiteral("0002")}));
}

}  // namespace RechnungAusDokumentTestDetail
