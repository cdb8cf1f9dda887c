// The open's and close's trace lines, and the test fixture's check that no
// channel is left open.
#include <fcntl.h>
#include <unistd.h>

#include <QFile>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "base/core/AnsiCodec.h"
#include "base/diag/Trace.h"
#include "base/storage/tests/StoreTestSupport.h"
#include "testsupport/Fixture.h"

namespace StoreTracingTestDetail {

using StoreTest::Close;
using StoreTest::Open;
using StoreTest::Opened;

// Sends the trace to a log file and reads it back, so that a test can compare the exact lines an
// open and a close write.
class StoreTracing : public zk::test::Fixture {
protected:
    // Runs after trace_ is built, so the settings go into that scope's state. If the log cannot be
    // opened the descriptor is -1 and tracing stays off.
    StoreTracing() {
        BIBModul01::TraceState& st = *trace_;
        st.gTraceLevel = 3;
        st.gTraceMethoden = true;
        st.logFile = path(QStringLiteral("trace.log"));
        st.gTraceDatei = ::open(QFile::encodeName(st.logFile).constData(),
                                O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        st.gTraceAktiv = st.gTraceDatei >= 0;
    }
    // The texts written under the store's module name.
    QStringList texts() {
        QStringList out;
        const QString marker = QStringLiteral(" - BIBModul01: ");
        // A line without the marker is dropped; of the others the part behind it stays, so a line
        // ending in " - BIBModul01: DB_Open()" gives "DB_Open()".
        for (const QString& line :
             zk::FromAnsi(zk::test::ReadFile(trace_->logFile)).split(QStringLiteral("\r\n")))
            if (const qsizetype at = line.indexOf(marker); at >= 0) out << line.mid(at + marker.size());
        return out;
    }
    BIBModul01::TraceStateScope trace_;
};

// The second open finds the path on channel 1 and shares it; the third is refused after four
// retries. Of the three opens just the first, which takes a free channel, ends with ~DB_Open().
TEST_F(StoreTracing, OpenAndCloseWriteTheirLines) {
    const QString p = path(QStringLiteral("T.PAV"));
    Opened holder = Open(p, 103);
    Opened shared = Open(p, 102);
    errors().expect(zk::ErrAnswer::Cancel);
    const Opened refused = Open(p, 100);
    EXPECT_EQ(refused.channel, 0);
    qint16 none = 0;
    // Without a second argument the line says Missing instead of Wahr or Falsch, and channel 0 is
    // traced like a real one.
    BIBModul01::DB_Close(none);
    Close(shared);
    Close(holder);
    const QString name = QStringLiteral("Name = '") + p + QStringLiteral("'; Accessmode = ");
    const QStringList expected = {
        QStringLiteral("DB_Open()"),
        name + QStringLiteral("103"),
        QStringLiteral("Kanal = 1; KanWasOpen = Falsch"),
        QStringLiteral("~DB_Open()"),
        QStringLiteral("DB_Open()"),
        name + QStringLiteral("102"),
        QStringLiteral("Kanal = 1; KanWasOpen = Wahr"),
        QStringLiteral("DB_Open()"),
        name + QStringLiteral("100"),
        QStringLiteral("Error Retry Cnt = 1"),
        QStringLiteral("Error Retry Cnt = 2"),
        QStringLiteral("Error Retry Cnt = 3"),
        QStringLiteral("Error Retry Cnt = 4"),
        QStringLiteral("DB_Close()"),
        QStringLiteral("Kanal = 0; KanWasOpen = Missing"),
        QStringLiteral("~DB_Close()"),
        QStringLiteral("DB_Close()"),
        QStringLiteral("Kanal = 1; KanWasOpen = Wahr"),
        QStringLiteral("~DB_Close()"),
        QStringLiteral("DB_Close()"),
        QStringLiteral("Kanal = 1; KanWasOpen = Falsch"),
        QStringLiteral("~DB_Close()"),
    };
    EXPECT_EQ(texts(), expected);
}

// A fixture whose test leaves a channel open.
class LeavesAChannelOpen : public zk::test::Fixture {
public:
    // TestBody() is pure virtual in the test base class; the empty body lets RunALeakyTest()
    // create the fixture itself.
    void TestBody() override {}
    void openOne() { StoreTest::Open(path(QStringLiteral("O.TMP")), 100); }
};

// No test runner calls TearDown() on this object, so the expected failure has to be raised by the
// time its destructor has run.
void RunALeakyTest() {
    LeavesAChannelOpen test;
    test.openOne();
}

TEST(StoreFixture, FailsATestThatLeavesAChannelOpen) {
    EXPECT_NONFATAL_FAILURE(RunALeakyTest(), "left open");
    // The channel must be free again after the report, so that the leak does not reach later
    // tests.
    EXPECT_TRUE(zk::storage::ChannelTable::current().openChannels().isEmpty());
}

}  // namespace StoreTracingTestDetail
