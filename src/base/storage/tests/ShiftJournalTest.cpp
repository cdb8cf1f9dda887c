// The short journal of a shifting write: whatever page boundary a kill cuts
// the write at (or none, before or after it), and however often the finish
// itself is cut, the finish makes exactly the bytes the whole write makes.
// The bytes are chosen so that many records repeat, the case in which a piece
// could look written when it is not.
#include <vector>

#include <gtest/gtest.h>

#include "base/storage/MoveJournal.h"
#include "base/storage/ShiftJournal.h"

namespace ShiftJournalTest {

// `count` records of `length` bytes from `offset`: runs of equal records,
// every record blank-padded text.
QByteArray Records(qint64 count, qint32 length) {
    QByteArray bytes;
    for (qint64 r = 0; r < count; ++r) {
        QByteArray rec = QByteArray::number(r / 3).leftJustified(length, ' ');
        bytes += rec;
    }
    return bytes;
}

// The span after a write cut at `cut` (bytes from the write's start up to it
// written): `written` is the span after the whole write.
QByteArray CutAt(const QByteArray& before, const QByteArray& written, qint64 from, qint64 cut) {
    QByteArray s = before;
    s.replace(from, cut, written.mid(from, cut));
    return s;
}

// The page boundaries within a write, with its start and end (no cut, whole).
std::vector<qint64> Cuts(const zk::storage::ShiftedWrite& w) {
    std::vector<qint64> cuts{0};
    for (qint64 p = (w.offset / zk::storage::kPageBytes + 1) * zk::storage::kPageBytes;
         p < w.offset + w.length; p += zk::storage::kPageBytes)
        cuts.push_back(p - w.offset);
    cuts.push_back(w.length);
    return cuts;
}

TEST(ShiftJournal, EveryCutOfTheWriteAndOfItsFinishEndsAsTheWholeWrite) {
    const struct {
        qint32 length;
        qint64 firstRecord;  // where the span starts, in records
        qint64 records;      // records in the span
        bool up;             // an insertion's shift, else a deletion's
    } cases[] = {{512, 2, 60, true},  {512, 2, 60, false}, {220, 3, 90, true},
                 {220, 7, 91, false}, {896, 3, 30, true},  {896, 5, 29, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.length << (c.up ? " up" : " down"));
        const qint64 spanStart = c.firstRecord * c.length;
        const qint64 spanLength = c.records * c.length;
        const zk::storage::ShiftedWrite w =
            c.up ? zk::storage::ShiftedWrite{spanStart + c.length, spanLength - c.length, c.length}
                 : zk::storage::ShiftedWrite{spanStart, spanLength - c.length, -c.length};
        ASSERT_TRUE(zk::storage::ShiftJournalPays(w));
        const QByteArray before = Records(c.records, c.length);
        // What the write puts at its place, and the span after it.
        const QByteArray bytes = c.up ? before.first(w.length) : before.sliced(c.length);
        QByteArray written = before;
        written.replace(w.offset - spanStart, w.length, bytes);
        const QByteArray journal = zk::storage::ShiftJournalOf(w, before);
        ASSERT_EQ(journal.size(), zk::storage::ShiftJournalBytes(w));

        const qint64 at = w.offset - spanStart;
        for (const qint64 cut : Cuts(w)) {
            const QByteArray left = CutAt(before, written, at, cut);
            const QByteArray finished = zk::storage::FinishedShiftedWrite(w, left, journal);
            ASSERT_EQ(finished, bytes) << "cut at " << cut;
            // The finish is itself cut, then finished again.
            const QByteArray finishedSpan = [&] {
                QByteArray s = left;
                s.replace(at, w.length, finished);
                return s;
            }();
            for (const qint64 second : Cuts(w)) {
                const QByteArray again = CutAt(left, finishedSpan, at, second);
                ASSERT_EQ(zk::storage::FinishedShiftedWrite(w, again, journal), bytes)
                    << "cut at " << cut << ", the finish at " << second;
            }
        }
    }
}

TEST(ShiftJournal, AJournalThatDoesNotFitTheWriteGivesNothing) {
    const zk::storage::ShiftedWrite w{512 * 3, 512 * 40, 512};
    const QByteArray span = Records(41, 512);
    const QByteArray journal = zk::storage::ShiftJournalOf(w, span);
    EXPECT_TRUE(zk::storage::FinishedShiftedWrite(w, span, journal.chopped(1)).isEmpty());
    EXPECT_TRUE(zk::storage::FinishedShiftedWrite(w, span.chopped(1), journal).isEmpty());
    // Long records: the short journal would not be much shorter than the write.
    EXPECT_FALSE(zk::storage::ShiftJournalPays({8192 * 3, 8192 * 20, 8192}));
}

}  // namespace ShiftJournalTest
