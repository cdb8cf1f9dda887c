// The order made from a quote while another desk works in the same project:
// it inserts quotes before the chosen one while the copy-source dialog is
// open, or holds the chosen quote open in its header window.
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "base/core/ProgramIdentity.h"
#include "base/storage/tests/StoreTestSupport.h"
#include "documents/core/Sperren.h"
#include "documents/core/tests/DialogeTestSupport.h"
#include "quotes/core/AuftragAusAnbot.h"
#include "quotes/core/Zk4ReAnbotCopyLogik.h"
#include "quotes/core/tests/AndererPlatzTestSupport.h"
#include "quotes/core/tests/AuftragsListeTestSupport.h"
#include "testsupport/OtherProgram.h"

namespace AuftragAusAnbotZweiPlaetzeTestDetail {

using DialogeTest::Pos;
using zk::quotes::AuftragAusAnbotStand;

using AndererPlatzTest::Warten;

// Inserts the quotes `nummern` as another desk, then waits to be stopped.
[[noreturn]] void Einfuegen(const QString& z5a, const QStringList& nummern, int stop, int started) {
    // Exit code read by the parent: 0 when all went well, 1 for a failed insert, 2 for no channel,
    // 3 for a failed start signal. A later 3 replaces an earlier 1.
    int code = 0;
    {
        // The block ends before the final `_exit`, which runs no destructors; `anderes` would
        // otherwise never be torn down.
        const zk::test::OtherProgram anderes;
        StoreTest::Opened o = StoreTest::Open(z5a, 100);
        // `_exit` instead of `exit`, because a forked child must not run the exit handlers or
        // flush the output buffers it inherited from the test process.
        if (o.channel <= 0) ::_exit(2);
        for (const QString& n : nummern) {
            QString key = n;
            qint32 last = 0, satz = 0;
            bool done = false;
            // An insert counts only if the call succeeds and also sets `done`. After a failure the
            // loop goes on, and the parent learns of it from the exit code.
            if (!BIBModul01::DB_InsertKey(z5a, key, 100, o.channel, last, satz, done) || !done) code = 1;
        }
        // Sent after the inserts, so a parent that has received the byte finds both quotes in
        // place.
        if (::write(started, "o", 1) != 1) code = 3;
        Warten(stop);
        StoreTest::Close(o);
    }
    ::_exit(code);
}

// Holds quote `nr` open as user MAX until told to stop.
[[noreturn]] void Offenhalten(const QString& z5a, const QString& nr, int stop, int started) {
    AndererPlatzTest::AnbotOffenhalten(z5a, nr, stop, started);
}

class AuftragZweiPlaetze : public DialogeTest::Projekt {
protected:
    void SetUp() override {
        Projekt::SetUp();
        // Differing positions tell the quotes apart: "FALSCH" in the order would show that the
        // neighbour 0010 was used, while "RICHTIG" with quantity 4 belongs to 0020.
        anbot(QStringLiteral("0010"), {Pos{{}, QStringLiteral("FALSCH")}});
        anbot(QStringLiteral("0020"), {Pos{{}, QStringLiteral("RICHTIG"), 4}});
        anbot(QStringLiteral("0030"));
    }
    // The dialog's list over the order list's quote channel, with quote 0020 typed.
    void waehlen(Zk4ReAnbotCopyLogik& logik, DialogeTest::Offen& anbote) {
        // The dialog works on the channel and record count of `anbote`, which therefore has to
        // stay open for as long as `logik` is used.
        logik.pZFAKan = anbote.kanal;
        logik.pZFAInd = anbote.letzter;
        logik.CopyTo = QStringLiteral("G");
        ASSERT_TRUE(logik.ListeFuellen());
        // Three characters are enough: of 0010, 0020 and 0030 just one begins with "002".
        for (const QChar c : QStringLiteral("002")) logik.Tippen(c);
        ASSERT_EQ(logik.AuswahlNummer().trimmed(), QStringLiteral("0020"));
    }
    zk::quotes::AuftragAusAnbotErgebnis ausfuehren(const Zk4ReAnbotCopyLogik& logik) {
        DialogeTest::AuftragsListe liste(projekt);
        // Record number and quote number both come from the dialog as it listed them, so the
        // record number may be out of date by now while the quote number still identifies the
        // quote.
        const zk::quotes::AnbotsAuswahl wahl{logik.SatzNr(), logik.AuswahlNummer(), QStringLiteral("G1"),
                                             true, true};
        return zk::quotes::AuftragAusAnbot(
            liste.d, wahl,
            [&](const QString& n, const zk::quotes::KopfFuellen& f) {
                return zk::quotes::AuftragEinfuegen(liste.d, n, &ui(), f);
            },
            &ui());
    }
    // Another desk's storage errors (a lock it holds a moment) are waited for.
    StoreTest::CountingHandler warten{zk::ErrAnswer::Retry};
    // Declared after `warten` and so destroyed before it: the slot is given back while the handler
    // still exists.
    const zk::StorageErrorHandlerSlot::Borrow useWarten{warten};
};

TEST_F(AuftragZweiPlaetze, AQuoteInsertedBeforeTheChosenOneWhileTheDialogIsOpenMarksNoOtherQuote) {
    DialogeTest::Offen anbote(z5a(), 100);
    Zk4ReAnbotCopyLogik logik;
    waehlen(logik, anbote);
    const qint32 gelistet = logik.SatzNr();

    // The fork comes after the list is filled. The inserts turn 0010, 0020, 0030 into 0001, 0002,
    // 0010, 0020, 0030, so the second record, listed as 0020, is now 0002.
    zk::test::ForkedDesk platz([&](int stop, int started) {
        Einfuegen(z5a(), {QStringLiteral("0001"), QStringLiteral("0002")}, stop, started);
    });
    ASSERT_TRUE(platz.started()) << "the other desk did not start";
    const auto e = ausfuehren(logik);
    // The other desk keeps its store open until here, so the order was made alongside it. The
    // status is a wait status and has to be taken apart with the macros.
    const int status = platz.stop();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    EXPECT_EQ(e.stand, AuftragAusAnbotStand::Angelegt);
    EXPECT_TRUE(e.anbotMarkiert);
    EXPECT_EQ(anbotKopf(QStringLiteral("0020")).Stat, 1);
    EXPECT_EQ(GLTyp::AnbotKopf::fromBytes(satz(z5a(), gelistet)).Nr.trimmed(), QStringLiteral("0002"))
        << "the listed record holds another quote now";
    for (const char* andere : {"0001", "0002", "0010", "0030"})
        EXPECT_EQ(anbotKopf(QString::fromLatin1(andere)).Stat, 0) << andere;
    const GLTyp::AuftragKopf g = auftragKopf(QStringLiteral("G1"));
    const QList<GLTyp::PosSatz> pos = positionen("G", QStringLiteral("G1"), g.PtrPos);
    ASSERT_EQ(pos.size(), 1);
    EXPECT_EQ(pos.at(0).ArtNr.trimmed(), QStringLiteral("RICHTIG"));
    EXPECT_EQ(pos.at(0).Mg, 4);
    // 31 characters reach just past the number and leave the date out. `value(0)` yields an empty
    // string if there is no line, so the check fails instead of reading past the end.
    EXPECT_EQ(lesen(g.PtrTxD, "d", 139, g.Nr).value(0).left(31),
              QStringLiteral("Auf der Basis des Anbotes 0020 "));
}

TEST_F(AuftragZweiPlaetze, AQuoteAnotherDeskHoldsIsRefusedAndNoOrderIsMade) {
    zk::test::ForkedDesk platz(
        [&](int stop, int started) { Offenhalten(z5a(), QStringLiteral("0020"), stop, started); });
    ASSERT_TRUE(platz.started()) << "the other desk did not start";
    // Taken once the other desk has its lock, so any difference found later comes from the refused
    // command.
    const QByteArray z5gVorher = datei(z5g()), z5fVorher = datei(z5f());
    {
        // The inner scope ends the dialog's channel before the files are compared.
        DialogeTest::Offen anbote(z5a(), 100);
        Zk4ReAnbotCopyLogik logik;
        waehlen(logik, anbote);
        ui().expectMessage(QStringLiteral("Satz wird momentan von ´MAX´ bearbeitet"));
        const auto e = ausfuehren(logik);
        EXPECT_EQ(e.stand, AuftragAusAnbotStand::AnbotGesperrt);
        EXPECT_FALSE(e.anbotMarkiert);
    }
    const int status = platz.stop();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(datei(z5g()), z5gVorher) << "no order";
    EXPECT_EQ(datei(z5f()), z5fVorher) << "no chain";
    const GLTyp::AnbotKopf a = anbotKopf(QStringLiteral("0020"));
    EXPECT_EQ(a.Stat, 0);
    EXPECT_EQ(a.Lock.trimmed(), QStringLiteral("MAX")) << "the other desk's lock stays";
}

}  // namespace AuftragAusAnbotZweiPlaetzeTestDetail
