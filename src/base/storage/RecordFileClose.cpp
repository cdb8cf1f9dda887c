// DB_Close, DB_CloseAll, DB_CloseKill, DB_KanalInfo, DB_GetIndex and DB_PutIndex.
#include <sys/stat.h>

#include <QFile>

#include "base/core/CurrentProject.h"
#include "base/diag/Trace.h"
#include "base/platform/StorageErrorHandler.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/DataLocks.h"
#include "base/storage/FileClaim.h"
#include "base/storage/HeaderIo.h"
#include "base/storage/InsertionTwin.h"
#include "base/storage/MoveJournal.h"
#include "base/storage/RecordFileStore.h"

namespace BIBModul01 {

namespace RecordFileCloseDetail {

const QString kModul = QStringLiteral("BIBModul01");

void Release(qint16& channel) {
    if (channel > 0 && zk::storage::ChannelTable::current().isOpen(channel)) {
        zk::storage::ChannelTable::current().release(channel);
        channel = 0;
    }
}

}  // namespace RecordFileCloseDetail

void DB_Close(qint16& channel, bool kanWasOpen) {
    namespace D = RecordFileCloseDetail;
    Trace(D::kModul, QStringLiteral("DB_Close()"), 1);
    Trace2(D::kModul, QStringLiteral("Kanal = {1}; KanWasOpen = {2}"), channel, kanWasOpen, 4);
    D::Release(channel);
    Trace(D::kModul, QStringLiteral("~DB_Close()"), 1);
}

void DB_Close(qint16& channel) {
    namespace D = RecordFileCloseDetail;
    Trace(D::kModul, QStringLiteral("DB_Close()"), 1);
    Trace2(D::kModul, QStringLiteral("Kanal = {1}; KanWasOpen = {2}"), channel, QStringLiteral("Missing"), 4);
    D::Release(channel);
    Trace(D::kModul, QStringLiteral("~DB_Close()"), 1);
}

void DB_CloseAll() { zk::storage::ChannelTable::current().closeAll(); }

void DB_KanalInfo(qint16 channel, QString* fileName, qint16* recordLength, qint16* accessMode,
                  qint16* firstRecord, qint16* formatNumber) {
    const zk::storage::KanalEintrag e = zk::storage::ChannelTable::current().entry(channel);
    if (fileName != nullptr) *fileName = e.fileName.leftJustified(255, QLatin1Char(' '), true);
    if (recordLength != nullptr) *recordLength = e.recordLength;
    if (accessMode != nullptr) *accessMode = e.accessMode;
    if (firstRecord != nullptr) *firstRecord = e.firstRecord;
    if (formatNumber != nullptr) *formatNumber = e.formatNumber;
}

// A failure is shown in the error dialog (cancel, retry, print); retry
// repeats the step, any other answer ends with false.
bool DB_PutIndex(qint32 last, qint16 channel) {
    using namespace zk::storage;
    ChannelTable& table = ChannelTable::current();
    for (;;) {
        IoStatus s;
        const auto& held = table.heldLock();
        // A move a killed copy left unfinished is finished first under the
        // structure lock: the new number would make its journal unusable.
        const auto write = [&] {
            const IoStatus f = FinishPendingMove(channel, table.path(channel));
            return f ? WriteLastRecord(channel, last) : f;
        };
        if (held && held->channel == channel) {
            // inside the caller's structural operation
            const bool structure = held->write && held->start == 0 && held->length >= kDataRangeEnd;
            s = structure ? write() : WriteLastRecord(channel, last);
        } else {
            const StructureLock lock(channel);
            s = lock.ok() ? write() : lock.status();
            // The twin an interrupted insertion or deletion left goes under
            // the new count, so that no copy of a record outlives the rewrite.
            qint32 removed = 0;
            if (s && !RemoveMarkedTwin(channel, table.path(channel), table.recordLength(channel), removed))
                return false;
        }
        if (s) return true;
        if (s.reported || ReportFailure(s, table.path(channel)) != zk::ErrAnswer::Retry) return false;
    }
}

bool DB_GetIndex(qint32& last, qint16 channel, bool fromProject, const QString& extension) {
    using namespace zk::storage;
    last = 0;
    if (fromProject) {
        QString path = zk::currentProject().gProjekt + QStringLiteral(".") + extension;
        qint16 ch = 0;
        bool wasOpen = false;
        DB_Open(path, 102, ch, last, wasOpen);
        if (ch <= 0) return false;
        DB_Close(ch, wasOpen);
        return true;
    }
    for (;;) {
        DB_Kopfsatz header;
        const IoStatus s = ReadHeader(channel, header);
        if (s) {
            last = header.lastRecord;
            return true;
        }
        if (s.reported || ReportFailure(s, ChannelTable::current().path(channel)) != zk::ErrAnswer::Retry)
            return false;
    }
}

// how 2 releases the channel like how 1: a channel another caller still
// shares stays open for it, and the file is then not deleted (in use).
bool DB_CloseKill(qint16 how, const QString& path, qint16& channel) {
    namespace D = RecordFileCloseDetail;
    if (how == 1)
        DB_Close(channel, false);
    else if (how == 2)
        D::Release(channel);

    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || st.st_size <= 0) return false;
    zk::storage::FileClaim claim(path);
    const zk::storage::IoStatus s = claim.ok() ? claim.remove() : claim.status();
    if (!s) Trace2(D::kModul, QStringLiteral("DB_CloseKill: '{1}' nicht gelöscht ({2})"), path, s.err, 2);
    return s.ok();
}

}  // namespace BIBModul01
