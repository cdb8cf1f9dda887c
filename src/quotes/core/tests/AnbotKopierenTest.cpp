// Copying a quote from the list: the new header's fields and its own copy of
// every chain, the print form included; missing chains stay missing; a
// cancelled or refused number writes nothing; a source moved meanwhile.
#include <set>

#include <gtest/gtest.h>

#include "base/core/QuickPak.h"
#include "base/storage/Chains.h"
#include "documents/core/tests/KopieKettenTestSupport.h"
#include "quotes/core/tests/AnbotsTestSupport.h"

namespace AnbotKopierenTestDetail {

using zk::quotes::AnbotsBefehle;

class AnbotKopieren : public AnbotsTest::Fixture {
protected:
    void SetUp() override {
        AnbotsTest::Fixture::SetUp();
        anbote({QStringLiteral("0001"), QStringLiteral("0002")}, "TST");
        // The source has a status and a few fields of its own.
        UebernahmeTest::Projekt p(projekt, AnbotsTest::Anbote());
        QByteArray b = p.satz(7);
        b.replace(388, 2, zk::MKI(3));                         // Stat
        b.replace(368, 8, zk::MKD(1234.5));                    // Bet
        b.replace(402, 4, zk::MKL(16000));                     // EriDat
        b.replace(424, 10, "Bauherr 4 ");                      // Adr4
        b.replace(410, 4, QByteArray("\x81\x02\x00\x04", 4));  // Bit
        EXPECT_TRUE(zk::storage::PutRecord(p.kopf, 7, b).ok());
    }
    zk::quotes::KopieErgebnis kopieren(const QString& quelle, std::optional<QString> neu,
                                       const char* meldung = nullptr) {
        AnbotsTest::Liste liste(projekt);
        AnbotsBefehle befehle(liste.d, umgebung());
        ui().expectInput(QStringLiteral("Neue Anbotnummer eingeben"), std::move(neu));
        if (meldung) ui().expectMessage(QString::fromUtf8(meldung));
        const zk::quotes::KopieErgebnis e = befehle.AnbotKopieren(zeile(quelle));
        EXPECT_EQ(ui().askedInputs().back().title,
                  QStringLiteral("Anbot ´") + quelle + QStringLiteral("´ kopieren"));
        ui().verifyAllUsed();
        return e;
    }
};

using KopieKettenTest::Kette;
const Kette kKetten[] = {
    {"PtrTxA", "a", 139, true},     {"PtrNotiz", "n", 139, true}, {"PtrDrOpt", " ", 149, false},
    {"PtrDrForm", " ", 149, false}, {"PtrGlob", "g", 149, false},
};

qint32 Feld(const QByteArray& satz, const char* name) {
    return KopieKettenTest::Feld<GLTyp::AnbotKopf>(satz, name);
}

TEST_F(AnbotKopieren, TheCopyHasItsOwnFieldsAndItsOwnCopyOfEveryChain) {
    clock().set(QDateTime(QDate(2026, 6, 1), QTime(11, 0)));
    const zk::quotes::KopieErgebnis e = kopieren(QStringLiteral("0002"), QStringLiteral("0010"));
    ASSERT_TRUE(e.kopiert);
    EXPECT_EQ(e.neu.nummer, QStringLiteral("0010"));
    EXPECT_EQ(e.neu.satzNr, 8);

    UebernahmeTest::Projekt p(projekt, AnbotsTest::Anbote());
    const QByteArray a = p.satz(7), b = p.satz(8);
    const GLTyp::AnbotKopf q = GLTyp::AnbotKopf::fromBytes(a), k = GLTyp::AnbotKopf::fromBytes(b);
    EXPECT_EQ(k.Nr, QStringLiteral("0010      "));
    EXPECT_EQ(k.Dat, zk::Date2Num(QDate(2026, 6, 1)));
    EXPECT_EQ(k.Zei.trimmed(), QStringLiteral("Ing. ICH"));
    EXPECT_EQ(k.Lock, QStringLiteral("      "));
    EXPECT_EQ(k.Stat, 0);
    EXPECT_EQ(k.PtrCRM, 0) << "the copy is linked to no opportunity";
    // Every other field as the source has it.
    const QStringList eigene{"Nr",     "Dat",    "Zei",      "Lock",     "Stat",      "PtrCRM",
                             "PtrPos", "PtrTxA", "PtrNotiz", "PtrDrOpt", "PtrDrForm", "PtrGlob"};
    for (const GLTyp::FieldInfo& f : GLTyp::AnbotKopf::kFields) {
        if (eigene.contains(QString::fromLatin1(f.name))) continue;
        EXPECT_EQ(b.mid(f.offset, f.width), a.mid(f.offset, f.width)) << f.name;
    }
    EXPECT_EQ(k.Bet, 1234.5);
    EXPECT_EQ(k.Adr4.trimmed(), QStringLiteral("Bauherr 4"));

    // Each chain: the same lines in blocks of its own, owned by the new number.
    QList<GLTyp::PosSatz> pa, pb;
    ASSERT_NO_FATAL_FAILURE(KopieKettenTest::KopieGleichUndEigen<GLTyp::AnbotKopf>(
        p, kKetten, "A", a, b, QStringLiteral("0002      "), QStringLiteral("0010      "), pa, pb));
    EXPECT_NE(k.PtrPos, q.PtrPos);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(pb[i].Mg, pa[i].Mg) << "position " << i;
}

// The print form chain used to be taken over as a pointer: a change of the
// copy's print form then changed the source's.
TEST_F(AnbotKopieren, ChangingTheCopysPrintFormLeavesTheSourcesAlone) {
    ASSERT_TRUE(kopieren(QStringLiteral("0001"), QStringLiteral("0009")).kopiert);
    UebernahmeTest::Projekt p(projekt, AnbotsTest::Anbote());
    const GLTyp::AnbotKopf q = GLTyp::AnbotKopf::fromBytes(p.satz(6)),
                           k = GLTyp::AnbotKopf::fromBytes(p.satz(7));
    ASSERT_NE(q.PtrDrForm, 0);
    EXPECT_NE(k.PtrDrForm, q.PtrDrForm);
    const QStringList alt = p.lesen(q.PtrDrForm, " ", 149, {});
    // Rewrite the copy's chain in place, reusing its blocks.
    p.lesen(k.PtrDrForm, " ", 149, {});
    QList<qint32> bloecke{0};
    bloecke << p.blocks << 0;
    QStringList zeilen{QString(), QStringLiteral("Formular Kopie").leftJustified(149, u'.')};
    qint16 n = 1;
    ASSERT_TRUE(BIBModul01::DB_Folgedaten(2, QString(), 149, QStringLiteral(" "), QString(), p.folge,
                                          p.hoechster, zeilen, bloecke, n));
    EXPECT_EQ(p.lesen(k.PtrDrForm, " ", 149, {}), zeilen.mid(1));
    EXPECT_EQ(p.lesen(q.PtrDrForm, " ", 149, {}), alt);
}

TEST_F(AnbotKopieren, AChainTheSourceLacksStaysMissing) {
    {
        // Quote 0001 without head text, notes, print options, print form and variables.
        UebernahmeTest::Projekt p(projekt, AnbotsTest::Anbote());
        QByteArray b = p.satz(6);
        for (const Kette& c : kKetten)
            b.replace(GLTyp::FindField(GLTyp::AnbotKopf::kFields, c.feld)->offset, 4, zk::MKL(0));
        EXPECT_TRUE(zk::storage::PutRecord(p.kopf, 6, b).ok());
        // and 0002 without any chain at all.
        b = p.satz(7);
        for (const char* f : {"PtrTxA", "PtrNotiz", "PtrDrOpt", "PtrDrForm", "PtrGlob", "PtrPos", "PtrCRM"})
            b.replace(GLTyp::FindField(GLTyp::AnbotKopf::kFields, f)->offset, 4, zk::MKL(0));
        EXPECT_TRUE(zk::storage::PutRecord(p.kopf, 7, b).ok());
    }
    const qint64 vorher = z5f().size();
    ASSERT_TRUE(kopieren(QStringLiteral("0002"), QStringLiteral("0003")).kopiert);
    EXPECT_EQ(z5f().size(), vorher) << "no empty chain is made";
    ASSERT_TRUE(kopieren(QStringLiteral("0001"), QStringLiteral("0004")).kopiert);
    const GLTyp::AnbotKopf k3 = kopf(suchen(QStringLiteral("0003"))),
                           k4 = kopf(suchen(QStringLiteral("0004")));
    for (const qint32 kette : {k3.PtrTxA, k3.PtrNotiz, k3.PtrDrOpt, k3.PtrDrForm, k3.PtrGlob, k3.PtrPos,
                               k4.PtrTxA, k4.PtrNotiz, k4.PtrDrOpt, k4.PtrDrForm, k4.PtrGlob})
        EXPECT_EQ(kette, 0);
    EXPECT_NE(k4.PtrPos, 0) << "the positions the source has are copied";
}

TEST_F(AnbotKopieren, NoNumberOrARefusedOneWritesNothing) {
    struct Fall {
        const char* name;
        std::optional<QString> antwort;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"cancel", std::nullopt, nullptr},
        {"empty", QStringLiteral(" "), nullptr},
        {"existing", QStringLiteral("0001"), "´0001´ bereits vorhanden"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QByteArray a = z5a(), b = z5f();
        const zk::quotes::KopieErgebnis e = kopieren(QStringLiteral("0002"), f.antwort, f.meldung);
        EXPECT_FALSE(e.kopiert);
        EXPECT_EQ(e.neu.vorhanden, f.meldung != nullptr);
        EXPECT_EQ(z5a(), a);
        EXPECT_EQ(z5f(), b);
    }
}

// The list found the source at record 7; another copy inserted a quote in
// front of it since. The copy is made of the quote the row shows.
TEST_F(AnbotKopieren, ASourceMovedByAnotherInsertIsFoundByItsNumber) {
    AnbotsTest::Liste liste(projekt);
    AnbotsBefehle befehle(liste.d, umgebung());
    const zk::quotes::ListenZeile quelle = zeile(QStringLiteral("0002"));
    ASSERT_EQ(quelle.satzNr, 7);
    anbote({QStringLiteral("0000")});
    ui().expectInput(QStringLiteral("Anbotnummer"), QStringLiteral("0005"));
    ASSERT_TRUE(befehle.AnbotKopieren(quelle).kopiert);
    const GLTyp::AnbotKopf k = kopf(suchen(QStringLiteral("0005"))), q = kopf(suchen(QStringLiteral("0002")));
    EXPECT_EQ(k.Stat, 0);
    EXPECT_EQ(k.Bet, q.Bet);
    EXPECT_EQ(k.Bet, 1234.5) << "the copy is of 0002, not of the quote now at record 7";
}

}  // namespace AnbotKopierenTestDetail
