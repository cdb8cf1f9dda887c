// DB_Open: sharing, the creation step, the opening step and the retry rule.
#include <sys/stat.h>

#include <algorithm>
#include <optional>

#include <QFile>

#include "base/core/Clock.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/StorageErrorHandler.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/DataLocks.h"
#include "base/storage/DbKopfsatz.h"
#include "base/storage/ExtensionTable.h"
#include "base/storage/HeaderIo.h"
#include "base/storage/LockedHeader.h"
#include "base/storage/MoveJournal.h"
#include "base/storage/RecordFileStore.h"

namespace BIBModul01 {

namespace RecordFileOpenDetail {

using zk::storage::IoStatus;
namespace StoreErr = zk::storage::StoreErr;

const QString kModul = QStringLiteral("BIBModul01");
constexpr int kSilentAttempts = 4;
constexpr int kRetryPauseMs = 1000;

QString WithoutTrailingBlanks(const QString& text) {
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1) == QLatin1Char(' ')) --n;
    return text.left(n);
}

bool IsOpenMode(qint16 mode) { return (mode >= 100 && mode <= 103) || (mode >= 200 && mode <= 203); }

// A refusal the routine found itself: shown with the text as message and
// `number` as error number; the answer is not consulted.
void ReportRefusal(int number, const QString& message) {
    zk::StorageError e;
    e.intErrNr = number;
    e.intErrMld = message;
    e.errInProc = zk::CurrentOperation::text();
    e.errInModul = kModul;
    e.buttons = QStringLiteral("1101");
    zk::StorageErrorHandler::current().handle(e);
}

// -1 when the path names no file.
qint64 SizeOfPath(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return -1;
    return st.st_size;
}

// Whether the stored header can describe this file: a record holds the
// header, and the reserved records of the stored length are in the file.
bool HeaderFits(const DB_Kopfsatz& header, qint16 firstRecord, qint64 size) {
    return header.recordLength >= zk::storage::Kopfsatz::kSize &&
           zk::storage::RecordOffset(firstRecord, header.recordLength) <= size;
}

// Runs `step` under the retry rule: attempts 1 to 4 fail silently and are
// retried after 1000 ms; from attempt 5 on each failure goes to the error
// dialog (cancel, retry, print), where only retry runs the step again. A
// damaged file goes to the dialog at once: waiting does not mend it.
template <class Step>
bool UnderRetryRule(const QString& path, Step step) {
    bool dialog = false;
    for (int attempt = 1;; ++attempt) {
        const IoStatus status = step();
        if (status.ok()) return true;
        if (status.reported) return false;  // a lock wait has asked the user already
        if (!dialog && attempt <= kSilentAttempts && status.err != StoreErr::Damaged) {
            zk::Clock::current().sleepMs(kRetryPauseMs);
            Trace1(kModul, QStringLiteral("Error Retry Cnt = {1}"), attempt, 2);
            continue;
        }
        dialog = true;
        if (zk::storage::ReportFailure(status, path, QStringLiteral("1101")) != zk::ErrAnswer::Retry)
            return false;
    }
}

// Whether a file of `size` bytes, shorter than its reserved records, is what
// a creation killed before its end leaves (read under a lock that keeps
// creators out): the header a creation writes for this kind, with no data
// record, and 0 bytes after it. A kill cuts the creation's one write at a
// 4096-byte boundary, so the header is there whenever the file is not empty.
// Such a file holds nothing but what the creation writes again.
IoStatus IsUnfinishedCreation(qint16 ch, const zk::storage::DateiArt& art, qint64 size, bool& unfinished) {
    using namespace zk::storage;
    unfinished = false;
    if (size < Kopfsatz::kSize || size >= RecordOffset(art.firstRecord, art.recordLength)) return {};
    QByteArray bytes(static_cast<qsizetype>(size), '\0');
    if (IoStatus s = GetBytes(ch, 0, bytes); !s) return s;
    const auto header = DB_Kopfsatz::fromBytes(bytes);
    unfinished =
        header && header->lastRecord == art.firstRecord - 1 && header->firstRecord == art.firstRecord &&
        header->formatNumber == Kopfsatz::kFormatNumber && header->recordLength == art.recordLength &&
        header->reserve == QByteArray(Kopfsatz::kReserveWidth, '\0') &&
        std::all_of(bytes.cbegin() + Kopfsatz::kSize, bytes.cend(), [](char c) { return c == '\0'; });
    return {};
}

// Checks an existing file: refuses one shorter than its reserved records as
// damaged and takes the record length from its header. `empty` is set, and
// nothing else done, when the file turns out empty. With `locked` the check
// runs under a read lock, so that a file another copy is creating (under its
// structure lock) is waited for and seen whole; a file that a creation killed
// before its end left (IsUnfinishedCreation) then counts as empty, to be
// created anew. The look reads by pread through a channel of its own that
// makes no mapping: the open that follows maps the file once, for its reads.
IoStatus CheckExisting(const QString& path, const zk::storage::DateiArt& art, bool locked,
                       qint16& recordLength, bool& empty) {
    using namespace zk::storage;
    const qint64 reserved = RecordOffset(art.firstRecord, art.recordLength);
    ChannelTable& table = ChannelTable::current();
    qint16 ch = 0;
    empty = false;
    if (IoStatus s = table.open({path, 202, art.recordLength, art.firstRecord, 0, false, false, false}, ch);
        !s)
        return s;
    IoStatus result;
    {
        std::optional<ReadLock> lock;
        if (locked) lock.emplace(ch);
        qint64 size = 0;
        DB_Kopfsatz header;
        if (lock && !lock->ok()) {
            result = lock->status();
        } else if (result = ChannelFileSize(ch, size); result && size == 0) {
            empty = true;
        } else if (result) {
            bool unfinished = false;
            if (lock && size < reserved) result = IsUnfinishedCreation(ch, art, size, unfinished);
            if (!result || unfinished) {
                empty = unfinished;
            } else {
                result = size < reserved ? IoStatus::failure(StoreErr::Damaged) : ReadHeader(ch, header);
                if (result && !HeaderFits(header, art.firstRecord, size))
                    result = IoStatus::failure(StoreErr::Damaged);
                if (result) recordLength = header.recordLength;
            }
        }
    }
    table.close(ch);
    return result;
}

// The creation step: creates a missing or empty file with zeroed reserved
// records and its header, refuses a shorter file as damaged, and takes the
// record length of an existing file from its header. The creation holds the
// structure lock from its size check to the last byte of the reserved
// records; a file is called damaged only when a look under a read lock, which
// waits for a creation, finds it so. A file that a creation killed before its
// end left is created anew like an empty one (mode 102 finds it missing), so
// a kill at any moment of a creation leaves a file the next opener takes.
IoStatus CreationStep(const QString& path, qint16 mode, const zk::storage::DateiArt& art,
                      qint16& recordLength) {
    using namespace zk::storage;
    const qint64 reserved = RecordOffset(art.firstRecord, art.recordLength);
    const qint64 size = SizeOfPath(path);
    ChannelTable& table = ChannelTable::current();
    qint16 ch = 0;

    if (size > 0 || (size == 0 && mode == 102)) {
        // A whole file is read without a lock, as it mostly is; anything that
        // looks damaged or empty is looked at again under the lock.
        bool empty = false;
        IoStatus s = size >= reserved ? CheckExisting(path, art, false, recordLength, empty)
                                      : IoStatus::failure(StoreErr::Damaged);
        if ((!s && s.err == StoreErr::Damaged) || empty)
            s = CheckExisting(path, art, true, recordLength, empty);
        if (!s || !empty) return s;
    }
    if (mode == 102) return IoStatus::failure(StoreErr::Missing);

    if (IoStatus s = table.open({path, 200, art.recordLength, art.firstRecord, 0, false, true}, ch); !s)
        return s;
    IoStatus result;
    {
        const StructureLock lock(ch);
        qint64 now = 0;
        bool unfinished = false;
        if (!lock.ok()) {
            result = lock.status();
        } else if (result = ChannelFileSize(ch, now); result && now > 0) {
            result = IsUnfinishedCreation(ch, art, now, unfinished);
        }
        if (!lock.ok() || !result) {
            // reported above
        } else if (now == 0 || unfinished) {
            DB_Kopfsatz header;
            header.lastRecord = art.firstRecord - 1;
            header.firstRecord = art.firstRecord;
            header.formatNumber = Kopfsatz::kFormatNumber;
            header.recordLength = art.recordLength;
            header.createdDay = static_cast<qint16>(zk::Date2Num());
            header.user = zk::programIdentity().glUsr;
            header.firm = zk::programIdentity().gFirma;
            QByteArray area(static_cast<qsizetype>(reserved), '\0');
            area.replace(0, Kopfsatz::kSize, header.toBytes());
            result = PutBytes(ch, 0, area);
        } else if (result) {  // another program created it meanwhile
            DB_Kopfsatz header;
            result = now < reserved ? IoStatus::failure(StoreErr::Damaged) : ReadHeader(ch, header);
            if (result && !HeaderFits(header, art.firstRecord, now))
                result = IoStatus::failure(StoreErr::Damaged);
            if (result) recordLength = header.recordLength;
        }
    }
    table.close(ch);
    return result;
}

// Finishes a move that a killed copy left unfinished (MoveJournal.h), under
// the structure lock, through the new channel open for writing; `header`
// receives the header as it then stands.
bool FinishInterruptedMove(const QString& path, qint16 ch, qint16 recordLength, DB_Kopfsatz& header) {
    using namespace zk::storage;
    return UnderRetryRule(path, [&] {
        const StructureLock lock(ch);
        if (!lock.ok()) return lock.status();
        IoStatus s = ReadHeader(ch, header);
        if (s) s = zk::storage::FinishInterruptedMove(ch, path, header, recordLength);
        return s ? ReadHeader(ch, header) : s;
    });
}

// Removes the twin an interrupted insertion left (InsertionTwin.h), under the
// structure lock, through the new channel open for writing; `header`
// receives the header as it then stands.
bool RemoveInsertionTwin(const QString& path, qint16 ch, qint32 first, qint16 recordLength,
                         DB_Kopfsatz& header) {
    using namespace zk::storage;
    const StructureLock lock(ch);
    if (!lock.ok()) {
        if (!lock.status().reported) ReportFailure(lock.status(), path, QStringLiteral("1101"));
        return false;
    }
    qint32 last = 0;
    qint64 size = 0;
    return LockedLastRecord(ch, path, first, recordLength, last, size) &&
           UnderRetryRule(path, [&] { return ReadHeader(ch, header); });
}

}  // namespace RecordFileOpenDetail

bool DB_Open(QString& path, qint16 mode, qint16& channel, qint32& last, bool& kanWasOpen) {
    namespace D = RecordFileOpenDetail;
    using namespace zk::storage;
    Trace(D::kModul, QStringLiteral("DB_Open()"), 1);
    Trace2(D::kModul, QStringLiteral("Name = '{1}'; Accessmode = {2}"), path, mode, 4);
    zk::CurrentOperation::set(QStringLiteral("DB_Open | ") + path + QStringLiteral(" | ") +
                              QString::number(mode));
    channel = 0;
    last = 0;
    kanWasOpen = false;
    path = D::WithoutTrailingBlanks(path);

    if (path.size() < 5) {
        D::ReportRefusal(0, zk::Txt(18975));
        return false;
    }

    ChannelTable& table = ChannelTable::current();
    for (qint16 ch = 1; ch <= kChannelCount; ++ch) {
        const KanalEintrag e = table.entry(ch);
        if (e.accessMode == 0 || e.fileName != path) continue;
        const bool shareable =
            e.accessMode >= 199 ? e.accessMode == mode : (e.accessMode == mode || mode == 102);
        if (!shareable) continue;
        DB_Kopfsatz header;
        for (;;) {
            const IoStatus s = ReadHeader(ch, header);
            if (s) break;
            if (s.reported || ReportFailure(s, path) != zk::ErrAnswer::Retry) return false;
        }
        table.share(ch);
        channel = ch;
        last = header.lastRecord;
        kanWasOpen = true;
        Trace2(D::kModul, QStringLiteral("Kanal = {1}; KanWasOpen = {2}"), channel, kanWasOpen, 4);
        return true;
    }

    const auto art = LookupExtension(path);
    if (!art) {
        D::ReportRefusal(0, zk::Txt(41265));
        return false;
    }

    qint16 recordLength = art->recordLength;
    if (!D::UnderRetryRule(path, [&] { return D::CreationStep(path, mode, *art, recordLength); }))
        return false;

    if (mode == 999) return true;
    if (!D::IsOpenMode(mode)) {
        D::ReportRefusal(mode, zk::Txt(18980));
        return false;
    }

    qint16 ch = 0;
    DB_Kopfsatz header;
    const bool opened = D::UnderRetryRule(path, [&] {
        IoStatus s = table.open({path, mode, recordLength, art->firstRecord, 0, true, false}, ch);
        if (!s) return s;
        Trace2(D::kModul, QStringLiteral("Kanal = {1}; KanWasOpen = {2}"), ch, kanWasOpen, 4);
        s = ReadHeader(ch, header);
        if (!s) {
            table.close(ch);
            ch = 0;
        }
        return s;
    });
    if (!opened) return false;
    if (HasMoveMarker(header) && table.writable(ch) &&
        !D::FinishInterruptedMove(path, ch, recordLength, header)) {
        table.close(ch);
        return false;
    }
    if (HasInsertionMarker(header) && table.writable(ch) &&
        !D::RemoveInsertionTwin(path, ch, art->firstRecord, recordLength, header)) {
        table.close(ch);
        return false;
    }

    table.setEntry(ch, {mode, path, recordLength, art->firstRecord, header.formatNumber});
    channel = ch;
    last = header.lastRecord;
    Trace(D::kModul, QStringLiteral("~DB_Open()"), 1);
    return true;
}

}  // namespace BIBModul01
