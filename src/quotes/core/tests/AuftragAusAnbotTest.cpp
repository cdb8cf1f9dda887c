// The order made from a quote: the fields the order takes, its head text,
// the positions under the two take-over options, the CRM opportunity, the
// number proposed, and the cases every document made from a quote runs
// (AnbotUebernahmeFaelle.h): the quote looked up by its number and refused
// while another user holds it.
#include <gtest/gtest.h>

#include "base/core/Clock.h"
#include "base/core/DateUtil.h"
#include "documents/core/tests/AnbotUebernahmeFaelle.h"
#include "documents/core/tests/DialogeTestSupport.h"
#include "quotes/core/AuftragAusAnbot.h"
#include "quotes/core/tests/AuftragsListeTestSupport.h"

namespace AuftragAusAnbotTestDetail {

using DialogeTest::Pos;
using zk::quotes::AnbotsAuswahl;
using zk::quotes::AuftragAusAnbotStand;

// A test puts a quote into the project, passes its record number and its quote number to
// `ausfuehren`, and checks the result in the stored files or in a newly opened list.
class AuftragAusAnbot : public DialogeTest::Projekt {
protected:
    // Runs the command for the quote listed at `satzNr` as `anbotNr` with the order list's own create step.
    zk::quotes::AuftragAusAnbotErgebnis ausfuehren(qint32 satzNr, const QString& anbotNr,
                                                   const QString& nummer, bool mengen = true,
                                                   bool mengenBer = true) {
        // The list is local to the call and gone once the result is returned, so what a test reads
        // afterwards comes from the files and not from values this list still holds.
        DialogeTest::AuftragsListe liste(projekt);
        AnbotsAuswahl wahl{satzNr, anbotNr, nummer, mengen, mengenBer};
        // The full qualification is needed: inside this class the bare name `AuftragAusAnbot`
        // means the class itself and hides the function.
        return zk::quotes::AuftragAusAnbot(
            liste.d, wahl,
            [&liste, this](const QString& n, const zk::quotes::KopfFuellen& f) {
                // The command passes in the number and the callback `f` that fills the header;
                // this step does the insert. It works on the same `liste.d` as the command, so
                // both share one state of the order list.
                return zk::quotes::AuftragEinfuegen(liste.d, n, &ui(), f);
            },
            &ui());
    }
};

TEST_F(AuftragAusAnbot, TheOrderTakesTheQuotesCustomerAddressAndTermsAndNothingElse) {
    // 17 characters go in, three more than the order keeps: the value expected below is the first
    // 14, "ATU12345678901".
    adresse(QStringLiteral("HUBER"), QStringLiteral("ATU12345678901234"));
    const qint32 s = anbot(QStringLiteral("0005"), {Pos{}}, [this](GLTyp::AnbotKopf& a) {
        a.Tit = BIBModul01::PadRight(QStringLiteral("Anbotstitel"), 40);
        a.Adr1 = BIBModul01::PadRight(QStringLiteral("Name 1"), 40);
        a.Adr2 = BIBModul01::PadRight(QStringLiteral("Name 2"), 40);
        // The quote has the free line third and the third name fourth; the order is expected to
        // have them the other way round. Two different texts are needed here to show the exchange.
        a.Adr3 = BIBModul01::PadRight(QStringLiteral("Freie Zeile"), 40);
        a.Adr4 = BIBModul01::PadRight(QStringLiteral("Name 3"), 40);
        a.Str = BIBModul01::PadRight(QStringLiteral("Gartenweg 4"), 40);
        a.Plz = BIBModul01::PadRight(QStringLiteral("4020"), 7);
        a.Ort1 = BIBModul01::PadRight(QStringLiteral("Linz"), 40);
        a.Ort2 = BIBModul01::PadRight(QStringLiteral("Urfahr"), 40);
        // Deliberately not the sign expected in the order, which must come out with "Ing.ICH"
        // instead of "ALT".
        a.Zei = BIBModul01::PadRight(QStringLiteral("ALT"), 10);
        a.Dat = 1000;
        a.AOrt = BIBModul01::PadRight(QStringLiteral("Wels"), 15);
        a.ZuLo = 12.5, a.ZuSo = 7.25, a.Mwst = 20, a.Waeh = 1, a.pa = 1, a.Rund = 2, a.RabJN = -1;
        a.Bet = 999.5;
        a.Stat = 3;
        a.RabShow = -1;
        a.BauVorh = BIBModul01::PadRight(QStringLiteral("BV-7"), 10);
        a.LandID = QStringLiteral("AT");
        a.PtrTxA = kette("a", 139, BIBModul01::PadRight(QStringLiteral("0005"), 10),
                         {QString(), QStringLiteral("Alt")});
        // Without a notes chain here, a pointer wrongly copied into the order's `PtrTxE` would be
        // 0 as well and pass the check below.
        a.PtrNotiz = kette("n", 139, BIBModul01::PadRight(QStringLiteral("0005"), 10),
                           {QString(), QStringLiteral("N")});
    });
    const auto e = ausfuehren(s, QStringLiteral("0005"), QStringLiteral("G-1"));
    EXPECT_EQ(e.stand, AuftragAusAnbotStand::Angelegt);
    EXPECT_TRUE(e.anbotMarkiert);
    const GLTyp::AuftragKopf g = auftragKopf(QStringLiteral("G-1"));

    // What the order takes from the quote, field by field.
    const struct {
        const char* feld;
        // Each row gives the stored value first, then the expected one. `Nr`, `KdNr`, `UIDNr` and
        // `LandID` are compared untrimmed, so their exact width counts too; the other texts are
        // trimmed first.
        QString ist, soll;
    } texte[] = {
        {"Nr", g.Nr, BIBModul01::PadRight(QStringLiteral("G-1"), 10)},
        {"Tit", zk::QPRTrim(g.Tit), QStringLiteral("Auftrag")},
        {"KdNr", g.KdNr, BIBModul01::PadRight(QStringLiteral("HUBER"), 10)},
        {"UIDNr", g.UIDNr, QStringLiteral("ATU12345678901")},
        {"Adr1", zk::QPRTrim(g.Adr1), QStringLiteral("Name 1")},
        {"Adr2", zk::QPRTrim(g.Adr2), QStringLiteral("Name 2")},
        {"Adr3", zk::QPRTrim(g.Adr3), QStringLiteral("Name 3")},
        {"Adr4", zk::QPRTrim(g.Adr4), QStringLiteral("Freie Zeile")},
        {"Str", zk::QPRTrim(g.Str), QStringLiteral("Gartenweg 4")},
        {"Plz", zk::QPRTrim(g.Plz), QStringLiteral("4020")},
        {"Ort1", zk::QPRTrim(g.Ort1), QStringLiteral("Linz")},
        {"Ort2", zk::QPRTrim(g.Ort2), QStringLiteral("Urfahr")},
        {"Zei", zk::QPRTrim(g.Zei), QStringLiteral("Ing.ICH")},
        {"BauVorh", zk::QPRTrim(g.BauVorh), QStringLiteral("BV-7")},
        {"LandID", g.LandID, QStringLiteral("AT")},
    };
    for (const auto& t : texte) EXPECT_EQ(t.ist, t.soll) << t.feld;
    const struct {
        const char* feld;
        // Both columns are double so that a flag and the pointers fit into one table; whole
        // numbers of this size convert without loss.
        double ist, soll;
    } zahlen[] = {
        {"RabShow", double(g.RabShow), -1},
        {"PtrTxE", double(g.PtrTxE), 0},
        {"PtrCRM", double(g.PtrCRM), 0},
    };
    for (const auto& z : zahlen) EXPECT_EQ(z.ist, z.soll) << z.feld;
    // Differing pointers show that the order's head text starts at a block of its own. With a
    // shared block, a change to the order's text would also change the quote's.
    EXPECT_NE(g.PtrTxD, anbotKopf(QStringLiteral("0005")).PtrTxA) << "the quote's head text is not taken";
    EXPECT_EQ(zk::QPRTrim(g.Lock), QString());
}

TEST_F(AuftragAusAnbot, WithoutAnAddressOfTheCustomerTheVatNumberStaysBlank) {
    // The address belongs to MAYER, the quote to HUBER. The VAT number therefore stays blank while
    // the customer number is still taken over; "ATU99" in the order would mean that another
    // customer's address was used.
    adresse(QStringLiteral("MAYER"), QStringLiteral("ATU99"));
    const qint32 s = anbot(QStringLiteral("0001"));
    ASSERT_EQ(ausfuehren(s, QStringLiteral("0001"), QStringLiteral("1")).stand,
              AuftragAusAnbotStand::Angelegt);
    EXPECT_EQ(zk::QPRTrim(auftragKopf(QStringLiteral("1")).UIDNr), QString());
    EXPECT_EQ(zk::QPRTrim(auftragKopf(QStringLiteral("1")).KdNr), QStringLiteral("HUBER"));
}

TEST_F(AuftragAusAnbot, TheHeadTextNamesTheQuoteAndItsDateOnOneLine) {
    const struct {
        QString nr;
        qint32 dat;
        QString soll;
    } faelle[] = {
        {QStringLiteral("0005"), zk::EDate2Num(QStringLiteral("14.03.2003")),
         QStringLiteral("Auf der Basis des Anbotes 0005 vom 14.03.2003")},
        {QStringLiteral("  A 7"), 0, QStringLiteral("Auf der Basis des Anbotes A 7 vom")},
    };
    int n = 0;
    for (const auto& f : faelle) {
        const qint32 s = anbot(f.nr, {}, [&f](GLTyp::AnbotKopf& a) { a.Dat = f.dat; });
        const QString auftrag = QStringLiteral("G%1").arg(++n);
        // The number is passed as the record holds it, with its blanks, and not as the table
        // spells it. For "  A 7" the text must still read "A 7".
        const QString listed = GLTyp::AnbotKopf::fromBytes(satz(z5a(), s)).Nr;
        ASSERT_EQ(ausfuehren(s, listed, auftrag).stand, AuftragAusAnbotStand::Angelegt) << f.nr.toStdString();
        const GLTyp::AuftragKopf g = auftragKopf(auftrag);
        // Comparing with a list of one entry also proves that the text is a single line. With date
        // 0 nothing follows "vom".
        EXPECT_EQ(lesen(g.PtrTxD, "d", 139, g.Nr), QStringList{f.soll}) << f.nr.toStdString();
    }
    // The raw text still has the blank after "vom" and the line end, neither of which shows in the
    // lines read back above.
    EXPECT_EQ(zk::quotes::AuftragKopfText(QStringLiteral(" 0005 "), 0),
              QStringLiteral("Auf der Basis des Anbotes 0005 vom \r\n"));
}

TEST_F(AuftragAusAnbot, TheCrmOpportunityIdIsCarriedOverWhenTheQuoteHasOne) {
    const struct {
        const char* name;
        // `nullopt` gives a quote with pointer 0, a blank string a quote whose chain holds nothing
        // but blanks. Both must leave the order's pointer 0.
        std::optional<QString> id;
        QString soll;
    } faelle[] = {{"with an id", QStringLiteral("OPP-4711"), QStringLiteral("OPP-4711")},
                  {"with an id in blanks", QStringLiteral("  OPP-9  "), QStringLiteral("OPP-9")},
                  {"blank id", QStringLiteral("   "), QString()},
                  {"no opportunity", std::nullopt, QString()}};
    int n = 0;
    for (const auto& f : faelle) {
        // The first declarator is complete before the second begins, so both numbers use the same
        // `n`: A1 goes with G1, A2 with G2.
        const QString anbotNr = QStringLiteral("A%1").arg(++n), auftragNr = QStringLiteral("G%1").arg(n);
        const qint32 kopf = f.id ? crmKette(*f.id) : 0;
        const qint32 s = anbot(anbotNr, {}, [kopf](GLTyp::AnbotKopf& a) { a.PtrCRM = kopf; });
        ASSERT_EQ(ausfuehren(s, anbotNr, auftragNr).stand, AuftragAusAnbotStand::Angelegt) << f.name;
        const GLTyp::AuftragKopf g = auftragKopf(auftragNr);
        if (f.soll.isEmpty()) {
            EXPECT_EQ(g.PtrCRM, 0) << f.name;
            continue;
        }
        EXPECT_GT(g.PtrCRM, 0) << f.name;
        // The id is copied into a new chain; the order must not point at the quote's.
        EXPECT_NE(g.PtrCRM, kopf) << f.name << ": a chain of its own";
        EXPECT_EQ(crmId(g.PtrCRM).trimmed(), f.soll) << f.name;
    }
}

TEST_F(AuftragAusAnbot, TheProposalFollowsTheHighestOrderNumber) {
    {
        // The inner scope ends this list before `ausfuehren` opens another one on the same
        // project.
        DialogeTest::AuftragsListe liste(projekt);
        EXPECT_EQ(zk::quotes::AuftragsNummerVorschlag(liste.d), QStringLiteral("0001"));
    }
    const qint32 s = anbot(QStringLiteral("0001"));
    ASSERT_EQ(ausfuehren(s, QStringLiteral("0001"), QStringLiteral("2026-009")).stand,
              AuftragAusAnbotStand::Angelegt);
    DialogeTest::AuftragsListe liste(projekt);
    // The digits at the end count up with carry and keep their width, 009 to 010, and the front
    // part "2026-" stays.
    EXPECT_EQ(zk::quotes::AuftragsNummerVorschlag(liste.d), QStringLiteral("2026-010"));
}

// The cases every document made from a quote runs alike, for the order.
struct AuftragsArt {
    using Kopf = GLTyp::AuftragKopf;
    static constexpr qint16 kArt = modZk4_01::DokumentArt::Auftrag;
    static constexpr const char* kBuchstabe = "G";
    static constexpr const char* kNrWort = "Auftragsnummer";
    static constexpr bool kOhneAlternativen = false;
    // The clock parameter has no name because the order command takes none; it is there to fit the
    // call the shared cases make.
    static zk::AnbotUebernahmeErgebnis Ausfuehren(const QString& projekt, const AnbotsAuswahl& wahl,
                                                  const std::function<void()>& zwischendurch,
                                                  zk::Interaction& ui, const zk::Clock&) {
        DialogeTest::AuftragsListe liste(projekt);
        return zk::quotes::AuftragAusAnbot(
            liste.d, wahl,
            [&](const QString& n, const zk::quotes::KopfFuellen& f) {
                // Runs when the command has already reached its create step but the order is not
                // yet inserted, which lets a case change the files in between. The test for
                // emptiness is needed because calling an empty `std::function` throws.
                if (zwischendurch) zwischendurch();
                return zk::quotes::AuftragEinfuegen(liste.d, n, &ui, f);
            },
            &ui);
    }
};
}  // namespace AuftragAusAnbotTestDetail

namespace AnbotUebernahmeFaelle {
// The macro refers to the suite by its bare name, so it has to stand in the namespace that defines
// the suite.
INSTANTIATE_TYPED_TEST_SUITE_P(Auftrag, AnbotUebernahme, AuftragAusAnbotTestDetail::AuftragsArt);
}  // namespace AnbotUebernahmeFaelle
