// The appointment copied into the contacts of its orderer's address:
// updated or added, the missing inputs, the address held by another user,
// a full contact list.
#include <gtest/gtest.h>

#include "addresses/core/ADRV3Cls.h"
#include "appointments/core/TerminKontakte.h"
#include "appointments/core/tests/TerminKontaktTestSupport.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "testsupport/ChangeBeforeLock.h"
#include "testsupport/Fixture.h"

namespace TerminKontakteTestDetail {

namespace K = TerminKontakte;

// Copies an appointment into the contacts of one address with K::TerminInKontakte and checks what
// was stored. SetUp creates the address HUBER, keeps its record number in satz and closes the
// store again before a test body opens its own. The results are read back by lesen through a
// separate store, so the checks do not rest on what the store under test holds in memory. Where a
// message is due, it is announced to ui() before the call, and verifyAllUsed confirms afterwards
// that it came.
class TerminKontakteTest : public zk::test::Fixture {
protected:
    void SetUp() override {
        zk::folderSettings().glAdrPf = folder() + QStringLiteral("/");
        zk::folderSettings().glExePf = folder() + QStringLiteral("/");
        zk::programIdentity().glUsr = QStringLiteral("ICH");
        ADRV3Cls a;
        EXPECT_TRUE(a.OpenADR(100));
        QString m = QStringLiteral("HUBER");
        satz = a.NewADR(m);
        a.CloseADR();
    }
    // `n` contacts on the address, contact i dated "0i.01.2026" at 10:00.
    void kontakte(int n) {
        ADRV3Cls a;
        ASSERT_TRUE(a.OpenADR(100));
        TerminKontaktTest::Anlegen(a, satz, n);
        a.CloseADR();
    }
    std::vector<TerminKontaktTest::Kontakt> lesen() { return TerminKontaktTest::Lesen(satz); }
    // The fields are filled by position: match code, date, time, note, then the two values that
    // come back as ansp and wer. These are all strings, so a changed field order in Eingaben would
    // still compile and mix them up.
    K::Eingaben eingaben(const QString& zeit = QStringLiteral("14:30"),
                         const QString& notiz = QStringLiteral("Besichtigung\nSchlüssel beim Nachbarn")) {
        return {QStringLiteral("HUBER"),      QStringLiteral("12.03.2026"), zeit, notiz,
                QStringLiteral("Frau Huber"), QStringLiteral("Maier")};
    }
    qint32 satz = 0;
};

TEST_F(TerminKontakteTest, TheFirstContactThenTheSameOneUpdatedAndANewTimeAdded) {
    ADRV3Cls a;
    // The store is handed over without having been opened here, and the same object serves all
    // three copies of this test.
    ASSERT_EQ(K::TerminInKontakte(a, eingaben()), K::Ergebnis::Kopiert);
    std::vector<TerminKontaktTest::Kontakt> k = lesen();
    // This has to be an ASSERT: with an empty list an EXPECT would let the test run on into k[0].
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].dat, QStringLiteral("12.03.2026"));
    EXPECT_EQ(k[0].zeit, QStringLiteral("14:30"));
    EXPECT_EQ(k[0].them, QStringLiteral("Besichtigung\nSchlüssel beim Nachbarn"));
    EXPECT_EQ(k[0].ansp, QStringLiteral("Frau Huber"));
    EXPECT_EQ(k[0].wer, QStringLiteral("Maier"));
    EXPECT_EQ(k[0].notiz, QStringLiteral("Besichtigung\nSchlüssel beim Nachbarn"));

    // Again with a date and no note: the same contact, subject and note gone.
    ASSERT_EQ(K::TerminInKontakte(a, eingaben(QStringLiteral("14:30"), QString())), K::Ergebnis::Kopiert);
    k = lesen();
    ASSERT_EQ(k.size(), 1u);
    EXPECT_TRUE(k[0].them.isEmpty());
    EXPECT_TRUE(k[0].notiz.isEmpty());

    // Date and match code are the same as before, so the time alone makes this a new contact:
    // 14:30 stays and 15:00 is added.
    ASSERT_EQ(K::TerminInKontakte(a, eingaben(QStringLiteral("15:00"))), K::Ergebnis::Kopiert);
    EXPECT_EQ(lesen().size(), 2u) << "another time adds a contact";
    // The copy gives its lock back.
    ADRV3Cls b;
    ASSERT_TRUE(b.OpenADR(102));
    b.GetADR(satz);
    EXPECT_TRUE(b.LockFlg().trimmed().isEmpty());
    b.CloseADR();
}

// Another desk saves the address after the copy read it and before it took
// the lock: the address is written back with that save and the new contact.
TEST_F(TerminKontakteTest, AnAddressSavedByAnotherDeskBeforeTheLockKeepsThatSave) {
    ADRV3Cls b;
    ASSERT_TRUE(b.OpenADR(102));
    GLTyp::ADRSatz dort;
    ASSERT_TRUE(b.ReadRecord(satz, dort));
    const QString pfad = b.AdrPfad();
    b.CloseADR();
    // Only the name differs from the stored record, so the name found at the end tells which
    // version of the address the copy wrote back.
    dort.Nam1 = QStringLiteral("Vom anderen Platz");
    {
        zk::test::ChangeBeforeLock platz(pfad, satz, ADRV3Cls::ADRSatzLen(), dort.toBytes());
        ASSERT_TRUE(platz.ready());
        ADRV3Cls a;
        ASSERT_EQ(K::TerminInKontakte(a, eingaben()), K::Ergebnis::Kopiert);
        // Separates the two ways this test can fail: the other save never happened, or it happened
        // and was written over.
        ASSERT_TRUE(platz.changed());
    }
    EXPECT_EQ(lesen().size(), 1u);
    ASSERT_TRUE(b.OpenADR(102));
    b.GetADR(satz);
    EXPECT_EQ(b.Nam1().trimmed(), QStringLiteral("Vom anderen Platz"));
    EXPECT_TRUE(b.LockFlg().trimmed().isEmpty());
    b.CloseADR();
}

TEST_F(TerminKontakteTest, MissingInputsAndAnUnknownAddressWriteNothing) {
    struct Fall {
        const char* name;
        K::Eingaben e;
    };
    // Each case lacks something else. The second one has a known match code, but its date and time
    // hold just the separators of an input mask, which must count as empty.
    const Fall faelle[] = {
        {"unknown match code", {QStringLiteral("NIEMAND"), QStringLiteral("12.03.2026"), {}, {}, {}, {}}},
        {"no date, time or note",
         {QStringLiteral("HUBER"), QStringLiteral("  .  .    "), QStringLiteral("  :  "), {}, {}, {}}},
        {"blank match code", {QString(), QStringLiteral("12.03.2026"), {}, {}, {}, {}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ui().expectMessage(QStringLiteral("Fehlende Eingaben, Termin konnte nicht eingetragen werden!"));
        ADRV3Cls a;
        EXPECT_EQ(K::TerminInKontakte(a, f.e), K::Ergebnis::FehlendeEingaben);
        ui().verifyAllUsed();
        EXPECT_TRUE(lesen().empty());
    }
}

TEST_F(TerminKontakteTest, AnAddressHeldByAnotherUserIsLeftAlone) {
    ADRV3Cls anderer;
    ASSERT_TRUE(anderer.OpenADR(100));
    anderer.GetADR(satz);
    QString code = QStringLiteral("ANDRE");
    EXPECT_TRUE(anderer.LockADR(satz, code));
    // The lock outlives the store that set it: after this close the address still carries ANDRE,
    // as the last check of the test confirms.
    anderer.CloseADR();
    // Runs once with a user name and once with none. A blank user must be turned away just like
    // ICH, with the holder named in the message.
    for (const char* benutzer : {"ICH", ""}) {
        SCOPED_TRACE(benutzer);
        zk::programIdentity().glUsr = QString::fromLatin1(benutzer);
        ui().expectMessage(QStringLiteral("ANDRE"));
        ADRV3Cls a;
        EXPECT_EQ(K::TerminInKontakte(a, eingaben()), K::Ergebnis::Gesperrt);
        ui().verifyAllUsed();
        EXPECT_TRUE(lesen().empty());
    }
    ADRV3Cls b;
    ASSERT_TRUE(b.OpenADR(102));
    b.GetADR(satz);
    EXPECT_EQ(b.LockFlg().trimmed(), QStringLiteral("ANDRE")) << "the other user's lock stays";
    b.CloseADR();
}

TEST_F(TerminKontakteTest, AFullContactListTakesNoHundredAndFirst) {
    kontakte(ADRV3Cls::pAnzKont());
    ADRV3Cls a;
    ui().expectMessage(QStringLiteral("Die Kontaktliste der Adresse ´HUBER´ ist voll"));
    EXPECT_EQ(K::TerminInKontakte(a, eingaben()), K::Ergebnis::Voll);
    ui().verifyAllUsed();
    const std::vector<TerminKontaktTest::Kontakt> k = lesen();
    ASSERT_EQ(k.size(), size_t(ADRV3Cls::pAnzKont()));
    // The last contact still has its own subject, so the refused copy neither replaced it nor
    // pushed it out.
    EXPECT_EQ(k.back().them, QStringLiteral("alt 100"));
    // A matching contact is still updated in a full list.
    K::Eingaben e = eingaben(QStringLiteral("10:00"));
    // Anlegen gives contact i the day i % 28 + 1, so contact 1 is dated 02.01.2026 at 10:00, and
    // so are contacts 29, 57 and 85.
    e.datum = QStringLiteral("02.01.2026");
    ASSERT_EQ(K::TerminInKontakte(a, e), K::Ergebnis::Kopiert);
    EXPECT_EQ(lesen()[0].wer, QStringLiteral("Maier")) << "the first of the two matching contacts";
    // Index 28 is contact 29, which has the same date and time as contact 1. Its old subject shows
    // that the update stopped at the first match.
    EXPECT_EQ(lesen()[28].them, QStringLiteral("alt 29"));
}

}  // namespace TerminKontakteTestDetail
