/*
 * Builds and checks the journal header of a write over records in use, and finishes such a write
 * when a copy was killed inside it. JournalHeader makes the 64 bytes, and ParseJournalHeader
 * accepts them only if checks, record length, record count and ranges fit the file. PendingMoveOf
 * describes the unfinished write to readers without changing the file. FinishPendingMove looks for
 * the marker and passes on to FinishInterruptedMove, which copies the journal into place, resets
 * the marker and cuts the file, in that order and under the structure lock.
 */
#include "base/storage/MoveJournal.h"

#include <algorithm>

#include <QtEndian>

#include "base/diag/Trace.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/HeaderIo.h"
#include "base/storage/PendingMoveReads.h"
#include "base/storage/ShiftJournal.h"

namespace zk::storage {

namespace MoveJournalDetail {

const QString kModul = QStringLiteral("BIBModul01");

// The journal's header: a name, the write's offset and length, the record
// length and last record number of the file, and a check of these 32 bytes.
constexpr char kName[] = "ZKMOVE01";
constexpr char kInsertionName[] = "ZKMOVI01";  // a write of a keyed insertion
// The short journal of a shifting write (ShiftJournal.h): the shift and the
// journal's length follow, with a check of the first 56 bytes.
constexpr char kShiftName[] = "ZKSHFT01";
constexpr char kShiftInsertionName[] = "ZKSHFI01";
// These fields lie behind the first check, in bytes that stay 0 in a long journal's header. Bytes
// 44 to 47 stay 0 in both kinds.
constexpr int kShiftAt = 40;
constexpr int kJournalBytesAt = 48;
constexpr int kShiftCheckAt = 56;
constexpr int kNameBytes = 8;
constexpr int kOffsetAt = 8;
constexpr int kLengthAt = 16;
constexpr int kRecordLengthAt = 24;
constexpr int kLastAt = 28;
constexpr int kCheckAt = 32;
// The journal goes back into place in pieces of this size (a move's
// journal is one piece, a sort's can be as long as its range).
constexpr qint64 kCopyPiece = qint64(1) << 20;

// FNV-1a over the bytes before the check.
quint64 CheckOf(const QByteArray& header, int checkAt = kCheckAt) {
    quint64 h = 14695981039346656037ULL;
    for (int i = 0; i < checkAt; ++i) {
        // Without the cast to an unsigned byte, a char of 0x80 or more could be sign-extended and
        // change the upper 56 bits of the sum as well.
        h ^= static_cast<uchar>(header[i]);
        h *= 1099511628211ULL;
    }
    return h;
}

template <class T>
void Put(QByteArray& bytes, int at, T value) {
    qToLittleEndian<T>(value, reinterpret_cast<uchar*>(bytes.data() + at));
}

template <class T>
T Get(const QByteArray& bytes, int at) {
    return qFromLittleEndian<T>(reinterpret_cast<const uchar*>(bytes.constData() + at));
}

}  // namespace MoveJournalDetail

QByteArray MoveMarker() { return QByteArrayLiteral("ZKMV"); }

QByteArray NoMoveMarker() { return QByteArray(Kopfsatz::kReserveWidth, '\0'); }

bool HasMoveMarker(const BIBModul01::DB_Kopfsatz& header) { return header.reserve == MoveMarker(); }

QByteArray InsertionMarker() { return QByteArrayLiteral("ZKIN"); }

bool HasInsertionMarker(const BIBModul01::DB_Kopfsatz& header) { return header.reserve == InsertionMarker(); }

QByteArray JournalHeader(qint64 offset, qint64 length, qint32 recordLength, qint32 last, bool insertion,
                         qint32 shift) {
    namespace D = MoveJournalDetail;
    QByteArray h(kJournalHeaderBytes, '\0');
    if (shift != 0)
        h.replace(0, D::kNameBytes, insertion ? D::kShiftInsertionName : D::kShiftName);
    else
        h.replace(0, D::kNameBytes, insertion ? D::kInsertionName : D::kName);
    D::Put<qint64>(h, D::kOffsetAt, offset);
    D::Put<qint64>(h, D::kLengthAt, length);
    D::Put<qint32>(h, D::kRecordLengthAt, recordLength);
    D::Put<qint32>(h, D::kLastAt, last);
    // This check must be in place before the shift's check is made, because that one covers the
    // first 56 bytes and so includes this one at 32 to 39.
    D::Put<quint64>(h, D::kCheckAt, D::CheckOf(h));
    if (shift != 0) {
        D::Put<qint32>(h, D::kShiftAt, shift);
        D::Put<qint64>(h, D::kJournalBytesAt, ShiftJournalBytes({offset, length, shift}));
        D::Put<quint64>(h, D::kShiftCheckAt, D::CheckOf(h, D::kShiftCheckAt));
    }
    return h;
}

std::optional<JournaledWrite> ParseJournalHeader(const QByteArray& bytes, qint32 recordLength, qint32 last,
                                                 qint64 fileSize) {
    namespace D = MoveJournalDetail;
    if (bytes.size() < kJournalHeaderBytes) return std::nullopt;
    const QByteArray name = bytes.left(D::kNameBytes);
    const bool shifting = name == D::kShiftName || name == D::kShiftInsertionName;
    // The count stored in the journal must equal the file header's, so a journal written for
    // another number of records is not taken for this one.
    if ((name != D::kName && name != D::kInsertionName && !shifting) ||
        D::Get<quint64>(bytes, D::kCheckAt) != D::CheckOf(bytes) ||
        (shifting && D::Get<quint64>(bytes, D::kShiftCheckAt) != D::CheckOf(bytes, D::kShiftCheckAt)) ||
        D::Get<qint32>(bytes, D::kRecordLengthAt) != recordLength ||
        D::Get<qint32>(bytes, D::kLastAt) != last)
        return std::nullopt;
    JournaledWrite w{D::Get<qint64>(bytes, D::kOffsetAt), D::Get<qint64>(bytes, D::kLengthAt),
                     name == D::kInsertionName || name == D::kShiftInsertionName};
    w.journalBytes = w.length;
    // Offset and length are each held to the end of the records before anything adds them, so
    // damaged values cannot overflow the sums below. A count of 0 or less fails here too, as no
    // positive length fits it.
    if (w.length <= 0 || w.offset < 0 || w.length > JournalOffset(last, recordLength) ||
        w.offset > JournalOffset(last, recordLength))
        return std::nullopt;
    // A shift is one record up or down, nothing else. The stored journal length must match the one
    // worked out again here, since CopyJournalIntoPlace sizes a buffer by it.
    if (shifting) {
        w.shift = D::Get<qint32>(bytes, D::kShiftAt);
        w.journalBytes = D::Get<qint64>(bytes, D::kJournalBytesAt);
        // A shifting write is one chunk of a move: at most 1 MiB.
        if ((w.shift != recordLength && w.shift != -recordLength) || w.length > D::kCopyPiece ||
            w.journalBytes != ShiftJournalBytes({w.offset, w.length, w.shift}))
            return std::nullopt;
    }
    const ShiftedWrite span{w.offset, w.length, w.shift};
    const qint64 journal = JournalOffset(last, recordLength);
    // Keeps the write off the header record and off the journal itself. With 100 records of 256
    // bytes, the span must lie within 256 to 25600, and the file must hold 25600 + 64 bytes plus
    // the journal's bytes.
    if (span.spanStart() < recordLength || span.spanEnd() > journal ||
        journal + kJournalHeaderBytes + w.journalBytes > fileSize)
        return std::nullopt;
    return w;
}

std::optional<PendingMove> PendingMoveOf(const BIBModul01::DB_Kopfsatz& header, const QByteArray& journalHead,
                                         qint64 fileSize) {
    if (!HasMoveMarker(header) || header.recordLength < Kopfsatz::kSize) return std::nullopt;
    const std::optional<JournaledWrite> w =
        ParseJournalHeader(journalHead, header.recordLength, header.lastRecord, fileSize);
    if (!w) return std::nullopt;
    const qint64 journal = JournalOffset(header.lastRecord, header.recordLength);
    // With 100 records of 256 bytes, the journal starts at 25600 and its data at 25664.
    return PendingMove{w->offset, w->length,      journal, journal + kJournalHeaderBytes,
                       w->shift,  w->journalBytes};
}

IoStatus CopyJournalIntoPlace(qint16 channel, qint64 journalData, const JournaledWrite& w) {
    namespace D = MoveJournalDetail;
    // A short journal does not hold the whole write, so the bytes now in place are read as well.
    // If the two give no result, the call fails as damaged before anything is written.
    if (w.shift != 0) {
        const ShiftedWrite shifted{w.offset, w.length, w.shift};
        QByteArray span(static_cast<qsizetype>(shifted.spanLength()), Qt::Uninitialized);
        QByteArray journal(static_cast<qsizetype>(w.journalBytes), Qt::Uninitialized);
        if (IoStatus s = GetBytes(channel, shifted.spanStart(), span); !s) return s;
        if (IoStatus s = GetBytes(channel, journalData, journal); !s) return s;
        const QByteArray finished = FinishedShiftedWrite(shifted, span, journal);
        if (finished.isEmpty()) return IoStatus::failure(StoreErr::Damaged);
        return PutBytes(channel, w.offset, finished);
    }
    QByteArray bytes;
    // A journal of 2.5 MiB goes back in pieces of 1, 1 and 0.5 MiB. The journal lies behind the
    // records, so no piece overwrites bytes still to be read.
    for (qint64 done = 0; done < w.length; done += bytes.size()) {
        bytes.resize(static_cast<qsizetype>(std::min(D::kCopyPiece, w.length - done)));
        if (IoStatus s = GetBytes(channel, journalData + done, bytes); !s) return s;
        if (IoStatus s = PutBytes(channel, w.offset + done, bytes); !s) return s;
    }
    return {};
}

IoStatus FinishInterruptedMove(qint16 channel, const QString& path, const BIBModul01::DB_Kopfsatz& header,
                               qint32 recordLength) {
    namespace D = MoveJournalDetail;
    if (!HasMoveMarker(header)) return {};
    const qint32 last = header.lastRecord;
    const qint64 journal = JournalOffset(last, recordLength);
    qint64 size = 0;
    if (IoStatus s = ChannelFileSize(channel, size); !s) return s;

    // Stays all 0 when the file ends before a whole journal header; the parse then refuses it by
    // its name and only the marker is cleared.
    QByteArray head(kJournalHeaderBytes, '\0');
    if (size >= journal + kJournalHeaderBytes) {
        if (IoStatus s = GetBytes(channel, journal, head); !s) return s;
    }
    const std::optional<JournaledWrite> w = ParseJournalHeader(head, recordLength, last, size);
    if (w) {
        if (IoStatus s = CopyJournalIntoPlace(channel, journal + kJournalHeaderBytes, *w); !s) return s;
    }
    const QByteArray rest = w && w->insertion ? InsertionMarker() : NoMoveMarker();
    // The marker changes only after the bytes are in place, since it is what makes the next copy
    // repeat an interrupted finish. It changes before the cut, because a marker left without its
    // journal would be cleared to 0 and the insertion's own marker would be lost.
    if (IoStatus s = PutBytes(channel, Kopfsatz::kReserveOffset, rest); !s) return s;
    // Without a whole journal the file keeps its length, as nothing shows what the bytes behind
    // the records are.
    if (w && size > journal) {
        if (IoStatus s = TruncateChannel(channel, journal); !s) return s;
    }
    if (w)
        BIBModul01::Trace2(D::kModul, QStringLiteral("Unterbrochene Verschiebung beendet: {1}, {2} Bytes"),
                           path, w->length, 2);
    else
        BIBModul01::Trace1(D::kModul, QStringLiteral("Verschiebungsmarke ohne Protokoll gelöscht: {1}"), path,
                           2);
    return {};
}

IoStatus FinishPendingMove(qint16 channel, const QString& path) {
    bool marked = false;
    // Returns the failure of the look, or success when there is no marker; the whole header is
    // read only for a marked file.
    if (IoStatus s = LookForMoveMarker(channel, marked); !s || !marked) return s;
    BIBModul01::DB_Kopfsatz header;
    if (IoStatus s = ReadHeader(channel, header); !s) return s;
    return FinishInterruptedMove(channel, path, header, header.recordLength);
}

}  // namespace zk::storage
