// The commands of the appointment list over a project's files: create,
// copy and delete, with the cases every simple list runs
// (KopfDateiSchritteFaelle.h).
#include <QFile>

#include <gtest/gtest.h>

#include "appointments/core/tests/TerminTestSupport.h"
#include "base/core/DateUtil.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/platform/Registry.h"
#include "documents/core/tests/KopfDateiSchritteFaelle.h"

namespace TerminBefehleTestDetail {

using zk::appointments::TerminBefehle;

class TerminBefehleTest : public TerminTest::Fixture {
protected:
    // Takes the day from the fixture's clock, because the commands are expected to write that same
    // day into ADat.
    qint32 heute() { return zk::Date2Num(clock().now().date()); }
    QByteArray datei(const char* endung) { return zk::test::ReadFile(projekt + QString::fromLatin1(endung)); }
    // A record with values a copy has to replace (ADat 15000, Zei "ALT") beside values it has to
    // keep, such as both states, the times and the country.
    GLTyp::TerminKopf voll() {
        GLTyp::TerminKopf t;
        t.KdNr = QStringLiteral("HUBER");
        t.Name1 = QStringLiteral("Huber Bau");
        t.BStatus = 1;
        t.VStatus = 3;
        t.ADat = 15000;
        // Times count seconds from midnight: 8 * 3600 + 15 * 60 = 29700 stands for 08:15.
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
    // The sign of a new appointment comes from this registry value, so it has to be set before
    // TerminAnlegen runs.
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                             QStringLiteral("ZkZei"), QStringLiteral("HB"));
    TerminTest::Liste liste(projekt);
    TerminBefehle b(liste.d, umgebung());
    // The proposal is the highest number plus one: T0007 gives T0008, and the gap from T0002 to
    // T0006 is not offered.
    EXPECT_EQ(b.NummerVorschlag(), QStringLiteral("T0008"));
    // Answers are queued before the command, which asks while it runs. verifyAllUsed() afterwards
    // proves that the question really came.
    ui().expectInput(QStringLiteral("Neue Auftragsnummer eingeben"), QStringLiteral("T0003"));
    const zk::appointments::AnlegenErgebnis e = b.TerminAnlegen();
    ui().verifyAllUsed();
    EXPECT_EQ(ui().askedInputs().back().title, QStringLiteral("Auftrag anlegen"));
    EXPECT_EQ(ui().askedInputs().back().defaultText, QStringLiteral("T0008"));
    ASSERT_TRUE(e.angelegt());
    EXPECT_EQ(nummern(), (QStringList{"T0001", "T0003", "T0007"}));
    // The first appointment lies in record 6, so T0001 and T0007 held 6 and 7. T0003 sorts between
    // them, takes 7 and moves T0007 to 8, which is also the new last record.
    EXPECT_EQ(e.satzNr, 7);
    EXPECT_EQ(liste.d.letzter, 8);
    const GLTyp::TerminKopf t = terminVon(QStringLiteral("T0003"));
    EXPECT_EQ(t.ADat, heute());
    EXPECT_EQ(t.Zei.trimmed(), QStringLiteral("HB"));
    EXPECT_EQ(t.PtrTxU, 0);
}

TEST_F(TerminBefehleTest, ProposalOnAnEmptyFileAndOneThatDoesNotFit) {
    {
        // This list goes out of scope before the next record is written, so the second list starts
        // from the file as it then is.
        TerminTest::Liste liste(projekt);
        EXPECT_EQ(TerminBefehle(liste.d, umgebung()).NummerVorschlag(), QStringLiteral("0001"));
    }
    GLTyp::TerminKopf gefuellt;
    // The customer number matters: a single unfilled appointment would have its own number
    // proposed again instead of the next one.
    gefuellt.KdNr = QStringLiteral("MAYER");
    // Ten nines fill the number field. One more would be 10000000000 with 11 characters, so the
    // proposal stays empty.
    termin(QStringLiteral("9999999999"), gefuellt);
    TerminTest::Liste liste(projekt);
    EXPECT_EQ(TerminBefehle(liste.d, umgebung()).NummerVorschlag(), QString())
        << "11 characters propose nothing";
}

// The list's gate made the first appointment and nobody filled it: its
// number is proposed and a new appointment under it takes its place.
TEST_F(TerminBefehleTest, TheGatesEmptyFirstAppointmentIsProposedAndTaken) {
    termin(QStringLiteral("T0001"));
    TerminTest::Liste liste(projekt);
    TerminBefehle b(liste.d, umgebung());
    ASSERT_EQ(b.NummerVorschlag(), QStringLiteral("T0001"));
    ui().expectInput(QStringLiteral("Neue Auftragsnummer eingeben"), QStringLiteral("T0001"));
    // The callback receives the record as raw bytes, so it decodes them, sets the customer and
    // hands the result back through the same array.
    const zk::appointments::AnlegenErgebnis e = b.TerminAnlegen([](QByteArray& kopf) {
        GLTyp::TerminKopf t = GLTyp::TerminKopf::fromBytes(kopf);
        t.KdNr = QStringLiteral("MAYER");
        kopf = t.toBytes();
        return true;
    });
    ui().verifyAllUsed();
    ASSERT_TRUE(e.angelegt());
    // Still record 6: the empty appointment is replaced where it lies, and no second record
    // appears behind it.
    EXPECT_EQ(e.satzNr, 6);
    EXPECT_EQ(nummern(), (QStringList{"T0001"}));
    EXPECT_EQ(terminVon(QStringLiteral("T0001")).KdNr.trimmed(), QStringLiteral("MAYER"));
    // filled now: the number is taken and the next one proposed
    EXPECT_EQ(b.NummerVorschlag(), QStringLiteral("T0002"));
    ui().expectInput(QStringLiteral("Neue Auftragsnummer eingeben"), QStringLiteral("T0001"));
    ui().expectMessage(QStringLiteral("bereits vorhanden"));
    EXPECT_FALSE(b.TerminAnlegen().angelegt());
    ui().verifyAllUsed();
}

TEST_F(TerminBefehleTest, CopyGivesItsOwnNoteTodayAndTheSignAndKeepsTheRest) {
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                             QStringLiteral("ZkZei"), QStringLiteral("NEU"));
    GLTyp::TerminKopf q = voll();
    // Entry 0 of the note lines stays empty and the text starts at entry 1, which is why two lines
    // come back below.
    q.PtrTxU = notiz(QStringLiteral("T0001"),
                     {QString(), QStringLiteral("Zeile eins"), QStringLiteral("Zeile zwei")});
    const qint32 quelle = termin(QStringLiteral("T0001"), q);
    // The raw bytes are kept so that a change to any field of the source shows in the comparison
    // after the copy.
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
    // Date and sign are renewed (15000 becomes today, "ALT" becomes "NEU"), while the time of day
    // and the states come from the source.
    EXPECT_EQ(k.ADat, heute());
    EXPECT_EQ(k.Zei.trimmed(), QStringLiteral("NEU"));
    EXPECT_EQ(k.AZeit, q.AZeit);
    EXPECT_EQ(k.BStatus, 1);
    EXPECT_EQ(k.VStatus, 3);
    EXPECT_EQ(k.TDat, q.TDat);
    EXPECT_EQ(k.TErl.trimmed(), q.TErl);
    EXPECT_EQ(k.LandID, q.LandID);
    // A shared chain would let a change to one appointment's note reach the other, so the copy
    // needs another start block with the same text.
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
    // Typed in lower case, the number still collides with T0002, so upper and lower case do not
    // make two different numbers.
    ui().expectInput(QStringLiteral("Neue Auftragsnummer eingeben"), QStringLiteral("t0002"));
    ui().expectMessage(QStringLiteral("bereits vorhanden"));
    EXPECT_FALSE(b.TerminKopieren(zeile(QStringLiteral("T0001"))).kopiert);
    EXPECT_EQ(datei(".Z5T"), vorher);
}

// The cases the commands of the simple lists run alike, for the appointment list.
struct TerminArt {
    class Basis : public TerminTest::Fixture {
    protected:
        void dokument(const QString& nr) { termin(nr); }
        QStringList alle() { return nummern(); }
        zk::ListenZeile zeileVon(const QString& nr) { return zeile(nr); }
        QByteArray satzVon(const QString& nr) { return satz(suchen(nr)).toBytes(); }
        QByteArray dateiInhalt(const char* endung) {
            return zk::test::ReadFile(projekt + QString::fromLatin1(endung));
        }
    };
    using Liste = TerminTest::Liste;
    using Befehle = TerminBefehle;
    static constexpr const char* kEndung = ".Z5T";
    static constexpr const char* kNummernFrage = "Neue Auftragsnummer eingeben";
    static constexpr const char* kNrWort = "Auftragsnummer";
    static constexpr const char* kFrageMehrere = "Wollen Sie die markierten Aufträge wirklich löschen?";
    // Agrees with the copy test above, where "t0002" meets the existing T0002.
    static constexpr bool kKleinGefaltet = true;
    static constexpr const char* kAnlegen[3] = {"T0001", "T0002", "T0003"};
    static constexpr const char* kNummern[4] = {"T0001", "T0002", "T0003", "T0004"};
    static QString FrageEinzeln(const QString& nr) {
        return QStringLiteral("Wollen Sie den Auftrag ´") + nr + QStringLiteral("´ wirklich löschen?");
    }
    // A member pointer does not carry default arguments, so a call through it has to pass the
    // callback that TerminAnlegen() may otherwise leave out.
    static constexpr auto kAnlegenBefehl = &Befehle::TerminAnlegen;
    static constexpr auto kLoeschenBefehl = &Befehle::TermineLoeschen;
};

}  // namespace TerminBefehleTestDetail

namespace KopfDateiSchritteFaelle {
// The macro uses the suite's name unqualified, so it has to stand in the suite's namespace.
INSTANTIATE_TYPED_TEST_SUITE_P(Termin, KopfDateiBefehle, TerminBefehleTestDetail::TerminArt);
}  // namespace KopfDateiSchritteFaelle
