// The header window's logic over a project's files: reading and saving the
// window's fields, the note moved or deleted by other desks, fields another
// window wrote meanwhile, the addresses taken into the blocks.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/AnsiCodec.h"
#include "base/core/DateUtil.h"
#include "base/core/FolderSettings.h"
#include "deliverynotes/core/Zk4LiefKopfLogik.h"
#include "deliverynotes/core/tests/LieferscheinTestSupport.h"
#include "documents/core/tests/KopfDateiTestSupport.h"
#include "testsupport/OtherProgram.h"

namespace Zk4LiefKopfLogikTestDetail {

using L = Zk4LiefKopfLogik;

// The tests share one course: insert a note, give the window logic its record in pCurrSaNr, call
// oeffnen, let aktivieren fill the boxes, change some of them and call KopfSchreiben. The result
// is then read back from the file with kopf, never from the logic itself. What happens between
// aktivieren and KopfSchreiben stands for the work of other windows and desks.
class Zk4LiefKopfLogikTest : public LieferscheinTest::Fixture {
protected:
    void SetUp() override {
        LieferscheinTest::Fixture::SetUp();
        KopfDateiTest::AdressRegisterAnlegen(folder());
    }
    qint32 adresse(const QString& match, const QString& nam1, const QString& land) {
        return KopfDateiTest::AdresseAnlegen(match, nam1, land, QStringLiteral("80331"),
                                             QStringLiteral("München"));
    }
    // A note with values in most kinds of field, so that a save that loses one shows. EAdr2 and
    // EAdr3 stay empty on purpose of the tests with two windows, which expect "" where nobody
    // typed. "XX" is a country code without a name, and 77 to 79 are bare numbers that no chain
    // backs.
    GLTyp::LieferscheinKopf voll() {
        GLTyp::LieferscheinKopf k;
        k.Baust = QStringLiteral("BV-1");
        k.Dat = BIBModul01::DateToNum(QStringLiteral("05.03.2026"));
        k.Vers = QStringLiteral("LKW");
        k.Bearb = QStringLiteral("Maier");
        k.EKdNr = QStringLiteral("HUBER");
        k.EAdr1 = QStringLiteral("Huber Bau");
        k.ELandID = QStringLiteral("DE");
        k.AKdNr = QStringLiteral("LAGER");
        k.AAdr3 = QStringLiteral("Tor 3");
        k.ALandID = QStringLiteral("XX");
        k.RKdNr = QStringLiteral("RECHNUNG");
        k.ReNr = QStringLiteral("R-7");
        k.Bit = QByteArray("\x01\x02\x03\x04", 4);
        k.PtrPos = 77;
        k.PtrDrOpt = 78;
        k.PtrDrForm = 79;
        return k;
    }
    // Replaces the record at `satz` behind the window's back.
    void schreiben(qint32 satz, const GLTyp::LieferscheinKopf& k) {
        // Overwrites the whole record without looking at its number, so satz must be the note's
        // present record. A failed ASSERT leaves only this helper; the calling test runs on.
        LieferscheinTest::Datei d(projekt + QStringLiteral(".Z5L"), 100);
        ASSERT_TRUE(zk::storage::PutRecord(d.kanal, satz, k.toBytes()).ok());
    }
    // Another desk (a forked program of its own) runs `arbeit` to its end.
    static void andererPlatz(const std::function<bool()>& arbeit) {
        // The work runs in a forked copy of the process. Variables it changes stay changed only
        // there, and a failed EXPECT inside it is not counted here, so the files and the exit
        // status are all that comes back. That is why arbeit reports through its bool.
        zk::test::ForkedDesk platz([&](int, int) {
            bool ok = false;
            {
                // The inner block ends the other program's life before _exit, which runs no
                // destructors and would skip its cleanup.
                const zk::test::OtherProgram andere;
                ok = arbeit();
            }
            ::_exit(ok ? 0 : 1);
        });
        const int status = platz.stop();
        // WIFEXITED comes first because the exit status has a meaning only if the child ended by
        // itself and not by a signal.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // The invoice run of another desk marks note `nr` as taken into invoice
    // `reNr`, under the note's lock, as the run does.
    static bool VerrechnetMarkieren(const QString& nr, const QString& reNr) {
        LieferscheinTest::Datei d(zk::currentProject().gProjekt + QStringLiteral(".Z5L"), 100);
        // The search starts at the first document record whichever note is meant; the key decides.
        // Note "0003" stands two records further on and is still the one changed.
        qint32 satz = modZk4_01::kErsterDokumentSatz;
        // The number is padded to ten characters and turned into ANSI bytes, the form in which the
        // record holds it at its beginning.
        const zk::storage::HeldKey key{zk::ToAnsi(BIBModul01::PadRight(nr, 10)), 0, 10};
        return zk::storage::ChangeCheckedRecord(d.kanal, satz, key, [&](QByteArray& b) {
                   // The header is taken from the bytes handed in, not from an earlier read, so
                   // all fields but these two go back as they stand in the file now.
                   GLTyp::LieferscheinKopf k = GLTyp::LieferscheinKopf::fromBytes(b);
                   k.ReNr = reNr;
                   // The length has to be given, since without it the array would end at the first
                   // zero byte and hold one byte instead of four.
                   k.Bit = QByteArray("\x08\0\0\0", 4);
                   // Cut to the length that was read, so the record does not grow over its
                   // neighbour.
                   b = k.toBytes().left(b.size());
                   return true;
               }) == zk::storage::CheckedChange::Written;
    }
    // The header window of another desk on note record `satz`: box `im` set to `text`, saved.
    static bool FensterSpeichern(qint32 satz, int im, const QString& text) {
        // Reads the note afresh, so box im is the only one that differs from the file. A note that
        // cannot be loaded gives false, which andererPlatz turns into a failed test.
        L andere;
        andere.pCurrSaNr = satz;
        LiefKopfWerte w;
        if (!andere.oeffnen() || andere.aktivieren(w) != L::Geladen::Ja) return false;
        w.Im[size_t(im)] = text;
        return andere.KopfSchreiben(w) == L::Gespeichert::Ja;
    }
};

TEST_F(Zk4LiefKopfLogikTest, ReadsEveryFieldAndSavesOnlyTheWindowsOwnCutToTheirWidths) {
    // A neighbour in front, to show at the end that the save hit only its own record.
    lieferschein(QStringLiteral("0001"));
    const qint32 satz = lieferschein(QStringLiteral("0002"), voll());
    L logik;
    logik.pCurrSaNr = satz;
    ASSERT_TRUE(logik.oeffnen());
    LiefKopfWerte w;
    ASSERT_EQ(logik.aktivieren(w), L::Geladen::Ja);
    // The number keeps its padding to ten characters, while the boxes come without theirs.
    EXPECT_EQ(w.L1, QStringLiteral("0002      "));
    EXPECT_EQ(w.Im[L::ImBaust], QStringLiteral("BV-1"));
    EXPECT_EQ(w.Im[L::ImDat], QStringLiteral("05.03.2026"));
    EXPECT_EQ(w.Im[L::ImVers], QStringLiteral("LKW"));
    EXPECT_EQ(w.Im[L::ImEKdNr], QStringLiteral("HUBER"));
    EXPECT_EQ(w.Im[L::ImAAdr3], QStringLiteral("Tor 3"));
    EXPECT_EQ(w.Im[L::ImReNr], QStringLiteral("R-7"));
    EXPECT_EQ(w.L16, QStringLiteral("Deutschland"));
    EXPECT_TRUE(w.L18.isEmpty()) << "a code the table lacks has no name";
    // Switching to another window and back keeps what the user typed.
    w.Im[L::ImBaust] = QStringLiteral("getippt");
    EXPECT_EQ(logik.aktivieren(w), L::Geladen::Unveraendert);
    EXPECT_EQ(w.Im[L::ImBaust], QStringLiteral("getippt"));

    // Each box takes one edge of the save: blanks only, the empty date mask, 45 characters for a
    // field of 40, nine for a postcode of 7 (kept as "1234567"), and an invoice number the user
    // removed. A cleared box counts as a change, so "R-7" really goes from the file.
    w.Im[L::ImBaust] = QStringLiteral("   ");
    w.Im[L::ImDat] = QStringLiteral("__.__.____");
    w.Im[L::ImEAdr3] = QString(45, QLatin1Char('x'));
    w.Im[L::ImEPlz] = QStringLiteral("123456789");
    w.Im[L::ImReNr].clear();
    ASSERT_EQ(logik.KopfSchreiben(w), L::Gespeichert::Ja);
    const GLTyp::LieferscheinKopf k = kopf(satz);
    EXPECT_EQ(k.Nr, QStringLiteral("0002      ")) << "the number never changes here";
    EXPECT_EQ(k.Baust, QString(10, QLatin1Char(' ')));
    EXPECT_EQ(k.Dat, 0) << "an empty date box stores 0";
    EXPECT_EQ(k.EAdr3, QString(40, QLatin1Char('x')));
    EXPECT_EQ(k.EPlz, QStringLiteral("1234567"));
    EXPECT_TRUE(k.ReNr.trimmed().isEmpty()) << "the note counts as open again";
    EXPECT_EQ(k.RKdNr.trimmed(), QStringLiteral("RECHNUNG")) << "block R is not the window's";
    EXPECT_EQ(k.Bit, QByteArray("\x01\x02\x03\x04", 4));
    EXPECT_EQ(k.PtrPos, 77);
    EXPECT_EQ(kopf(satz - 1).Nr.trimmed(), QStringLiteral("0001"));
    // "&Abbrechen": nothing written.
    const QByteArray vorher = datei(".Z5L");
    logik.SpeichernJN = false;
    w.Im[L::ImVers] = QStringLiteral("Bahn");
    EXPECT_EQ(logik.KopfSchreiben(w), L::Gespeichert::Nicht);
    EXPECT_EQ(datei(".Z5L"), vorher);
}

TEST_F(Zk4LiefKopfLogikTest, TheSaveKeepsWhatTheLineEditorWroteMeanwhile) {
    const qint32 satz = lieferschein(QStringLiteral("0002"), voll());
    L logik;
    logik.pCurrSaNr = satz;
    ASSERT_TRUE(logik.oeffnen());
    LiefKopfWerte w;
    ASSERT_EQ(logik.aktivieren(w), L::Geladen::Ja);
    // Another window saves new lines, print settings and flags of the note.
    GLTyp::LieferscheinKopf k = kopf(satz);
    // None of these five fields has a box in the window, so the save finds no conflict and has
    // nothing to ask.
    k.PtrPos = 501;
    k.PtrDrOpt = 502;
    k.PtrDrForm = 503;
    k.Bit = QByteArray("\x09\x09\x09\x09", 4);
    k.RAdr1 = QStringLiteral("Rechnungsadresse");
    schreiben(satz, k);
    w.Im[L::ImBearb] = QStringLiteral("Koller");
    // The save has to put its boxes into the record as it stands now. Writing back the header read
    // by aktivieren would restore the pointers 77, 78 and 79 and cut the note off from its new
    // chains.
    ASSERT_EQ(logik.KopfSchreiben(w), L::Gespeichert::Ja);
    const GLTyp::LieferscheinKopf n = kopf(satz);
    EXPECT_EQ(n.Bearb.trimmed(), QStringLiteral("Koller"));
    EXPECT_EQ(n.PtrPos, 501) << "the new lines chain keeps its owner";
    EXPECT_EQ(n.PtrDrOpt, 502);
    EXPECT_EQ(n.PtrDrForm, 503);
    EXPECT_EQ(n.Bit, QByteArray("\x09\x09\x09\x09", 4));
    EXPECT_EQ(n.RAdr1.trimmed(), QStringLiteral("Rechnungsadresse"));
}

TEST_F(Zk4LiefKopfLogikTest, ANoteMovedBeyondTheCountAtOpeningIsStillFound) {
    // As the only note it gets record 6, which is then also the last record when the window opens.
    const qint32 satz = lieferschein(QStringLiteral("0050"), voll());
    L logik;
    logik.pCurrSaNr = satz;
    ASSERT_TRUE(logik.oeffnen());
    LiefKopfWerte w;
    ASSERT_EQ(logik.aktivieren(w), L::Geladen::Ja);
    // Other desks insert three notes before it: it moves past the last record counted at opening.
    for (const char* n : {"0010", "0020", "0030"}) lieferschein(QString::fromLatin1(n));
    w.Im[L::ImVers] = QStringLiteral("Bahn");
    ASSERT_EQ(logik.KopfSchreiben(w), L::Gespeichert::Ja);
    // The save also corrects pCurrSaNr, and the later activation relies on that.
    EXPECT_EQ(logik.pCurrSaNr, 9);
    EXPECT_EQ(kopf(9).Nr.trimmed(), QStringLiteral("0050"));
    EXPECT_EQ(kopf(9).Vers.trimmed(), QStringLiteral("Bahn"));
    // The inserted notes have no Vers, so any text here would show that the save landed on the
    // wrong record.
    for (qint32 r = 6; r <= 8; ++r) EXPECT_TRUE(kopf(r).Vers.trimmed().isEmpty()) << r;
    // The line editor closed: the next activation reads anew at the record found.
    GLTyp::LieferscheinKopf k = kopf(9);
    k.Bearb = QStringLiteral("Editor");
    schreiben(9, k);
    // Without this call aktivieren would answer Unveraendert and leave "Maier" in the box, as it
    // does on a mere switch between windows.
    logik.ZeilenGeoeffnet();
    ASSERT_EQ(logik.aktivieren(w), L::Geladen::Ja);
    EXPECT_EQ(w.Im[L::ImBearb], QStringLiteral("Editor"));
}

TEST_F(Zk4LiefKopfLogikTest, ADeletedNoteIsToldAndTheFileStaysAsItIs) {
    lieferschein(QStringLiteral("0001"));
    const qint32 satz = lieferschein(QStringLiteral("0002"), voll());
    L logik;
    logik.pCurrSaNr = satz;
    ASSERT_TRUE(logik.oeffnen());
    LiefKopfWerte w;
    ASSERT_EQ(logik.aktivieren(w), L::Geladen::Ja);
    QString pfad = projekt + QStringLiteral(".Z5L");
    qint32 weg = satz;
    ASSERT_TRUE(BIBModul01::DB_Delete(pfad, weg));
    // Taken after the deletion and before the save, so that the later comparison covers the save
    // alone.
    const QByteArray vorher = datei(".Z5L");
    // The message must be announced before the call that shows it. It names the number without its
    // padding.
    ui().expectMessage(
        QStringLiteral("Der Lieferschein mit der Nummer ´0002´ ist nicht mehr vorhanden !\n\n"
                       "Die vorgenommenen Änderungen können nicht gespeichert werden !"));
    w.Im[L::ImBaust] = QStringLiteral("verloren");
    EXPECT_EQ(logik.KopfSchreiben(w), L::Gespeichert::Fehlt);
    ui().verifyAllUsed();
    EXPECT_EQ(datei(".Z5L"), vorher);
}

TEST_F(Zk4LiefKopfLogikTest, TypedAddressNumbersTakeTheAddressIntoTheirBlock) {
    adresse(QStringLiteral("HUBER"), QStringLiteral("Huber Bau"), QStringLiteral("AT"));
    adresse(QStringLiteral("BERGER"), QStringLiteral("Berger Holz"), QStringLiteral("DE"));
    // No note is opened here: taking over an address works on the box values and the address
    // register only.
    L logik;
    LiefKopfWerte w;
    w.Im[L::ImEKdNr] = QStringLiteral("HUBER");
    w.Im[L::ImEAdr3] = QStringLiteral("z. H. Frau Huber");
    w.Im[L::ImEOrt2] = QStringLiteral("Ortsteil");
    w.Im[L::ImAAdr1] = QStringLiteral("bleibt");
    // getippt is what the box holds when it is left, alt what it held when it got the focus.
    struct Fall {
        const char* name;
        const char* getippt;
        const char* alt;
        bool uebernommen;
    };
    const Fall faelle[] = {
        {"same as when the box got the focus", "HUBER", "HUBER", false},
        {"blank", "   ", "HUBER", false},
        {"unknown", "NIEMAND", "HUBER", false},
        {"other", "BERGER", "HUBER", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Each case starts from its own copy, so an address taken over in one cannot help the next
        // to pass.
        LiefKopfWerte v = w;
        v.Im[L::ImEKdNr] = QString::fromLatin1(f.getippt);
        EXPECT_EQ(logik.NummerGetippt(L::Block::E, QString::fromLatin1(f.alt), v), f.uebernommen);
        if (!f.uebernommen) {
            EXPECT_EQ(v.Im[L::ImEAdr3], w.Im[L::ImEAdr3]);
            EXPECT_EQ(v.Im[L::ImEKdNr], QString::fromLatin1(f.getippt)) << "stays as typed";
            continue;
        }
        EXPECT_EQ(v.Im[L::ImEKdNr], QStringLiteral("BERGER"));
        EXPECT_EQ(v.Im[L::ImEAdr1], QStringLiteral("Berger Holz"));
        // The test never passes this second name line or the street; both come from
        // AdresseAnlegen, which fills them in for every address.
        EXPECT_EQ(v.Im[L::ImEAdr2], QStringLiteral("Berger Holz 2"));
        EXPECT_TRUE(v.Im[L::ImEAdr3].isEmpty()) << "the contact person goes";
        EXPECT_EQ(v.Im[L::ImEStr], QStringLiteral("Hauptstraße 1"));
        EXPECT_EQ(v.Im[L::ImEPlz], QStringLiteral("80331"));
        EXPECT_EQ(v.Im[L::ImEOrt1], QStringLiteral("München"));
        // Fields the address does not supply are emptied rather than kept, or "Ortsteil" of the
        // old address would stand under the new one.
        EXPECT_TRUE(v.Im[L::ImEOrt2].isEmpty());
        EXPECT_EQ(v.Im[L::ImELandID], QStringLiteral("DE"));
        EXPECT_EQ(v.L16, QStringLiteral("Deutschland"));
        EXPECT_EQ(v.Im[L::ImAAdr1], QStringLiteral("bleibt")) << "the other block stays";
    }
    // Block A the same way, with its own country label.
    LiefKopfWerte a = w;
    a.Im[L::ImAKdNr] = QStringLiteral("HUBER");
    // The box was empty before, so "HUBER" counts as newly typed, although block E already holds
    // the same number.
    ASSERT_TRUE(logik.NummerGetippt(L::Block::A, QString(), a));
    EXPECT_EQ(a.Im[L::ImAAdr1], QStringLiteral("Huber Bau"));
    EXPECT_EQ(a.Im[L::ImALandID], QStringLiteral("AT"));
    EXPECT_EQ(a.L18, QStringLiteral("Österreich"));
    EXPECT_EQ(a.Im[L::ImEKdNr], QStringLiteral("HUBER"));
}

TEST_F(Zk4LiefKopfLogikTest, CtrlYEmptiesOnlyThePickedBoxesAndTheInvoiceListFollowsTheFile) {
    LiefKopfWerte w;
    // Every box and both labels get a text, so each emptying is visible, and so is one that goes
    // too far.
    for (QString& s : w.Im) s = QStringLiteral("x");
    w.L16 = w.L18 = QStringLiteral("Land");
    EXPECT_TRUE(L::FeldLeeren(L::ImReNr, w));
    EXPECT_TRUE(w.Im[L::ImReNr].isEmpty());
    // The country's name goes with its code, but only in the same block: L16 belongs to E and L18
    // to A.
    EXPECT_TRUE(L::FeldLeeren(L::ImELandID, w));
    EXPECT_TRUE(w.L16.isEmpty());
    EXPECT_EQ(w.L18, QStringLiteral("Land"));
    EXPECT_TRUE(L::FeldLeeren(L::ImALandID, w));
    EXPECT_TRUE(w.L18.isEmpty());
    // For a box that is not picked from a list the answer is false and the text stays.
    EXPECT_FALSE(L::FeldLeeren(L::ImBaust, w));
    EXPECT_EQ(w.Im[L::ImBaust], QStringLiteral("x"));

    // SetUp creates no ".Z5R", so the project has no invoices yet.
    EXPECT_TRUE(L::RechnungsTabelle().isEmpty()) << "no invoice file: no list";
    {
        // The block closes the invoice file before the table is read from it.
        LieferscheinTest::Datei r(projekt + QStringLiteral(".Z5R"), 100);
        // Inserted in reverse, so that the order R-1, R-2 expected below can come only from the
        // file's sorting by number.
        for (const char* nr : {"R-2", "R-1"}) {
            QString key = QString::fromLatin1(nr);
            qint32 satz = 0;
            bool done = false;
            ASSERT_TRUE(BIBModul01::DB_InsertKey(r.pfad, key, 101, r.kanal, r.letzter, satz, done));
            GLTyp::RechnungKopf k;
            k.Nr = key;
            k.Tit = QStringLiteral("Titel ") + key;
            ASSERT_TRUE(zk::storage::PutRecord(r.kanal, satz, k.toBytes()).ok());
        }
    }
    const QList<QStringList> t = L::RechnungsTabelle();
    ASSERT_EQ(t.size(), 2);
    EXPECT_EQ(t[0].value(0).trimmed(), QStringLiteral("R-1"));
    EXPECT_EQ(t[1].value(1).trimmed(), QStringLiteral("Titel R-2"));
}

// Windows open on three notes while another desk's invoice run bills them:
// each window's save of a changed address line keeps the run's invoice
// number and flags, so the next run finds them billed.
TEST_F(Zk4LiefKopfLogikTest, WindowsSavedAfterAnotherDesksRunKeepItsInvoiceMark) {
    const QStringList nummern{QStringLiteral("0001"), QStringLiteral("0002"), QStringLiteral("0003")};
    std::vector<std::unique_ptr<L>> fenster;
    std::vector<LiefKopfWerte> werte(3);
    for (int i = 0; i < 3; ++i) {
        GLTyp::LieferscheinKopf k = voll();
        // voll() brings "R-7"; these notes must be open when the windows read them, so that the
        // run's number is news to every window.
        k.ReNr.clear();
        fenster.push_back(std::make_unique<L>());
        // Numbers rise from note to note, so each is added behind the last and the record numbers
        // already given to windows stay right.
        fenster.back()->pCurrSaNr = lieferschein(nummern[i], k);
    }
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(fenster[size_t(i)]->oeffnen());
        ASSERT_EQ(fenster[size_t(i)]->aktivieren(werte[size_t(i)]), L::Geladen::Ja);
    }
    // The run falls between reading and saving, when every window still shows an empty invoice
    // box.
    andererPlatz([&] {
        for (const QString& nr : nummern)
            if (!VerrechnetMarkieren(nr, QStringLiteral("R-0001"))) return false;
        return true;
    });
    for (int i = 0; i < 3; ++i) {
        // Only this box differs from what the window read. The invoice box is empty as it was at
        // loading, so it is no change of the user's and must not wipe out "R-0001"; no question is
        // due either.
        werte[size_t(i)].Im[L::ImEAdr2] = QStringLiteral("Halle ") + QString::number(i + 1);
        ASSERT_EQ(fenster[size_t(i)]->KopfSchreiben(werte[size_t(i)]), L::Gespeichert::Ja);
        const GLTyp::LieferscheinKopf n = kopfVon(nummern[i]);
        EXPECT_EQ(n.ReNr.trimmed(), QStringLiteral("R-0001")) << nummern[i].toStdString();
        EXPECT_EQ(n.Bit, QByteArray("\x08\0\0\0", 4));
        EXPECT_EQ(n.EAdr2.trimmed(), QStringLiteral("Halle ") + QString::number(i + 1));
    }
}

// Two windows on one note: the other desk's saved field and this desk's
// stand side by side; where both changed the same field, this user is
// asked and the answer decides that field alone.
TEST_F(Zk4LiefKopfLogikTest, TwoWindowsOnOneNoteKeepEachOthersFieldsAndAskOnTheSameOne) {
    // eAdr2 and eAdr3 are what the file must hold after both saves; both are empty at the start.
    struct Fall {
        const char* name;
        int imAnderer;               // the box the other desk saves "B"
        std::optional<int> antwort;  // the question and its answer, where one is due
        const char *eAdr2, *eAdr3;
    };
    // This user types "A" into EAdr3 in every case. If the other desk wrote EAdr2, both texts stay
    // without a question. If it wrote EAdr3 too, Yes leaves "A" and No leaves "B", and EAdr2
    // remains empty.
    const Fall faelle[] = {
        {"other fields", L::ImEAdr2, std::nullopt, "B", "A"},
        {"same field, overwrite", L::ImEAdr3, zk::MsgAnswer::vbYes, "", "A"},
        {"same field, keep theirs", L::ImEAdr3, zk::MsgAnswer::vbNo, "", "B"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Starts each case with a new file, so that "0001" is not inserted a second time. The
        // window of the case before has been closed by then.
        QFile::remove(projekt + QStringLiteral(".Z5L"));
        const qint32 satz = lieferschein(QStringLiteral("0001"), voll());
        L logik;
        logik.pCurrSaNr = satz;
        ASSERT_TRUE(logik.oeffnen());
        LiefKopfWerte w;
        ASSERT_EQ(logik.aktivieren(w), L::Geladen::Ja);
        // The other desk must save after this window has read the note, otherwise its "B" would be
        // part of what this user saw.
        andererPlatz([&] { return FensterSpeichern(satz, f.imAnderer, QStringLiteral("B")); });
        w.Im[L::ImEAdr3] = QStringLiteral("A");
        // Changed by this user alone, so it has to be written whatever the answer about EAdr3 is.
        w.Im[L::ImBearb] = QStringLiteral("Koller");
        if (f.antwort)
            ui().expectMessage(QStringLiteral("´0001´ wurde inzwischen von einem anderen Benutzer"),
                               *f.antwort);
        EXPECT_EQ(logik.KopfSchreiben(w), L::Gespeichert::Ja);
        ui().verifyAllUsed();
        logik.schliessen();
        const GLTyp::LieferscheinKopf n = kopf(satz);
        EXPECT_EQ(n.EAdr2.trimmed(), QString::fromLatin1(f.eAdr2));
        EXPECT_EQ(n.EAdr3.trimmed(), QString::fromLatin1(f.eAdr3));
        EXPECT_EQ(n.Bearb.trimmed(), QStringLiteral("Koller")) << "a field only this user changed is written";
        EXPECT_EQ(n.ReNr.trimmed(), QStringLiteral("R-7"));
    }
}

// The other desk saves the disputed field again while this user reads the
// question: the save asks again about what stands now instead of writing
// over a value the user never saw.
TEST_F(Zk4LiefKopfLogikTest, AFieldChangedAgainWhileTheQuestionStandsIsAskedAgain) {
    const qint32 satz = lieferschein(QStringLiteral("0001"), voll());
    L logik;
    logik.pCurrSaNr = satz;
    ASSERT_TRUE(logik.oeffnen());
    LiefKopfWerte w;
    ASSERT_EQ(logik.aktivieren(w), L::Geladen::Ja);
    // EAdr3 was empty when this window read it. The file now holds "B1" and the box gets "A",
    // which brings up the first question.
    andererPlatz([&] { return FensterSpeichern(satz, L::ImEAdr3, QStringLiteral("B1")); });
    w.Im[L::ImEAdr3] = QStringLiteral("A");
    const QString frage = QStringLiteral("´0001´ wurde inzwischen von einem anderen Benutzer");
    // The function given here runs while the question is open, and the other desk must be able to
    // finish its save in that time. The Yes then applies to "B1", but the file already holds "B2".
    ui().expectMessage(frage, zk::MsgAnswer::vbYes, [&] {
        andererPlatz([&] { return FensterSpeichern(satz, L::ImEAdr3, QStringLiteral("B2")); });
    });
    ui().expectMessage(frage, zk::MsgAnswer::vbNo);
    // The save still reports Ja after a No: the user's answer settled the field, and the save as a
    // whole went through.
    EXPECT_EQ(logik.KopfSchreiben(w), L::Gespeichert::Ja);
    ui().verifyAllUsed();
    EXPECT_EQ(kopf(satz).EAdr3.trimmed(), QStringLiteral("B2"));
}

// The list found note "0002" at its record; before the window's first read
// another desk inserts a note in front of it or deletes it: the window
// opened with the row's number shows "0002", or tells the user it is gone.
TEST_F(Zk4LiefKopfLogikTest, AWindowOpenedWhileAnotherDeskMovesNotesShowsItsOwnNoteOrSaysItIsGone) {
    for (const bool loeschen : {false, true}) {
        SCOPED_TRACE(loeschen ? "deleted" : "inserted in front");
        // A new file for each round, so that "0002" gets the same record both times.
        QFile::remove(projekt + QStringLiteral(".Z5L"));
        lieferschein(QStringLiteral("0001"));
        const qint32 satz = lieferschein(QStringLiteral("0002"), voll());
        andererPlatz([&] {
            if (loeschen) {
                QString pfad = zk::currentProject().gProjekt + QStringLiteral(".Z5L");
                qint32 weg = satz;
                return BIBModul01::DB_Delete(pfad, weg);
            }
            LieferscheinTest::Datei d(zk::currentProject().gProjekt + QStringLiteral(".Z5L"), 100);
            // "00015" sorts behind "0001" and before "0002", so it takes the record the list had
            // found and moves "0002" one further.
            QString key = QStringLiteral("00015");
            qint32 neu = 0;
            bool done = false;
            return BIBModul01::DB_InsertKey(d.pfad, key, 104, d.kanal, d.letzter, neu, done) && done;
        });
        L logik;
        logik.pCurrSaNr = satz;
        // The record number alone would now lead to "00015". With the number given beforehand, the
        // first read can tell that the record holds another note and look for its own.
        logik.NummerVorgeben(QStringLiteral("0002"));
        ASSERT_TRUE(logik.oeffnen());
        LiefKopfWerte w;
        if (loeschen) {
            // Announced before aktivieren, because the first read already finds the note gone and
            // tells the user.
            ui().expectMessage(QStringLiteral("Der Lieferschein ist nicht mehr vorhanden"));
            EXPECT_EQ(logik.aktivieren(w), L::Geladen::Fehlt);
            ui().verifyAllUsed();
            continue;
        }
        ASSERT_EQ(logik.aktivieren(w), L::Geladen::Ja);
        EXPECT_EQ(w.L1.trimmed(), QStringLiteral("0002"));
        EXPECT_EQ(w.Im[L::ImBaust], QStringLiteral("BV-1"));
        // The window goes on with the record where it found the note, so a later save starts from
        // there.
        EXPECT_EQ(logik.pCurrSaNr, satz + 1);
    }
}

}  // namespace Zk4LiefKopfLogikTestDetail
