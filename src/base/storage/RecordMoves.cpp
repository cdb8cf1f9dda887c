#include "base/storage/RecordMoves.h"

#include <algorithm>
#include <functional>

#include "base/diag/Trace.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/DbKopfsatz.h"
#include "base/storage/HeaderIo.h"
#include "base/storage/MoveJournal.h"
#include "base/storage/ShiftJournal.h"
#include "base/storage/StepWithRetry.h"

namespace zk::storage {

namespace RecordMovesDetail {

const QString kModul = QStringLiteral("BIBModul01");
// Cancel, retry and print: a step of a structural change cannot be skipped.
const QString kButtons = QStringLiteral("1101");

// The steps of one structural change, each run under the retry rule of the
// storage error handler. The steps of the change itself keep track of the
// file's size and tell their writes what they replace; the steps that undo a
// failed change find out everything anew (after a failure nothing known is
// trusted). They also keep track of the header's last record number on disk,
// which tells where the journal of a write over records in use goes.
class Steps {
public:
    Steps(const LockedFile& file, qint32 last)
        : file_(file),
          length_(file.recordLength),
          size_(file.size),
          headerLast_(last),
          resting_(file.insertionPending ? InsertionMarker() : NoMoveMarker()) {}

    qint64 at(qint32 recNo) const { return RecordOffset(recNo, length_); }
    qint32 length() const { return length_; }
    // Whether a journal was written beyond the records (the change cuts it off at its end).
    bool journaled() const { return journaled_; }

    bool run(const std::function<IoStatus()>& step) const {
        return StepWithRetry::Run(step, file_.path, kButtons);
    }

    // Records recNo .. recNo+count-1 into `out` (0 bytes beyond the end of
    // the file: GetBytes fills them in, so `out` need not be cleared first).
    bool read(qint32 recNo, qint32 count, QByteArray& out) const {
        out = QByteArray(static_cast<qsizetype>(count) * length_, Qt::Uninitialized);
        return run([&] { return GetBytes(file_.channel, at(recNo), out); });
    }
    // A write beyond the records (of the undo).
    bool write(qint32 recNo, const QByteArray& bytes) const {
        size_ = -1;
        return run([&] { return PutBytes(file_.channel, at(recNo), bytes); });
    }
    // A write of the change: `replaced` is what the written bytes hold now,
    // as far as they lie within the file.
    bool writeOver(qint32 recNo, QByteArrayView bytes, QByteArrayView replaced) const {
        const qint64 end = at(recNo) + bytes.size();
        const KnownBytes known{size_, size_ >= 0 ? std::optional(replaced) : std::nullopt};
        const bool ok = run([&] { return PutBytes(file_.channel, at(recNo), bytes, known); });
        size_ = ok && size_ >= 0 ? std::max(size_, end) : -1;
        return ok;
    }
    // A write over records in use, as writeOver, made safe against a kill
    // inside it by the journal (MoveJournal.h) unless it lies within one
    // page. `written` tells whether the write itself is on disk (a failure of
    // the step after it leaves it there).
    // A chunk of a move shifts its bytes by one record (`shift`, with `span`
    // the chunk's bytes and the record they move over): its journal is then
    // the short one of ShiftJournal.h where that pays.
    bool overRecords(qint32 recNo, QByteArrayView bytes, QByteArrayView replaced, bool* written = nullptr,
                     qint32 shift = 0, QByteArrayView span = {}) const {
        if (written != nullptr) *written = false;
        if (!unmark()) return false;
        if (!WithinOnePage(at(recNo), bytes.size()) && !(journal(at(recNo), bytes, shift, span) && mark()))
            return false;
        if (!writeOver(recNo, bytes, replaced)) {
            unmarkQuietly();
            return false;
        }
        if (written != nullptr) *written = true;
        return unmark();
    }
    // Clears the move marker when this change set it (back to the reserve
    // bytes between journaled writes).
    bool unmark() const {
        if (!marked_) return true;
        const QByteArray was = MoveMarker();
        const KnownBytes known{size_, QByteArrayView(was)};
        const bool ok =
            run([&] { return WriteHeaderWord(file_.channel, Kopfsatz::kReserveOffset, resting_, known); });
        if (ok) marked_ = false;
        return ok;
    }
    // The reserve bytes between journaled writes from now on: the insertion
    // marker while a keyed insertion runs, else 0 bytes.
    bool rest(const QByteArray& marker) const {
        const QByteArray was = resting_;
        const KnownBytes known{size_, QByteArrayView(was)};
        const bool ok =
            run([&] { return WriteHeaderWord(file_.channel, Kopfsatz::kReserveOffset, marker, known); });
        if (ok) resting_ = marker;
        return ok;
    }
    // The header's last record number of the undo.
    bool header(qint32 last) const {
        const bool ok = run([&] { return WriteLastRecord(file_.channel, last); });
        if (ok) headerLast_ = last;
        return ok;
    }
    // The header of a change that is complete on disk, replacing `before`: on
    // a network file the data is flushed first, where late write errors surface.
    bool commitHeader(qint32 last, qint32 before) const {
        const bool ok = run([&] { return FlushBeforeCommit(file_.channel); }) &&
                        run([&] { return WriteLastRecord(file_.channel, last, before, size_); });
        if (ok) headerLast_ = last;
        return ok;
    }
    bool size(qint64& bytes) const {
        if (size_ >= 0) {
            bytes = size_;
            return true;
        }
        const bool ok = run([&] { return ChannelFileSize(file_.channel, bytes); });
        if (ok) size_ = bytes;
        return ok;
    }
    // The file's size for a detail trace line: asked of the system when the
    // line is written, so that it shows what the system says.
    qint64 tracedSize() const {
        qint64 bytes = size_;
        // A size the system cannot tell shows as 0: the line only reports.
        if (BIBModul01::TraceKlasseAktiv(4)) (void)ChannelFileSize(file_.channel, bytes);
        return bytes;
    }
    bool truncate(qint64 bytes) const {
        const bool ok = run([&] { return TruncateChannel(file_.channel, bytes); });
        size_ = ok ? bytes : -1;
        return ok;
    }
    bool reserve(qint32 recNo) const {
        const qint64 known = size_;
        const bool ok = run([&] { return ReserveChannel(file_.channel, at(recNo), length_, known); });
        size_ = ok && size_ >= 0 ? std::max(size_, at(recNo + 1)) : -1;
        return ok;
    }

    // Records from..to one record up, from the end towards the start (of the undo).
    bool moveUp(qint32 from, qint32 to, qint32 perChunk) const {
        size_ = -1;
        for (qint32 hi = to; hi >= from;) {
            const qint32 lo = std::max(from, hi - perChunk + 1);
            QByteArray chunk;
            if (!read(lo, hi - lo + 1, chunk) || !overRecords(lo + 1, chunk, {})) return false;
            hi = lo - 1;
        }
        return true;
    }
    // Records from..to one record down, from the start towards the end (of the undo).
    bool moveDown(qint32 from, qint32 to, qint32 perChunk) const {
        size_ = -1;
        for (qint32 lo = from; lo <= to;) {
            const qint32 hi = std::min(to, lo + perChunk - 1);
            QByteArray chunk;
            if (!read(lo, hi - lo + 1, chunk) || !overRecords(lo - 1, chunk, {})) return false;
            lo = hi + 1;
        }
        return true;
    }

    const LockedFile& file() const { return file_; }

private:
    // The bytes of a write at `offset` into the journal, then its header.
    bool journal(qint64 offset, QByteArrayView bytes, qint32 shift, QByteArrayView span) const {
        const ShiftedWrite shifted{offset, bytes.size(), shift};
        const bool shortly = ShiftJournalPays(shifted) && span.size() == shifted.spanLength();
        const QByteArray shortJournal = shortly ? ShiftJournalOf(shifted, span) : QByteArray();
        const QByteArrayView body = shortly ? QByteArrayView(shortJournal) : bytes;
        const qint64 where = JournalOffset(headerLast_, length_);
        const qint64 end = where + kJournalHeaderBytes + body.size();
        const QByteArray head = JournalHeader(offset, bytes.size(), length_, headerLast_,
                                              resting_ == InsertionMarker(), shortly ? shift : 0);
        journaled_ = true;
        const bool ok =
            run([&] { return PutBytes(file_.channel, where + kJournalHeaderBytes, body, scratch()); }) &&
            run([&] {
                return PutBytes(file_.channel, where, head, scratch(size_ >= 0 ? std::max(size_, end) : -1));
            });
        size_ = ok && size_ >= 0 ? std::max(size_, end) : -1;
        return ok;
    }
    // After a failed write the marker goes without asking: the user was just
    // asked about the write, and the undo clears it, asking, when this fails.
    void unmarkQuietly() const {
        if (marked_ && WriteHeaderWord(file_.channel, Kopfsatz::kReserveOffset, resting_)) marked_ = false;
    }
    KnownBytes scratch(qint64 fileSize) const { return KnownBytes{fileSize, std::nullopt, true}; }
    KnownBytes scratch() const { return scratch(size_); }
    bool mark() const {
        const QByteArray was = resting_;
        const KnownBytes known{size_, QByteArrayView(was)};
        const bool ok = run(
            [&] { return WriteHeaderWord(file_.channel, Kopfsatz::kReserveOffset, MoveMarker(), known); });
        if (ok) marked_ = true;
        return ok;
    }

    const LockedFile& file_;
    qint32 length_;
    mutable qint64 size_;  // the file's size as the change knows it; -1 when not known
    mutable qint32 headerLast_;
    mutable bool marked_ = false;
    mutable bool journaled_ = false;
    mutable QByteArray resting_;
};

// The end of the file before a change: its size and the bytes from record
// `recNo` (the first beyond the records) to the end. A file longer than its
// records keeps the rest of an interrupted change there, and the journal of
// a move overwrites them: a change that fails puts them back.
struct FileEnd {
    qint64 size = 0;
    qint32 recNo = 0;
    QByteArray tail;

    // The bytes of record `recNo` as they stand after the record was reserved
    // (0 bytes beyond the old end).
    QByteArray reserved(qint32 length) const {
        QByteArray r = tail.left(length);
        r.append(QByteArray(length - r.size(), '\0'));
        return r;
    }
    QByteArrayView first(qint32 length) const {
        return QByteArrayView(tail).first(std::min<qsizetype>(length, tail.size()));
    }
};

bool KeepEnd(const Steps& s, qint32 recNo, FileEnd& end) {
    end.recNo = recNo;
    end.tail.clear();
    if (!s.size(end.size)) return false;
    const qint64 beyond = end.size - s.at(recNo);
    if (beyond <= 0) return true;
    end.tail = QByteArray(static_cast<qsizetype>(beyond), Qt::Uninitialized);
    return s.run([&] { return GetBytes(s.file().channel, s.at(recNo), end.tail); });
}

void RestoreEnd(const Steps& s, const FileEnd& end) {
    if (!end.tail.isEmpty()) s.write(end.recNo, end.tail);
    s.truncate(end.size);
}

QByteArray Fitted(const QByteArray& record, qint32 length) {
    QByteArray r = record.left(length);
    if (r.size() < length) r.append(QByteArray(length - r.size(), '\0'));
    return r;
}

void TraceUndone(const LockedFile& file) {
    BIBModul01::Trace1(kModul, QStringLiteral("Änderung zurückgenommen: {1}"), file.path, 2);
}

// Writes `record` as record last+1 over the bytes `replaced` (after reserving
// that record when asked), then commits the header to last+1. On a failure
// the header and the file's end are put back and false is returned.
bool GrowByOne(const Steps& s, const LockedFile& file, qint32 last, const FileEnd& end, bool reserveFirst,
               QByteArrayView record, QByteArrayView replaced) {
    if ((reserveFirst && !s.reserve(last + 1)) || !s.writeOver(last + 1, record, replaced)) {
        RestoreEnd(s, end);
        TraceUndone(file);
        return false;
    }
    if (!s.commitHeader(last + 1, last)) {
        s.header(last);
        RestoreEnd(s, end);
        TraceUndone(file);
        return false;
    }
    return true;
}

}  // namespace RecordMovesDetail

qint32 RecordsPerChunk(qint32 recordLength) {
    return recordLength > 0 ? static_cast<qint32>(std::max<qint64>(1, kMoveChunkBytes / recordLength)) : 1;
}

bool AppendRecord(const LockedFile& file, qint32 last, const QByteArray& record) {
    namespace D = RecordMovesDetail;
    const D::Steps s(file, last);
    D::FileEnd end;
    if (!D::KeepEnd(s, last + 1, end)) return false;
    return D::GrowByOne(s, file, last, end, false, D::Fitted(record, s.length()), end.first(s.length()));
}

bool InsertRecord(const LockedFile& file, qint32 last, qint32 pos, const QByteArray* record) {
    namespace D = RecordMovesDetail;
    const D::Steps s(file, last);
    const qint32 perChunk = RecordsPerChunk(s.length());
    const qsizetype length = s.length();
    D::FileEnd end;
    QByteArray lastRecord;
    if (!D::KeepEnd(s, last + 1, end) || !s.read(last, 1, lastRecord)) return false;

    // From the header write on, records from..last stand at from+1..last+1
    // and record `from` also still at from. A failed write leaves the bytes
    // it was to overwrite as they were, so the undo starts from there.
    qint32 from = last;
    const bool keyed = record != nullptr && !file.insertionPending;
    const auto undo = [&] {
        if (s.unmark() && s.moveDown(from + 1, last + 1, perChunk) && s.header(last)) {
            D::RestoreEnd(s, end);
            if (keyed) s.rest(NoMoveMarker());
        }
        D::TraceUndone(file);
        return false;
    };

    // From the raised header to the new record in place, one record stands
    // twice in a row: the insertion marker, set once the record beyond is
    // reserved, tells the next writer so.
    if (!s.reserve(last + 1)) {
        D::RestoreEnd(s, end);
        D::TraceUndone(file);
        return false;
    }
    if (keyed && !s.rest(InsertionMarker())) {
        D::RestoreEnd(s, end);
        D::TraceUndone(file);
        return false;
    }
    // The reserved record holds what stood there before, 0 bytes after it.
    if (!D::GrowByOne(s, file, last, end, false, lastRecord, end.reserved(s.length()))) {
        if (keyed) s.rest(NoMoveMarker());
        return false;
    }
    // Each chunk lo..from-1 is read together with record `from`: the bytes
    // its write to lo+1..from replaces are then at hand.
    QByteArray chunk;
    while (from > pos) {
        const qint32 lo = std::max(pos, from - perChunk);
        if (!s.read(lo, from - lo + 1, chunk)) return undo();
        const qsizetype moved = (from - lo) * length;
        bool written = false;
        if (!s.overRecords(lo + 1, QByteArrayView(chunk).first(moved), QByteArrayView(chunk).sliced(length),
                           &written, s.length(), chunk)) {
            if (written) from = lo;
            return undo();
        }
        from = lo;
    }
    // Record pos holds its old contents still: the first of the last chunk.
    const QByteArrayView atPos =
        chunk.isEmpty() ? QByteArrayView(lastRecord) : QByteArrayView(chunk).first(length);
    if (record != nullptr && !s.overRecords(pos, D::Fitted(*record, s.length()), atPos)) return undo();
    // The journal beyond the records goes.
    if (s.journaled() && !s.truncate(s.at(last + 2))) return undo();
    // The new record stands whole: no twin is left.
    if (keyed && !s.rest(NoMoveMarker())) return undo();
    return true;
}

bool DeleteRecord(const LockedFile& file, qint32 last, qint32 pos) {
    namespace D = RecordMovesDetail;
    using BIBModul01::Trace1;
    using BIBModul01::Trace2;
    using BIBModul01::Trace3;
    const D::Steps s(file, last);
    const qint32 perChunk = RecordsPerChunk(s.length());
    const qsizetype length = s.length();
    D::FileEnd end;
    if (!D::KeepEnd(s, last + 1, end)) return false;
    // The deleted record, for the undo: the first record of the first chunk
    // read. The last record is only ever cut off, never overwritten.
    QByteArray deleted;

    // Records pos+1..to stand at pos..to-1, and record `to` also still at to
    // (at the start the deleted record itself).
    qint32 to = pos;
    // From the first chunk's write to the cut, one record can stand twice in
    // a row: the twin marker tells the next writer so (InsertionTwin.h).
    const bool marks = pos < last && !file.insertionPending;
    const auto undo = [&] {
        if (s.unmark() && s.moveUp(pos, to - 1, perChunk) &&
            (deleted.isEmpty() || s.overRecords(pos, deleted, {}))) {
            if (s.journaled()) D::RestoreEnd(s, end);
            if (marks) s.rest(NoMoveMarker());
        }
        D::TraceUndone(file);
        return false;
    };
    if (marks && !s.rest(InsertionMarker())) return false;

    const qint64 endByte = s.at(last + 1);
    Trace2(D::kModul, QStringLiteral("Start = {1}, Ende ={2}"), s.at(pos + 1), endByte, 4);
    // Each chunk to+1..hi is read together with record `to`: the bytes its
    // write to to..hi-1 replaces are then at hand.
    QByteArray chunk;
    while (to < last) {
        const qint32 hi = std::min(last, to + perChunk);
        if (!s.read(to, hi - to + 1, chunk)) {
            if (!deleted.isEmpty()) return undo();
            if (marks) s.rest(NoMoveMarker());
            return false;
        }
        if (deleted.isEmpty()) deleted = chunk.first(length);
        const qsizetype moved = (hi - to) * length;
        bool written = false;
        if (!s.overRecords(to, QByteArrayView(chunk).sliced(length), QByteArrayView(chunk).first(moved),
                           &written, -s.length(), chunk)) {
            if (written) to = hi;
            return undo();
        }
        to = hi;
        Trace3(D::kModul, QStringLiteral("Start = {1}, Ende ={2}, Rest = {3}"), s.at(to + 1), endByte,
               endByte - s.at(to + 1), 4);
    }
    if (!s.commitHeader(last - 1, last)) {
        s.header(last);
        return undo();
    }
    Trace1(D::kModul, QStringLiteral("Nach DB_PutIndex: Index={1}"), last - 1, 4);
    Trace2(D::kModul, QStringLiteral("Vor ClipFile. Datei={1}, FileSize={2}"), file.path, s.tracedSize(), 4);
    if (!s.truncate(s.at(last))) {
        s.header(last);
        return undo();
    }
    Trace2(D::kModul, QStringLiteral("Nach ClipFile. Datei={1}, FileSize={2}"), file.path, s.tracedSize(), 4);
    // The deletion is complete: no twin is left.
    if (marks && !s.rest(NoMoveMarker())) {
        s.header(last);
        return undo();
    }
    return true;
}

bool CutToRecords(const LockedFile& file, qint32 last) {
    namespace D = RecordMovesDetail;
    const D::Steps s(file, last);
    qint64 size = 0;
    if (!s.size(size)) return false;
    BIBModul01::Trace2(D::kModul, QStringLiteral("Vor ClipFile. Datei={1}, FileSize={2}"), file.path, size,
                       4);
    if (size > s.at(last + 1) && !s.truncate(s.at(last + 1))) return false;
    BIBModul01::Trace2(D::kModul, QStringLiteral("Nach ClipFile. Datei={1}, FileSize={2}"), file.path,
                       s.tracedSize(), 4);
    return true;
}

bool RaiseLastRecord(const LockedFile& file, qint32 last, qint32 newLast) {
    namespace D = RecordMovesDetail;
    const D::Steps s(file, last);
    qint64 size = 0;
    if (!s.size(size)) return false;
    const qint64 needed = s.at(newLast + 1);
    if (size < needed && !s.truncate(needed)) {
        s.truncate(size);
        return false;
    }
    if (!s.commitHeader(newLast, last)) {
        s.header(last);
        s.truncate(size);
        D::TraceUndone(file);
        return false;
    }
    return true;
}

}  // namespace zk::storage
