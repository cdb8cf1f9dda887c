#include "base/storage/RecordMoves.h"

#include <algorithm>
#include <functional>

#include "base/diag/Trace.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/DbKopfsatz.h"
#include "base/storage/HeaderIo.h"
#include "base/storage/StepWithRetry.h"

namespace zk::storage {

namespace RecordMovesDetail {

const QString kModul = QStringLiteral("BIBModul01");
// Cancel, retry and print: a step of a structural change cannot be skipped.
const QString kButtons = QStringLiteral("1101");

// The steps of one structural change, each run under the retry rule of the
// storage error handler.
class Steps {
public:
    explicit Steps(const LockedFile& file) : file_(file), length_(file.recordLength) {}

    qint64 at(qint32 recNo) const { return RecordOffset(recNo, length_); }
    qint32 length() const { return length_; }

    bool run(const std::function<IoStatus()>& step) const {
        return StepWithRetry::Run(step, file_.path, kButtons);
    }

    // Records recNo .. recNo+count-1 into `out` (0 bytes beyond the end of the file).
    bool read(qint32 recNo, qint32 count, QByteArray& out, qint64* got = nullptr) const {
        out = QByteArray(static_cast<qsizetype>(count) * length_, '\0');
        return run([&] { return GetBytes(file_.channel, at(recNo), out, got); });
    }
    bool write(qint32 recNo, const QByteArray& bytes) const {
        return run([&] { return PutBytes(file_.channel, at(recNo), bytes); });
    }
    bool header(qint32 last) const {
        return run([&] { return WriteLastRecord(file_.channel, last); });
    }
    // The header of a change that is complete on disk: on a network file the
    // data is flushed first, where late write errors surface.
    bool commitHeader(qint32 last) const {
        return run([&] { return FlushBeforeCommit(file_.channel); }) && header(last);
    }
    bool size(qint64& bytes) const {
        return run([&] { return ChannelFileSize(file_.channel, bytes); });
    }
    bool truncate(qint64 bytes) const {
        return run([&] { return TruncateChannel(file_.channel, bytes); });
    }
    bool reserve(qint32 recNo) const {
        return run([&] { return ReserveChannel(file_.channel, at(recNo), length_); });
    }

    // Records from..to one record up, from the end towards the start.
    bool moveUp(qint32 from, qint32 to, qint32 perChunk) const {
        for (qint32 hi = to; hi >= from;) {
            const qint32 lo = std::max(from, hi - perChunk + 1);
            QByteArray chunk;
            if (!read(lo, hi - lo + 1, chunk) || !write(lo + 1, chunk)) return false;
            hi = lo - 1;
        }
        return true;
    }
    // Records from..to one record down, from the start towards the end.
    bool moveDown(qint32 from, qint32 to, qint32 perChunk) const {
        for (qint32 lo = from; lo <= to;) {
            const qint32 hi = std::min(to, lo + perChunk - 1);
            QByteArray chunk;
            if (!read(lo, hi - lo + 1, chunk) || !write(lo - 1, chunk)) return false;
            lo = hi + 1;
        }
        return true;
    }

    const LockedFile& file() const { return file_; }

private:
    const LockedFile& file_;
    qint32 length_;
};

// The end of the file before a change that lengthens it: its size and the
// bytes that stood where the new last record goes (a file longer than its
// records keeps the rest of an interrupted deletion there).
struct FileEnd {
    qint64 size = 0;
    qint32 recNo = 0;
    QByteArray bytes;
    qint64 got = 0;
};

bool KeepEnd(const Steps& s, qint32 recNo, FileEnd& end) {
    end.recNo = recNo;
    return s.size(end.size) && s.read(recNo, 1, end.bytes, &end.got);
}

void RestoreEnd(const Steps& s, const FileEnd& end) {
    if (end.got > 0) s.write(end.recNo, end.bytes.left(static_cast<qsizetype>(end.got)));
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

}  // namespace RecordMovesDetail

qint32 RecordsPerChunk(qint32 recordLength) {
    return recordLength > 0 ? static_cast<qint32>(std::max<qint64>(1, kMoveChunkBytes / recordLength)) : 1;
}

bool AppendRecord(const LockedFile& file, qint32 last, const QByteArray& record) {
    namespace D = RecordMovesDetail;
    const D::Steps s(file);
    D::FileEnd end;
    if (!D::KeepEnd(s, last + 1, end)) return false;
    if (!s.write(last + 1, D::Fitted(record, s.length()))) {
        D::RestoreEnd(s, end);
        D::TraceUndone(file);
        return false;
    }
    if (!s.commitHeader(last + 1)) {
        s.header(last);
        D::RestoreEnd(s, end);
        D::TraceUndone(file);
        return false;
    }
    return true;
}

bool InsertRecord(const LockedFile& file, qint32 last, qint32 pos, const QByteArray* record) {
    namespace D = RecordMovesDetail;
    const D::Steps s(file);
    const qint32 perChunk = RecordsPerChunk(s.length());
    D::FileEnd end;
    QByteArray lastRecord;
    if (!D::KeepEnd(s, last + 1, end) || !s.read(last, 1, lastRecord)) return false;

    // From the header write on, records from..last stand at from+1..last+1
    // and record `from` also still at from. A failed write leaves the bytes
    // it was to overwrite as they were, so the undo starts from there.
    qint32 from = last;
    const auto undo = [&] {
        if (s.moveDown(from + 1, last + 1, perChunk) && s.header(last)) D::RestoreEnd(s, end);
        D::TraceUndone(file);
        return false;
    };

    if (!s.reserve(last + 1) || !s.write(last + 1, lastRecord)) {
        D::RestoreEnd(s, end);
        D::TraceUndone(file);
        return false;
    }
    if (!s.commitHeader(last + 1)) {
        s.header(last);
        D::RestoreEnd(s, end);
        D::TraceUndone(file);
        return false;
    }
    while (from > pos) {
        const qint32 lo = std::max(pos, from - perChunk);
        QByteArray chunk;
        if (!s.read(lo, from - lo, chunk)) return undo();
        if (!s.write(lo + 1, chunk)) return undo();
        from = lo;
    }
    if (record != nullptr && !s.write(pos, D::Fitted(*record, s.length()))) return undo();
    return true;
}

bool DeleteRecord(const LockedFile& file, qint32 last, qint32 pos) {
    namespace D = RecordMovesDetail;
    using BIBModul01::Trace1;
    using BIBModul01::Trace2;
    using BIBModul01::Trace3;
    const D::Steps s(file);
    const qint32 perChunk = RecordsPerChunk(s.length());
    QByteArray deleted;
    if (!s.read(pos, 1, deleted)) return false;

    // Records pos+1..to stand at pos..to-1, and record `to` also still at to
    // (at the start the deleted record itself).
    qint32 to = pos;
    const auto undo = [&] {
        if (s.moveUp(pos, to - 1, perChunk)) s.write(pos, deleted);
        D::TraceUndone(file);
        return false;
    };

    const qint64 endByte = s.at(last + 1);
    Trace2(D::kModul, QStringLiteral("Start = {1}, Ende ={2}"), s.at(pos + 1), endByte, 4);
    while (to < last) {
        const qint32 lo = to + 1;
        const qint32 hi = std::min(last, to + perChunk);
        QByteArray chunk;
        if (!s.read(lo, hi - lo + 1, chunk)) return undo();
        if (!s.write(lo - 1, chunk)) return undo();
        to = hi;
        Trace3(D::kModul, QStringLiteral("Start = {1}, Ende ={2}, Rest = {3}"), s.at(to + 1), endByte,
               endByte - s.at(to + 1), 4);
    }
    if (!s.commitHeader(last - 1)) {
        s.header(last);
        return undo();
    }
    Trace1(D::kModul, QStringLiteral("Nach DB_PutIndex: Index={1}"), last - 1, 4);
    qint64 before = 0;
    s.size(before);
    Trace2(D::kModul, QStringLiteral("Vor ClipFile. Datei={1}, FileSize={2}"), file.path, before, 4);
    if (!s.truncate(s.at(last))) {
        s.header(last);
        return undo();
    }
    qint64 after = 0;
    s.size(after);
    Trace2(D::kModul, QStringLiteral("Nach ClipFile. Datei={1}, FileSize={2}"), file.path, after, 4);
    return true;
}

bool CutToRecords(const LockedFile& file, qint32 last) {
    namespace D = RecordMovesDetail;
    const D::Steps s(file);
    qint64 size = 0;
    if (!s.size(size)) return false;
    BIBModul01::Trace2(D::kModul, QStringLiteral("Vor ClipFile. Datei={1}, FileSize={2}"), file.path, size,
                       4);
    if (size > s.at(last + 1) && !s.truncate(s.at(last + 1))) return false;
    if (!s.size(size)) return false;
    BIBModul01::Trace2(D::kModul, QStringLiteral("Nach ClipFile. Datei={1}, FileSize={2}"), file.path, size,
                       4);
    return true;
}

bool RaiseLastRecord(const LockedFile& file, qint32 last, qint32 newLast) {
    namespace D = RecordMovesDetail;
    const D::Steps s(file);
    qint64 size = 0;
    if (!s.size(size)) return false;
    const qint64 needed = s.at(newLast + 1);
    if (size < needed && !s.truncate(needed)) {
        s.truncate(size);
        return false;
    }
    if (!s.commitHeader(newLast)) {
        s.header(last);
        s.truncate(size);
        D::TraceUndone(file);
        return false;
    }
    return true;
}

}  // namespace zk::storage
