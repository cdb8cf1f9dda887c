/*
 * Reads and overwrites single fields of records by byte position. The readers hand a failed read
 * back through a flag and leave the reporting to their caller; DB_WriteByte reports its own
 * failures through StepWithRetry. A write packs the value first, since its size decides the range
 * check, and then locks, reads, patches and writes back the whole record. DB_ZaehlerPruefen joins
 * both sides: it takes the raw bytes of a chain head and resets a bad one through DB_WriteByte.
 */
#include "base/storage/FieldAccess.h"

#include <algorithm>
#include <optional>

#include "base/core/AnsiCodec.h"
#include "base/core/AppHelper.h"
#include "base/core/FieldPacking.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/platform/StorageErrorHandler.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/DataLocks.h"
#include "base/storage/DbKopfsatz.h"
#include "base/storage/StepWithRetry.h"

namespace FieldAccessDetail {

using zk::storage::IoStatus;

const QString kButtons = QStringLiteral("1111");
// Refusals that retrying cannot cure: cancel and print only.
const QString kRefusalButtons = QStringLiteral("1001");

// Asked by the routines that go by record number; DB_ReadFieldBytePos computes its own position
// and does not ask it.
bool Served(qint16 satzLaenge) {
    switch (satzLaenge) {
        case 128:
        case 200:
        case 220:
        case 256:
        case 384:
        case 512:
        case 520:
        case 768:
        case 896: return true;
        default: return false;
    }
}

// Only the blank character is cut, so zero characters and tabs at the end stay. Text of nothing
// but blanks becomes empty.
QString TrimEndBlanks(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' ')) --end;
    return text.left(end);
}

// The field's bytes from a record read by number; nothing when the record
// length is not served or the channel is not positive. `ok` false after a
// failed read.
QByteArray RawField(qint16 kanal, qint32 satzNr, qint16 satzLaenge, qint16 start, qint16 laenge, bool& ok) {
    ok = true;
    // `ok` stays true here: a refused call counts as an empty field, not as a failed read.
    if (kanal <= 0 || !Served(satzLaenge)) return {};
    QByteArray record(satzLaenge, '\0');
    const IoStatus status = zk::storage::GetRecord(kanal, satzNr, record);
    if (!status.ok()) {
        ok = false;
        return {};
    }
    // Tested after the read, so a file failure shows in `ok` even when the position is unusable.
    if (start < 1 || laenge < 1) return {};
    // Start 5 with length 4 takes the bytes at indexes 4 to 7. A field that runs past the record's
    // end comes back shorter, one that starts beyond it empty.
    return record.mid(start - 1, laenge);
}

// The value packed as a record field; nothing for a type without packing.
std::optional<QByteArray> Packed(const QVariant& wert, qint16 laenge) {
    // The value's type alone sets the packed width; `laenge` counts only for text. DB_WriteByte
    // cuts to the field afterwards, so a qint32 written to a 2-byte field keeps just its low half.
    switch (wert.typeId()) {
        case QMetaType::Short: return zk::MKI(wert.value<qint16>());
        case QMetaType::Int: return zk::MKL(wert.toInt());
        case QMetaType::Float: return zk::MKS(wert.toFloat());
        case QMetaType::Double: return zk::MKD(wert.toDouble());
        case QMetaType::Bool: return zk::MKI(wert.toBool() ? qint16(-1) : qint16(0));
        case QMetaType::QString:
            // Padding to the full width wipes what a longer old text would leave behind: "AB" for
            // a length of 5 is written as "AB" and three blanks. A negative length counts as 0.
            return zk::ToAnsi(BIBModul01::PadRight(wert.toString(), std::max<int>(laenge, 0)));
        default: return std::nullopt;
    }
}

void SetWriteByteText(qint16 kanal, qint32 satzNr, qint16 satzLaenge, qint16 offset) {
    zk::CurrentOperation::set(QStringLiteral("DB_WriteByte | Kanal = ") + QString::number(kanal) +
                              QStringLiteral(" | Satznummer = ") + QString::number(satzNr) +
                              QStringLiteral(" | Satzlänge = ") + QString::number(satzLaenge) +
                              QStringLiteral(" | Offset = ") + QString::number(offset));
}

}  // namespace FieldAccessDetail

namespace BIBModul01 {

QVariant DB_ReadField(qint16 kanal, qint32 satzNr, qint16 satzLaenge, qint16 start, qint16 laenge, bool* ok) {
    if (ok) *ok = true;
    // Tested here as well as in RawField so that a refused call gives an invalid QVariant. Beyond
    // this point an empty field comes back as a valid QVariant holding an empty string.
    if (kanal <= 0 || !FieldAccessDetail::Served(satzLaenge)) return {};
    bool readOk = true;
    const QByteArray field = FieldAccessDetail::RawField(kanal, satzNr, satzLaenge, start, laenge, readOk);
    if (!readOk) {
        if (ok) *ok = false;
        return {};
    }
    return FieldAccessDetail::TrimEndBlanks(zk::FromAnsi(field));
}

QVariant DB_ReadFieldBytePos(qint16 kanal, qint32 satzNr, qint16 satzLaenge, qint16 offset, qint16 laenge,
                             bool* ok) {
    if (ok) *ok = true;
    if (kanal <= 0) return {};
    QByteArray field(std::max<int>(laenge, 0), '\0');
    // Zero-based position in the file: record 3 of length 100 with offset 5 gives 200 + 5 - 1 =
    // 204.
    const qint64 position = zk::storage::RecordOffset(satzNr, satzLaenge) + offset - 1;
    const zk::storage::IoStatus status = zk::storage::GetBytes(kanal, position, field);
    if (!status.ok()) {
        if (ok) *ok = false;
        return {};
    }
    return FieldAccessDetail::TrimEndBlanks(zk::FromAnsi(field));
}

bool DB_WriteByte(qint16 kanal, qint32 satzNr, qint16 satzLaenge, qint16 offset, qint16 laenge,
                  const QVariant& wert) {
    namespace D = FieldAccessDetail;
    // Set before the first check, so the text already describes this call when a refusal below is
    // reported.
    D::SetWriteByteText(kanal, satzNr, satzLaenge, offset);
    const std::optional<QByteArray> packed = D::Packed(wert, laenge);
    if (!packed) {
        StepWithRetry::ReportInternal(
            92520,
            zk::AppHelper::FillPlaceholders(zk::Txt(92520),
                                            {QString::fromLatin1(wert.typeName() ? wert.typeName() : "")}),
            D::kRefusalButtons);
        return false;
    }
    // Returns without a message, unlike the refusals before and after it.
    if (!D::Served(satzLaenge)) return false;
    // The shorter of field and packed value: a qint16 written with `laenge` 10 changes 2 bytes and
    // leaves the other 8 as they were.
    const qint32 fieldLength = std::min<qint32>(std::max<qint32>(laenge, 0), qint32(packed->size()));
    // The field must end within the record. With 128-byte records, 4 bytes at offset 125 end at
    // 124 + 4 = 128 and pass; at offset 126 they would end at 129 and are refused.
    if (offset < 1 || offset - 1 + fieldLength > satzLaenge) {
        StepWithRetry::ReportInternal(
            92515, zk::AppHelper::FillPlaceholders(zk::Txt(92515), {offset, fieldLength, satzLaenge}),
            D::kRefusalButtons);
        return false;
    }
    const QString path = zk::storage::ChannelTable::current().path(kanal);
    // Held by this local until the function returns. Without it, a change another process makes to
    // a different field between the read and the write would be overwritten with the old bytes.
    const auto lock = StepWithRetry::Acquire<zk::storage::RecordLock>(path, D::kButtons, kanal, satzNr,
                                                                      satzLaenge, D::kButtons);
    if (!lock) return false;
    QByteArray record(satzLaenge, '\0');
    if (!StepWithRetry::Run([&] { return zk::storage::GetRecord(kanal, satzNr, record); }, path, D::kButtons))
        return false;
    // Exactly as many bytes go in as come out, so the record keeps its length and the neighbouring
    // fields their place.
    record.replace(offset - 1, fieldLength, packed->left(fieldLength));
    return StepWithRetry::Run([&] { return zk::storage::PutRecord(kanal, satzNr, record); }, path,
                              D::kButtons);
}

ZaehlerPruefung DB_ZaehlerPruefen(qint32 hoechster, qint16 kanal, qint32 satzNr, qint16 satzLaenge,
                                  qint16 start, qint16 laenge, const QString& name) {
    // The field's bytes as stored: trimming blanks would cut a number whose
    // high byte is 32.
    ZaehlerPruefung pruefung;
    const QByteArray field =
        FieldAccessDetail::RawField(kanal, satzNr, satzLaenge, start, laenge, pruefung.gelesen);
    // The head is 0 here too, so a caller must look at `gelesen` to tell a failed read from an
    // empty chain.
    if (!pruefung.gelesen) return pruefung;
    const qint32 value = zk::CVL(field);
    // With `hoechster` 50, the values 1 and 51 are reset, while 0, 2 and 50 come back as they are.
    if (value == 1 || value > hoechster) {
        // The qint32 type matters: Packed goes by it, and a qint16 zero would clear only two of
        // the four bytes. The warning is set whatever this call returns.
        DB_WriteByte(kanal, satzNr, satzLaenge, start, laenge, QVariant::fromValue(qint32(0)));
        pruefung.meldung =
            zk::MessageRequest{zk::AppHelper::FillPlaceholders(zk::Txt(19015), {name}), zk::Txt(14270),
                               zk::MsgStyle::vbExclamation | zk::MsgStyle::vbOKOnly};
        return pruefung;
    }
    pruefung.kopf = value;
    return pruefung;
}

}  // namespace BIBModul01
