#include "base/storage/RecordSort.h"

#include <algorithm>
#include <functional>
#include <optional>

#include <QCoreApplication>
#include <QEventLoop>
#include <QStringList>

#include "base/core/AnsiCodec.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Progress.h"
#include "base/platform/StorageErrorHandler.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/DataLocks.h"
#include "base/storage/DbKopfsatz.h"
#include "base/storage/HeaderIo.h"
#include "base/storage/InsertionTwin.h"
#include "base/storage/MoveJournal.h"
#include "base/storage/ShellSort.h"
#include "base/storage/StorageFailure.h"

namespace RecordSortDetail {

using zk::storage::IoStatus;

// Hands every failure on to the installed error handler and keeps its last
// answer, so that the sort tells a cancel from an ignore also where a lower
// routine (the structure lock) asked the user.
class AnswerWatch : public zk::StorageErrorHandler {
public:
    explicit AnswerWatch(zk::StorageErrorHandler& next) : next_(next) {}
    int handle(const zk::StorageError& error) override {
        last = next_.handle(error);
        return last;
    }
    int last = -1;

private:
    zk::StorageErrorHandler& next_;
};

// The sort key of a record's bytes: each byte is one Windows-1252 character,
// so the key characters are the bytes from keyStart on.
QString KeyOfRecord(const QByteArray& record, qint32 keyStart, qint16 keyLaenge, const QString& trimmen) {
    const qsizetype from = keyStart < 1 ? 0 : qsizetype(keyStart) - 1;
    const QString key = zk::FromAnsi(record.mid(from, keyLaenge < 0 ? 0 : keyLaenge));
    return ShellSortDetail::SortKey(key, 1, keyLaenge, trimmen, false);
}

// One sort of a range on the channel that holds the structure lock.
class SortRun {
public:
    SortRun(qint16 channel, const QString& path, qint16 recordLength, AnswerWatch& watch)
        : channel_(channel), path_(path), length_(recordLength), watch_(watch) {}

    // Runs `op` until it succeeds (true) or the user gives up (false).
    bool step(const std::function<IoStatus()>& op) {
        for (;;) {
            const IoStatus status = op();
            if (status.ok()) return true;
            if (!status.reported) {
                const int answer = zk::storage::ReportFailure(status, path_, QStringLiteral("1101"));
                if (answer == zk::ErrAnswer::Retry) continue;
            }
            cancelled_ = watch_.last == zk::ErrAnswer::Cancel;
            BIBModul01::Trace2(QStringLiteral("BIBModul01"), QStringLiteral("Fehler {1} in {2}"), status.err,
                               zk::CurrentOperation::text(), 2);
            return false;
        }
    }
    bool cancelled() const { return cancelled_; }
    void setChannel(qint16 channel) { channel_ = channel; }
    // The header's last record number when the sorted range lies within the
    // records a store's header counts: its writes then go through the move
    // journal beyond those records (MoveJournal.h).
    void setJournalLast(std::optional<qint32> last) { journalLast_ = last; }

    bool inMemory(qint32 first, qint32 last, qint32 keyStart, qint16 keyLaenge, bool absteigend,
                  const QString& trimmen) {
        const qint64 from = zk::storage::RecordOffset(first, length_);
        QByteArray before(qsizetype(last - first + 1) * length_, '\0');
        if (!step([&] { return zk::storage::GetBytes(channel_, from, before); })) return false;

        // List index = record number; the entries below the first record stay empty.
        QStringList list;
        list.reserve(last + 1);
        for (qint32 n = 0; n < first; ++n) list << QString();
        for (qint32 n = first; n <= last; ++n)
            list << zk::FromAnsi(before.mid(qsizetype(n - first) * length_, length_));
        qint32 erster = first;
        qint32 letzter = last;
        BIBModul01::ShellSortStringMid(list, erster, letzter, keyStart, keyLaenge, absteigend, trimmen,
                                       false);

        QByteArray after;
        after.reserve(before.size());
        for (qint32 n = first; n <= last; ++n) after += zk::ToAnsi(list.at(n));
        if (after.size() != before.size()) {  // every byte round-trips; never reached
            BIBModul01::Trace1(QStringLiteral("BIBModul01"), QStringLiteral("DB_ShellSort: codec {1}"), path_,
                               2);
            return false;
        }
        if (after == before) return true;
        return writeRange(from, after, before);
    }

    bool onDisk(qint32 first, qint32 last, qint32 keyStart, qint16 keyLaenge, bool absteigend,
                const QString& trimmen) {
        zk::Progress& progress = zk::Progress::current();
        const qint32 expected = ShellSortDetail::ExpectedPasses(last);
        progress.StatusBar_Handler(zk::StatusAction::StartProgress, 1, expected,
                                   zk::Txt(15860) + QStringLiteral("..."));
        bool done = false;
        if (journalLast_) {
            KeysInMemory keys;
            done = readKeys(first, last, keyStart, keyLaenge, trimmen, keys) &&
                   Passes(keys, first, last, absteigend) && writeThroughJournal(first, keys.sources);
        } else {
            RecordsOnDisk records(*this, keyStart, keyLaenge, trimmen);
            done = Passes(records, first, last, absteigend);
        }
        if (done) progress.StatusBar_Handler(zk::StatusAction::Step, expected, 0, QString());
        progress.StatusBar_Handler(zk::StatusAction::EndProgress, 0, 0, QString());
        return done;
    }

private:
    // The passes of the sort on disk over `records`, which compare (outOfOrder)
    // and swap the records i and i + gap: the records on disk themselves, or
    // their keys in memory, with the same comparisons and swaps and so the
    // same order.
    template <class Records>
    static bool Passes(Records& records, qint32 first, qint32 last, bool absteigend) {
        zk::Progress& progress = zk::Progress::current();
        qint32 pass = 0;
        for (qint32 gap = last / 2; gap >= 1; gap /= 2) {
            progress.StatusBar_Handler(zk::StatusAction::Step, ++pass, 0, QString());
            qint32 limit = last - gap;
            bool switched = false;
            do {
                switched = false;
                qint32 mark = 0;
                if (QCoreApplication::instance() != nullptr)
                    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                for (qint32 i = first; i <= limit; ++i) {
                    const std::optional<bool> out = records.outOfOrder(i, i + gap, absteigend);
                    if (!out) return false;
                    if (*out) {
                        if (!records.swap(i, i + gap)) return false;
                        switched = true;
                        mark = i;
                    }
                }
                limit = mark - gap;
            } while (switched);
        }
        return true;
    }

    // The records of a file without a store's header (or a range the header
    // does not count), read and swapped on disk: two writes a swap.
    class RecordsOnDisk {
    public:
        RecordsOnDisk(SortRun& run, qint32 keyStart, qint16 keyLaenge, const QString& trimmen)
            : run_(run),
              keyStart_(keyStart),
              keyLaenge_(keyLaenge),
              trimmen_(trimmen),
              a_(run.length_, '\0'),
              b_(run.length_, '\0') {}
        std::optional<bool> outOfOrder(qint32 i, qint32 j, bool absteigend) {
            at_ = zk::storage::RecordOffset(i, run_.length_);
            atGap_ = zk::storage::RecordOffset(j, run_.length_);
            if (!run_.step([&] { return zk::storage::GetBytes(run_.channel_, at_, a_); }))
                return std::nullopt;
            if (!run_.step([&] { return zk::storage::GetBytes(run_.channel_, atGap_, b_); }))
                return std::nullopt;
            const QString keyA = KeyOfRecord(a_, keyStart_, keyLaenge_, trimmen_);
            const QString keyB = KeyOfRecord(b_, keyStart_, keyLaenge_, trimmen_);
            return absteigend ? keyA < keyB : keyB < keyA;
        }
        // Swaps the two records outOfOrder just read.
        bool swap(qint32, qint32) { return run_.swap(at_, a_, atGap_, b_); }

    private:
        SortRun& run_;
        qint32 keyStart_;
        qint16 keyLaenge_;
        QString trimmen_;
        QByteArray a_;
        QByteArray b_;
        qint64 at_ = 0;
        qint64 atGap_ = 0;
    };

    // The keys of the range first..last in memory, each with the number of
    // the record it came from: after the passes, sources[k] is the record
    // that belongs at first + k.
    struct KeysInMemory {
        qint32 first = 0;
        QList<QString> keys;
        QList<qint32> sources;
        std::optional<bool> outOfOrder(qint32 i, qint32 j, bool absteigend) const {
            const QString& keyA = keys.at(i - first);
            const QString& keyB = keys.at(j - first);
            return absteigend ? keyA < keyB : keyB < keyA;
        }
        bool swap(qint32 i, qint32 j) {
            keys.swapItemsAt(i - first, j - first);
            sources.swapItemsAt(i - first, j - first);
            return true;
        }
    };

    // The records per read or write of the range: about 1 MiB, at least one.
    qint32 recordsPerPiece() const { return std::max<qint32>(1, qint32(kInMemoryLimit / length_)); }

    bool readKeys(qint32 first, qint32 last, qint32 keyStart, qint16 keyLaenge, const QString& trimmen,
                  KeysInMemory& out) {
        out.first = first;
        out.keys.reserve(last - first + 1);
        out.sources.reserve(last - first + 1);
        QByteArray piece;
        for (qint32 n = first; n <= last; n += qint32(piece.size() / length_)) {
            piece.resize(qsizetype(std::min(recordsPerPiece(), last - n + 1)) * length_);
            const qint64 at = zk::storage::RecordOffset(n, length_);
            if (!step([&] { return zk::storage::GetBytes(channel_, at, piece); })) return false;
            for (qsizetype k = 0; k < piece.size(); k += length_) {
                out.keys << KeyOfRecord(piece.mid(k, length_), keyStart, keyLaenge, trimmen);
                out.sources << n + qint32(k / length_);
            }
        }
        return true;
    }

    // Puts the record sources[k] at first + k for every k, through one
    // journaled write of the whole range: the sorted records go to the
    // journal beyond the counted records (about 1 MiB per write), then the
    // journal's header and the marker; CopyJournalIntoPlace writes them in
    // place and the marker is cleared and the journal cut off. A kill before
    // the marker leaves the records as they were (and the journal to be cut
    // off by the next change), a kill after it leaves the next writer to
    // write the sorted range from the journal; readers meanwhile see it
    // sorted. A failure before the marker cuts the journal off; after it the
    // marker stays for the next writer.
    bool writeThroughJournal(qint32 first, const QList<qint32>& sources) {
        namespace S = zk::storage;
        bool moved = false;
        for (qsizetype k = 0; k < sources.size() && !moved; ++k) moved = sources.at(k) != first + qint32(k);
        if (!moved) return true;
        const qint64 from = S::RecordOffset(first, length_);
        const qint64 length = qint64(sources.size()) * length_;
        const qint64 where = S::JournalOffset(*journalLast_, length_);
        const S::KnownBytes scratch{-1, std::nullopt, true};
        QByteArray piece;
        QByteArray record(length_, '\0');
        for (qsizetype k = 0; k < sources.size();) {
            piece.clear();
            const qsizetype start = k;
            for (; k < sources.size() && k - start < recordsPerPiece(); ++k) {
                const qint64 at = S::RecordOffset(sources.at(k), length_);
                if (!step([&] { return S::GetBytes(channel_, at, record); })) return cutJournal(where), false;
                piece += record;
            }
            const qint64 to = where + S::kJournalHeaderBytes + qint64(start) * length_;
            if (!step([&] { return S::PutBytes(channel_, to, piece, scratch); }))
                return cutJournal(where), false;
        }
        const QByteArray head = S::JournalHeader(from, length, length_, *journalLast_);
        if (!step([&] { return S::PutBytes(channel_, where, head, scratch); }))
            return cutJournal(where), false;
        if (!step([&] { return S::PutBytes(channel_, S::Kopfsatz::kReserveOffset, S::MoveMarker()); }))
            return unmarkAndCut(where), false;
        const S::JournaledWrite w{from, length};
        return step([&] { return S::CopyJournalIntoPlace(channel_, where + S::kJournalHeaderBytes, w); }) &&
               step([&] { return S::PutBytes(channel_, S::Kopfsatz::kReserveOffset, S::NoMoveMarker()); }) &&
               step([&] { return S::TruncateChannel(channel_, where); });
    }

    // Writes b at `at` and a at `atGap`; when the second write fails the first
    // is undone, so a failed swap never loses or doubles a record.
    bool swap(qint64 at, const QByteArray& a, qint64 atGap, const QByteArray& b) {
        if (!step([&] { return zk::storage::PutBytes(channel_, at, b); })) return false;
        if (step([&] { return zk::storage::PutBytes(channel_, atGap, a); })) return true;
        restore(at, a);
        return false;
    }

    // Writes the sorted range `after` over `before` at `from`: through the
    // journal when the file's header allows it and the range crosses a page
    // (a kill inside the write then leaves the marker, and the next writer
    // writes the sorted range again from the journal), then cuts the journal
    // off. A failed write puts `before` back.
    bool writeRange(qint64 from, const QByteArray& after, const QByteArray& before) {
        namespace S = zk::storage;
        const bool journaled = journalLast_ && !S::WithinOnePage(from, after.size());
        const qint64 where = journaled ? S::JournalOffset(*journalLast_, length_) : 0;
        if (journaled) {
            const S::KnownBytes scratch{-1, std::nullopt, true};
            const QByteArray head = S::JournalHeader(from, after.size(), length_, *journalLast_);
            if (!step(
                    [&] { return S::PutBytes(channel_, where + S::kJournalHeaderBytes, after, scratch); }) ||
                !step([&] { return S::PutBytes(channel_, where, head, scratch); }) ||
                !step([&] { return S::PutBytes(channel_, S::Kopfsatz::kReserveOffset, S::MoveMarker()); }))
                return cutJournal(where), false;
        }
        if (!step([&] { return S::PutBytes(channel_, from, after); })) {
            restore(from, before);
            if (journaled) unmarkAndCut(where);
            return false;
        }
        if (!journaled) return true;
        // The sorted range is on disk: from here a kill or a failure leaves
        // at most the marker, and finishing writes the same bytes again.
        return step([&] { return S::PutBytes(channel_, S::Kopfsatz::kReserveOffset, S::NoMoveMarker()); }) &&
               step([&] { return S::TruncateChannel(channel_, where); });
    }

    // After a failure, without asking again: the marker cleared, the journal cut off.
    void unmarkAndCut(qint64 where) {
        if (zk::storage::PutBytes(channel_, zk::storage::Kopfsatz::kReserveOffset,
                                  zk::storage::NoMoveMarker()))
            cutJournal(where);
    }
    void cutJournal(qint64 where) {
        qint64 size = 0;
        if (zk::storage::ChannelFileSize(channel_, size) && size > where)
            (void)zk::storage::TruncateChannel(channel_, where);
    }

    void restore(qint64 at, const QByteArray& bytes) {
        const IoStatus status = zk::storage::PutBytes(channel_, at, bytes);
        if (!status.ok())
            BIBModul01::Trace2(QStringLiteral("BIBModul01"),
                               QStringLiteral("DB_ShellSort: restore failed ({1}) {2}"), status.err, path_,
                               2);
    }

    qint16 channel_;
    QString path_;
    qint16 length_;
    AnswerWatch& watch_;
    bool cancelled_ = false;
    std::optional<qint32> journalLast_;
};

// The header's last record number when the file has a store's header for
// records of `recordLength` bytes, carries no move marker, and the range
// first..last lies within the data records it counts.
std::optional<qint32> JournalLast(qint16 channel, qint64 size, qint16 recordLength, qint32 first,
                                  qint32 last) {
    if (size < zk::storage::Kopfsatz::kSize || recordLength < zk::storage::Kopfsatz::kSize || first < 2)
        return std::nullopt;
    BIBModul01::DB_Kopfsatz header;
    if (!zk::storage::ReadHeader(channel, header)) return std::nullopt;
    if (header.recordLength != recordLength || zk::storage::HasMoveMarker(header) ||
        header.reserve != zk::storage::NoMoveMarker() || last > header.lastRecord)
        return std::nullopt;
    return header.lastRecord;
}

// Closes the sort's channel when the sort ends.
struct ChannelGuard {
    qint16 channel = 0;
    ~ChannelGuard() {
        if (channel > 0) zk::storage::ChannelTable::current().close(channel);
    }
};

}  // namespace RecordSortDetail

namespace BIBModul01 {

// The last record is limited to the whole records of the file: a trailing
// partial record is left as it is. A range that starts beyond the end of the
// file sorts nothing and writes nothing (an empty file stays empty).
bool DB_ShellSort(const QString& pfad, qint16 satzLaenge, qint32& ersterSatz, qint32& letzterSatz,
                  qint32 keyStart, qint16 keyLaenge, bool absteigend, const QString& trimmen) {
    namespace D = RecordSortDetail;
    namespace S = zk::storage;
    zk::CurrentOperation::set(QStringLiteral("DB_ShellSort | ") + pfad);
    D::AnswerWatch watch(zk::StorageErrorHandler::current());
    const zk::StorageErrorHandlerSlot::Borrow watching(watch);

    if (ersterSatz < 1) ersterSatz = 1;
    if (satzLaenge < 1) {
        Trace1(QStringLiteral("BIBModul01"), QStringLiteral("DB_ShellSort: record length {1}"), satzLaenge,
               2);
        return false;
    }

    D::ChannelGuard guard;
    D::SortRun run(0, pfad, satzLaenge, watch);
    const S::ChannelOpen request{pfad, 203, satzLaenge, 1, 0, false};
    const auto giveUp = [&] {
        if (run.cancelled()) letzterSatz = -1;
        return false;
    };
    if (!run.step([&] { return S::ChannelTable::current().open(request, guard.channel); })) return giveUp();
    run.setChannel(guard.channel);

    std::optional<S::StructureLock> lock;
    if (!run.step([&] {
            lock.emplace(guard.channel, QStringLiteral("1101"));
            const S::IoStatus status = lock->status();
            if (!status.ok()) lock.reset();
            return status;
        }))
        return giveUp();

    // A move a killed copy left unfinished is finished before the records are looked at.
    if (!run.step([&] { return S::FinishPendingMove(guard.channel, pfad); })) return giveUp();
    // So is the twin an interrupted insertion or deletion left: sorted, it
    // could part from its record, and no later writer would find it.
    qint32 removed = 0;
    if (!S::RemoveMarkedTwin(guard.channel, pfad, satzLaenge, removed)) return giveUp();
    if (removed > 0 && removed <= letzterSatz) letzterSatz -= 1;
    if (removed > 0 && removed < ersterSatz) ersterSatz -= 1;
    qint64 size = 0;
    if (!run.step([&] { return S::ChannelFileSize(guard.channel, size); })) return giveUp();
    const qint64 whole = size / satzLaenge;
    if (letzterSatz > whole) letzterSatz = qint32(whole);
    if (letzterSatz < ersterSatz) letzterSatz = ersterSatz;
    if (ersterSatz > whole) return true;
    run.setJournalLast(D::JournalLast(guard.channel, size, satzLaenge, ersterSatz, letzterSatz));

    const bool sorted = size < D::kInMemoryLimit
                            ? run.inMemory(ersterSatz, letzterSatz, keyStart, keyLaenge, absteigend, trimmen)
                            : run.onDisk(ersterSatz, letzterSatz, keyStart, keyLaenge, absteigend, trimmen);
    if (!sorted) return giveUp();
    if (!run.step([&] { return S::FlushBeforeCommit(guard.channel); })) return giveUp();
    return true;
}

}  // namespace BIBModul01
