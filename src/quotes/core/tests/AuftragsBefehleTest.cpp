// The quote list's commands run for the order list: creating an order (its
// prompt and message, no print-option rule, no question for the order made
// from a quote), copying one with its own copy of every chain, the print
// form included, and the cases every kind's list runs (ListenBefehleFaelle.h):
// deleting one or several (an order held by another user stays; the count is
// only read again) and the write protection of orders.
#include <set>

#include <gtest/gtest.h>

#include "base/core/QuickPak.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/tests/KopieKettenTestSupport.h"
#include "documents/core/tests/ListenBefehleFaelle.h"
#include "grid/core/GridModel.h"
#include "quotes/core/tests/AnbotsTestSupport.h"

namespace AuftragsBefehleTestDetail {

using zk::quotes::AnbotsBefehle;
using zk::quotes::ListenZeile;

const UebernahmeTest::Art& Auftraege() { return UebernahmeTest::Arten().at(2); }

// The order list's two files, open for as long as it lives.
struct Liste : AnbotsTest::Liste {
    explicit Liste(const QString& projekt) : AnbotsTest::Liste(projekt, modZk4_01::DokumentArt::Auftrag) {
        EXPECT_TRUE(d.kopfPfad().endsWith(QLatin1String(".Z5G")));
    }
};

class AuftragsBefehle : public AnbotsTest::Fixture {
protected:
    void SetUp() override {
        AnbotsTest::Fixture::SetUp();
        dateiAnlegen(Auftraege());
    }
    void auftrag(const QString& nr, const QByteArray& lock = "", int npos = 1) {
        dokument(Auftraege(), nr, lock, npos);
    }
    GLTyp::AuftragKopf kopfVon(const QString& nr) {
        return Fixture::kopfVon<GLTyp::AuftragKopf>(Auftraege(), nr);
    }
    QStringList auftragsNummern() { return nummernVon<GLTyp::AuftragKopf>(Auftraege()); }
    ListenZeile auftragsZeile(const QString& nr) { return zeileVon(Auftraege(), nr); }
    QByteArray z5g() { return dateiVon(Auftraege()); }
};

// The order made from a quote hands its number over: no question.
TEST_F(AuftragsBefehle, TheCreateStepWithAGivenNumberAsksNothing) {
    auftrag(QStringLiteral("0002"));
    Liste liste(projekt);
    AnbotsBefehle befehle(liste.d, umgebung());
    const zk::quotes::AnlegenErgebnis neu = befehle.NummerAnlegen(QStringLiteral(" 0001 "));
    EXPECT_TRUE(neu.angelegt());
    EXPECT_EQ(neu.satzNr, 6);
    EXPECT_TRUE(befehle.NummerAnlegen(QString()).nummer.isEmpty());
    ui().expectMessage(QStringLiteral("Auftragsnummer ´0002´ bereits vorhanden."));
    EXPECT_TRUE(befehle.NummerAnlegen(QStringLiteral("0002")).vorhanden);
    ui().verifyAllUsed();
    EXPECT_TRUE(ui().askedInputs().empty());
    EXPECT_EQ(auftragsNummern(), (QStringList{"0001", "0002"}));
}

using KopieKettenTest::Kette;
const Kette kAuftragsKetten[] = {
    {"PtrTxD", "d", 139, true},
    {"PtrTxE", "e", 139, true},
    {"PtrDrOpt", " ", 149, false},
    {"PtrDrForm", " ", 149, false},
};

qint32 Feld(const QByteArray& satz, const char* name) {
    return KopieKettenTest::Feld<GLTyp::AuftragKopf>(satz, name);
}

// A copied order owns a copy of every chain: head text, notes, positions
// with their long texts and calculations, print options and print form. No
// block is shared with the source; the copy is neither protected nor held
// and is linked to no opportunity.
TEST_F(AuftragsBefehle, TheCopyOfAnOrderHasItsOwnCopyOfEveryChain) {
    clock().set(QDateTime(QDate(2026, 6, 1), QTime(11, 0)));
    auftrag(QStringLiteral("0001"), "******", 3);
    auftrag(QStringLiteral("0002"), "MAX", 3);
    {
        Liste liste(projekt);
        AnbotsBefehle befehle(liste.d, umgebung());
        ui().expectInput(QStringLiteral("Neue Auftragsnummer eingeben"), QStringLiteral("0010"));
        const zk::quotes::KopieErgebnis e = befehle.AnbotKopieren(auftragsZeile(QStringLiteral("0002")));
        ui().verifyAllUsed();
        EXPECT_EQ(ui().askedInputs().back().title, QStringLiteral("Auftrag '0002' kopieren"));
        ASSERT_TRUE(e.kopiert);
        EXPECT_EQ(e.neu.satzNr, 8);
        EXPECT_EQ(liste.d.letzter, 8);
    }
    UebernahmeTest::Projekt p(projekt, Auftraege());
    const QByteArray a = p.satz(7), b = p.satz(8);
    const GLTyp::AuftragKopf q = GLTyp::AuftragKopf::fromBytes(a), k = GLTyp::AuftragKopf::fromBytes(b);
    EXPECT_EQ(k.Nr, QStringLiteral("0010      "));
    EXPECT_EQ(k.Dat, zk::Date2Num(QDate(2026, 6, 1)));
    EXPECT_EQ(k.Zei.trimmed(), QStringLiteral("Ing. ICH"));
    EXPECT_EQ(k.Lock.trimmed(), QString()) << "the copy of a held order is not held";
    EXPECT_EQ(k.Stat, 0);
    EXPECT_EQ(k.PtrCRM, 0);
    EXPECT_NE(q.PtrCRM, 0);
    EXPECT_EQ(k.Tit, q.Tit);
    EXPECT_EQ(k.KdNr, q.KdNr);

    QList<GLTyp::PosSatz> pa, pb;
    ASSERT_NO_FATAL_FAILURE(KopieKettenTest::KopieGleichUndEigen<GLTyp::AuftragKopf>(
        p, kAuftragsKetten, "G", a, b, QStringLiteral("0002      "), QStringLiteral("0010      "), pa, pb));
}

// An order without head text, notes or positions: the copy has none either.
TEST_F(AuftragsBefehle, MissingChainsOfAnOrderStayMissingInTheCopy) {
    auftrag(QStringLiteral("0001"), "", 0);
    {
        UebernahmeTest::Projekt p(projekt, Auftraege());
        QByteArray b = p.satz(6);
        for (const char* f : {"PtrTxD", "PtrTxE", "PtrDrForm"})
            b.replace(GLTyp::FindField(GLTyp::AuftragKopf::kFields, f)->offset, 4, zk::MKL(0));
        ASSERT_TRUE(zk::storage::PutRecord(p.kopf, 6, b).ok());
    }
    Liste liste(projekt);
    AnbotsBefehle befehle(liste.d, umgebung());
    ui().expectInput(QStringLiteral("Neue Auftragsnummer eingeben"), QStringLiteral("0002"));
    ASSERT_TRUE(befehle.AnbotKopieren(auftragsZeile(QStringLiteral("0001"))).kopiert);
    const GLTyp::AuftragKopf k = kopfVon(QStringLiteral("0002"));
    EXPECT_EQ(k.PtrTxD, 0);
    EXPECT_EQ(k.PtrTxE, 0);
    EXPECT_EQ(k.PtrDrForm, 0);
    EXPECT_EQ(k.PtrPos, 0);
    EXPECT_NE(k.PtrDrOpt, 0);
}

// The cases the list commands run alike for every kind, for the order list.
struct AuftragsArt {
    using Kopf = GLTyp::AuftragKopf;
    static constexpr qint16 kArt = modZk4_01::DokumentArt::Auftrag;
    static constexpr const char* kNummern[3] = {"0001", "0002", "0003"};
    static constexpr const char* kFrageMehrere = "Wollen Sie die markierten Aufträge wirklich löschen?";
    static constexpr int kSpalten = 12;
    static constexpr const char* kNummernFrage = "Neue Auftragsnummer eingeben";
    static constexpr const char* kAnlegen = "Auftrag anlegen";
    static inline const QDate kAnlegeTag{2001, 5, 2};
    static constexpr const char* kNummerWort = "Auftragsnummer";
    static constexpr const char* kVorschlagDanach = "0004";
    // The order list runs the create cases every kind runs, and no others.
    static std::vector<ListenBefehleFaelle::AnlegeFall> AnlegeFaelle() { return {}; }
    // A new order starts open; orders know no print-option rule for dates before 31.03.2002.
    static void NeuPruefen(const Kopf& k) { EXPECT_EQ(k.Stat, 0); }
    static const UebernahmeTest::Art& Uebernahme() { return Auftraege(); }
    static QString FrageEinzeln(const QString& nr) {
        return QStringLiteral("Wollen Sie den Auftrag ´") + nr + QStringLiteral("´ wirklich löschen?");
    }
    static zk::quotes::BefehlsUmgebung Umgebung(zk::quotes::BefehlsUmgebung u) { return u; }
    static void Schutz(const zk::grid::GridModel&, const zk::quotes::AnbotsDateien&, bool) {}
};

}  // namespace AuftragsBefehleTestDetail

namespace ListenBefehleFaelle {
INSTANTIATE_TYPED_TEST_SUITE_P(Auftrag, ListenBefehle, AuftragsBefehleTestDetail::AuftragsArt);
}  // namespace ListenBefehleFaelle
