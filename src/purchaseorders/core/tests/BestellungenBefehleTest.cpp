// The list commands run for purchase orders: creating one (its prompt and
// message, the proposal, a lower-case number existing in upper case, the
// print-option rule of the old dates), copying one (every chain its own, the
// print form included; alternatives cleared; the delivery state kept; the
// sign of the user, today's date, blank second town line and lock), and the
// cases every kind's list runs (ListenBefehleFaelle.h): deleting one or
// several (protected or held by another user: one message each, the count
// only read again) and the write protection.
#include <set>

#include <gtest/gtest.h>

#include "base/core/DateUtil.h"
#include "base/core/QuickPak.h"
#include "base/storage/ChannelIo.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentListenBefehle.h"
#include "documents/core/DruckOptionen.h"
#include "documents/core/tests/KopieKettenTestSupport.h"
#include "documents/core/tests/ListenBefehleFaelle.h"
#include "documents/core/tests/ListenBefehleTestSupport.h"
#include "grid/core/GridModel.h"
#include "purchaseorders/core/Zk4BestListeLogik.h"

namespace BestellungenBefehleTestDetail {

using Befehle = zk::DokumentListenBefehle;
using zk::ListenZeile;

const UebernahmeTest::Art& Bestellungen() { return UebernahmeTest::Arten().at(3); }

// The cases the list commands run alike for every kind, for the purchase-order
// list: its copy rules and numbers in the key form; the write protection
// first reads the rows' protection from the file as the list does.
struct BestellungsArt {
    using Kopf = GLTyp::BestellungKopf;
    static constexpr qint16 kArt = modZk4_01::DokumentArt::Bestellung;
    static constexpr const char* kNummern[3] = {"B-1", "B-2", "B-3"};
    static constexpr const char* kFrageMehrere = "Wollen Sie die markierten Bestellungen wirklich löschen?";
    static constexpr int kSpalten = Zk4BestListeLogik::kSpalten;
    static constexpr const char* kNummernFrage = "Neue Bestellungsnummer eingeben";
    static constexpr const char* kAnlegen = "Bestellung anlegen";
    static inline const QDate kAnlegeTag{2026, 5, 2};
    static constexpr const char* kNummerWort = "Bestellungsnummer";
    static constexpr const char* kVorschlagDanach = "B-4";
    static std::vector<ListenBefehleFaelle::AnlegeFall> AnlegeFaelle() {
        return {
            {"lower case stored upper",
             {"B-002"},
             "B-003",
             QStringLiteral("b-003"),
             nullptr,
             {"B-002", "B-003"}},
            {"lower case existing in upper case",
             {"B-002"},
             "B-003",
             QStringLiteral("b-002"),
             "Bestellungsnummer ´B-002´ bereits vorhanden.\nDer Anlegevorgang wird abgebrochen !",
             {"B-002"}},
            {"no proposal past 10 characters",
             {"ZZZZZZZZZZ"},
             "",
             QStringLiteral("A"),
             nullptr,
             {"A", "ZZZZZZZZZZ"}},
        };
    }
    static void NeuPruefen(const Kopf&) {}
    static const UebernahmeTest::Art& Uebernahme() { return Bestellungen(); }
    static QString FrageEinzeln(const QString& nr) {
        return QStringLiteral("Wollen Sie die Bestellung ´") + nr + QStringLiteral("´ wirklich löschen?");
    }
    static zk::BefehlsUmgebung Umgebung(zk::BefehlsUmgebung u) {
        u.kopie = Zk4BestListeLogik::KopieRegeln();
        u.nummerInSchluesselForm = true;
        return u;
    }
    static void Schutz(const zk::grid::GridModel& grid, const zk::ListenDateien& d, bool gesperrt) {
        const DokumentListeRegeln::Schutz vorher =
            Zk4BestListeLogik::SchutzDerZeilen(grid, d.kopfKanal, d.letzter);
        EXPECT_TRUE(vorher.ein);
        EXPECT_EQ(vorher.aus, gesperrt);
    }
};

// The purchase-order list's two files, open for as long as it lives.
struct Liste : ListenBefehleTest::Liste {
    explicit Liste(const QString& projekt)
        : ListenBefehleTest::Liste(projekt, modZk4_01::DokumentArt::Bestellung) {
        EXPECT_TRUE(d.kopfPfad().endsWith(QLatin1String(".Z5B")));
    }
};

class BestellungenBefehle : public ListenBefehleTest::Fixture {
protected:
    void SetUp() override {
        ListenBefehleTest::Fixture::SetUp();
        dateiAnlegen(Bestellungen());
    }
    // The commands as the list runs them: this test's answerer and clock, the purchase orders' copy
    // rules.
    zk::BefehlsUmgebung bestellUmgebung() { return BestellungsArt::Umgebung(umgebung()); }
    void bestellung(const QString& nr, const QByteArray& lock = "", int npos = 1) {
        dokument(Bestellungen(), nr, lock, npos);
    }
    GLTyp::BestellungKopf kopfVon(const QString& nr) {
        return Fixture::kopfVon<GLTyp::BestellungKopf>(Bestellungen(), nr);
    }
    void aendern(const QString& nr, const std::function<void(GLTyp::BestellungKopf&)>& f) {
        UebernahmeTest::Projekt p(projekt, Bestellungen());
        const qint32 s = p.suchen(nr);
        GLTyp::BestellungKopf k = GLTyp::BestellungKopf::fromBytes(p.satz(s));
        f(k);
        ASSERT_TRUE(zk::storage::PutRecord(p.kopf, s, k.toBytes()).ok());
    }
    QStringList bestellNummern() { return nummernVon<GLTyp::BestellungKopf>(Bestellungen()); }
    ListenZeile bestellZeile(const QString& nr) { return zeileVon(Bestellungen(), nr); }
    QByteArray z5b() { return dateiVon(Bestellungen()); }
};

// Before 31.03.2002 a new purchase order starts with the home currency on its printouts.
TEST_F(BestellungenBefehle, BeforeTheEndOfMarch2002ANewPurchaseOrderGetsItsPrintOptions) {
    clock().set(QDateTime(QDate(2002, 3, 30), QTime(9, 0)));
    Liste liste(projekt);
    Befehle befehle(liste.d, bestellUmgebung());
    ASSERT_TRUE(befehle.NummerAnlegen(QStringLiteral("B-1")).angelegt());
    const GLTyp::BestellungKopf k = kopfVon(QStringLiteral("B-1"));
    ASSERT_NE(k.PtrDrOpt, 0);
    QList<QVariant> optionen(modZk4_01::kDruckOptAnzahl + 1);
    qint32 start = k.PtrDrOpt;
    ASSERT_TRUE(
        modZk4_01::DruckOptionenLesenSchreiben(1, start, liste.d.folgeKanal, liste.d.hoechster, optionen));
    EXPECT_EQ(optionen[5].toInt(), 0);
    EXPECT_EQ(optionen[30].toInt(), 0);
}

using KopieKettenTest::Kette;
const Kette kBestellKetten[] = {
    {"PtrTxI", "i", 139, true},    {"PtrTxB", "b", 139, true},     {"PtrTxO", "o", 139, true},
    {"PtrDrOpt", " ", 149, false}, {"PtrDrForm", " ", 149, false},
};

// A copied purchase order owns a copy of every chain: the three header texts,
// the positions with their long texts and calculations, the print options
// and the print form. No block is shared with the source.
TEST_F(BestellungenBefehle, TheCopyHasItsOwnCopyOfEveryChainThePrintFormIncluded) {
    clock().set(QDateTime(QDate(2026, 6, 1), QTime(11, 0)));
    bestellung(QStringLiteral("B-001"), "******", 3);
    bestellung(QStringLiteral("B-002"), "MAX", 3);
    aendern(QStringLiteral("B-002"), [](GLTyp::BestellungKopf& k) {
        k.Stat = 2;
        k.Ort1 = QStringLiteral("Wien");
        k.Ort2 = QStringLiteral("Innere Stadt");
        k.Zei = QStringLiteral("ALT");
        k.Ort0 = QStringLiteral("KW 12");
    });
    {
        UebernahmeTest::Projekt p(projekt, Bestellungen());
        const qint32 s = p.suchen(QStringLiteral("B-002"));
        const GLTyp::BestellungKopf k = GLTyp::BestellungKopf::fromBytes(p.satz(s));
        // The second position is an alternative.
        QList<GLTyp::PosSatz> pos(10);
        QList<qint32> bl{0, k.PtrPos};
        qint16 n = 0;
        ASSERT_TRUE(modZk4_01::PositionenLesenSchreiben(1, "B", k.Nr, p.folge, p.hoechster, pos, bl, n).ok);
        pos[2].Wp = QStringLiteral("W");
        ASSERT_TRUE(modZk4_01::PositionenLesenSchreiben(2, "B", k.Nr, p.folge, p.hoechster, pos, bl, n).ok);
    }
    {
        Liste liste(projekt);
        Befehle befehle(liste.d, bestellUmgebung());
        ui().expectInput(QStringLiteral("Neue Bestellungsnummer eingeben"), QStringLiteral("B-010"));
        const zk::KopieErgebnis e = befehle.Kopieren(bestellZeile(QStringLiteral("B-002")));
        ui().verifyAllUsed();
        EXPECT_EQ(ui().askedInputs().back().title, QStringLiteral("Bestellung ´B-002´ kopieren"));
        ASSERT_TRUE(e.kopiert);
        EXPECT_EQ(e.neu.satzNr, 8);
    }
    UebernahmeTest::Projekt p(projekt, Bestellungen());
    const QByteArray a = p.satz(7), b = p.satz(8);
    const GLTyp::BestellungKopf q = GLTyp::BestellungKopf::fromBytes(a),
                                k = GLTyp::BestellungKopf::fromBytes(b);
    EXPECT_EQ(k.Nr, QStringLiteral("B-010     "));
    EXPECT_EQ(k.Dat, zk::Date2Num(QDate(2026, 6, 1)));
    EXPECT_EQ(k.Zei.trimmed(), QStringLiteral("Ing. ICH"));
    EXPECT_EQ(k.Lock.trimmed(), QString()) << "the copy of a held purchase order is not held";
    EXPECT_EQ(k.Ort2.trimmed(), QString());
    EXPECT_EQ(k.Ort1.trimmed(), QStringLiteral("Wien"));
    EXPECT_EQ(k.Ort0.trimmed(), QStringLiteral("KW 12"));
    EXPECT_EQ(k.Stat, 2) << "the delivery state is the source's";
    EXPECT_EQ(k.Tit, q.Tit);
    EXPECT_EQ(k.KdNr, q.KdNr);

    EXPECT_NE(k.PtrDrForm, q.PtrDrForm) << "source and copy have print forms of their own";
    QList<GLTyp::PosSatz> pa, pb;
    ASSERT_NO_FATAL_FAILURE(KopieKettenTest::KopieGleichUndEigen<GLTyp::BestellungKopf>(
        p, kBestellKetten, "B", a, b, QStringLiteral("B-002     "), QStringLiteral("B-010     "), pa, pb));
    EXPECT_EQ(pa[2].Wp, QStringLiteral("W"));
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(pb[i].Wp.trimmed(), QString()) << "position " << i;
}

// A chain start of 0 copies nothing and stays 0.
TEST_F(BestellungenBefehle, MissingChainsStayMissingInTheCopy) {
    bestellung(QStringLiteral("B-001"), "", 0);
    aendern(QStringLiteral("B-001"), [](GLTyp::BestellungKopf& k) { k.PtrTxB = 0, k.PtrDrForm = 0; });
    Liste liste(projekt);
    Befehle befehle(liste.d, bestellUmgebung());
    ui().expectInput(QStringLiteral("Neue Bestellungsnummer eingeben"), QStringLiteral("B-002"));
    ASSERT_TRUE(befehle.Kopieren(bestellZeile(QStringLiteral("B-001"))).kopiert);
    const GLTyp::BestellungKopf k = kopfVon(QStringLiteral("B-002"));
    EXPECT_EQ(k.PtrTxB, 0);
    EXPECT_EQ(k.PtrDrForm, 0);
    EXPECT_EQ(k.PtrPos, 0);
    EXPECT_NE(k.PtrTxI, 0);
}

}  // namespace BestellungenBefehleTestDetail

namespace ListenBefehleFaelle {
INSTANTIATE_TYPED_TEST_SUITE_P(Bestellung, ListenBefehle, BestellungenBefehleTestDetail::BestellungsArt);
}  // namespace ListenBefehleFaelle
