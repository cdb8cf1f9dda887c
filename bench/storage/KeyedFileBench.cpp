// The keyed-file routines of the store on quote header files, and the plain
// pread/pwrite move of the bytes an insertion moves, with the journal a kill
// requires (the yardstick of the insertions).
//
// An insertion is timed alone: the DB_Delete that takes the record out again
// (so that every iteration sees the same file) runs with the timer paused,
// and the other way round for the deletions.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include <QFile>
#include <QStringList>

#include "base/storage/ChannelIo.h"
#include "base/storage/DataLocks.h"
#include "base/storage/DbKopfsatz.h"
#include "base/storage/FileIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/MoveJournal.h"
#include "base/storage/OfdLock.h"
#include "base/storage/RecordFileStore.h"
#include "base/storage/RecordMoves.h"
#include "base/storage/ShiftJournal.h"
#include "bench/storage/Benchmarks.h"

namespace StorageBench {

namespace KeyedFileBenchDetail {

constexpr int kLookupKeys = 4096;  // a power of two

// A channel on a file for one run of a benchmark.
class OpenFile {
public:
    OpenFile(const QString& path, qint16 mode) {
        QString p = path;
        qint32 last = 0;
        ok_ = !path.isEmpty() && BIBModul01::DB_Open(p, mode, channel_, last, wasOpen_) && channel_ > 0;
    }
    ~OpenFile() {
        if (channel_ > 0) BIBModul01::DB_Close(channel_, wasOpen_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    bool ok() const { return ok_; }
    qint16 channel() const { return channel_; }

private:
    qint16 channel_ = 0;
    bool wasOpen_ = false;
    bool ok_ = false;
};

// True when the file still holds its `records` data records and nothing beyond.
bool Intact(qint16 channel, qint32 records) {
    qint32 last = 0;
    qint64 size = 0;
    return BIBModul01::DB_GetIndex(last, channel) && zk::storage::ChannelFileSize(channel, size).ok() &&
           last == DataRecNo(records - 1) &&
           size == zk::storage::RecordOffset(last + 1, QuoteFile::kRecordLength);
}

bool Inserted(const QString& path, qint16 channel, const InsertPoint& point) {
    QString key = point.key;
    qint32 last = 0;
    qint32 recNo = 0;
    bool done = false;
    return BIBModul01::DB_InsertKey(path, key, QuoteFile::kKind, channel, last, recNo, done) && done &&
           recNo == point.recNo;
}

bool Deleted(const QString& path, const InsertPoint& point) {
    qint32 recNo = point.recNo;
    return BIBModul01::DB_Delete(path, recNo) && recNo == point.recNo;
}

// DB_Seek of a random existing key; with `read` also the record read by number.
void Seek(benchmark::State& state, Environment& env, QuoteFiles& files, qint32 records, bool read) {
    const OpenFile file(files.file(records), 100);
    if (!file.ok()) return state.SkipWithError("the quote file did not open");
    const std::vector<qint32> indices = RandomIndices(records, kLookupKeys);
    QStringList keys;
    for (qint32 i : indices) keys << DataKey(i);

    OpMeter meter(env);
    QByteArray record;
    size_t n = 0;
    for (auto _ : state) {
        const size_t i = n++ & (kLookupKeys - 1);
        QString key = keys.at(static_cast<qsizetype>(i));
        qint32 last = 0;
        qint32 recNo = 0;
        bool found = false;
        meter.begin();
        bool ok = BIBModul01::DB_Seek(key, last, QuoteFile::kKind, file.channel(), recNo, found);
        if (read && ok && found) ok = zk::storage::GetRecord(file.channel(), recNo, record).ok();
        meter.end();
        if (!ok || !found || recNo != DataRecNo(indices[i])) {
            state.SkipWithError("DB_Seek did not find the key at its record");
            break;
        }
        benchmark::DoNotOptimize(record.constData());
    }
    meter.report(state);
    env.quiet(state);
}

// DB_InsertKey through the caller's channel of mode 100.
void Insert(benchmark::State& state, Environment& env, QuoteFiles& files, qint32 records, Where where) {
    const QString path = files.file(records);
    const OpenFile file(path, 100);
    if (!file.ok()) return state.SkipWithError("the quote file did not open");
    const InsertPoint point = InsertPointOf(where, records);
    OpMeter meter(env);
    for (auto _ : state) {
        const bool inserted = Measured(meter, [&] { return Inserted(path, file.channel(), point); });
        state.PauseTiming();
        const bool undone = inserted && Deleted(path, point);
        state.ResumeTiming();
        if (!undone) {
            state.SkipWithError("DB_InsertKey or the DB_Delete after it failed");
            break;
        }
    }
    meter.report(state);
    if (env.quiet(state) && !Intact(file.channel(), records)) state.SkipWithError("the file changed");
}

// DB_Delete of a record inserted before it. With `holding` 100, as in the
// list windows, DB_Delete opens a channel of its own (mode 201) each time;
// with 201 it shares the caller's channel.
void Delete(benchmark::State& state, Environment& env, QuoteFiles& files, qint32 records, Where where,
            qint16 holding) {
    const QString path = files.file(records);
    const OpenFile file(path, holding);
    if (!file.ok()) return state.SkipWithError("the quote file did not open");
    const InsertPoint point = InsertPointOf(where, records);
    OpMeter meter(env);
    for (auto _ : state) {
        state.PauseTiming();
        const bool inserted = Inserted(path, file.channel(), point);
        state.ResumeTiming();
        if (!inserted || !Measured(meter, [&] { return Deleted(path, point); })) {
            state.SkipWithError("DB_Delete or the DB_InsertKey before it failed");
            break;
        }
    }
    meter.report(state);
    if (env.quiet(state) && !Intact(file.channel(), records)) state.SkipWithError("the file changed");
}

// What an insertion at `where` must do at the least, with plain calls on a
// copy of the file: under the lock on the whole file (the structure lock, two
// fcntl) and with the file's size read, move the records from the insertion
// point to the last one up by one record, in the store's chunks from the end,
// then write the new record (at the end only that write). A chunk's write
// overwrites bytes its source still needs, and a kill cuts it at a page
// boundary, so before it the journal beyond the records gets what the finish
// needs (the short journal of ShiftJournal.h, its length from there, and the
// journal's header: two pwrite); at the end the journal is cut off again. A
// floor of the plain move alone left those out, which a profile of the
// insertion showed beside the move itself (the journal's writes growing the
// file, the ftruncate cutting it). The copy grows by one record in the first
// iteration; every iteration moves the same bytes.
void PlainMove(benchmark::State& state, Environment& env, QuoteFiles& files, qint32 records, Where where) {
    namespace S = zk::storage;
    const QString source = files.file(records);
    const QString copy = env.path(QStringLiteral("plain%1.bin").arg(records));
    if (source.isEmpty() || (!QFile::exists(copy) && !QFile::copy(source, copy)))
        return state.SkipWithError("the copy of the quote file could not be made");
    const int fd = ::open(QFile::encodeName(copy).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return state.SkipWithError("the copy did not open");

    constexpr qint64 length = QuoteFile::kRecordLength;
    const qint32 last = DataRecNo(records - 1);
    const InsertPoint point = InsertPointOf(where, records);
    const qint32 perChunk = S::RecordsPerChunk(QuoteFile::kRecordLength);
    const QByteArray record = QuoteRecord(point.key);
    QByteArray chunk(static_cast<qsizetype>(perChunk * length), '\0');
    const QByteArray journal(
        static_cast<qsizetype>(S::ShiftJournalBytes({0, perChunk * length, qint32(length)})), '\0');
    const QByteArray journalHeader(S::kJournalHeaderBytes, '\0');
    S::FileIo& io = S::FileIo::current();
    OpMeter meter(env);
    for (auto _ : state) {
        meter.begin();
        bool ok = S::TryOfdLock(fd, 0, S::kDataRangeEnd, F_WRLCK) == 0;
        struct stat st {};
        ok = ok && ::fstat(fd, &st) == 0;
        const off_t end = st.st_size;
        for (qint32 hi = last; ok && hi >= point.recNo;) {
            const qint32 lo = std::max(point.recNo, hi - perChunk + 1);
            const auto bytes = static_cast<size_t>((hi - lo + 1) * length);
            const off_t to = S::RecordOffset(lo + 1, length);
            const auto journalBytes =
                static_cast<size_t>(S::ShiftJournalBytes({to, qint64(bytes), qint32(length)}));
            ok = io.pread(fd, chunk.data(), bytes, S::RecordOffset(lo, length)) == ssize_t(bytes) &&
                 io.pwrite(fd, journal.constData(), journalBytes, end + S::kJournalHeaderBytes) ==
                     ssize_t(journalBytes) &&
                 io.pwrite(fd, journalHeader.constData(), S::kJournalHeaderBytes, end) ==
                     S::kJournalHeaderBytes &&
                 io.pwrite(fd, chunk.constData(), bytes, to) == ssize_t(bytes);
            hi = lo - 1;
        }
        ok = ok && io.pwrite(fd, record.constData(), length, S::RecordOffset(point.recNo, length)) == length;
        ok = ok && (point.recNo > last || io.ftruncate(fd, end) == 0);  // nothing journaled at the end
        ok = S::TryOfdLock(fd, 0, S::kDataRangeEnd, F_UNLCK) == 0 && ok;
        meter.end();
        if (!ok) {
            state.SkipWithError("a plain read or write failed");
            break;
        }
    }
    ::close(fd);
    meter.report(state);
}

}  // namespace KeyedFileBenchDetail

void RegisterKeyedFileBenchmarks(Environment& env, QuoteFiles& files) {
    namespace D = KeyedFileBenchDetail;
    const auto name = [](const char* what, qint32 records, const char* where = nullptr) {
        std::string n = std::string("Store/") + what + "/";
        if (where != nullptr) n += std::string(where) + "/";
        return n + std::to_string(records);
    };
    for (const bool read : {false, true})
        for (const qint32 records : kFileSizes)
            Register(env, name(read ? "DB_Seek+GetRecord" : "DB_Seek", records),
                     [&env, &files, records, read](benchmark::State& s) {
                         D::Seek(s, env, files, records, read);
                     });
    for (const Where where : kWheres)
        for (const qint32 records : kFileSizes)
            Register(env, name("DB_InsertKey", records, NameOf(where)),
                     [&env, &files, records, where](benchmark::State& s) {
                         D::Insert(s, env, files, records, where);
                     });
    for (const Where where : kWheres)
        for (const qint32 records : kFileSizes)
            Register(env, "Plain/pread+pwrite/" + std::string(NameOf(where)) + "/" + std::to_string(records),
                     [&env, &files, records, where](benchmark::State& s) {
                         D::PlainMove(s, env, files, records, where);
                     });
    for (const Where where : kWheres)
        for (const qint32 records : kFileSizes)
            Register(env, name("DB_Delete", records, NameOf(where)),
                     [&env, &files, records, where](benchmark::State& s) {
                         D::Delete(s, env, files, records, where, 100);
                     });
    for (const qint32 records : kFileSizes)
        Register(env, name("DB_Delete-shared", records, "end"), [&env, &files, records](benchmark::State& s) {
            D::Delete(s, env, files, records, Where::End, 201);
        });
}

}  // namespace StorageBench
