// The list container.
#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "base/diag/Trace.h"
#include "grid/core/DataHolderCls.h"

namespace DataHolderTestDetail {

// Error tracing into a log file of the test's own.
class TraceCapture {
public:
    // Both members exist before this body runs, so the directory is there when the log path is
    // built and the state written here is the one trace_ provides.
    TraceCapture() {
        BIBModul01::TraceState& st = *trace_;
        st.gTraceLevel = 1;
        st.logFile = dir_.filePath(QStringLiteral("trace.log"));
        // The trace state takes a raw descriptor, and append mode puts each write at the end of
        // the file. If the open fails, the descriptor is negative and tracing stays off.
        st.gTraceDatei = ::open(QFile::encodeName(st.logFile).constData(),
                                O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        st.gTraceAktiv = st.gTraceDatei >= 0;
    }
    // Reads the log by path through a handle of its own. A file that can't be opened gives an
    // empty string, so a search for a message in it simply fails.
    QString text() const {
        QFile f(dir_.filePath(QStringLiteral("trace.log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }

private:
    // Keep this before trace_: members are destroyed in reverse order, so the trace scope ends
    // before the directory with its log is deleted.
    QTemporaryDir dir_;
    BIBModul01::TraceStateScope trace_;
};

TEST(DataHolderTest, GrowsInStepsOfFifty) {
    DataHolderCls d;
    EXPECT_EQ(d.capacity(), 0);
    EXPECT_EQ(d.Add("1", "a", "P", 1), 1);
    EXPECT_EQ(d.capacity(), 50);
    // Fills positions 2 to 50, exactly the first block, so that the next Add is the one that has
    // to grow the storage to 100.
    for (int i = 2; i <= 50; ++i) d.Add({}, {}, {}, 0);
    EXPECT_EQ(d.Add("51", {}, {}, 0), 51);
    EXPECT_EQ(d.capacity(), 100);
    EXPECT_EQ(d.PosNumber(51), QStringLiteral("51"));
    // RemoveAll gives up the storage as well as the records, and numbering starts again at 1.
    d.RemoveAll();
    EXPECT_EQ(d.UpperBound(), 0);
    EXPECT_EQ(d.capacity(), 0);
    EXPECT_EQ(d.Add({}, {}, {}, 0), 1);
}

TEST(DataHolderTest, RemoveAndSwapMoveWholeRecords) {
    DataHolderCls d;
    EXPECT_FALSE(d.RemoveAt(1));
    // Record i gets the text "t" plus i, level i and the value i * 10, so a field left behind by a
    // move shows up as a mismatch.
    for (int i = 1; i <= 3; ++i) {
        d.Add(QString::number(i), QStringLiteral("t%1").arg(i), "S", static_cast<qint16>(i));
        d.value(i, 2, i * 10);
    }
    EXPECT_FALSE(d.RemoveAt(0));
    EXPECT_FALSE(d.RemoveAt(4));
    EXPECT_TRUE(d.RemoveAt(2));
    EXPECT_EQ(d.UpperBound(), 2);
    // Record 3 has moved down to position 2 with its text, its value 30 and its level 3.
    EXPECT_EQ(d.Text(2), QStringLiteral("t3"));
    EXPECT_EQ(d.value(2, 2).toInt(), 30);
    EXPECT_EQ(d.Stufe(2), 3);
    // Swapping a record with itself is refused just like an index out of range.
    EXPECT_FALSE(d.SwapElements(2, 2));
    EXPECT_FALSE(d.SwapElements(0, 1));
    EXPECT_TRUE(d.SwapElements(1, 2));
    EXPECT_EQ(d.Text(1), QStringLiteral("t3"));
    EXPECT_EQ(d.value(2, 2).toInt(), 10);
    EXPECT_TRUE(d.RemoveAt(2));
    EXPECT_EQ(d.Text(1), QStringLiteral("t3"));
}

// An invalid index changes nothing: a write reports its error number, a read
// gives the empty value.
TEST(DataHolderTest, InvalidIndexesReportTheirErrorNumbers) {
    DataHolderCls d;
    // With an argument the call sets the number of values per record and returns an error number;
    // without one it returns the current number. The refused 0 leaves the 5 in place, and 3 is
    // accepted while the list is empty.
    EXPECT_EQ(d.UpperBoundValues(0), 9);
    EXPECT_EQ(d.UpperBoundValues(), 5);
    EXPECT_EQ(d.UpperBoundValues(3), 0);
    d.Add("P", "T", "S", 4);
    d.value(1, 3, 7);
    EXPECT_EQ(d.value(1, 3).toInt(), 7);
    EXPECT_TRUE(d.value(1, 2).isNull());

    // Evaluated in order (a braced list); each write is refused.
    const struct {
        const char* what;
        int error;
        int expected;
    } writes[] = {
        {"value(1, 4)", d.value(1, 4, 1), 9},
        {"value(1, 0)", d.value(1, 0, 1), 9},
        {"value(2, 1)", d.value(2, 1, 1), 9},
        {"Text(0)", d.Text(0, "x"), 9},
        {"Text(2)", d.Text(2, "x"), 9},
        {"PosNumber(2)", d.PosNumber(2, "x"), 9},
        {"Satzart(-1)", d.Satzart(-1, "x"), 9},
        {"Stufe(2)", d.Stufe(2, 1), 9},
        {"UpperBoundValues(4)", d.UpperBoundValues(4), 5},
    };
    // The writes already ran while the array was being initialised; this loop only compares their
    // results.
    for (const auto& w : writes) EXPECT_EQ(w.error, w.expected) << w.what;
    EXPECT_EQ(d.UpperBoundValues(), 3);

    EXPECT_TRUE(d.value(1, 4).isNull());
    EXPECT_TRUE(d.value(1, 0).isNull());
    EXPECT_TRUE(d.value(2, 1).isNull());
    EXPECT_EQ(d.Text(0), QString());
    EXPECT_EQ(d.Text(2), QString());
    EXPECT_EQ(d.PosNumber(2), QString());
    EXPECT_EQ(d.Satzart(-1), QString());
    EXPECT_EQ(d.Stufe(2), 0);
    // The record itself is as it was.
    EXPECT_EQ(d.UpperBound(), 1);
    EXPECT_EQ(d.Text(1), QStringLiteral("T"));
    EXPECT_EQ(d.Stufe(1), 4);
    EXPECT_EQ(d.value(1, 3).toInt(), 7);

    EXPECT_EQ(d.Text(1, "U"), 0);
    EXPECT_EQ(d.Text(1), QStringLiteral("U"));
    // The number of values per record outlives RemoveAll, unlike the records.
    d.RemoveAll();
    EXPECT_EQ(d.UpperBoundValues(), 3);
}

TEST(DataHolderTest, AnInvalidIndexIsTracedAsAnError) {
    // Must stand before the failing calls, since they are expected in its log.
    TraceCapture trace;
    DataHolderCls d;
    d.Add({}, {}, {}, 0);
    EXPECT_EQ(d.Satzart(3, "x"), 9);
    // A failed read has no error number to return, so the trace is its only report. The index
    // logged is the value's 6, not the record's 1.
    EXPECT_TRUE(d.value(1, 6).isNull());
    const QString log = trace.text();
    EXPECT_TRUE(log.contains(QStringLiteral("DataHolderCls: Fehler 9 in Satzart, Index 3")))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("DataHolderCls: Fehler 9 in value, Index 6")))
        << log.toStdString();
    EXPECT_EQ(d.Text(1), QString());
}

}  // namespace DataHolderTestDetail
