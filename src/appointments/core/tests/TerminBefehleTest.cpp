// The commands of the appointment list over a project's files: create,
// copy and delete.
#include <QFile>

#include <gtest/gtest.h>

#include "appointments/core/tests/TerminTestSupport.h"
#include "base/core/DateUtil.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/platform/Registry.h"

namespace TerminBefehleTestDetail {

using zk::appointments::TerminBefehle;

class TerminBefehleTest : public TerminTest::Fixture {
protected:
    qint32 heute() { return zk::Date2Num(clock().now().date()); }
    QByteArray datei(const char* endung) { return zk::test::ReadFile(projekt + QString::fromLatin1(endung)); }
    GLTyp::TerminKopf voll() {
        GLTyp::TerminKopf t;
        t.KdNr = QStringLiteral("HUBER");
        t.Name1 = QStringLiteral("Huber Bau");
        t.BStatus = 1;
        t.VStatus = 3;
        t.ADat = 15000;
        t.AZeit = 8 * 3600 + 15 * 60;
        t.Zei = QStringLiteral("ALT");
        t.TDat = 15010;
        t.TZeit = 14 * 3600;
        t.TErl = QStringLiteral("Maier");
        t.LandID = QStringLiteral("DE");
        return t;
    }
};

TEST_F(TerminBefehleTest, CreateProposesTheNextNumberAndInsertsTheDefaultsAtTheSortedPlace) {
    termin(QStringLiteral("T0001"));
    termin(QStringLiteral("T0007"));
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                             QStringLiteral("ZkZei"), QStringLiteral("HB"));
    TerminTest::Liste liste(projekt);
    TerminBefehle b(liste.d, umgebung());
    EXPECT_EQ(b.NummerVorschlag(), QStringLiteral("T0008"));
    ui().expectInput(QStringLiteral("Neue Auftragsnummer eingeben"), QStringLiteral("T0003"));
    const zk::appointments::AnlegenErgebnis e = b.TerminAnlegen();
    ui().verifyAllUsed();
    EXPECT_EQ(ui().askedInputs().back().title, QStringLiteral("Auftrag anlegen"));
    EXPECT_EQ(ui().askedInputs().back().defaultText, QStringLiteral("T0008"));
    ASSERT_TRUE(e.angelegt());
    EXPECT_EQ(nummern(), (QStringList{"T0001", "T0003", "T0007"}));
    EXPECT_EQ(e.satzNr, 7);
    EXPECT_EQ(liste.d.letzter, 8);
    const GLTyp::TerminKopf t = terminVon(QStringLiteral("T0003"));
    EXPECT_EQ(t.ADat, heute());
    EXPECT_EQ(t.Zei.trimmed(), QStringLiteral("HB"));
    EXPECT_EQ(t.PtrTxU, 0);
}

TEST_F(TerminBefehleTest, CreateRefusesCancelledBlankAndTakenNumbersAlsoInSmallLetters) {
    struct Fall {
        const char* name;
        std::optional<QString> antwort;
        const char* meldung;  // part of the message shown, nullptr: none
        QStringList danach;
    };
    const Fall faelle[] = {
        {"cancelled", std::nullopt, nullptr, {"T0001", "T0002"}},
        {"blank", QStringLiteral("   "), nullptr, {"T0001", "T0002"}},
        {"taken", QStringLiteral("T0002"), "Auftragsnummer ´T0002´ bereits vorhanden.", {"T0001", "T0002"}},
        // The file keeps capitals: the number typed small is the same appointment.
        {"taken in small letters",
         QStringLiteral("t0002"),
         "Auftragsnummer ´T0002´ bereits",
         {"T0001", "T0002"}},
        {"new in small letters", QStringLiteral(" t0003 "), nullptr, {"T0001", "T0002", "T0003"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        for (const char* e : {".Z5T", ".Z5F"}) QFile::remove(projekt + QString::fromLatin1(e));
        termin(QStringLiteral("T0001"));
        GLTyp::TerminKopf alt = voll();
        termin(QStringLiteral("T0002"), alt);
        const QByteArray vorher = datei(".Z5T");
        TerminTest::Liste liste(projekt);
        TerminBefehle b(liste.d, umgebung());
        ui().expectInput(QStringLiteral("Neue Auftragsnummer eingeben"), f.antwort);
        if (f.meldung) ui().expectMessage(QString::fromUtf8(f.meldung));
        const zk::appointments::AnlegenErgebnis e = b.TerminAnlegen();
        ui().verifyAllUsed();
        EXPECT_EQ(nummern(), f.danach);
        EXPECT_EQ(terminVon(QStringLiteral("T0002")).Name1.trimmed(), QStringLiteral("Huber Bau"))
            << "the existing appointment is never written over";
        if (f.danach.size() == 2) {
            EXPECT_FALSE(e.angelegt());
            EXPECT_EQ(datei(".Z5T"), vorher);
        } else {
            EXPECT_TRUE(e.angelegt());
            EXPECT_EQ(e.nummer, QStringLiteral("T0003"));
        }
    }
}

TEST_F(TerminBefehleTest, ProposalOnAnEmptyFileAndOneThatDoesNotFit) {
    {
        TerminTest::Liste liste(projekt);
        EXPECT_EQ(TerminBefehle(liste.d, umgebung()).NummerVorschlag(), QStringLiteral("0001"));
    }
    termin(QStringLiteral("9999999999"));
    TerminTest::Liste liste(projekt);
    EXPECT_EQ(TerminBefehle(liste.d, umgebung()).NummerVorschlag(), QString())
        << "11 characters propose nothing";
}

TEST_F(TerminBefehleTest, CopyGivesItsOwnNoteTodayAndTheSignAndKeepsTheRest) {
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                             QStringLiteral("ZkZei"), QStringLiteral("NEU"));
    GLTyp::TerminKopf q = voll();
    q.PtrTxU = notiz(QStringLiteral("T0001"),
                     {QString(), QStringLiteral("Zeile eins"), QStringLiteral("Zeile zwei")});
    const qint32 quelle = termin(QStringLiteral("T0001"), q);
    const QByteArray quellSatz = satz(quelle).toBytes();
    TerminTest::Liste liste(projekt);
    TerminBefehle b(liste.d, umgebung());
    ui().expectInput(QStringLiteral("Neue Auftragsnummer eingeben"), QStringLiteral("T0002"));
    const zk::appointments::KopieErgebnis e = b.TerminKopieren(zeile(QStringLiteral("T0001")));
    ui().verifyAllUsed();
    EXPECT_EQ(ui().askedInputs().back().title, QStringLiteral("Auftrag ´T0001´ kopieren"));
    ASSERT_TRUE(e.kopiert);
    EXPECT_EQ(satz(quelle).toBytes(), quellSatz) << "the source is unchanged";
    const GLTyp::TerminKopf k = terminVon(QStringLiteral("T0002"));
    EXPECT_EQ(k.ADat, heute());
    EXPECT_EQ(k.Zei.trimmed(), QStringLiteral("NEU"));
    EXPECT_EQ(k.AZeit, q.AZeit);
    EXPECT_EQ(k.BStatus, 1);
    EXPECT_EQ(k.VStatus, 3);
    EXPECT_EQ(k.TDat, q.TDat);
    EXPECT_EQ(k.TErl.trimmed(), q.TErl);
    EXPECT_EQ(k.LandID, q.LandID);
    EXPECT_NE(k.PtrTxU, q.PtrTxU) << "a note chain of its own";
    EXPECT_GT(k.PtrTxU, 0);
    EXPECT_EQ(notizLesen(QStringLiteral("T0002"), k.PtrTxU), (QStringList{"Zeile eins", "Zeile zwei"}));
}

TEST_F(TerminBefehleTest, CopyOntoATakenNumberChangesNothing) {
    termin(QStringLiteral("T0001"), voll());
    termin(QStringLiteral("T0002"));
    const QByteArray vorher = datei(".Z5T");
    TerminTest::Liste liste(projekt);
    TerminBefehle b(liste.d, umgebung());
    ui().expectInput(QStringLiteral("Neue Auftragsnummer eingeben"), QStringLiteral("t0002"));
    ui().expectMessage(QStringLiteral("bereits vorhanden"));
    EXPECT_FALSE(b.TerminKopieren(zeile(QStringLiteral("T0001"))).kopiert);
    EXPECT_EQ(datei(".Z5T"), vorher);
}

TEST_F(TerminBefehleTest, DeleteAsksAndDeletesTheActiveOrTheMarkedRows) {
    struct Fall {
        const char* name;
        std::vector<const char*> markiert;
        int antwort;
        const char* frage;
        QStringList danach;
    };
    const Fall faelle[] = {
        {"single, no", {}, zk::MsgAnswer::vbNo, "den Auftrag ´T0002´ wirklich", {"T0001", "T0002", "T0003"}},
        {"single, yes", {}, zk::MsgAnswer::vbYes, "den Auftrag ´T0002´ wirklich", {"T0001", "T0003"}},
        {"marked", {"T0001", "T0003"}, zk::MsgAnswer::vbYes, "die markierten Aufträge", {"T0002"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        for (const char* e : {".Z5T", ".Z5F"}) QFile::remove(projekt + QString::fromLatin1(e));
        for (const char* n : {"T0001", "T0002", "T0003"}) termin(QString::fromLatin1(n));
        TerminTest::Liste liste(projekt);
        TerminBefehle b(liste.d, umgebung());
        std::vector<zk::appointments::ListenZeile> markiert;
        for (const char* n : f.markiert) markiert.push_back(zeile(QString::fromLatin1(n)));
        ui().expectMessage(QString::fromUtf8(f.frage), f.antwort);
        const zk::appointments::LoeschErgebnis e =
            b.TermineLoeschen(zeile(QStringLiteral("T0002")), markiert);
        ui().verifyAllUsed();
        EXPECT_EQ(nummern(), f.danach);
        EXPECT_EQ(liste.d.letzter, 5 + f.danach.size());
        EXPECT_TRUE(e.gefragt);
    }
}

TEST_F(TerminBefehleTest, DeleteOnAnEmptyFileAsksNothing) {
    TerminTest::Liste liste(projekt);
    TerminBefehle b(liste.d, umgebung());
    EXPECT_FALSE(b.TermineLoeschen({}, {}).gefragt);
}

}  // namespace TerminBefehleTestDetail
