// The edit lock of an address: the check of the lock field and the writing of
// the user's mark happen under the record's lock, also between processes.
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>

#include "addresses/core/tests/AdrTestSupport.h"
#include "base/core/Clock.h"
#include "base/core/ProgramIdentity.h"
#include "base/platform/Interaction.h"
#include "base/platform/StorageErrorHandler.h"
#include "base/storage/ChannelTable.h"

namespace ADRLockTest {

using AdrTest::Add;
using AdrTest::Load;
using AdrTest::Opened;

class EditLock : public AdrTest::AdrFixture {};

TEST_F(EditLock, SecondUserIsRefusedAndSeesTheHolder) {
    ADRV3Cls a, b;
    Opened oa(a), ob(b);
    Add(a, QStringLiteral("KUNDE"));
    ASSERT_TRUE(Load(a, QStringLiteral("KUNDE")));
    ASSERT_TRUE(Load(b, QStringLiteral("KUNDE")));
    QString ua = QStringLiteral("  ANNA "), ub = QStringLiteral("BERT");
    EXPECT_TRUE(a.LockADR(3, ua));
    EXPECT_EQ(ua, QStringLiteral("ANNA"));
    EXPECT_FALSE(b.LockADR(3, ub));
    EXPECT_EQ(b.LockFlg(), QStringLiteral("ANNA"));
    // The holder may take it again; unlocking by another user leaves the mark.
    EXPECT_TRUE(a.LockADR(3, ua));
    zk::programIdentity().glUsr = QStringLiteral("BERT");
    EXPECT_FALSE(b.UnLockADR());
    ASSERT_TRUE(Load(b, QStringLiteral("KUNDE")));
    EXPECT_EQ(b.LockFlg(), QStringLiteral("ANNA"));
    zk::programIdentity().glUsr = QStringLiteral("ANNA");
    EXPECT_TRUE(a.UnLockADR());
    ASSERT_TRUE(Load(b, QStringLiteral("KUNDE")));
    EXPECT_EQ(b.LockFlg(), QString());
}

TEST_F(EditLock, BlankUserCodeDoesNothing) {
    ADRV3Cls a;
    Opened oa(a);
    Add(a, QStringLiteral("KUNDE"));
    ASSERT_TRUE(Load(a, QStringLiteral("KUNDE")));
    const QByteArray before = zk::test::ReadFile(path(QStringLiteral("STAMM___.ADR")));
    QString blank = QStringLiteral("   ");
    EXPECT_FALSE(a.LockADR(3, blank));
    EXPECT_EQ(zk::test::ReadFile(path(QStringLiteral("STAMM___.ADR"))), before);
}

// A user without a code cannot take the lock; the guarded write stores the
// address only while no other user has taken it meanwhile.
TEST_F(EditLock, GuardedWriteOfAUserWithoutCodeRespectsAMarkTakenMeanwhile) {
    ADRV3Cls a, b;
    Opened oa(a), ob(b);
    Add(a, QStringLiteral("KUNDE"), QStringLiteral("Alt"));
    ASSERT_TRUE(Load(a, QStringLiteral("KUNDE")));
    EXPECT_TRUE(a.SperrfeldFrei());
    a.Nam1(QStringLiteral("Frei"));
    EXPECT_TRUE(a.PutADRWennFrei());
    ASSERT_TRUE(Load(b, QStringLiteral("KUNDE")));
    EXPECT_EQ(b.Nam1(), QStringLiteral("Frei"));

    // Another user takes the address between the read and the write.
    QString bert = QStringLiteral("BERT");
    ASSERT_TRUE(b.LockADR(3, bert));
    EXPECT_FALSE(a.SperrfeldFrei());
    const QByteArray before = zk::test::ReadFile(path(QStringLiteral("STAMM___.ADR")));
    a.Nam1(QStringLiteral("Ueberschrieben"));
    EXPECT_FALSE(a.PutADRWennFrei());
    EXPECT_EQ(a.LockFlg(), QStringLiteral("BERT"));
    EXPECT_EQ(zk::test::ReadFile(path(QStringLiteral("STAMM___.ADR"))), before);
}

TEST_F(EditLock, LockFollowsARecordMovedByAnInsert) {
    ADRV3Cls a, b;
    Opened oa(a), ob(b);
    Add(a, QStringLiteral("MMM"));
    ASSERT_TRUE(Load(a, QStringLiteral("MMM")));
    Add(b, QStringLiteral("AAA"));
    QString u = QStringLiteral("ANNA");
    EXPECT_TRUE(a.LockADR(3, u));
    ASSERT_TRUE(Load(b, QStringLiteral("MMM")));
    EXPECT_EQ(b.LockFlg(), QStringLiteral("ANNA"));
    ASSERT_TRUE(Load(b, QStringLiteral("AAA")));
    EXPECT_EQ(b.LockFlg(), QString());
}

// Several processes take the edit lock of one address at the same moment:
// exactly one of them wins.
TEST_F(EditLock, ExactlyOneOfSeveralProcessesWins) {
    {
        ADRV3Cls a;
        Opened oa(a);
        Add(a, QStringLiteral("KUNDE"));
    }
    constexpr int kProcesses = 6;
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(go[1]);
            int code = 99;
            {
                zk::storage::ChannelTable table;
                const zk::ProcessWide<zk::storage::ChannelTable>::Borrow useTable(table);
                zk::Clock clock;
                const zk::ProcessWide<zk::Clock>::Borrow useClock(clock);
                zk::CancellingErrorHandler cancel;
                const zk::StorageErrorHandlerSlot::Borrow useHandler(cancel);
                zk::NoUserInteraction nobody;
                const zk::InteractionSlot::Borrow useNobody(nobody);
                ADRV3Cls store;
                if (store.OpenADR(100) && AdrTest::Load(store, QStringLiteral("KUNDE"))) {
                    char c = 0;
                    (void)::read(go[0], &c, 1);  // start together
                    QString user = QStringLiteral("U%1").arg(p);
                    code = store.LockADR(3, user) ? 0 : 1;
                }
                store.CloseADR();
            }
            ::_exit(code);
        }
        children.push_back(pid);
    }
    ::close(go[0]);
    ::close(go[1]);  // releases every child at once
    int winners = 0, losers = 0;
    for (const pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == 0)
            ++winners;
        else if (WEXITSTATUS(status) == 1)
            ++losers;
    }
    EXPECT_EQ(winners, 1);
    EXPECT_EQ(losers, kProcesses - 1);
    ADRV3Cls check;
    Opened oc(check);
    ASSERT_TRUE(Load(check, QStringLiteral("KUNDE")));
    EXPECT_TRUE(check.LockFlg().startsWith(QLatin1Char('U')));
}

}  // namespace ADRLockTest
