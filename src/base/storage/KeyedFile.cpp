/*
 * Finds, inserts and deletes records in files sorted by key. The structural changes share one
 * path: WorkChannel supplies a writable channel, a StructureLock is taken on it, the last record
 * number and file size are read under that lock, and a LockedFile with these values goes to the
 * functions that move records. DB_Seek needs only a ReadLock and the caller's channel. DB_Delete
 * is DeleteThrough without a caller's channel. The checks in KeyedFileDetail report a refusal
 * themselves, so the routines using them just return.
 */
#include "base/storage/KeyedFile.h"

#include <algorithm>
#include <functional>

#include "base/core/AppHelper.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/StorageErrorHandler.h"
#include "base/storage/ChannelDelete.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/DataLocks.h"
#include "base/storage/DbKopfsatz.h"
#include "base/storage/HeaderIo.h"
#include "base/storage/KeyKinds.h"
#include "base/storage/KeyedRecordInsert.h"
#include "base/storage/KeyedSearch.h"
#include "base/storage/LockedHeader.h"
#include "base/storage/MappedReads.h"
#include "base/storage/MoveJournal.h"
#include "base/storage/NewKeyedRecord.h"
#include "base/storage/RecordFileStore.h"
#include "base/storage/RecordMoves.h"
#include "base/storage/StepWithRetry.h"

namespace BIBModul01 {

namespace KeyedFileDetail {

using zk::storage::ChannelTable;
using zk::storage::IoStatus;
namespace StoreErr = zk::storage::StoreErr;

const QString kModul = QStringLiteral("BIBModul01");
const QString kButtons = QStringLiteral("1101");

// Compares before it joins, so a repeated call for the same routine and file builds no new text.
void SetOperation(const QString& routine, const QString& path) {
    const QLatin1StringView between(" | ");
    const auto names = [&](const QString& text) {
        // The sizes are compared first: with the total equal, routine, separator and path cover
        // the text without gap or overlap, and sliced stays in range.
        return text.size() == routine.size() + between.size() + path.size() && text.startsWith(routine) &&
               QStringView(text).sliced(routine.size(), between.size()) == between && text.endsWith(path);
    };
    // A search after a search of the same file finds the text in place; a
    // run that takes turns between two routines on one file (a search, then
    // an insertion) finds the text it set before.
    if (names(zk::CurrentOperation::text())) return;
    if (names(zk::CurrentOperation::previous())) {
        zk::CurrentOperation::turn();
        return;
    }
    zk::CurrentOperation::set(routine + between + path);
}

// The channel a structural change works through: the caller's when it is open
// for writing, else one of its own on the path (closed again at the end).
class WorkChannel {
public:
    // The mode counts only when a channel is opened here. A caller's channel that is closed or
    // read-only is passed over, and 0 forces an own one. After a failed open channel_ is put back
    // to 0, which ok() reports.
    WorkChannel(qint16 callerChannel, const QString& path, qint16 mode) {
        const ChannelTable& table = ChannelTable::current();
        if (callerChannel > 0 && table.isOpen(callerChannel) && table.writable(callerChannel)) {
            channel_ = callerChannel;
            return;
        }
        QString p = path;
        own_ = DB_Open(p, mode, channel_, openedLast_, kanWasOpen_) && channel_ > 0;
        if (!own_) channel_ = 0;
    }
    ~WorkChannel() {
        // Hands back what DB_Open reported in kanWasOpen_. A caller's channel is left open.
        if (own_) DB_Close(channel_, kanWasOpen_);
    }
    // A copy would close the same channel a second time.
    WorkChannel(const WorkChannel&) = delete;
    WorkChannel& operator=(const WorkChannel&) = delete;

    bool ok() const { return channel_ > 0; }
    qint16 channel() const { return channel_; }
    // The last record number its own channel's open read (0 for the caller's channel).
    qint32 openedLast() const { return openedLast_; }

private:
    qint16 channel_ = 0;
    qint32 openedLast_ = 0;
    bool kanWasOpen_ = false;
    bool own_ = false;
};

// Asks the user about a refused lock that has not been reported yet (a
// read-only channel, a nested lock); true when the lock is held.
bool Held(const zk::storage::DataLock& lock, const QString& path) {
    if (lock.ok()) return true;
    // A failure that was reported before is not shown twice, but it is still traced below.
    if (!lock.status().reported) zk::storage::ReportFailure(lock.status(), path, kButtons);
    Trace2(kModul, QStringLiteral("Fehler {1} in {2}"), lock.status().err, zk::CurrentOperation::text(), 2);
    return false;
}

// Reports a damaged file or a request that would damage it, and traces it.
void ReportRefusal(const QString& message) { StepWithRetry::ReportInternal(0, message, kButtons); }

// The header's last record number under the lock (LockedHeader.h).
bool LastRecordOf(qint16 channel, const QString& path, qint32& last, qint64& fileSize) {
    // Call it with the lock held: number and size describe the file only while no other writer can
    // change it.
    const ChannelTable& table = ChannelTable::current();
    return zk::storage::LockedLastRecord(channel, path, table.entry(channel).firstRecord,
                                         table.recordLength(channel), last, fileSize);
}

// The record length of the channel must be the one the caller moves by.
bool LengthFits(qint16 channel, qint16 recordLength, const QString& path) {
    // Moves go in steps of this length, so another value would shift bytes across record borders.
    const qint16 actual = ChannelTable::current().recordLength(channel);
    if (actual == recordLength) return true;
    ReportRefusal(zk::AppHelper::FillPlaceholders(zk::Txt(91700), {path, actual, recordLength}));
    return false;
}

bool IsDataRecord(qint16 channel, qint32 recNo, const QString& path) {
    const qint16 first = ChannelTable::current().entry(channel).firstRecord;
    // Record 1 is refused even when the channel's entry gives a first record of 0 or 1.
    if (recNo >= first && recNo >= 2) return true;
    ReportRefusal(zk::AppHelper::FillPlaceholders(zk::Txt(91705), {path, recNo, first}));
    return false;
}

zk::storage::KeyRange RangeOf(const zk::storage::KeyKind& kind) {
    return {kind.firstSearched, kind.keyOffset, kind.keyLength};
}

}  // namespace KeyedFileDetail

bool DB_Seek(QString& key, qint32& last, qint16 kind, qint16 channel, qint32& recNo, bool& found,
             bool forInsertion) {
    namespace D = KeyedFileDetail;
    Trace(D::kModul, QStringLiteral("DB_Seek"), 4);
    found = false;
    recNo = 0;
    const auto row = zk::storage::FindKeyKind(kind);
    if (!row) {
        Trace1(D::kModul, QStringLiteral("DB_Seek: unbekannte Schlüsselart {1}"), kind, 2);
        return false;
    }
    // An unknown kind has returned before this with key and last unchanged. From here on the
    // caller holds the padded key, even if the search then fails.
    key = zk::storage::SearchKeyText(*row, key);
    const QString path = zk::storage::ChannelTable::current().path(channel);
    D::SetOperation(QStringLiteral("DB_Seek"), path);

    const zk::storage::ReadLock lock(channel, D::kButtons);
    if (!D::Held(lock, path)) return false;
    const QByteArray k = zk::storage::KeyBytes(key, row->keyLength);
    zk::storage::SeekOutcome outcome;
    // A retry repeats the whole step, so the last record number is read anew for each search and
    // the two stay matched.
    const auto step = [&] {
        zk::storage::IoStatus s = zk::storage::ReadLastRecord(channel, last);
        if (!s) return s;
        s = zk::storage::BinarySearch(channel, D::RangeOf(*row), k, last, forInsertion, outcome);
        // The record read that follows a found key is served from what the lock sees now.
        if (s && outcome.found) zk::storage::KeepFoundRecord(channel, outcome.recNo);
        return s;
    };
    const bool ran = StepWithRetry::Run(std::cref(step), path, D::kButtons);
    // The result is copied only after a successful run. The step writes last directly, so that one
    // may have changed even when false is returned.
    if (ran) {
        recNo = outcome.recNo;
        found = outcome.found;
    }
    Trace(D::kModul, QStringLiteral("~DB_Seek"), 4);
    return ran;
}

zk::WithMessages DB_InsertKey(const QString& path, QString& key, qint16 kind, qint16 channel, qint32& last,
                              qint32& recNo, bool& done) {
    namespace D = KeyedFileDetail;
    namespace S = zk::storage;
    Trace(D::kModul, QStringLiteral("DB_InsertKey"), 4);
    done = false;
    recNo = 0;
    // Folding comes before padding and search, so that the key is looked up in the form in which
    // it is stored. It also comes before the kind is checked: a refused kind still leaves the
    // caller with a changed key.
    key = S::InsertionKeyText(key);
    const auto row = S::FindKeyKind(kind);
    // Kinds 6 and 7 have length 0 and end here. A row with -1, such as 121, passes, and
    // NewKeyedRecord decides whether there is a record for it.
    if (!row || row->insertLength == 0) {
        // No caller inserts with a search-only or unknown kind: the file stays as it is.
        Trace1(D::kModul, QStringLiteral("DB_InsertKey: keine Einfügung mit Schlüsselart {1}"), kind, 2);
        return {};
    }
    key = S::SearchKeyText(*row, key);
    const auto record = S::NewKeyedRecord(*row, key);
    if (!record) return {};

    D::SetOperation(QStringLiteral("DB_InsertKey"), path);
    const D::WorkChannel work(channel, path, 200);
    if (!work.ok()) return {};
    const qint16 ch = work.channel();
    // Named again because opening a channel may have set another text; if the text still stands,
    // the call returns at once.
    D::SetOperation(QStringLiteral("DB_InsertKey"), path);

    // Declared after the WorkChannel, so on every return the lock is released before an own
    // channel is closed.
    S::StructureLock lock(ch, D::kButtons);
    if (!D::Held(lock, path)) return {};
    const qint16 length = static_cast<qint16>(record->size());
    qint64 size = 0;
    if (!D::LengthFits(ch, length, path) || !D::LastRecordOf(ch, path, last, size)) return {};

    S::SeekOutcome outcome;
    const QByteArray k = S::KeyBytes(key, row->keyLength);
    // The search runs under the same lock as the write, so the place it finds still holds when the
    // records move.
    if (!StepWithRetry::Run([&] { return S::BinarySearch(ch, D::RangeOf(*row), k, last, true, outcome); },
                            path, D::kButtons))
        return {};
    if (outcome.found) {
        recNo = outcome.recNo;  // callers take the existing record from here
        lock.unlock();
        Trace(D::kModul, QStringLiteral("~DB_InsertKey"), 4);
        return {false, {S::KeyExistsMessage(kind, key)}};
    }

    const S::LockedFile file{ch, length, path, size};
    // Keeps the new record out of the reserved ones. If a search from record 3 answers 3 in a file
    // whose data starts at 5, the place becomes 5.
    const qint32 pos =
        std::max<qint32>(outcome.recNo, zk::storage::ChannelTable::current().entry(ch).firstRecord);
    // With last 40, place 41 is appended and nothing moves; place 12 first moves records 12..40 up
    // by one.
    const bool written =
        pos > last ? S::AppendRecord(file, last, *record) : S::InsertRecord(file, last, pos, &*record);
    if (!written) return {};
    last += 1;
    recNo = pos;
    done = true;
    Trace(D::kModul, QStringLiteral("~DB_InsertKey"), 4);
    return {true, {}};
}

bool DB_MakeRoom(const QString& path, qint32 recNo, qint16 recordLength) {
    namespace D = KeyedFileDetail;
    namespace S = zk::storage;
    D::SetOperation(QStringLiteral("DB_MakeRoom"), path);
    // Channel 0 makes WorkChannel open one of its own.
    const D::WorkChannel work(0, path, 200);
    if (!work.ok()) return false;
    const qint16 ch = work.channel();
    D::SetOperation(QStringLiteral("DB_MakeRoom"), path);

    const S::StructureLock lock(ch, D::kButtons);
    qint32 last = 0;
    qint64 size = 0;
    if (!D::Held(lock, path) || !D::LengthFits(ch, recordLength, path) ||
        !D::LastRecordOf(ch, path, last, size))
        return false;
    const S::LockedFile file{ch, recordLength, path, size};
    // With last 10 and recNo 15 the count goes to 15 and no record moves.
    if (last < recNo) return S::RaiseLastRecord(file, last, recNo);
    // The null record asks for the move alone, so nothing new is written at recNo.
    return D::IsDataRecord(ch, recNo, path) && S::InsertRecord(file, last, recNo, nullptr);
}

bool DB_Delete(const QString& path, qint32& recNo) {
    return zk::storage::DeleteThrough(0, path, recNo, nullptr);
}

}  // namespace BIBModul01

namespace zk::storage {

// Sets lastAfter only on success, and accepts null for it. recNo is both input and output.
bool DeleteThrough(qint16 channel, const QString& path, qint32& recNo, qint32* lastAfter) {
    using BIBModul01::Trace;
    using BIBModul01::Trace1;
    using BIBModul01::Trace2;
    namespace D = BIBModul01::KeyedFileDetail;
    namespace S = zk::storage;
    Trace2(D::kModul, QStringLiteral("DB_Delete: DelDat = {1}, DelSatzNr = {2}"), path, recNo, 4);
    D::SetOperation(QStringLiteral("DB_Delete"), path);
    const D::WorkChannel work(channel, path, 201);
    if (!work.ok()) return false;
    const qint16 ch = work.channel();
    D::SetOperation(QStringLiteral("DB_Delete"), path);

    Trace1(D::kModul, QStringLiteral("Index = {1}"), work.openedLast(), 4);
    bool ok = false;
    {
        // The inner block ends the lock before the closing trace and before the WorkChannel goes.
        const S::StructureLock lock(ch, D::kButtons);
        qint32 last = 0;
        qint64 size = 0;
        if (D::Held(lock, path)) {
            Trace(D::kModul, QStringLiteral("nach Lock"), 4);
            if (D::LastRecordOf(ch, path, last, size)) {
                const S::LockedFile file{ch, zk::storage::ChannelTable::current().recordLength(ch), path,
                                         size};
                // With last 20 and recNo 25, recNo becomes 20 and lastAfter 20: record 20 is kept,
                // and a second call with the lowered number would delete it.
                if (recNo > last) {
                    recNo = last;
                    ok = S::CutToRecords(file, last);
                    if (ok && lastAfter) *lastAfter = last;
                } else {
                    // Deleting record 8 of 20 moves 9..20 down by one and gives lastAfter 19.
                    ok = D::IsDataRecord(ch, recNo, path) && S::DeleteRecord(file, last, recNo);
                    if (ok && lastAfter) *lastAfter = last - 1;
                }
            }
        }
    }
    Trace(D::kModul, QStringLiteral("~DB_Delete"), 4);
    return ok;
}

}  // namespace zk::storage
