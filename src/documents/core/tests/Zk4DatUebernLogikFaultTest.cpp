// The take-over of a document against another copy and against failing
// writes: another copy's insertion while the new header goes in, and a
// failed write at each step of a take-over.
#include <sys/wait.h>
#include <unistd.h>

#include <QFileInfo>

#include <functional>
#include <iostream>

#include <gtest/gtest.h>

#include "base/core/Clock.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/platform/Interaction.h"
#include "base/storage/DataLocks.h"
#include "base/storage/FileIo.h"
#include "base/storage/LockQueue.h"
#include "base/storage/tests/StoreTestSupport.h"
#include "documents/core/Zk4DatUebernLogik.h"
#include "documents/core/tests/UebernahmeTestSupport.h"
#include "testsupport/FaultyFileIo.h"
#include "testsupport/Fixture.h"
#include "testsupport/WaitingLines.h"

namespace Zk4DatUebernLogikFaultTestDetail {

using UebernahmeTest::Art;
using UebernahmeTest::Projekt;

// Resolves the descriptor through its link in /proc/self/fd. The result is canonical, as `datei_`
// is, so two ways of spelling one path still compare equal. canonicalFilePath gives an empty
// string for a path that does not exist, so the watched file has to exist before a ZweiteKopie is
// built on it.
QString PfadVon(int fd) { return QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(fd)).canonicalFilePath(); }

// A second process with a channel table of its own, started at once: it runs
// `schritt`, which opens its files and then calls `los` before its change.
// `los` returns at the first reservation of room in `datei` by this process
// (an insertion, under its structure lock), and this process goes on only
// when the second one waits in the file's line for the lock: it then comes
// next, before any other step of this process on the file.
class ZweiteKopie : public zk::storage::FileIo {
public:
    using Schritt = std::function<int(const std::function<void()>& los)>;
    // The second process stays inside this constructor and leaves by _exit, so it never runs the
    // rest of the test or the test runner's teardown. If the pipe cannot be made, `pid_` and
    // `los_` stay -1: the object then only forwards, and ende() gives -1.
    ZweiteKopie(const QString& datei, const Schritt& schritt) : datei_(QFileInfo(datei).canonicalFilePath()) {
        int rohr[2] = {-1, -1};
        if (::pipe(rohr) != 0) return;
        pid_ = ::fork();
        // The second process closes its copy of the write end. Otherwise its own open end would
        // keep the read below from seeing the end of the pipe, and it would wait forever if no
        // byte came.
        if (pid_ == 0) {
            ::close(rohr[1]);
            int code = 99;
            {
                // These stand in for the tables and handlers inherited through the fork. The inner
                // block ends before _exit, which runs no destructors, so that the borrows and the
                // channel table are still torn down.
                zk::storage::ChannelTable table;
                const zk::ProcessWide<zk::storage::ChannelTable>::Borrow useTable(table);
                StoreTest::CountingHandler handler;
                const zk::StorageErrorHandlerSlot::Borrow useHandler(handler);
                zk::NoUserInteraction nobody;
                const zk::InteractionSlot::Borrow useNobody(nobody);
                zk::storage::FileIo io;
                const zk::ProcessWide<zk::storage::FileIo>::Borrow useIo(io);
                zk::Clock clock;
                const zk::ProcessWide<zk::Clock>::Borrow useClock(clock);
                code = schritt([&] {
                    char c = 0;
                    // A read of 0 means the first process closed the pipe without writing: no
                    // reservation of room in the file was seen. Exit code 98 tells this apart from
                    // the codes that `schritt` returns.
                    if (::read(rohr[0], &c, 1) != 1) ::_exit(98);
                });
            }
            ::_exit(code);
        }
        ::close(rohr[0]);
        los_ = rohr[1];
    }
    // Ends and reaps the second process even when a failed ASSERT leaves the test early.
    ~ZweiteKopie() override { (void)ende(); }

    int fallocate(int fd, off_t offset, off_t length) override {
        // The release comes before the reservation itself, so the second process is already in
        // line while this insertion goes on. losLassen sets `los_` to -1, so later reservations
        // and those in other files pass straight through.
        if (los_ >= 0 && PfadVon(fd) == datei_) losLassen(fd);
        return FileIo::fallocate(fd, offset, length);
    }
    bool losgelassen() const { return losgelassen_; }
    // The exit code of the second process, -1 when it did not end normally.
    int ende() {
        // Closing the pipe wakes a second process that still waits for its byte; without this,
        // waitpid would block. A repeated call finds `pid_` at -1 and returns the code kept from
        // the first time.
        if (los_ >= 0) ::close(los_);
        los_ = -1;
        if (pid_ > 0) {
            int status = 0;
            const bool ok = ::waitpid(pid_, &status, 0) == pid_ && WIFEXITED(status);
            code_ = ok ? WEXITSTATUS(status) : -1;
            pid_ = -1;
        }
        return code_;
    }

private:
    void losLassen(int fd) {
        const char c = 'l';
        losgelassen_ = ::write(los_, &c, 1) == 1;
        ::close(los_);
        los_ = -1;
        // Until the second process is in line (or gone).
        int status = 0;
        // Looks every 200 microseconds. WNOHANG lets the loop notice a second process that ended
        // without queueing, which would otherwise keep it spinning; its exit code is kept here
        // because a process can be reaped only once.
        while (pid_ > 0 && !zk::storage::QueueOccupied(fd)) {
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                pid_ = -1;
                break;
            }
            ::usleep(200);
        }
        // This process's next lock request looks at the line and finds it.
        zk::test::LookAtWaitingLinesAgain();
    }

    QString datei_;
    pid_t pid_ = -1;
    // Write end of the pipe; -1 also means that the release is over or that there was no pipe.
    int los_ = -1;
    int code_ = -1;
    bool losgelassen_ = false;
};

// Gives source and target a base path each in the test's own folder. The header file adds the
// kind's extension to the base, the chain file adds .Z5F.
class Zk4DatUebernFehler : public zk::test::Fixture {
protected:
    void SetUp() override {
        quelle = path(QStringLiteral("Quelle"));
        zk::currentProject().gProjekt = path(QStringLiteral("Ziel"));
        zk::folderSettings().glAdrPf = folder() + QStringLiteral("/");
    }
    std::unique_ptr<Zk4DatUebernLogik> logik(const Art& art) {
        auto l = std::make_unique<Zk4DatUebernLogik>(art.aktion);
        l->setQuellBasis(quelle);
        // The list has to be filled after the source is set: BelegUebernehmen names the source
        // document by its row in this list, counted from 1.
        l->ListeFuellen();
        return l;
    }
    QString ziel(const Art& art) const {
        return zk::currentProject().gProjekt + QString::fromLatin1(art.endung);
    }
    QString quelle;
};

TEST_F(Zk4DatUebernFehler, AnotherCopysInsertionWhileTheHeaderGoesInMovesNoRecordOver) {
    const Art& art = UebernahmeTest::Arten()[0];
    QByteArray andere;
    {
        Projekt q(quelle, art);
        q.dokument(QStringLiteral("0001"), 2);
        Projekt z(zk::currentProject().gProjekt, art);
        z.dokument(QStringLiteral("0001"), 0);
        // The bytes of 0200 as they were before both insertions. The record has to move twice and
        // still be identical at the end.
        andere = z.satz(z.dokument(QStringLiteral("0200"), 1));
    }
    // The other copy inserts 0002, in front of the new 0100.
    const QString datei = ziel(art);
    // Opens the file before `los`, so that nothing but the insertion is left to do once released.
    // Exit code 0 needs both a successful call and `done`.
    ZweiteKopie kopie(datei, [datei, &art](const std::function<void()>& los) {
        StoreTest::Opened o = StoreTest::Open(datei, 100);
        los();
        QString key = QStringLiteral("0002");
        qint32 last = 0, recNo = 0;
        bool done = false;
        const bool ok = BIBModul01::DB_InsertKey(datei, key, art.schluessel, o.channel, last, recNo, done).ok;
        StoreTest::Close(o);
        return ok && done ? 0 : 1;
    });
    auto l = logik(art);
    {
        // Real time: the two processes wait for each other's locks.
        zk::Clock clock;
        const zk::ProcessWide<zk::Clock>::Borrow useClock(clock);
        const zk::ProcessWide<zk::storage::FileIo>::Borrow useIo(kopie);
        EXPECT_EQ(l->BelegUebernehmen(1, QStringLiteral("0100"), false, false),
                  Zk4DatUebernLogik::Ergebnis::Uebernommen);
    }
    ASSERT_TRUE(kopie.losgelassen()) << "the insertion of the header reserved no room";
    ASSERT_EQ(kopie.ende(), 0) << "the other copy inserted its number";

    Projekt z(zk::currentProject().gProjekt, art);
    ASSERT_EQ(z.letzter, 9);
    QList<QByteArray> nummern;
    // Documents start at record 6. The new 0100 goes to 7 and pushes 0200 to 8; then 0002 takes 7,
    // so 0100 ends at 8 and 0200 at 9. A header written to the remembered record 7 would land on
    // 0002.
    for (qint32 s = 6; s <= z.letzter; ++s) nummern << z.satz(s).left(4);
    EXPECT_EQ(nummern, (QList<QByteArray>{"0001", "0002", "0100", "0200"}));
    const QByteArray neu = z.satz(8);
    EXPECT_NE(zk::CVL(neu.mid(UebernahmeTest::Offset(art, "PtrPos"), 4)), 0) << "the whole header went in";
    EXPECT_EQ(z.satz(9), andere) << "no other document was overwritten";
}

TEST_F(Zk4DatUebernFehler, AFailedWriteAtAnyStepIsToldAndLeavesNoDocumentAndUsableFiles) {
    const Art& art = UebernahmeTest::Arten()[1];
    QByteArray vorhanden;
    {
        Projekt q(quelle, art);
        q.dokument(QStringLiteral("R1"), 3);
        Projekt z(zk::currentProject().gProjekt, art);
        vorhanden = z.satz(z.dokument(QStringLiteral("0001"), 1));
        z.dokument(QStringLiteral("0200"), 0);
    }
    const QString kopfDatei = ziel(art);
    const QString folgeDatei = zk::currentProject().gProjekt + QStringLiteral(".Z5F");
    const QByteArray kopfVorher = zk::test::ReadFile(kopfDatei);
    const QByteArray folgeVorher = zk::test::ReadFile(folgeDatei);
    auto l = logik(art);
    int schritte = 0;
    // Round k lets the k-th change fail. The first round without a failure lies one past the last
    // change: if k = 13 meets none, 12 steps were walked. Should 500 rounds not suffice,
    // `schritte` stays 0 and the check after the loop fails.
    for (int k = 1; k < 500; ++k) {
        SCOPED_TRACE(k);
        // Back to the starting bytes, since the previous round ended with a successful take-over.
        zk::test::WriteFile(kopfDatei, kopfVorher);
        zk::test::WriteFile(folgeDatei, folgeVorher);
        StoreTest::CountingHandler handler;
        Zk4DatUebernLogik::Ergebnis e;
        int fehler = 0;
        {
            const zk::StorageErrorHandlerSlot::Borrow useHandler(handler);
            // The scope ends before the checks, so that they and the repeated take-over work with
            // ordinary file access.
            zk::test::FaultyFileIoScope io;
            io->failAt(zk::test::FaultyFileIo::Op::AnyChange, k, EIO);
            e = l->BelegUebernehmen(1, QStringLiteral("0100"), false, false);
            fehler = io->failures();
        }
        if (fehler == 0) {
            EXPECT_EQ(e, Zk4DatUebernLogik::Ergebnis::Uebernommen);
            schritte = k - 1;
            break;
        }
        EXPECT_EQ(e, Zk4DatUebernLogik::Ergebnis::Fehler);
        EXPECT_GE(handler.count, 1) << "the user was told";
        {
            Projekt z(zk::currentProject().gProjekt, art);
            // Records 6 and 7 are 0001 and 0200. An 8 here would mean that the failed take-over
            // left its header behind.
            EXPECT_EQ(z.letzter, 7) << "no document, not even a blank header";
            EXPECT_EQ(z.satz(6), vorhanden);
            EXPECT_EQ(z.satz(7).left(4), QByteArray("0200"));
            const int pos = UebernahmeTest::Offset(art, "PtrPos");
            QList<GLTyp::PosSatz> p(5);
            // Slot 0 is unused; the start of the position chain goes into slot 1. Mode 1 reads,
            // and `n` comes back as the number of positions found.
            QList<qint32> b{0, zk::CVL(vorhanden.mid(pos, 4))};
            qint16 n = 0;
            EXPECT_TRUE(modZk4_01::PositionenLesenSchreiben(1, QStringLiteral("R"), QStringLiteral("0001"),
                                                            z.folge, z.hoechster, p, b, n)
                            .ok);
            EXPECT_EQ(n, 1) << "the chains already there are whole";
        }
        // The files take the same take-over afterwards.
        EXPECT_EQ(l->BelegUebernehmen(1, QStringLiteral("0100"), false, false),
                  Zk4DatUebernLogik::Ergebnis::Uebernommen);
        Projekt z(zk::currentProject().gProjekt, art);
        EXPECT_EQ(z.letzter, 8);
        EXPECT_EQ(z.satz(7).left(4), QByteArray("0100"));
    }
    EXPECT_GT(schritte, 3) << "a failure was walked through every write of the take-over";
    std::cout << "[ take-over ] " << schritte << " writes, each failed once\n";
}

}  // namespace Zk4DatUebernLogikFaultTestDetail
