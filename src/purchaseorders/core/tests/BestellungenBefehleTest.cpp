// The list commands run for purchase orders: creating one (its prompt and
// message, the proposal, a lower-case number existing in upper case, the
// print-option rule of the old dates), copying one (every chain its own, the
// print form included; alternatives cleared; the delivery state kept; the
// sign of the user, today's date, blank second town line and lock), deleting
// one or several (protected or held by another user: one message each, the
// count only read again) and the write protection.
#include <set>

#include <gtest/gtest.h>

#include "base/core/DateUtil.h"
#include "base/core/QuickPak.h"
#include "base/storage/ChannelIo.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DruckOptionen.h"
#include "grid/core/GridModel.h"
#include "purchaseorders/core/Zk4BestListeLogik.h"
#include "quotes/core/tests/AnbotsTestSupport.h"
#include "quotes/core/tests/KopieKettenTestSupport.h"

namespace BestellungenBefehleTestDetail {

using zk::quotes::AnbotsBefehle;
using zk::quotes::ListenZeile;

const UebernahmeTest::Art& Bestellungen() { return UebernahmeTest::Arten().at(3); }

// The purchase-order list's two files, open for as long as it lives.
struct Liste : AnbotsTest::Liste {
    explicit Liste(const QString& projekt) : AnbotsTest::Liste(projekt, modZk4_01::DokumentArt::Bestellung) {
        EXPECT_TRUE(d.kopfPfad().endsWith(QLatin1String(".Z5B")));
    }
};

class BestellungenBefehle : public AnbotsTest::Fixture {
protected:
    void SetUp() override {
        AnbotsTest::Fixture::SetUp();
        dateiAnlegen(Bestellungen());
    }
    // The commands as the list runs them: this test's answerer and clock, the purchase orders' copy rules.
    zk::quotes::BefehlsUmgebung bestellUmgebung() {
        zk::quotes::BefehlsUmgebung u = umgebung();
        u.kopie = Zk4BestListeLogik::KopieRegeln();
        u.nummerInSchluesselForm = true;
        return u;
    }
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

TEST_F(BestellungenBefehle, CreatingAPurchaseOrderAsksWithItsWordsAndInsertsItInItsPlace) {
    struct Fall {
        const char* name;
        QStringList vorher;
        const char* vorschlag;
        std::optional<QString> antwort;
        const char* meldung;  // nullptr: none
        QStringList danach;
    };
    const Fall faelle[] = {
        {"empty file", {}, "0001", QStringLiteral("0001"), nullptr, {"0001"}},
        {"sorted place",
         {"B-002", "B-009"},
         "B-010",
         QStringLiteral("B-005"),
         nullptr,
         {"B-002", "B-005", "B-009"}},
        {"lower case stored upper", {"B-002"}, "B-003", QStringLiteral("b-003"), nullptr, {"B-002", "B-003"}},
        {"cancel", {"B-002"}, "B-003", std::nullopt, nullptr, {"B-002"}},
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
    clock().set(QDateTime(QDate(2026, 5, 2), QTime(9, 0)));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QFile::remove(projekt + QStringLiteral(".Z5B"));
        for (const QString& n : f.vorher) bestellung(n);
        const QByteArray vorher = z5b();
        Liste liste(projekt);
        AnbotsBefehle befehle(liste.d, bestellUmgebung());
        EXPECT_EQ(befehle.NummerVorschlag(), QString::fromLatin1(f.vorschlag));
        ui().expectInput(QStringLiteral("Neue Bestellungsnummer eingeben"), f.antwort);
        if (f.meldung) ui().expectMessage(QString::fromUtf8(f.meldung));
        const zk::quotes::AnlegenErgebnis e = befehle.AnbotAnlegen(QStringLiteral("Bestellung anlegen"));
        ui().verifyAllUsed();
        EXPECT_EQ(ui().askedInputs().back().title, QStringLiteral("Bestellung anlegen"));
        if (f.meldung) EXPECT_EQ(ui().shownMessages().back().title, QStringLiteral("Hinweis"));
        EXPECT_EQ(bestellNummern(), f.danach);
        EXPECT_EQ(liste.d.letzter, 5 + f.danach.size());
        if (f.danach.size() == f.vorher.size()) {
            EXPECT_FALSE(e.angelegt());
            EXPECT_EQ(z5b(), vorher) << "nothing written";
            continue;
        }
        ASSERT_TRUE(e.angelegt());
        const GLTyp::BestellungKopf k = kopfVon(e.nummer);
        EXPECT_EQ(e.satzNr, bestellZeile(e.nummer).satzNr);
        EXPECT_EQ(k.Dat, zk::Date2Num(QDate(2026, 5, 2)));
        EXPECT_EQ(k.Zei.trimmed(), QStringLiteral("Ing. ICH"));
        EXPECT_EQ(k.PtrDrOpt, 0) << "no print options of its own from 31.03.2002 on";
    }
}

// Before 31.03.2002 a new purchase order starts with the home currency on its printouts.
TEST_F(BestellungenBefehle, BeforeTheEndOfMarch2002ANewPurchaseOrderGetsItsPrintOptions) {
    clock().set(QDateTime(QDate(2002, 3, 30), QTime(9, 0)));
    Liste liste(projekt);
    AnbotsBefehle befehle(liste.d, bestellUmgebung());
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
        AnbotsBefehle befehle(liste.d, bestellUmgebung());
        ui().expectInput(QStringLiteral("Neue Bestellungsnummer eingeben"), QStringLiteral("B-010"));
        const zk::quotes::KopieErgebnis e = befehle.AnbotKopieren(bestellZeile(QStringLiteral("B-002")));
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
    AnbotsBefehle befehle(liste.d, bestellUmgebung());
    ui().expectInput(QStringLiteral("Neue Bestellungsnummer eingeben"), QStringLiteral("B-002"));
    ASSERT_TRUE(befehle.AnbotKopieren(bestellZeile(QStringLiteral("B-001"))).kopiert);
    const GLTyp::BestellungKopf k = kopfVon(QStringLiteral("B-002"));
    EXPECT_EQ(k.PtrTxB, 0);
    EXPECT_EQ(k.PtrDrForm, 0);
    EXPECT_EQ(k.PtrPos, 0);
    EXPECT_NE(k.PtrTxI, 0);
}

TEST_F(BestellungenBefehle, DeletingAsksWithThePurchaseOrderWordsAndKeepsLockedOnes) {
    struct Fall {
        const char* name;
        QByteArray lock2;
        QString aktiv;
        QStringList markiert;
        int antwort;
        const char* frage;
        const char* meldung;
        QStringList danach;
    };
    const QString n1 = QStringLiteral("B-1"), n2 = QStringLiteral("B-2"), n3 = QStringLiteral("B-3");
    const Fall faelle[] = {
        {"one",
         "",
         n2,
         {},
         zk::MsgAnswer::vbYes,
         "Wollen Sie die Bestellung ´B-2´ wirklich löschen?",
         nullptr,
         {n1, n3}},
        {"one, no", "", n2, {}, zk::MsgAnswer::vbNo, "´B-2´", nullptr, {n1, n2, n3}},
        {"three marked, one write-protected",
         "******",
         n1,
         {n1, n2, n3},
         zk::MsgAnswer::vbYes,
         "Wollen Sie die markierten Bestellungen wirklich löschen?",
         "Satz ist schreibgeschützt!",
         {n2}},
        {"three marked, one held by another user",
         "MAX",
         n1,
         {n1, n2, n3},
         zk::MsgAnswer::vbYes,
         "markierten Bestellungen",
         "´MAX´ bearbeitet",
         {n2}},
        {"own lock is deleted", "ICH", n2, {}, zk::MsgAnswer::vbYes, "´B-2´", nullptr, {n1, n3}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QFile::remove(projekt + QStringLiteral(".Z5B"));
        bestellung(n1, "");
        bestellung(n2, f.lock2);
        bestellung(n3, "");
        Liste liste(projekt);
        AnbotsBefehle befehle(liste.d, bestellUmgebung());
        ui().expectMessage(QString::fromUtf8(f.frage), f.antwort);
        if (f.meldung) ui().expectMessage(QString::fromUtf8(f.meldung));
        std::vector<ListenZeile> markiert;
        for (const QString& m : f.markiert) markiert.push_back(bestellZeile(m));
        const zk::quotes::LoeschErgebnis e = befehle.AnboteLoeschen(bestellZeile(f.aktiv), markiert);
        ui().verifyAllUsed();
        EXPECT_EQ(bestellNummern(), f.danach);
        EXPECT_EQ(liste.d.letzter, 5 + f.danach.size());
        EXPECT_EQ(int(e.geloescht.size()), 3 - f.danach.size());
    }
}

// The count after a delete is the file's (another copy appended meanwhile);
// the list never writes it back, and an empty list deletes nothing.
TEST_F(BestellungenBefehle, TheCountAfterADeleteIsOnlyReadAgain) {
    {
        Liste leer(projekt);
        AnbotsBefehle befehle(leer.d, bestellUmgebung());
        EXPECT_FALSE(befehle.AnboteLoeschen({}, {}).gefragt);
    }
    bestellung(QStringLiteral("B-1"));
    bestellung(QStringLiteral("B-2"));
    Liste liste(projekt);
    AnbotsBefehle befehle(liste.d, bestellUmgebung());
    bestellung(QStringLiteral("B-3"));  // another copy, after the list read its count
    ui().expectMessage(QStringLiteral("´B-1´"), zk::MsgAnswer::vbYes);
    EXPECT_EQ(befehle.AnboteLoeschen(bestellZeile(QStringLiteral("B-1")), {}).geloescht.size(), 1u);
    EXPECT_EQ(bestellNummern(), (QStringList{"B-2", "B-3"}));
    EXPECT_EQ(liste.d.letzter, 7);
    qint32 imKopf = 0;
    ASSERT_TRUE(BIBModul01::DB_GetIndex(imKopf, liste.d.kopfKanal));
    EXPECT_EQ(imKopf, 7);
}

TEST_F(BestellungenBefehle, WriteProtectionOnAndOffForTheMarkedPurchaseOrders) {
    const struct {
        const char* name;
        bool ein;
        QByteArray lock;
        const char* meldung;
        QString danach;
    } faelle[] = {
        {"on, free", true, "", nullptr, QStringLiteral("******")},
        {"on, held by another user", true, "MAX", "´MAX´ bearbeitet", QStringLiteral("MAX")},
        {"off, protected", false, "******", nullptr, QString()},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        QFile::remove(projekt + QStringLiteral(".Z5B"));
        bestellung(QStringLiteral("B-1"), "");
        bestellung(QStringLiteral("B-2"), f.lock);
        zk::grid::GridModel grid;
        grid.setMaxCols(Zk4BestListeLogik::kSpalten);
        grid.setMaxRows(2);
        for (int r = 1; r <= 2; ++r) grid.setText(1, r, QStringLiteral("B-%1").arg(r));
        grid.setMarked(2, true);
        Liste liste(projekt);
        AnbotsBefehle befehle(liste.d, bestellUmgebung());
        const Zk4AnbotsListeLogik::Schutz vorher =
            Zk4BestListeLogik::SchutzDerZeilen(grid, liste.d.kopfKanal, liste.d.letzter);
        EXPECT_TRUE(vorher.ein);
        EXPECT_EQ(vorher.aus, !f.lock.isEmpty());
        if (f.meldung) ui().expectMessage(QString::fromUtf8(f.meldung));
        f.ein ? befehle.SchreibschutzEin(grid) : befehle.SchreibschutzAus(grid);
        ui().verifyAllUsed();
        EXPECT_EQ(kopfVon(QStringLiteral("B-2")).Lock.trimmed(), f.danach);
        EXPECT_EQ(kopfVon(QStringLiteral("B-1")).Lock.trimmed(), QString()) << "a row not marked is left";
    }
}

}  // namespace BestellungenBefehleTestDetail
