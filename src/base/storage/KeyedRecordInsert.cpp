/*
 * Inserts a record supplied by the caller at its sorted place, through a channel that must already
 * be open for writing. The three public functions differ only in what they pass to Insert: a check
 * to run, and whether an existing key brings a message. Insert prepares key and record first, then
 * takes the structure lock and keeps it through count, check, search and write, so these steps see
 * the same file. Each early return hands back the result as filled so far.
 */
#include "base/storage/KeyedRecordInsert.h"

#include <algorithm>

#include "base/core/AppHelper.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/StorageErrorHandler.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/DataLocks.h"
#include "base/storage/DbKopfsatz.h"
#include "base/storage/HeaderIo.h"
#include "base/storage/KeyKinds.h"
#include "base/storage/KeyedSearch.h"
#include "base/storage/LockedHeader.h"
#include "base/storage/MoveJournal.h"
#include "base/storage/RecordMoves.h"
#include "base/storage/StepWithRetry.h"

namespace zk::storage {

namespace KeyedRecordInsertDetail {

const QString kModul = QStringLiteral("BIBModul01");
const QString kButtons = QStringLiteral("1101");

void Refuse(const QString& message) { StepWithRetry::ReportInternal(0, message, kButtons); }

enum class ExistingKey { Shown, Quiet };  // with its message, or without

CheckedKeyedInsertion Insert(qint16 channel, qint16 kind, QString& key, const QByteArray& record,
                             const InsertionCheck& check, ExistingKey existing);

}  // namespace KeyedRecordInsertDetail

zk::MessageRequest KeyExistsMessage(qint16 kind, const QString& key) {
    // Kind 90 keys start with a group letter, which mid(1, 10) leaves out: of an 11-character key
    // the last 10 are shown.
    return {zk::AppHelper::FillPlaceholders(zk::Txt(18990), {zk::QPRTrim(kind == 90 ? key.mid(1, 10) : key)}),
            zk::Txt(780), zk::MsgStyle::vbInformation | zk::MsgStyle::vbOKOnly};
}

KeyedInsertion InsertKeyedRecord(qint16 channel, qint16 kind, QString& key, const QByteArray& record) {
    namespace D = KeyedRecordInsertDetail;
    // The empty check makes Insert skip both the read of the last record and the question.
    return D::Insert(channel, kind, key, record, {}, D::ExistingKey::Shown).insertion;
}

KeyedInsertion InsertKeyedRecordQuietly(qint16 channel, qint16 kind, QString& key, const QByteArray& record) {
    namespace D = KeyedRecordInsertDetail;
    return D::Insert(channel, kind, key, record, {}, D::ExistingKey::Quiet).insertion;
}

CheckedKeyedInsertion InsertKeyedRecordChecked(qint16 channel, qint16 kind, QString& key,
                                               const QByteArray& record, const InsertionCheck& check) {
    namespace D = KeyedRecordInsertDetail;
    return D::Insert(channel, kind, key, record, check, D::ExistingKey::Shown);
}

CheckedKeyedInsertion KeyedRecordInsertDetail::Insert(qint16 channel, qint16 kind, QString& key,
                                                      const QByteArray& record, const InsertionCheck& check,
                                                      ExistingKey existing) {
    namespace D = KeyedRecordInsertDetail;
    BIBModul01::Trace(D::kModul, QStringLiteral("InsertKeyedRecord"), 4);
    CheckedKeyedInsertion checked;
    // Refers into checked, so that the early returns below carry whatever was set through it.
    KeyedInsertion& result = checked.insertion;
    key = InsertionKeyText(key);
    const auto row = FindKeyKind(kind);
    if (!row || row->insertLength == 0) {
        BIBModul01::Trace1(
            D::kModul, QStringLiteral("InsertKeyedRecord: keine Einfügung mit Schlüsselart {1}"), kind, 2);
        return checked;
    }
    key = SearchKeyText(*row, key);
    const ChannelTable& table = ChannelTable::current();
    // Unlike DB_InsertKey this opens no channel of its own; a closed or read-only one is traced
    // and ends the call.
    if (!table.isOpen(channel) || !table.writable(channel)) {
        BIBModul01::Trace1(
            D::kModul, QStringLiteral("InsertKeyedRecord: Kanal {1} nicht zum Schreiben offen"), channel, 2);
        return checked;
    }
    const QString path = table.path(channel);
    const qint16 length = table.recordLength(channel);
    zk::CurrentOperation::set(QStringLiteral("InsertKeyedRecord | ") + path);
    // The record is written as one whole slot, so its size must equal the channel's record length
    // exactly.
    if (record.size() != length) {
        D::Refuse(zk::AppHelper::FillPlaceholders(zk::Txt(91700), {path, length, record.size()}));
        return checked;
    }
    const QByteArray k = KeyBytes(key, row->keyLength);
    QByteArray whole = record;
    // Puts the folded and padded key into the copy, so the stored bytes equal those searched for,
    // whatever the caller's record held there. k has exactly keyLength bytes, so a record
    // containing the whole key field keeps its size.
    whole.replace(row->keyOffset, row->keyLength, k);

    StructureLock lock(channel, D::kButtons);
    if (!lock.ok()) {
        if (!lock.status().reported) ReportFailure(lock.status(), path, D::kButtons);
        return checked;
    }
    const qint32 first = table.entry(channel).firstRecord;
    qint32 last = 0;
    qint64 size = 0;
    if (!LockedLastRecord(channel, path, first, length, last, size)) return checked;
    // Set before check and search, so a refused or existing key still tells the caller the current
    // count.
    result.last = last;
    checked.state.first = first;
    checked.state.last = last;

    if (check) {
        // A file without data records has last below first; nothing is read then and the check
        // gets lastRecord as it was initialised.
        if (last >= first &&
            !StepWithRetry::Run([&] { return GetRecord(channel, last, checked.state.lastRecord); }, path,
                                D::kButtons))
            return checked;
        // Runs under the lock, so no other holder of it can change the judged state before the
        // write. A refusal sets refused, which tells it apart from a failed read.
        if (!check(checked.state, key)) {
            checked.refused = true;
            return checked;
        }
    }

    SeekOutcome outcome;
    const KeyRange range{row->firstSearched, row->keyOffset, row->keyLength};
    if (!StepWithRetry::Run([&] { return BinarySearch(channel, range, k, last, true, outcome); }, path,
                            D::kButtons))
        return checked;
    if (outcome.found) {
        // Releases the file before the message is built; nothing more is read or written.
        lock.unlock();
        result.outcome = KeyedInsert::KeyExists;
        result.recNo = outcome.recNo;
        if (existing == D::ExistingKey::Shown) result.message = KeyExistsMessage(kind, key);
        return checked;
    }
    const LockedFile file{channel, length, path, size};
    // The search may start below the file's first data record, so its answer is raised to first.
    // In an empty file with first 5 and last 4 the place is 5, which is beyond last and therefore
    // appended.
    const qint32 pos = std::max<qint32>(outcome.recNo, first);
    if (!(pos > last ? AppendRecord(file, last, whole) : InsertRecord(file, last, pos, &whole)))
        return checked;
    result.outcome = KeyedInsert::Inserted;
    result.recNo = pos;
    // Both ways of writing add exactly one record, so the count is derived without reading the
    // header again.
    result.last = last + 1;
    BIBModul01::Trace(D::kModul, QStringLiteral("~InsertKeyedRecord"), 4);
    return checked;
}

}  // namespace zk::storage
