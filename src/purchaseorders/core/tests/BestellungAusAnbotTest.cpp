// A quote copied into a purchase order: the fields the purchase order takes,
// the positions under the two take-over options with chains of their own and
// no alternatives, the copy killed at every step, and the cases every
// document made from a quote runs (AnbotUebernahmeFaelle.h): the quote found
// by its number and refused while another user holds it or it is
// write-protected, its status written alone and last.
#include <iostream>

#include <gtest/gtest.h>

#include "base/core/Clock.h"
#include "base/core/DateUtil.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentListenBefehle.h"
#include "documents/core/tests/AnbotUebernahmeFaelle.h"
#include "documents/core/tests/DialogeTestSupport.h"
#include "purchaseorders/core/BestellungAusAnbot.h"
#include "testsupport/KilledRun.h"
#include "testsupport/OffeneDateien.h"

namespace BestellungAusAnbotTestDetail {

using DialogeTest::Pos;
using zk::AnbotsAuswahl;
using zk::purchaseorders::AusAnbotStand;

// The purchase-order list's files, open for as long as it lives.
class BestellListe {
public:
    explicit BestellListe(const QString& projekt)
        : kopf_(projekt + QStringLiteral(".Z5B"), 100), folge_(projekt + QStringLiteral(".Z5F"), 200) {
        d.art = modZk4_01::DokumentArt::Bestellung;
        d.projekt = projekt;
        d.kopfKanal = kopf_.kanal;
        d.letzter = kopf_.letzter;
        d.folgeKanal = folge_.kanal;
        d.hoechster = folge_.letzter;
    }
    zk::ListenDateien d;

private:
    DialogeTest::Offen kopf_, folge_;
};

class BestellungAusAnbot : public DialogeTest::Projekt {
protected:
    void SetUp() override {
        DialogeTest::Projekt::SetUp();
        zk::test::DateiAnlegen(z5b());
    }
    QString z5b() const { return projekt + QStringLiteral(".Z5B"); }

    // Runs the command for the quote listed at `satzNr` as `anbotNr` with the list's own create step.
    zk::purchaseorders::AusAnbotErgebnis ausfuehren(qint32 satzNr, const QString& anbotNr,
                                                    const QString& nummer, bool mengen = true,
                                                    bool mengenBer = true,
                                                    const std::function<void()>& zwischendurch = {}) {
        BestellListe liste(projekt);
        zk::DokumentListenBefehle befehle(liste.d, {&ui(), &clock(), {}, {}, true});
        const AnbotsAuswahl wahl{satzNr, anbotNr, nummer, mengen, mengenBer};
        return zk::purchaseorders::BestellungAusAnbot(
            liste.d, wahl,
            [&](const QString& n, const zk::KopfFuellen& f) {
                if (zwischendurch) zwischendurch();
                return befehle.NummerAnlegen(n, f);
            },
            &ui());
    }
    GLTyp::BestellungKopf bestellung(const QString& nr) {
        const qint32 s = suchen(z5b(), 103, nr);
        EXPECT_GT(s, 5) << "purchase order " << nr.toStdString();
        return GLTyp::BestellungKopf::fromBytes(satz(z5b(), s));
    }
};

TEST_F(BestellungAusAnbot, ThePurchaseOrderTakesTheQuotesAddressAndTermsWithoutHeaderTexts) {
    clock().set(QDateTime(QDate(2026, 6, 1), QTime(9, 0)));
    const qint32 s = anbot(QStringLiteral("0005"), {Pos{}}, [this](GLTyp::AnbotKopf& a) {
        a.Adr1 = BIBModul01::PadRight(QStringLiteral("Name 1"), 40);
        a.Adr2 = BIBModul01::PadRight(QStringLiteral("Name 2"), 40);
        a.Adr3 = BIBModul01::PadRight(QStringLiteral("Name 3"), 40);
        a.Adr4 = BIBModul01::PadRight(QStringLiteral("Weitere"), 40);
        a.Str = BIBModul01::PadRight(QStringLiteral("Gartenweg 4"), 40);
        a.Plz = BIBModul01::PadRight(QStringLiteral("1010"), 7);
        a.Ort1 = BIBModul01::PadRight(QStringLiteral("Wien"), 40);
        a.Ort2 = BIBModul01::PadRight(QStringLiteral("Innere Stadt"), 40);
        a.LandID = QStringLiteral("AT");
        a.Zei = BIBModul01::PadRight(QStringLiteral("ANB"), 10);
        a.AOrt = BIBModul01::PadRight(QStringLiteral("Wels"), 15);
        a.ZuLo = 12.5, a.ZuSo = 7.25, a.Mwst = 20, a.Waeh = 1, a.pa = 1, a.Rund = 2, a.RabJN = -1;
        a.Bet = 999.5;
        a.Stat = 3;
        a.PtrTxA = kette("a", 139, BIBModul01::PadRight(QStringLiteral("0005"), 10),
                         {QString(), QStringLiteral("Kopftext des Anbots")});
    });
    const auto e = ausfuehren(s, QStringLiteral("0005"), QStringLiteral("B-001"));
    ASSERT_EQ(e.stand, AusAnbotStand::Angelegt);
    EXPECT_TRUE(e.anbotMarkiert);
    const GLTyp::BestellungKopf b = bestellung(QStringLiteral("B-001"));
    const struct {
        const char* feld;
        QString ist, soll;
    } texte[] = {
        {"KdNr", zk::QPRTrim(b.KdNr), QStringLiteral("HUBER")},
        {"Adr1", zk::QPRTrim(b.Adr1), QStringLiteral("Name 1")},
        {"Adr2", zk::QPRTrim(b.Adr2), QStringLiteral("Name 2")},
        {"Adr3", zk::QPRTrim(b.Adr3), QStringLiteral("Name 3")},
        {"Str", zk::QPRTrim(b.Str), QStringLiteral("Gartenweg 4")},
        {"Plz", zk::QPRTrim(b.Plz), QStringLiteral("1010")},
        {"Ort1", zk::QPRTrim(b.Ort1), QStringLiteral("Wien")},
        {"Ort2", zk::QPRTrim(b.Ort2), QStringLiteral("Innere Stadt")},
        {"LandID", b.LandID, QStringLiteral("AT")},
        {"Zei", zk::QPRTrim(b.Zei), QStringLiteral("ANB")},
        {"AOrt", zk::QPRTrim(b.AOrt), QStringLiteral("Wels")},
        {"Tit", zk::QPRTrim(b.Tit), QStringLiteral("Bestellung")},
        {"Lock", zk::QPRTrim(b.Lock), QString()},
    };
    for (const auto& t : texte) EXPECT_EQ(t.ist, t.soll) << t.feld;
    const struct {
        const char* feld;
        double ist, soll;
    } zahlen[] = {
        {"PtrTxI", double(b.PtrTxI), 0},       {"PtrTxB", double(b.PtrTxB), 0},
        {"PtrTxO", double(b.PtrTxO), 0},       {"PtrDrOpt", double(b.PtrDrOpt), 0},
        {"PtrDrForm", double(b.PtrDrForm), 0},
    };
    for (const auto& z : zahlen) EXPECT_EQ(z.ist, z.soll) << z.feld;
    EXPECT_GT(b.PtrPos, 0);
    EXPECT_EQ(anbotKopf(QStringLiteral("0005")).Stat, 1);
}

// The cases every document made from a quote runs alike, for the purchase order.
struct BestellungsArt {
    using Kopf = GLTyp::BestellungKopf;
    static constexpr qint16 kArt = modZk4_01::DokumentArt::Bestellung;
    static constexpr const char* kBuchstabe = "B";
    static constexpr const char* kNrWort = "Bestellungsnummer";
    static constexpr bool kOhneAlternativen = true;
    static zk::AnbotUebernahmeErgebnis Ausfuehren(const QString& projekt, const AnbotsAuswahl& wahl,
                                                  const std::function<void()>& zwischendurch,
                                                  zk::Interaction& ui, const zk::Clock& uhr) {
        BestellListe liste(projekt);
        zk::DokumentListenBefehle befehle(liste.d, {&ui, &uhr, {}, {}, true});
        return zk::purchaseorders::BestellungAusAnbot(
            liste.d, wahl,
            [&](const QString& n, const zk::KopfFuellen& f) {
                if (zwischendurch) zwischendurch();
                return befehle.NummerAnlegen(n, f);
            },
            &ui);
    }
};
}  // namespace BestellungAusAnbotTestDetail

namespace AnbotUebernahmeFaelle {
INSTANTIATE_TYPED_TEST_SUITE_P(Bestellung, AnbotUebernahme, BestellungAusAnbotTestDetail::BestellungsArt);
}  // namespace AnbotUebernahmeFaelle

namespace BestellungAusAnbotTestDetail {

// Killed just before each change of the copy of quote 0005 into B1, then
// the next purchase order B2 from quote 0006: the quote 0005 shows status 1
// exactly when B1 stands complete, and no blank or half B1 is left.
TEST_F(BestellungAusAnbot, KilledAtAnyStepTheQuoteShowsItsPurchaseOrderExactlyWhenItStandsComplete) {
    for (const char* nr : {"0005", "0006"})
        anbot(QString::fromLatin1(nr), {Pos{{}, QStringLiteral("A1"), 4}, Pos{{}, QStringLiteral("A2"), 2}});
    const auto laufen = [this](const QString& anbotNr, const QString& nummer, zk::Interaction& fragen) {
        BestellListe liste(projekt);
        zk::DokumentListenBefehle befehle(liste.d, {&fragen, &clock(), {}, {}, true});
        const AnbotsAuswahl wahl{suchen(z5a(), 100, anbotNr), anbotNr, nummer, true, true};
        return zk::purchaseorders::BestellungAusAnbot(
                   liste.d, wahl,
                   [&](const QString& n, const zk::KopfFuellen& f) { return befehle.NummerAnlegen(n, f); },
                   &fragen)
            .stand;
    };
    const auto ganz = [this](const QString& nr) {
        if (suchen(z5b(), 103, nr) <= 5) return false;
        const GLTyp::BestellungKopf k = bestellung(nr);
        return k.PtrPos > 0 && positionen("B", nr, k.PtrPos).size() == 2;
    };
    const zk::test::FolderSnapshot vorher(folder());
    const auto kind = [&] {
        return laufen(QStringLiteral("0005"), QStringLiteral("B1"), zk::Interaction::current()) ==
                       AusAnbotStand::Angelegt
                   ? 0
                   : 1;
    };
    const zk::test::KilledRun ganzerLauf = zk::test::RunKilledAt(0, kind);
    ASSERT_TRUE(ganzerLauf.ended && ganzerLauf.code == 0) << "the run failed without a kill";
    int kills = 0, faulty = 0;
    for (int k = 1; k <= ganzerLauf.changes; ++k) {
        vorher.restore();
        ASSERT_TRUE(zk::test::RunKilledAt(k, kind).killed) << "change " << k;
        ++kills;
        zk::test::RecordingInteraction nutzer;
        const AusAnbotStand s = laufen(QStringLiteral("0006"), QStringLiteral("B2"), nutzer);
        const bool b1 = ganz(QStringLiteral("B1"));
        const bool falsch = (anbotKopf(QStringLiteral("0005")).Stat == 1) != b1 ||
                            (!b1 && suchen(z5b(), 103, QStringLiteral("B1")) > 5);
        const bool zweiter = s != AusAnbotStand::Angelegt || !ganz(QStringLiteral("B2")) ||
                             anbotKopf(QStringLiteral("0006")).Stat != 1 || !nutzer.texts.isEmpty();
        if ((falsch || zweiter) && ++faulty <= 3)
            ADD_FAILURE() << "killed before change " << k << " of " << ganzerLauf.changes << ": B1 complete "
                          << b1 << ", 0005 status " << anbotKopf(QStringLiteral("0005")).Stat;
    }
    vorher.restore();
    std::cout << "[ kill     ] purchase orders from quotes: " << kills << " killed runs, " << faulty
              << " faulty (the quote's status not its purchase order's, or a half purchase order)"
              << std::endl;
    EXPECT_EQ(faulty, 0);
}

}  // namespace BestellungAusAnbotTestDetail
