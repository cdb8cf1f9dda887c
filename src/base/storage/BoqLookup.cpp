/*
 * Finds positions in a bill of quantities and reads its header values. PLV_PositionSuchen opens
 * the file, has Search look by halving or by a block scan as the sorted flag says, and closes it
 * again. PLV_LiesModus works on a channel its caller has already opened, while PLV_KopfWerteLesen
 * opens and closes the current project's file itself. Reads run through StepWithRetry, and one
 * that still fails ends in a fallback result (0, mode 1, or empty texts with factor 1).
 */
#include "base/storage/BoqLookup.h"

#include <cmath>
#include <optional>

#include <QByteArray>

#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/FieldPacking.h"
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/DataLocks.h"
#include "base/storage/DbKopfsatz.h"
#include "base/storage/RecordFileStore.h"
#include "base/storage/StepWithRetry.h"

namespace BoqLookupDetail {

qint64 FieldOffset(qint32 recNo, int offset) {
    return zk::storage::RecordOffset(recNo, kRecordLength) + offset;
}

// `width` bytes at `offset` of record `recNo`; nothing when the read failed
// (the failure has been reported).
std::optional<QByteArray> ReadBytes(qint16 channel, qint32 recNo, int offset, int width,
                                    const QString& path) {
    // The buffer's size is what tells GetBytes how much to read.
    QByteArray bytes(width, '\0');
    const bool ok =
        StepWithRetry::Run([&] { return zk::storage::GetBytes(channel, FieldOffset(recNo, offset), bytes); },
                           path, QStringLiteral("1101"));
    if (!ok) return std::nullopt;
    return bytes;
}

QString WithoutTrailingBlanks(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ') --end;
    return text.left(end);
}

// A stored position number as the search compares it: leading blanks
// removed, padded to 14 again, upper-cased.
QString Candidate(const QByteArray& stored) {
    QString number = zk::FromAnsi(stored);
    qsizetype start = 0;
    while (start < number.size() && number.at(start) == u' ') ++start;
    // Two blanks, 01.02a and six more blanks become 01.02A followed by eight blanks; a blank field
    // stays 14 blanks.
    return zk::UpperTbl(BIBModul01::PadRight(number.mid(start), kNumberWidth));
}

// Whether the 14 stored bytes at `stored` give `number` as Candidate makes
// them; an ASCII number is compared in place, without building the text.
bool SameNumber(const char* stored, const QString& number) {
    // All 14 bytes are checked before any is compared, because a byte from 0x80 up needs the code
    // page conversion and cannot simply be widened to a QChar.
    for (int j = 0; j < kNumberWidth; ++j)
        if (static_cast<unsigned char>(stored[j]) >= 0x80)
            return number == Candidate(QByteArray(stored, kNumberWidth));
    // Candidate makes 14 characters, so another length cannot match; this also keeps number.at(j)
    // in range.
    if (number.size() != kNumberWidth) return false;
    int start = 0;
    while (start < kNumberWidth && stored[start] == ' ') ++start;
    for (int j = 0; j < kNumberWidth; ++j) {
        // Past the stored bytes a blank stands for the padding: with two leading blanks, j = 12
        // and 13 compare with blanks.
        const unsigned char b =
            start + j < kNumberWidth ? static_cast<unsigned char>(stored[start + j]) : ' ';
        if (number.at(j) != QChar(zk::AnsiUpper(b))) return false;
    }
    return true;
}

// Searches records kFirstPosition..last on the open channel.
qint32 Search(qint16 channel, const QString& path, const QString& number, qint32 last, bool exact) {
    // Held until the function returns, so the flag, the file size and the records are read under
    // one lock.
    const zk::storage::ReadLock lock(channel);
    if (!lock.ok()) {
        if (!lock.status().reported) zk::storage::ReportFailure(lock.status(), path);
        return 0;
    }
    const auto flag = ReadBytes(channel, kFlagRecord, kSortedFlagOffset, 2, path);
    if (!flag) return 0;
    // Only the records the file holds are searched, whatever its header claims.
    qint64 size = 0;
    if (!StepWithRetry::Run([&] { return zk::storage::ChannelFileSize(channel, size); }, path,
                            QStringLiteral("1101")))
        return 0;
    // The division drops an incomplete record at the end: 20000 bytes give 52 records. `last` is a
    // copy, so the caller's record number is unchanged.
    last = qint32(qMin<qint64>(last, size / kRecordLength));
    const auto candidate = [&](qint32 recNo) -> std::optional<QString> {
        const auto stored = ReadBytes(channel, recNo, kNumberOffset, kNumberWidth, path);
        if (!stored) return std::nullopt;
        return Candidate(*stored);
    };

    if (zk::CVI(*flag) == -1) {
        qint32 low = kFirstPosition;
        qint32 high = last;
        while (low <= high) {
            // The sum is formed in 64 bits because two large record numbers could overflow 32.
            const qint32 mid = qint32((qint64(low) + high) / 2);
            const auto c = candidate(mid);
            // A failed read gives 0 in the inexact modes too, never an insertion point.
            if (!c) return 0;
            if (number == *c) return mid;
            if (*c < number)
                low = mid + 1;
            else
                high = mid - 1;
        }
        // After a miss `low` is the first record with a larger number. With A, C, E in records 41
        // to 43, a search for D tries 42, then 43, and ends with low = 43.
        return exact ? 0 : qMax(low, kFirstPosition);
    }
    // Unsorted: every record in turn, read a block of records at a time.
    constexpr qint32 kBlock = 64;
    QByteArray block;
    for (qint32 first = kFirstPosition; first <= last; first += kBlock) {
        // The last block may be shorter: with last = 110 the blocks are 41 to 104 and 105 to 110,
        // so count is 64, then 6.
        const qint32 count = qMin(kBlock, last - first + 1);
        block.resize(qsizetype(count) * kRecordLength);
        if (!StepWithRetry::Run([&] { return zk::storage::GetBytes(channel, FieldOffset(first, 0), block); },
                                path, QStringLiteral("1101")))
            return 0;
        // Records are tested in ascending order, so of several equal numbers the lowest record is
        // returned.
        for (qint32 k = 0; k < count; ++k)
            if (SameNumber(block.constData() + qsizetype(k) * kRecordLength + kNumberOffset, number))
                return first + k;
    }
    // A file that ends before the positions, say with last = 10, gives 41 rather than 11.
    return exact ? 0 : qMax(last + 1, kFirstPosition);
}

}  // namespace BoqLookupDetail

namespace BIBModul01 {

qint32 PLV_PositionSuchen(QString& positionsNr, const QString& projektPfad, qint16 suchModus,
                          qint32& letzterSatz) {
    namespace D = BoqLookupDetail;
    letzterSatz = 0;
    QString path = projektPfad + QStringLiteral(".PLV");
    qint16 channel = 0;
    bool kanWasOpen = false;
    DB_Open(path, 102, channel, letzterSatz, kanWasOpen);
    if (channel <= 0) return 0;
    // Search compares against 14-character candidates, so a shorter number could never match. A
    // failed open returns earlier and leaves the caller's text as it was.
    positionsNr = PadRight(positionsNr, D::kNumberWidth);
    const qint32 found = D::Search(channel, path, positionsNr, letzterSatz, suchModus == -1);
    DB_Close(channel, kanWasOpen);
    return found;
}

qint16 PLV_LiesModus(qint32 kanal, bool satzweise) {
    namespace D = BoqLookupDetail;
    Q_UNUSED(satzweise);  // both ways read the same bytes of record 4
    // Checked before the cast, which would turn a larger number into some other channel.
    if (kanal < 1 || kanal > 0x7FFF) return 1;
    const qint16 channel = qint16(kanal);
    const QString path = zk::storage::ChannelTable::current().path(channel);
    const auto first = D::ReadBytes(channel, D::kHeaderRecord, D::kModeFirstOffset, 2, path);
    // After a failed first read the second is not tried, so one failure is not reported twice.
    const auto second =
        first ? D::ReadBytes(channel, D::kHeaderRecord, D::kModeSecondOffset, 2, path) : first;
    if (!first || !second) return 1;
    const qint16 a = zk::CVI(*first);
    const qint16 b = zk::CVI(*second);
    if (b >= 1 && b <= 3) return b;
    if (b == 0) return a == 1 ? 3 : 1;
    return 1;
}

void PLV_KopfWerteLesen(QString& text20, double& faktor, QString& text6) {
    namespace D = BoqLookupDetail;
    // The fallback values are set first, so every early return below leaves them in place.
    text20.clear();
    faktor = 1;
    text6.clear();
    QString path = zk::currentProject().gProjekt + QStringLiteral(".PLV");
    qint16 channel = 0;
    qint32 last = 0;
    bool kanWasOpen = false;
    DB_Open(path, 102, channel, last, kanWasOpen);
    if (channel <= 0) return;
    // The whole record is read in one go, so the three values come from the same read and the
    // channel can be closed before they are decoded.
    const auto record = D::ReadBytes(channel, D::kHeaderRecord, 0, D::kRecordLength, path);
    DB_Close(channel, kanWasOpen);
    if (!record) return;
    text20 = D::WithoutTrailingBlanks(zk::FromAnsi(record->mid(D::kText20Offset, 20)));
    const double value = zk::CVD(record->mid(D::kFactorOffset, 8));
    // Only the magnitude counts: -0.5 is kept, while 0 and 0.00000001 become 1.
    faktor = std::fabs(value) < 0.0000001 ? 1.0 : value;
    text6 = D::WithoutTrailingBlanks(zk::FromAnsi(record->mid(D::kText6Offset, 6)));
}

}  // namespace BIBModul01
