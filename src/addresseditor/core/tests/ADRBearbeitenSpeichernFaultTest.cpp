// Saving in the address editor while the disk fails: a failed write at each
// step of a save leaves both files readable, with every part of the address
// either as it was or as saved; the user is told, the change marks of what
// was not written stay, and saving again once the disk works writes it all.
#include <cerrno>
#include <cstdio>

#include "addresseditor/core/ADRBearbeitenLogik.h"
#include "addresseditor/core/tests/AdrEditorFixture.h"
#include "base/platform/StorageErrorHandler.h"
#include "testsupport/FaultyFileIo.h"

namespace ADRBearbeitenSpeichernFaultTest {

using AdrEditorTest::Laden;
using AdrEditorTest::Neu;
using zk::test::FaultyFileIo;

// Cancels every storage failure the storage layer reports.
class Abbrechen : public zk::StorageErrorHandler {
public:
    // Every report gets the same answer, whatever the error is, so an injected failure comes back
    // to the save as a cancelled one.
    int handle(const zk::StorageError&) override { return zk::ErrAnswer::Cancel; }
};

// What the files hold of the address A1, one text per part.
struct Stand {
    // kAlt and kNeu fill these fields by position, and all of them are QString, so a changed order
    // here would still compile and put the texts into the wrong parts. The defaulted comparison
    // covers every field, so a new one is compared at once but also needs a value in kAlt, kNeu,
    // Lesen and AltOderNeu.
    QString name, notiz, branche, person, personNotiz, weitere, kontakt;
    bool operator==(const Stand&) const = default;
};

// Reads through a store object of its own, so the result shows what the files hold and not what an
// open editor has in memory. If the store cannot be opened or A1 cannot be loaded, all texts stay
// empty; that equals neither kAlt nor kNeu, so the callers' checks fail instead of passing
// unnoticed.
Stand Lesen() {
    Stand st;
    ADRV3Cls s;
    if (!s.OpenADR(102)) return st;
    if (Laden(s, QStringLiteral("A1"))) {
        st.name = s.Nam1();
        st.notiz = s.AnmTxt();
        // One element more than there are slots, because the entries count from 1 and element 0
        // stays unused. The further addresses below are sized the same way.
        QList<zk::adr::AdrBranche> bra(ADRV3Cls::kBranchenSlots + 1);
        qint16 n = 0;
        s.GetAdrBra(bra, n);
        st.branche = bra.at(1).nr;
        s.GetAnspPers(n);
        st.person = s.apNam2(1);
        // The person's note is not part of the person's row: the row holds only the number under
        // which apAnmTxt finds the text, so the number is fetched first.
        qint32 kopf = s.apzAnm(1);
        s.apAnmTxt(1, kopf, st.personNotiz);
        QList<zk::adr::WeitereAdresse> w(ADRV3Cls::kAnzWAdr + 1);
        s.GetwAdr(w);
        st.weitere = w.at(1).bez.trimmed();
        s.GetKont(n);
        st.kontakt = s.koThem(1);
    }
    s.CloseADR();
    return st;
}

// Each text differs from its counterpart in kNeu, so a single part that was read back tells which
// of the two saves it comes from.
const Stand kAlt{QStringLiteral("Alt"),    QStringLiteral("Notiz alt"),  QStringLiteral("000010"),
                 QStringLiteral("Maier"),  QStringLiteral("Person alt"), QStringLiteral("Lager"),
                 QStringLiteral("Angebot")};
// The address note outgrows the old one, while the person's note keeps its length of ten
// characters, so the save has to replace a text by a longer one and by one of equal size.
const Stand kNeu{QStringLiteral("Neu"),        QStringLiteral("Notiz neu, länger als vorher"),
                 QStringLiteral("000020"),     QStringLiteral("Huber"),
                 QStringLiteral("Person neu"), QStringLiteral("Büro"),
                 QStringLiteral("Rechnung")};

class SpeichernFaults : public AdrEditorTest::Fixture {
protected:
    void SetUp() override {
        AdrEditorTest::Fixture::SetUp();
        ADRV3Cls s;
        ASSERT_TRUE(s.OpenADR(100));
        // Element 0 is again the unused one. Both branch numbers are entered here, so going from
        // 000010 to 000020 changes the address only and not the directory.
        QList<zk::adr::BranchenEintrag> verz = {{},
                                                {QStringLiteral("000010"), QStringLiteral("Maurer"), {}},
                                                {QStringLiteral("000020"), QStringLiteral("Tischler"), {}}};
        ASSERT_TRUE(s.PutBRA(verz));
        Neu(s, QStringLiteral("A1"));
        s.Nam1(kAlt.name);
        ASSERT_TRUE(s.AnmTxt(kAlt.notiz));
        s.DimAdrBraPtr();
        ASSERT_TRUE(s.PutAdrBra({QString(), kAlt.branche}));
        s.DimAnspPers();
        s.apNam2(1, kAlt.person);
        // The note is stored first, starting from number 0; the call hands back its number in
        // kopf, which must be in the person's row before PutAnspPers writes that row.
        qint32 kopf = 0;
        QString text = kAlt.personNotiz;
        ASSERT_TRUE(s.apAnmTxt(2, kopf, text));
        s.apzAnm(1, kopf);
        ASSERT_TRUE(s.PutAnspPers());
        QList<zk::adr::WeitereAdresse> w(ADRV3Cls::kAnzWAdr + 1);
        w[1] = {QStringLiteral("A1"), kAlt.weitere};
        ASSERT_TRUE(s.PutwAdr(w));
        s.koThem(1, kAlt.kontakt);
        ASSERT_TRUE(s.PutKont());
        ASSERT_TRUE(s.PutADR());
        s.CloseADR();
        // Taken after CloseADR, so the copies hold the finished files.
        adrVorher_ = adr();
        adfVorher_ = adf();
        // Proves the starting point: without it, a part that was wrong from the beginning would
        // later look like damage done by a failed save. A fatal failure in SetUp also keeps the
        // test body from running.
        ASSERT_EQ(Lesen(), kAlt);
    }

    // Puts both files back together, since they belong to the same state. Call it only while no
    // editor has them open; the loop below does so before it creates its editor.
    void zurueck() {
        zk::test::WriteFile(path(QStringLiteral("STAMM___.ADR")), adrVorher_);
        zk::test::WriteFile(path(QStringLiteral("STAMM___.ADF")), adfVorher_);
    }

    // Shows A1 in `l` and changes every part of it, each with its mark.
    static void Aendern(ADRBearbeitenLogik& l) {
        // Has to come first: it fills the fields from the record, and the new values set below
        // would be lost if it ran after them.
        l.RecordToScreen();
        l.maske.Im[3] = kNeu.name;
        l.maske.TX = kNeu.notiz;
        l.AnmAendern();
        l.SSBra.setText(1, 1, kNeu.branche);
        l.BraAendern();
        // AnspFeldUebernehmen is given a column but no row, so the active cell must be on the
        // first person beforehand. No separate marking call follows for the persons: AnspGeaendert
        // has to come from these calls themselves.
        l.SSAnsp.setActiveCell(1, 1);
        l.AnspFeldUebernehmen(2, kNeu.person);
        l.AnspNotizSetzen(1, kNeu.personNotiz);
        // The grid takes the column before the row: this is column 2 of row 1, and the contact's
        // text goes into column 4 of row 1.
        l.SSwAdr.setText(2, 1, kNeu.weitere);
        l.wAdrAendern();
        l.SSKont.setText(4, 1, kNeu.kontakt);
        l.KontAendern();
    }

    static bool EineMarke(const ADRBearbeitenLogik& l) {
        return l.AnmGeaendert || l.BraGeaendert || l.AnspGeaendert || l.wAdrGeaendert || l.KontGeaendert;
    }

    QByteArray adrVorher_, adfVorher_;
};

// Every part of a stand is the old or the new one.
::testing::AssertionResult AltOderNeu(const Stand& st) {
    // Yields an empty text for a good part and "part: value " for a bad one. The results are
    // joined, so one failure message lists all bad parts. A note cut off to "Notiz", for example,
    // gives "note: Notiz ". The parts are judged singly: a new name beside an old note passes.
    const auto teil = [](const QString& ist, const QString& alt, const QString& neu, const char* was) {
        return ist == alt || ist == neu ? QString()
                                        : QString::fromLatin1(was) + QStringLiteral(": ") + ist + u' ';
    };
    const QString fehler = teil(st.name, kAlt.name, kNeu.name, "name") +
                           teil(st.notiz, kAlt.notiz, kNeu.notiz, "note") +
                           teil(st.branche, kAlt.branche, kNeu.branche, "branch") +
                           teil(st.person, kAlt.person, kNeu.person, "person") +
                           teil(st.personNotiz, kAlt.personNotiz, kNeu.personNotiz, "person's note") +
                           teil(st.weitere, kAlt.weitere, kNeu.weitere, "further address") +
                           teil(st.kontakt, kAlt.kontakt, kNeu.kontakt, "contact");
    if (fehler.isEmpty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << fehler.toStdString();
}

TEST_F(SpeichernFaults, EveryFailedWriteLeavesValidFilesTellsTheUserAndKeepsTheChanges) {
    // A clean save first: how many changing calls it makes.
    int schritte = 0;
    {
        ADRBearbeitenLogik l;
        ASSERT_TRUE(l.Oeffnen());
        Aendern(l);
        // Created after Aendern, so only the calls of the save itself are counted. The loop places
        // its scope at the same point, which makes its k count the same calls.
        zk::test::FaultyFileIoScope io;
        ASSERT_TRUE(l.ScreenToRecord());
        schritte = io->count(FaultyFileIo::Op::AnyChange);
        EXPECT_FALSE(EineMarke(l));
        l.Schliessen(true);
        ASSERT_EQ(Lesen(), kNeu);
    }
    // With a count of zero the loop would not run at all and the test would pass without having
    // checked a single failure.
    ASSERT_GT(schritte, 5);
    std::printf("a save of every part makes %d changing calls\n", schritte);

    for (int k = 1; k <= schritte; ++k) {
        SCOPED_TRACE(k);
        // The round before ended with kNeu in the files. Each round must start from kAlt again, or
        // AltOderNeu could not tell an unwritten part from a written one.
        zurueck();
        ADRBearbeitenLogik l;
        ASSERT_TRUE(l.Oeffnen());
        Aendern(l);
        Abbrechen handler;
        bool ok = false;
        {
            // Handler and faulty disk are both limited to this block, so the reading and the
            // second save below meet a working disk.
            const zk::StorageErrorHandlerSlot::Borrow useHandler(handler);
            zk::test::FaultyFileIoScope io;
            // Only the k-th changing call fails: with k = 3 the first two have already reached the
            // files, which is how old and new parts come to stand side by side.
            io->failAt(FaultyFileIo::Op::AnyChange, k, EIO);
            ui().expectMessage(QStringLiteral("konnte nicht vollständig gespeichert"));
            ok = l.ScreenToRecord();
        }
        EXPECT_FALSE(ok);  // and the user was told (the message above)
        EXPECT_TRUE(AltOderNeu(Lesen()));
        // The address is still this user's, with what was not written marked.
        EXPECT_EQ(AdrEditorTest::SperreAufDisk(QStringLiteral("A1")), QStringLiteral("TST"));
        EXPECT_EQ(l.cADR().LockFlg(), QStringLiteral("TST"));
        // Saving again once the disk works writes everything.
        EXPECT_TRUE(l.ScreenToRecord());
        EXPECT_FALSE(EineMarke(l));
        EXPECT_EQ(Lesen(), kNeu);
        // The lock that had to survive the failed save is gone from the disk after the complete
        // one.
        EXPECT_EQ(AdrEditorTest::SperreAufDisk(QStringLiteral("A1")), QString());
        // Closes the files before the next round's zurueck() overwrites them.
        l.Schliessen(true);
    }
}

TEST_F(SpeichernFaults, AFailedSaveKeepsTheStoreOpenOnClosing) {
    ADRBearbeitenLogik l;
    ASSERT_TRUE(l.Oeffnen());
    Aendern(l);
    Abbrechen handler;
    {
        const zk::StorageErrorHandlerSlot::Borrow useHandler(handler);
        zk::test::FaultyFileIoScope io;
        // From the first write on all of them fail, so no part can get through. That is why the
        // checks below demand exactly kAlt and all five marks, not just a mixture and some mark.
        io->failFrom(FaultyFileIo::Op::Write, 1, ENOSPC);
        ui().expectMessage(QStringLiteral("konnte nicht vollständig gespeichert"));
        EXPECT_FALSE(l.Schliessen(false));
    }
    EXPECT_TRUE(l.AnmGeaendert && l.BraGeaendert && l.AnspGeaendert && l.wAdrGeaendert && l.KontGeaendert);
    EXPECT_EQ(Lesen(), kAlt);
    // No save is called in between: closing with false writes the pending changes itself, and it
    // can do so only because the refused closing before left the store open.
    EXPECT_TRUE(l.Schliessen(false));
    EXPECT_EQ(Lesen(), kNeu);
}

}  // namespace ADRBearbeitenSpeichernFaultTest
