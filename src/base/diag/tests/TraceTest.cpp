// Tests of tracing: the settings and classes, the line and session format,
// appending, the code page, failures of the log file and several writers.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "base/core/ProgramIdentity.h"
#include "base/diag/tests/TraceFixture.h"

namespace TraceTestDetail {

using namespace BIBModul01;
using DiagTest::TraceFixture;
using DiagTest::TraceLine;

// The class name is the suite name that TraceFixture builds into the settings key, followed by the
// test's name, so no two tests here share trace settings.
class Tracing : public TraceFixture {};

// One call of each class, as the routines of the program make them.
void TraceEveryClass() {
    // The last argument is the class of the line. Class 1 marks entry to and exit from a method
    // and depends on the methods setting; classes 2, 3 and 4 are error, info and detail and depend
    // on the level.
    Trace(QStringLiteral("M"), QStringLiteral("Load()"), 1);
    Trace1(QStringLiteral("M"), QStringLiteral("Fehler {1}"), 53, 2);
    Trace2(QStringLiteral("M"), QStringLiteral("Info {1}={2}"), QStringLiteral("MdiChildEscUnload"), true, 3);
    Trace3(QStringLiteral("M"), QStringLiteral("Detail {1}{2}{3}"), 1, 2, 3, 4);
    // Classes 0 and 5 belong to no setting, so their texts appear in no expected list. A line from
    // here or from the class 5 call in the log would make the comparison fail.
    Trace4(QStringLiteral("M"), QStringLiteral("Klasse 0 {4}"), 1, 2, 3, 4, 0);
    Trace(QStringLiteral("M"), QStringLiteral("Klasse 5"), 5);
    Trace(QStringLiteral("M"), QStringLiteral("~Load()"), 1);
}

// Each row gives the three settings, then the expected answers of the four queries, whether a log
// file appears, and the texts in it. Level 2 with methods 0, for example, lets classes 2 and 3
// through, so only the error and info texts are written. A level outside 1 to 3, or one that is no
// number, switches off the methods as well.
TEST_F(Tracing, SettingsSwitchTheClasses) {
    const QString method = QStringLiteral("Load()"), exit = QStringLiteral("~Load()");
    const QString error = QStringLiteral("Fehler 53"), info = QStringLiteral("Info MdiChildEscUnload=Wahr");
    const QString detail = QStringLiteral("Detail 123");
    struct Case {
        const char* what;
        QVariant level, methods;
        bool withFile;
        bool isMethods, isError, isInfo, isDebug;
        bool fileMade;
        std::vector<QString> written;
    } const cases[] = {
        {"level missing", {}, 1, true, false, false, false, false, false, {}},
        {"level 0, methods 1", 0, 1, true, false, false, false, false, false, {}},
        {"level 4", 4, 1, true, false, false, false, false, false, {}},
        {"level not a number", QStringLiteral("hoch"), 1, true, false, false, false, false, false, {}},
        {"level 1", 1, 0, true, false, true, false, false, true, {error}},
        {"level 2, methods 0", 2, 0, true, false, true, true, false, true, {error, info}},
        {"level 2, methods -1", 2, true, true, true, true, true, false, true, {method, error, info, exit}},
        {"level 3, methods 1",
         QStringLiteral("3"),
         1,
         true,
         true,
         true,
         true,
         true,
         true,
         {method, error, info, detail, exit}},
        {"level 3, methods missing", 3, {}, true, false, true, true, true, true, {error, info, detail}},
        {"level 3, empty file", 3, 1, false, true, true, true, true, false, {}},
    };
    // The rows run in order under one settings key. The row with methods missing comes after one
    // that set 1, so it holds only if the empty QVariant takes the old value away.
    for (const Case& c : cases) {
        // Tracing appends, so a file left by the row before would spoil both the check for the
        // file and the list of texts.
        QFile::remove(logFile());
        configure(c.level, c.methods, c.withFile ? QVariant(logFile()) : QVariant(QString()));
        InitTracing();
        EXPECT_EQ(IsTraceMethods(), c.isMethods) << c.what;
        EXPECT_EQ(IsTraceError(), c.isError) << c.what;
        EXPECT_EQ(IsTraceInfo(), c.isInfo) << c.what;
        EXPECT_EQ(IsTraceDebug(), c.isDebug) << c.what;
        EXPECT_EQ(TraceKlasseAktiv(0), false) << c.what;
        EXPECT_EQ(TraceKlasseAktiv(5), false) << c.what;
        TraceEveryClass();
        EndTracing();
        EXPECT_EQ(QFileInfo::exists(logFile()), c.fileMade) << c.what;
        // Session lines have an empty module, so asking for module M leaves just the lines of
        // TraceEveryClass.
        EXPECT_EQ(textsOf(QStringLiteral("M")), c.written) << c.what;
    }
}

TEST_F(Tracing, TraceWriteWritesWhateverTheClassesAndFillsPlaceholders) {
    // Level 1 lets only class 2 through and methods default to 0. The TraceWrite calls carry no
    // class, so their lines must appear all the same.
    start(1);
    TraceWrite(QStringLiteral("BIBModul01"), QStringLiteral("DB_Open()"));
    TraceWrite1(QStringLiteral("A"), QStringLiteral("Error Retry Cnt = {1}"), 3);
    // Placeholders go by number, not by position: {2} takes 2.5 and {1} takes x, giving "2.5-x".
    // The number is written with a point, although true is written as the German "Wahr".
    TraceWrite2(QStringLiteral("A"), QStringLiteral("{2}-{1}"), QStringLiteral("x"), 2.5);
    TraceWrite3(QStringLiteral("A"), QStringLiteral("{1}{2}{3}"), 1, 2, 3);
    TraceWrite4(QStringLiteral("A"), QStringLiteral("{4}{3}{2}{1}"), 1, 2, 3, 4);
    // The text itself is not searched for placeholders, nor is the module.
    TraceWrite(QStringLiteral("{1}"), QStringLiteral("roh {1} {5}"));
    EndTracing();
    EXPECT_EQ(textsOf(QStringLiteral("BIBModul01")), std::vector<QString>{QStringLiteral("DB_Open()")});
    EXPECT_EQ(textsOf(QStringLiteral("A")),
              (std::vector<QString>{QStringLiteral("Error Retry Cnt = 3"), QStringLiteral("2.5-x"),
                                    QStringLiteral("123"), QStringLiteral("4321")}));
    EXPECT_EQ(textsOf(QStringLiteral("{1}")), std::vector<QString>{QStringLiteral("roh {1} {5}")});
}

TEST_F(Tracing, SessionBlockAndLineFormat) {
    zk::programIdentity().gExeName = QStringLiteral("Zk4_7");
    start(2);
    // The first line shows the test clock at 10:00:00 with 1000 ticks. After 1500 ms the count is
    // 2500 and the time 10:00:01, the half second being cut off.
    clock().advanceMs(1500);
    Trace(QStringLiteral("MDIMain"), QStringLiteral("Text: mit Doppelpunkt"), 2);
    // The tick count is a signed 32-bit number that turns negative after 24.9 days.
    clock().advanceMs(qint64(1) << 31);
    Trace(QStringLiteral("MDIMain"), QStringLiteral("später"), 2);
    EndTracing();

    const QByteArray bytes = zk::test::ReadFile(logFile());
    const std::vector<TraceLine> got = lines();
    // Four lines open the session, two come from the test and four close it.
    ASSERT_EQ(got.size(), 10u);
    const QString tid = QString::number(::gettid());
    const QString program =
        QStringLiteral("Program=Zk4_7; Version=7.2.648; Path=/usr/share/zk4; ThreadID=") + tid;
    const QString stars(32, u'*');
    const QString texts[] = {stars,
                             QStringLiteral("* NEW SESSION"),
                             stars,
                             program,
                             QStringLiteral("Text: mit Doppelpunkt"),
                             QStringLiteral("später"),
                             program,
                             stars,
                             QStringLiteral("* END SESSION"),
                             stars};
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].text, texts[i]) << i;
        EXPECT_EQ(got[i].thread, tid) << i;
        // Only indexes 4 and 5 come from Trace calls. The parser ends the module at the first
        // colon, so the colon inside "Text: mit Doppelpunkt" stays part of the text.
        EXPECT_EQ(got[i].modul, (i == 4 || i == 5) ? QStringLiteral("MDIMain") : QString()) << i;
    }
    // The session lines: the thread id, " - ", then at once ": ".
    const QString first = QStringLiteral("15.01.2026 10:00:00 - 1000 - %1 - : %2\r\n").arg(tid, stars);
    EXPECT_TRUE(bytes.startsWith(first.toLatin1())) << bytes.left(80).toStdString();
    EXPECT_EQ(got[4].time, QStringLiteral("15.01.2026 10:00:01"));
    EXPECT_EQ(got[4].ticks, QStringLiteral("2500"));
    // 2500 + 2147483648 is 2147486148, which as a signed 32-bit number is -2147481148.
    EXPECT_EQ(got[5].ticks, QString::number(qint32(2500u + 0x80000000u)));
    EXPECT_TRUE(got[5].ticks.startsWith(u'-'));
}

TEST_F(Tracing, AppendsToAnExistingFile) {
    zk::test::WriteFile(logFile(), "alter Inhalt\r\n");
    for (int run = 1; run <= 2; ++run) {
        start(1);
        Trace1(QStringLiteral("M"), QStringLiteral("Lauf {1}"), run, 2);
        EndTracing();
    }
    const QByteArray bytes = zk::test::ReadFile(logFile());
    ASSERT_TRUE(bytes.startsWith("alter Inhalt\r\n"));
    // The old content is 12 characters plus CR and LF, 14 bytes. It must be cut off first because
    // Parse fails the test on a line that has not the trace form.
    const std::vector<TraceLine> got = Parse(bytes.mid(14));
    // Each run writes 4 opening lines, 1 text and 4 closing lines, so the second run's lines stand
    // 9 places after the first's: 1 and 10, 4 and 13.
    ASSERT_EQ(got.size(), 18u);
    EXPECT_EQ(got[1].text, QStringLiteral("* NEW SESSION"));
    EXPECT_EQ(got[4].text, QStringLiteral("Lauf 1"));
    EXPECT_EQ(got[7].text, QStringLiteral("* END SESSION"));
    EXPECT_EQ(got[10].text, QStringLiteral("* NEW SESSION"));
    EXPECT_EQ(got[13].text, QStringLiteral("Lauf 2"));
}

TEST_F(Tracing, NothingIsWrittenAfterEndTracing) {
    // Everything is switched on here, so the silence afterwards comes from EndTracing and not from
    // a class that was off. TraceWrite is tried as well because it ignores the classes.
    start(3, 1);
    EndTracing();
    const QByteArray before = zk::test::ReadFile(logFile());
    TraceEveryClass();
    TraceWrite(QStringLiteral("M"), QStringLiteral("danach"));
    EndTracing();  // a second end writes no second block
    EXPECT_EQ(zk::test::ReadFile(logFile()), before);
    EXPECT_EQ(TraceState::current().gTraceDatei, -1);
}

TEST_F(Tracing, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    start(1);
    TraceWrite(QStringLiteral("Größe"), QStringLiteral("5 € – 2 ≤ 3 ✓ Maß"));
    EndTracing();
    const QByteArray bytes = zk::test::ReadFile(logFile());
    // The raw bytes are compared, since lines() would decode them again. The euro sign and the
    // dash have a byte in the code page; ≤ and ✓ have none and become "?". The literal is split
    // after \xDF because the following "e" would otherwise be read as another hex digit.
    EXPECT_TRUE(
        bytes.contains("Gr\xF6\xDF"
                       "e: 5 \x80 \x96 2 ? 3 ? Ma\xDF\r\n"))
        << bytes.toStdString();
}

TEST_F(Tracing, AFileThatCannotBeOpenedIsReportedOnce) {
    // In turn a file in a folder that does not exist, a bare relative name, a Windows path and a
    // folder in place of a file.
    const QString files[] = {path(QStringLiteral("fehlt/trace.log")), QStringLiteral("trace.log"),
                             QStringLiteral("C:\\Temp\\trace.log"), folder()};
    for (const QString& file : files) {
        configure(3, 1, file);
        ui().expectMessage(file);
        InitTracing();
        EXPECT_FALSE(IsTraceError()) << file.toStdString();
        EXPECT_FALSE(IsTraceMethods()) << file.toStdString();
        TraceEveryClass();
        EndTracing();
        ui().verifyAllUsed();
        // The flag outlives EndTracing. Left set, it would keep the next file's message from being
        // shown, and verifyAllUsed would find an expected message unused.
        TraceState::current().failureReported = false;  // each file as a fresh run
    }
    ASSERT_FALSE(ui().shownMessages().empty());
    EXPECT_EQ(ui().shownMessages().back().style, zk::MsgStyle::vbExclamation);
    // Both names are valid relative file names on Linux, so an open that took them as they are
    // would create them in the working directory.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("trace.log")));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("C:\\Temp\\trace.log")));
}

TEST_F(Tracing, AFailedWriteIsReportedOnceAndSwitchesTracingOff) {
    configure(3, 1, QStringLiteral("/dev/full"));  // opens, but every write fails
    ui().expectMessage(QStringLiteral("/dev/full"));
    InitTracing();
    // InitTracing already writes the opening session lines, so the failure shows before the first
    // Trace call.
    EXPECT_FALSE(TraceState::current().gTraceAktiv);
    EXPECT_FALSE(IsTraceError());
    TraceEveryClass();
    TraceWrite(QStringLiteral("M"), QStringLiteral("noch eine"));
    EndTracing();
    EXPECT_EQ(ui().shownMessages().size(), 1u);
}

// Two copies of the program: each line lands whole and none is lost, whether
// the writers alternate through two descriptors or run as two processes at once.
TEST_F(Tracing, SeveralWritersAppendWholeLines) {
    configure(2, 0, logFile());
    {
        // Each scope holds a trace state of its own, and each InitTracing opens the log for the
        // state that is current then. This gives two descriptors on one file within one process.
        TraceStateScope first;
        InitTracing();
        TraceStateScope second;
        InitTracing();
        for (int i = 0; i < 3; ++i) {
            // Borrow makes the given state current until the end of the loop body, so A writes
            // through the first descriptor and B through the second.
            zk::ProcessWide<TraceState>::Borrow a(*first);
            Trace1(QStringLiteral("A"), QStringLiteral("{1}"), i, 2);
            zk::ProcessWide<TraceState>::Borrow b(*second);
            Trace1(QStringLiteral("B"), QStringLiteral("{1}"), i, 2);
        }
        // The second state is current again here and is ended first; the first must be borrowed
        // once more to be ended.
        EndTracing();
        zk::ProcessWide<TraceState>::Borrow a(*first);
        EndTracing();
    }
    std::vector<QString> order;
    for (const TraceLine& l : lines())
        if (!l.modul.isEmpty()) order.push_back(l.modul + l.text);
    EXPECT_EQ(order,
              (std::vector<QString>{QStringLiteral("A0"), QStringLiteral("B0"), QStringLiteral("A1"),
                                    QStringLiteral("B1"), QStringLiteral("A2"), QStringLiteral("B2")}));

    // The counts below must cover the two processes alone.
    QFile::remove(logFile());
    const int perWriter = 400;
    const QString filler(3000, u'x');  // long lines: a torn write would show
    const auto writeLines = [&](const QString& modul) {
        InitTracing();
        for (int i = 0; i < perWriter; ++i) Trace2(modul, QStringLiteral("{1} {2}"), i, filler, 2);
        EndTracing();
    };
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child writes through its own state and opens the log itself after the fork, so the
        // processes share no descriptor for it.
        TraceStateScope own;
        writeLines(QStringLiteral("Kind"));
        // _exit skips destructors and exit handlers, so the child's copy of the test runner
        // neither cleans up the fixture nor reports results.
        _exit(0);
    }
    writeLines(QStringLiteral("Eltern"));
    int status = 0;
    // The log is complete only when the child has ended, so this wait must come before the
    // reading.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    // The next number expected from each writer, index 0 for Eltern and 1 for Kind. The writers
    // may interleave freely, but each one's own lines must come in order: if Kind 5 were lost,
    // Kind 6 would meet the expected 5 and fail.
    int next[2] = {0, 0};
    int sessionLines = 0;
    for (const TraceLine& l : lines()) {
        if (l.modul.isEmpty()) {
            ++sessionLines;
            continue;
        }
        const int w = l.modul == QStringLiteral("Kind") ? 1 : 0;
        EXPECT_TRUE(w == 1 || l.modul == QStringLiteral("Eltern")) << l.modul.toStdString();
        EXPECT_EQ(l.text, QStringLiteral("%1 %2").arg(next[w]).arg(filler));
        ++next[w];
    }
    EXPECT_EQ(next[0], perWriter);
    EXPECT_EQ(next[1], perWriter);
    // Two writers with 4 opening and 4 closing lines each.
    EXPECT_EQ(sessionLines, 16);
}

}  // namespace TraceTestDetail
