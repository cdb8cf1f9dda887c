// The appointment window's logic over a project's files: the field table
// both ways, the note, the record moved, vanished or changed by another
// user, the activation rule, the orderer taken over and the focus states.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "addresses/core/ADRV3Cls.h"
#include "appointments/core/Zk4TerminKopfLogik.h"
#include "appointments/core/tests/TerminTestSupport.h"
#include "base/core/AnsiCodec.h"
#include "base/core/DateUtil.h"
#include "base/core/FolderSettings.h"
#include "base/core/QuickPak.h"
#include "documents/core/tests/KopfDateiTestSupport.h"
#include "testsupport/MoveBetweenSearchAndRead.h"
#include "testsupport/OtherProgram.h"

namespace Zk4TerminKopfLogikTestDetail {

using L = Zk4TerminKopfLogik;

// Plays the appointment window without its controls: a test stores an appointment, loads it with
// laden into a TerminKopfWerte, changes the boxes, saves with TerminSchreiben and compares the
// record in the file. Other desks are imitated by writing to the same files past the logic, either
// between load and save or in the middle of a save through a callback. The returned Gespeichert
// value tells whether the save went through, kept the stored record, found none or failed on the
// note. Stored values are read back with the base fixture's helpers and not from the logic under
// test.
class Zk4TerminKopfLogikTest : public TerminTest::Fixture {
protected:
    void SetUp() override {
        // The base call must stay: it sets projekt and creates the two project files the other
        // helpers work on.
        TerminTest::Fixture::SetUp();
        KopfDateiTest::AdressRegisterAnlegen(folder());
    }
    // Postcode, town and both phone numbers are the same for each address made here; the test of
    // the orderer taken over expects exactly these values in the boxes.
    qint32 adresse(const QString& match, const QString& nam1, const QString& land) {
        return KopfDateiTest::AdresseAnlegen(match, nam1, land, QStringLiteral("80331"),
                                             QStringLiteral("München"), false, QStringLiteral("089 1"),
                                             QStringLiteral("089 2"));
    }
    // Name3 and Ort2 have no box in the window and are filled so that a save which drops them is
    // noticed. The two states differ, so swapping them would show. Nr and PtrTxU are left to
    // termin and to the test.
    GLTyp::TerminKopf voll() {
        GLTyp::TerminKopf t;
        t.KdNr = QStringLiteral("HUBER");
        t.Name1 = QStringLiteral("Huber Bau");
        t.Name2 = QStringLiteral("GmbH");
        t.Name3 = QStringLiteral("ohne Box");
        t.ZHd = QStringLiteral("Frau Huber");
        t.Str = QStringLiteral("Ring 1");
        t.Plz = QStringLiteral("1010");
        t.Ort1 = QStringLiteral("Wien");
        t.Ort2 = QStringLiteral("Innere Stadt");
        t.Tel = QStringLiteral("01 234");
        t.Fax = QStringLiteral("01 235");
        t.BStatus = 2;
        t.VStatus = 3;
        t.ADat = BIBModul01::DateToNum(QStringLiteral("05.03.2026"));
        // Times are stored as seconds since midnight: 8 * 3600 + 30 * 60 = 30600, which the window
        // shows as 08:30.
        t.AZeit = 8 * 3600 + 30 * 60;
        t.Zei = QStringLiteral("HB");
        t.TDat = BIBModul01::DateToNum(QStringLiteral("12.03.2026"));
        t.TZeit = 14 * 3600;
        t.TLaenge = QStringLiteral("2 Stunden");
        t.TErl = QStringLiteral("Maier");
        t.TTref = QStringLiteral("Baustelle");
        t.LandID = QStringLiteral("DE");
        return t;
    }
    // Replaces the whole record without any comparison, the way a save from another desk appears
    // to a logic that has already loaded it.
    void schreiben(qint32 nr, const GLTyp::TerminKopf& t) {
        TerminTest::Datei d(projekt + QStringLiteral(".Z5T"), 100);
        EXPECT_TRUE(zk::storage::PutRecord(d.kanal, nr, t.toBytes()).ok());
    }
    // A logic open on record `satz`, loaded into `w`.
    std::unique_ptr<L> laden(qint32 satz, TerminKopfWerte& w) {
        auto l = std::make_unique<L>();
        // The record number has to be set before the logic is opened and activated, since it says
        // which appointment is loaded. The first activation must report Ja.
        l->pCurrSaNr = satz;
        EXPECT_TRUE(l->oeffnen());
        EXPECT_EQ(l->aktivieren(w), L::Geladen::Ja);
        return l;
    }
};

TEST_F(Zk4TerminKopfLogikTest, LoadsEveryFieldAndSavesItBack) {
    GLTyp::TerminKopf t = voll();
    t.PtrTxU = notiz(QStringLiteral("T0001"), {QString(), QStringLiteral("Schlüssel beim Nachbarn")});
    const qint32 nr = termin(QStringLiteral("T0001"), t);
    TerminKopfWerte w;
    auto l = laden(nr, w);
    EXPECT_EQ(w.Rahmen, QStringLiteral("Termin  T0001"));
    EXPECT_EQ(w.Cmb1, (std::array<int, 2>{2, 3}));
    // The order is that of the Im indexes, so entry i is compared with box i. Zei, TLaenge, TErl
    // and TTref arrive padded to 20, 30, 30 and 50 characters, while names, address and phone
    // numbers arrive trimmed.
    const std::array<QString, TerminKopfWerte::kEingaben> erwartet{
        QStringLiteral("05.03.2026"),
        QStringLiteral("08:30"),
        QStringLiteral("HB").leftJustified(20),
        QStringLiteral("HUBER"),
        QStringLiteral("Huber Bau"),
        QStringLiteral("GmbH"),
        QStringLiteral("Frau Huber"),
        QStringLiteral("Ring 1"),
        QStringLiteral("1010"),
        QStringLiteral("Wien"),
        QStringLiteral("01 234"),
        QStringLiteral("01 235"),
        QStringLiteral("12.03.2026"),
        QStringLiteral("14:00"),
        QStringLiteral("2 Stunden").leftJustified(30),
        QStringLiteral("Maier").leftJustified(30),
        QStringLiteral("Baustelle").leftJustified(50),
        QStringLiteral("DE")};
    for (int i = 0; i < TerminKopfWerte::kEingaben; ++i) EXPECT_EQ(w.Im[size_t(i)], erwartet[size_t(i)]) << i;
    EXPECT_EQ(w.L18, QStringLiteral("Deutschland"));
    EXPECT_EQ(w.Notiz, QStringLiteral("Schlüssel beim Nachbarn"));

    // Every box changed, then saved: the record holds the new values, the
    // fields without a box are kept.
    w.Cmb1 = {1, 0};
    w.Im[L::ImADat] = QStringLiteral("06.03.2026");
    w.Im[L::ImAZeit] = QStringLiteral("09:15");
    w.Im[L::ImKdNr] = QStringLiteral("BERGER");
    w.Im[L::ImAdr1] = QStringLiteral("Berger Holz");
    w.Im[L::ImPlz] = QStringLiteral("80331");
    w.Im[L::ImLand] = QStringLiteral("AT");
    // Two forms of an empty box are tried: no text at all for the date and a mask with nothing but
    // its colon for the time. Both have to end up as 0.
    w.Im[L::ImTDat] = QStringLiteral("");
    w.Im[L::ImTZeit] = QStringLiteral("  :  ");
    w.Im[L::ImTErl] = QStringLiteral("Huber");
    w.Notiz = QStringLiteral("Zeile 1\nZeile 2");
    ASSERT_EQ(l->TerminSchreiben(w), L::Gespeichert::Ja);
    const GLTyp::TerminKopf n = satz(nr);
    EXPECT_EQ(n.BStatus, 1);
    EXPECT_EQ(n.VStatus, 0);
    EXPECT_EQ(n.ADat, BIBModul01::DateToNum(QStringLiteral("06.03.2026")));
    EXPECT_EQ(n.AZeit, 9 * 3600 + 15 * 60);
    EXPECT_EQ(n.KdNr.trimmed(), QStringLiteral("BERGER"));
    EXPECT_EQ(n.Name1.trimmed(), QStringLiteral("Berger Holz"));
    // Compared without trimming: the five digits are filled up with two blanks to the field's
    // seven characters.
    EXPECT_EQ(n.Plz, QStringLiteral("80331  "));
    EXPECT_EQ(n.LandID, QStringLiteral("AT"));
    EXPECT_EQ(n.TDat, 0) << "an empty date box stores 0";
    EXPECT_EQ(n.TZeit, 0) << "an empty time box stores 0";
    EXPECT_EQ(n.TErl.trimmed(), QStringLiteral("Huber"));
    // Name3 and Ort2 still hold what voll put there, so the save fills the boxes into the stored
    // record instead of building a new one from the window.
    EXPECT_EQ(n.Name3.trimmed(), QStringLiteral("ohne Box"));
    EXPECT_EQ(n.Ort2.trimmed(), QStringLiteral("Innere Stadt"));
    EXPECT_EQ(n.Nr.trimmed(), QStringLiteral("T0001"));
    EXPECT_GT(n.PtrTxU, 0);
    TerminKopfWerte nochmal;
    // A second logic loads the appointment afresh, so the note comes from the file and not from
    // anything the first one remembers.
    auto l2 = laden(nr, nochmal);
    EXPECT_EQ(nochmal.Notiz, QStringLiteral("Zeile 1\nZeile 2")) << "the note with its line break";
}

TEST_F(Zk4TerminKopfLogikTest, AClearedRecordLoadsEmptyAndABlankNoteSavesAsNone) {
    GLTyp::TerminKopf leer;
    modZk4_01::TerminKopfLeeren(leer);
    // The record starts with a real note, so the 0 expected at the end must come from the save and
    // cannot be left over from the cleared record.
    leer.PtrTxU = notiz(QStringLiteral("T0001"), {QString(), QStringLiteral("alt")});
    const qint32 nr = termin(QStringLiteral("T0001"), leer);
    TerminKopfWerte w;
    auto l = laden(nr, w);
    EXPECT_EQ(w.Cmb1, (std::array<int, 2>{0, 0}));
    EXPECT_TRUE(w.Im[L::ImADat].isEmpty());
    EXPECT_TRUE(w.L18.isEmpty());
    w.Notiz = QStringLiteral("      ");
    ASSERT_EQ(l->TerminSchreiben(w), L::Gespeichert::Ja);
    EXPECT_EQ(satz(nr).PtrTxU, 0);
}

TEST_F(Zk4TerminKopfLogikTest, ANoteTheChainRefusesKeepsTheOldNoteAndTheText) {
    GLTyp::TerminKopf t = voll();
    t.PtrTxU = notiz(QStringLiteral("T0001"), {QString(), QStringLiteral("alt")});
    const qint32 nr = termin(QStringLiteral("T0001"), t);
    TerminKopfWerte w;
    auto l = laden(nr, w);
    QString lang;
    // Builds a single unbroken text of 1001 * 139 = 139139 characters, more than the chain accepts
    // for one note.
    for (int i = 0; i < 1001; ++i) lang += QString(139, QLatin1Char('x'));
    w.Notiz = lang;
    w.Im[L::ImTErl] = QStringLiteral("Neu");
    ui().expectMessage(QString());  // the chain layer's refusal
    // NotizFehler does not mean that nothing was saved: the record is written with its new fields,
    // but it keeps the old head in PtrTxU. A caller must not take it for a save without effect.
    EXPECT_EQ(l->TerminSchreiben(w), L::Gespeichert::NotizFehler);
    ui().verifyAllUsed();
    const GLTyp::TerminKopf n = satz(nr);
    EXPECT_EQ(n.PtrTxU, t.PtrTxU) << "the old note stays";
    EXPECT_EQ(notizLesen(QStringLiteral("T0001"), n.PtrTxU), QStringList{QStringLiteral("alt")});
    EXPECT_EQ(n.TErl.trimmed(), QStringLiteral("Neu")) << "the other fields are written";
    EXPECT_EQ(w.Notiz, lang) << "the editor keeps its text";
}

TEST_F(Zk4TerminKopfLogikTest, AMovedRecordIsWrittenAtItsNumberAndAVanishedOneNotAtAll) {
    termin(QStringLiteral("T0005"), voll());
    TerminKopfWerte w;
    // In the new file the first appointment gets record 6, so the number can be given directly.
    auto l = laden(6, w);
    // Another desk inserts before it: T0005 moves to record 7.
    termin(QStringLiteral("T0001"));
    w.Im[L::ImTErl] = QStringLiteral("Verschoben");
    ASSERT_EQ(l->TerminSchreiben(w), L::Gespeichert::Ja);
    // The save looked for T0005 by its number and corrected pCurrSaNr from 6 to 7. Writing at the
    // remembered position would have replaced T0001, which the check on record 6 would show.
    EXPECT_EQ(l->pCurrSaNr, 7);
    EXPECT_EQ(satz(7).TErl.trimmed(), QStringLiteral("Verschoben"));
    EXPECT_TRUE(satz(6).TErl.trimmed().isEmpty());

    // Then it is deleted elsewhere: the message names it, nothing is written.
    {
        // The list lives in a block of its own, so its files are closed again before the file is
        // read for the comparison below.
        TerminTest::Liste liste(projekt);
        ui().expectMessage(QStringLiteral("Wollen Sie"), zk::MsgAnswer::vbYes);
        zk::appointments::TerminBefehle(liste.d, umgebung())
            .TermineLoeschen(zeile(QStringLiteral("T0005")), {});
    }
    // Taken after the deletion, so that the two snapshots differ only if the refused save wrote
    // something. The whole file is compared, which would also reveal a record added at the end.
    const QByteArray vorher = zk::test::ReadFile(projekt + QStringLiteral(".Z5T"));
    ui().expectMessage(QStringLiteral("Der Auftrag mit der Nummer ´T0005´ ist nicht mehr vorhanden !"));
    EXPECT_EQ(l->TerminSchreiben(w), L::Gespeichert::Fehlt);
    ui().verifyAllUsed();
    EXPECT_EQ(zk::test::ReadFile(projekt + QStringLiteral(".Z5T")), vorher);
}

TEST_F(Zk4TerminKopfLogikTest, AnotherUsersChangeIsToldAndTheUserChooses) {
    struct Fall {
        const char* name;
        int antwort;
        const char* erledigerDanach;
        L::Gespeichert ergebnis;
    };
    // Both cases meet the same conflict. Yes puts "Meine" into the record and returns Ja; No
    // leaves "Andere" there and returns Behalten.
    const Fall faelle[] = {
        {"overwrite", zk::MsgAnswer::vbYes, "Meine", L::Gespeichert::Ja},
        {"keep the stored one", zk::MsgAnswer::vbNo, "Andere", L::Gespeichert::Behalten},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Both files are removed so that the second case does not find the T0001 of the first. The
        // logic of the previous round is already gone by then, as it lives inside the loop body.
        for (const char* e : {".Z5T", ".Z5F"}) QFile::remove(projekt + QString::fromLatin1(e));
        GLTyp::TerminKopf t = voll();
        t.PtrTxU = notiz(QStringLiteral("T0001"), {QString(), QStringLiteral("Notiz A")});
        const qint32 nr = termin(QStringLiteral("T0001"), t);
        TerminKopfWerte w;
        auto l = laden(nr, w);
        GLTyp::TerminKopf anders = satz(nr);
        anders.TErl = QStringLiteral("Andere");
        // Written after the load, so the record in the file no longer matches the one the logic
        // read. That difference is what triggers the question.
        schreiben(nr, anders);
        w.Im[L::ImTErl] = QStringLiteral("Meine");
        w.Notiz = QStringLiteral("Notiz B");
        ui().expectMessage(QStringLiteral("von einem anderen Benutzer geändert"), f.antwort);
        EXPECT_EQ(l->TerminSchreiben(w), f.ergebnis);
        ui().verifyAllUsed();
        const GLTyp::TerminKopf n = satz(nr);
        EXPECT_EQ(n.TErl.trimmed(), QString::fromLatin1(f.erledigerDanach));
        // The stored note is never written over by a refused or overwriting save.
        EXPECT_EQ(notizLesen(QStringLiteral("T0001"), t.PtrTxU), QStringList{QStringLiteral("Notiz A")});
    }
}

// Another desk saves the appointment again while this user reads the
// question about its first save: the write finds the record changed since
// the look and asks about what stands now instead of writing over it.
TEST_F(Zk4TerminKopfLogikTest, ASaveByAnotherDeskWhileTheQuestionStandsIsAskedAboutAgain) {
    GLTyp::TerminKopf t = voll();
    t.PtrTxU = notiz(QStringLiteral("T0001"), {QString(), QStringLiteral("Notiz A")});
    const qint32 nr = termin(QStringLiteral("T0001"), t);
    TerminKopfWerte w;
    auto l = laden(nr, w);
    GLTyp::TerminKopf anders = satz(nr);
    anders.TErl = QStringLiteral("Andere");
    schreiben(nr, anders);
    const auto andererPlatz = [&](const QString& erlediger) {
        zk::test::ForkedDesk platz([&](int, int) {
            // The inner block ends before _exit because _exit runs no destructors: file and
            // program must be closed by leaving the block. _exit also keeps the child from running
            // the test program's own exit work.
            bool ok = false;
            {
                const zk::test::OtherProgram andere;
                // Based on the record with "Andere", so the second save differs from the first in
                // TErl alone.
                GLTyp::TerminKopf zweite = anders;
                zweite.TErl = erlediger;
                TerminTest::Datei d(projekt + QStringLiteral(".Z5T"), 100);
                ok = zk::storage::PutRecord(d.kanal, nr, zweite.toBytes()).ok();
            }
            ::_exit(ok ? 0 : 1);
        });
        // The child cannot report a failed check to the test, so its write result travels as exit
        // status, 0 for success, and is checked here in the parent.
        const int status = platz.stop();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    };
    w.Im[L::ImTErl] = QStringLiteral("Meine");
    const QString frage = QStringLiteral("von einem anderen Benutzer geändert");
    // The callback runs while the first question is open. The user says Yes to replacing "Andere",
    // but by then the record holds "Zweite", so that answer no longer covers it and the second
    // question must follow.
    ui().expectMessage(frage, zk::MsgAnswer::vbYes, [&] { andererPlatz(QStringLiteral("Zweite")); });
    ui().expectMessage(frage, zk::MsgAnswer::vbNo);
    EXPECT_EQ(l->TerminSchreiben(w), L::Gespeichert::Behalten);
    ui().verifyAllUsed();
    // "Meine" here would mean that the first Yes was applied to a record the user was never asked
    // about.
    EXPECT_EQ(satz(nr).TErl.trimmed(), QStringLiteral("Zweite"));
    EXPECT_EQ(notizLesen(QStringLiteral("T0001"), t.PtrTxU), QStringList{QStringLiteral("Notiz A")});
}

// Two desks loaded the appointment with its note. The other desk wrote its
// note into the note's blocks (as its save does first) and writes the
// appointment in the instant after this desk looked whether it had changed:
// this desk's note is written after that, its write finds the other's save
// and asks. Kept ("No"), the other desk's appointment reads its own note.
TEST_F(Zk4TerminKopfLogikTest, BothDesksSavingAtOnceLeaveTheOtherDesksNoteItsOwnText) {
    GLTyp::TerminKopf t = voll();
    t.PtrTxU = notiz(QStringLiteral("T0001"), {QString(), QStringLiteral("Notiz alt")});
    const qint32 nr = termin(QStringLiteral("T0001"), t);
    TerminKopfWerte w;
    auto l = laden(nr, w);
    {
        TerminTest::Datei f(projekt + QStringLiteral(".Z5F"), 200);
        // Passing the existing head makes the chain reuse its blocks. A list of zeros, as in the
        // helper notiz, would put the text into new ones.
        QList<qint32> bloecke{0, t.PtrTxU};
        qint16 n = 1;
        qint32 hoechster = f.letzter;
        QStringList z{QString(), QStringLiteral("Notiz B")};
        ASSERT_TRUE(BIBModul01::DB_Folgedaten(
            2, QString(), zk::appointments::kNotizBreite, QStringLiteral("u"),
            BIBModul01::PadRight(QStringLiteral("T0001"), 10), f.kanal, hoechster, z, bloecke, n));
        ASSERT_EQ(bloecke.at(1), t.PtrTxU) << "the other desk's note in the blocks both loaded";
    }
    // Read after the other desk's note was written, but its PtrTxU is still the head both desks
    // loaded, because the note stayed in the same blocks.
    GLTyp::TerminKopf andere = satz(nr);
    andere.TErl = QStringLiteral("Andere");
    const QString z5t = projekt + QStringLiteral(".Z5T");
    {
        // Saves the other desk's record once the logic has looked at record nr and before it
        // writes. The callback opens the file itself, as another desk would.
        zk::test::MoveBetweenSearchAndRead anderer(z5t, nr, GLTyp::TerminKopf::kSize, [&] {
            TerminTest::Datei d(z5t, 100);
            return zk::storage::PutRecord(d.kanal, nr, andere.toBytes()).ok();
        });
        w.Notiz = QStringLiteral("Notiz A");
        w.Im[L::ImTErl] = QStringLiteral("Meine");
        ui().expectMessage(QStringLiteral("von einem anderen Benutzer geändert"), zk::MsgAnswer::vbNo);
        EXPECT_EQ(l->TerminSchreiben(w), L::Gespeichert::Behalten);
        ui().verifyAllUsed();
        EXPECT_TRUE(anderer.moved()) << "the other desk saved between this desk's look and its write";
    }
    const GLTyp::TerminKopf gespeichert = satz(nr);
    EXPECT_EQ(gespeichert.TErl.trimmed(), QStringLiteral("Andere"));
    // The stored record points to the blocks both desks had loaded. Had this desk written its note
    // there too, the other desk's appointment would now show "Notiz A".
    EXPECT_EQ(notizLesen(QStringLiteral("T0001"), gespeichert.PtrTxU),
              QStringList{QStringLiteral("Notiz B")});
}

// A save that leaves the note as loaded writes no note (the continuation
// file does not grow); a changed note goes into blocks of its own and the
// blocks loaded keep what other desks may still point to.
TEST_F(Zk4TerminKopfLogikTest, AnUnchangedNoteIsNotWrittenAgainAndAChangedOneGoesIntoBlocksOfItsOwn) {
    GLTyp::TerminKopf t = voll();
    t.PtrTxU = notiz(QStringLiteral("T0001"), {QString(), QStringLiteral("alt")});
    const qint32 nr = termin(QStringLiteral("T0001"), t);
    TerminKopfWerte w;
    auto l = laden(nr, w);
    const QString z5f = projekt + QStringLiteral(".Z5F");
    // Measured after the load and before the first save, so any block added by that save shows up
    // as growth.
    const qint64 groesse = zk::FileSize(z5f);
    w.Im[L::ImTErl] = QStringLiteral("Neu");
    ASSERT_EQ(l->TerminSchreiben(w), L::Gespeichert::Ja);
    EXPECT_EQ(satz(nr).PtrTxU, t.PtrTxU);
    EXPECT_EQ(zk::FileSize(z5f), groesse) << "no note written";
    w.Notiz = QStringLiteral("neu");
    ASSERT_EQ(l->TerminSchreiben(w), L::Gespeichert::Ja);
    const qint32 eigene = satz(nr).PtrTxU;
    // The new text has a new head, and the old blocks still read "alt". A desk that loaded the
    // appointment earlier can therefore go on using the head it knows.
    EXPECT_NE(eigene, t.PtrTxU);
    EXPECT_EQ(notizLesen(QStringLiteral("T0001"), eigene), QStringList{QStringLiteral("neu")});
    EXPECT_EQ(notizLesen(QStringLiteral("T0001"), t.PtrTxU), QStringList{QStringLiteral("alt")});
    // The note is now compared with "neu", the text last written. If the logic still compared it
    // with the loaded "alt", this save would write it again and the head would change.
    w.Im[L::ImTErl] = QStringLiteral("Noch neuer");
    ASSERT_EQ(l->TerminSchreiben(w), L::Gespeichert::Ja);
    EXPECT_EQ(satz(nr).PtrTxU, eigene) << "the note as last written stays";
}

TEST_F(Zk4TerminKopfLogikTest, ActivationReadsOnlyFirstAndAfterTheSaveForTheAddressEditor) {
    const qint32 nr = termin(QStringLiteral("T0001"), voll());
    TerminKopfWerte w;
    auto l = laden(nr, w);
    w.Im[L::ImTErl] = QStringLiteral("getippt");
    // The window is activated again whenever the user comes back to it, so a second read here
    // would throw away what was typed and not yet saved.
    EXPECT_EQ(l->aktivieren(w), L::Geladen::Unveraendert);
    EXPECT_EQ(w.Im[L::ImTErl], QStringLiteral("getippt")) << "typed input survives an activation";
    // Besides saving, this call makes the next activation read the record again. It has to save
    // first, because that read replaces the contents of all boxes.
    ASSERT_EQ(l->FuerAdressenSpeichern(w), L::Gespeichert::Ja);
    // Read after the save, so it already contains "getippt". Writing it back changes TTref and
    // keeps the typed value.
    GLTyp::TerminKopf anders = satz(nr);
    anders.TTref = QStringLiteral("vom Adresseditor");
    schreiben(nr, anders);
    EXPECT_EQ(l->aktivieren(w), L::Geladen::Ja);
    EXPECT_EQ(w.Im[L::ImTTref].trimmed(), QStringLiteral("vom Adresseditor"));
    EXPECT_EQ(w.Im[L::ImTErl].trimmed(), QStringLiteral("getippt"));
}

TEST_F(Zk4TerminKopfLogikTest, TheOrdererTakenOverByMatchCodeKeepsTheContactBox) {
    adresse(QStringLiteral("HUBER"), QStringLiteral("Huber Bau"), QStringLiteral("AT"));
    const qint32 berger =
        adresse(QStringLiteral("BERGER"), QStringLiteral("Berger Holz"), QStringLiteral("XX"));
    const qint32 nr = termin(QStringLiteral("T0001"), voll());
    TerminKopfWerte w;
    auto l = laden(nr, w);
    struct Fall {
        const char* name;
        QString alt, neu;
        bool uebernommen;
        const char* name1;
    };
    // The known code has to come last: its address stays in w, and the checks after the loop read
    // town, phone numbers and country from it.
    const Fall faelle[] = {
        {"unchanged", QStringLiteral("HUBER"), QStringLiteral("HUBER"), false, "Huber Bau"},
        {"unknown", QStringLiteral("HUBER"), QStringLiteral("NIEMAND"), false, "Huber Bau"},
        {"blank", QStringLiteral("HUBER"), QStringLiteral("  "), false, "Huber Bau"},
        {"known", QStringLiteral("HUBER"), QStringLiteral("BERGER"), true, "Berger Holz"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The name is set back in each round, so a round that must take nothing over cannot profit
        // from the one before.
        w.Im[L::ImAdr1] = QStringLiteral("Huber Bau");
        w.Im[L::ImKdNr] = f.neu;
        EXPECT_EQ(l->NummerGetippt(f.alt, w), f.uebernommen);
        EXPECT_EQ(w.Im[L::ImAdr1], QString::fromUtf8(f.name1));
        EXPECT_EQ(w.Im[L::ImZHd], QStringLiteral("Frau Huber")) << "the contact box is kept";
    }
    // The record was loaded with Wien, so München can only come from the address taken over.
    EXPECT_EQ(w.Im[L::ImOrt], QStringLiteral("München"));
    EXPECT_EQ(w.Im[L::ImTel], QStringLiteral("089 1"));
    EXPECT_EQ(w.Im[L::ImFax], QStringLiteral("089 2"));
    EXPECT_EQ(w.Im[L::ImLand], QStringLiteral("XX"));
    EXPECT_TRUE(w.L18.isEmpty()) << "a code outside the table has no name";
    // The same takeover by record number instead of match code. It fills the country box again, so
    // clearing it in the next step has something to clear.
    ASSERT_TRUE(l->AdresseUebernehmen(berger, w));
    EXPECT_TRUE(L::FeldLeeren(L::ImLand, w));
    EXPECT_TRUE(w.Im[L::ImLand].isEmpty());
    // Not every box can be emptied this way: for TErl the call returns false.
    EXPECT_FALSE(L::FeldLeeren(L::ImTErl, w));
}

// The focus functions are static and need neither files nor a loaded appointment, so this is a
// plain TEST without the fixture.
TEST(Zk4TerminKopfLogikZustand, FocusStatesByControl) {
    // The index -1 stands for the control outside the Im boxes, whose search is for text blocks.
    // KdNr and Fax share one state, but ZHd, which lies between them in the box order, has the
    // plain one, so the address boxes cannot be treated as one unbroken range.
    const struct {
        int im;
        const char* muster;
        bool f2, f3;
        const char* caption;
    } faelle[] = {
        {L::ImADat, "00|11|00|1", true, false, ""},
        {L::ImTDat, "00|11|00|1", true, false, ""},
        {L::ImKdNr, "11|11|00|1", true, true, "Adressen nach &Nummern suchen"},
        {L::ImFax, "11|11|00|1", true, true, "Adressen nach &Nummern suchen"},
        {-1, "10|00|11|1", true, false, "Textbausteine nach &Nummern suchen"},
        {L::ImZHd, "00|11|00|1", false, false, ""},
        {L::ImLand, "00|11|00|1", false, false, ""},
        {L::ImAZeit, "00|11|00|1", false, false, ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.im);
        // The check goes through both steps, from box index to focus and from focus to state, so a
        // wrong entry in either of them fails here.
        const L::Zustand z = L::ZustandVon(L::FokusVon(f.im));
        EXPECT_EQ(z.muster, QString::fromLatin1(f.muster));
        EXPECT_EQ(z.menBA0, f.f2);
        EXPECT_EQ(z.menBA1, f.f3);
        EXPECT_EQ(z.menBA0Caption, QString::fromLatin1(f.caption));
    }
}

}  // namespace Zk4TerminKopfLogikTestDetail
