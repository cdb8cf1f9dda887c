// One field of one record, read as text or overwritten in place, without
// loading the record into its structure; and the check of a chain head kept
// in a header record.
//
// Field positions count in bytes from 1 within the record. Values are packed
// as the record files pack them (little-endian): qint16 2 bytes, qint32 4,
// float 4, double 8, bool as the 16-bit -1 or 0, text blank-padded or cut to
// the field's length.
#pragma once

#include <optional>

#include <QString>
#include <QVariant>

#include "base/platform/MessageRequest.h"

namespace BIBModul01 {

// The `laenge` characters from `start` of record `satzNr` of a channel open by
// record, trailing blanks removed. An empty value (no read) for a channel of
// 0 or less or a record length that is not served (served are 128, 200, 220,
// 256, 384, 512, 520, 768 and 896). A failed read gives an
// empty value too and sets *ok to false; the failure is not reported here.
QVariant DB_ReadField(qint16 kanal, qint32 satzNr, qint16 satzLaenge, qint16 start, qint16 laenge,
                      bool* ok = nullptr);

// `laenge` bytes at byte position (satzNr - 1) * satzLaenge + offset (offset
// from 1) of a channel open by byte position, trailing blanks removed; any
// record length. Empty for a channel of 0 or less, or after a failed read
// (*ok false).
QVariant DB_ReadFieldBytePos(qint16 kanal, qint32 satzNr, qint16 satzLaenge, qint16 offset, qint16 laenge,
                             bool* ok = nullptr);

// Overwrites at most `laenge` bytes of record `satzNr` from `offset` with the
// packed value (no more bytes than the packed value has), holding the
// record's write lock from the read through the write. Returns true when the
// record was written. Failures are reported through the storage error
// handler and return false: a file failure (all four buttons; retry repeats
// the failed step), a channel open for reading only, and a value of a type
// that has no packing (cancel and print only). A record length that is not
// served changes nothing and returns false.
bool DB_WriteByte(qint16 kanal, qint32 satzNr, qint16 satzLaenge, qint16 offset, qint16 laenge,
                  const QVariant& wert);

// What DB_ZaehlerPruefen found.
struct [[nodiscard]] ZaehlerPruefung {
    qint32 kopf = 0;      // the head, 0 after a reset or when unread
    bool gelesen = true;  // false: the field could not be read
    // A reset head: the warning naming the head (text 19015, titled with text
    // 14270), for the caller to show.
    std::optional<zk::MessageRequest> meldung;
};

// The chain head stored as a 32-bit integer in `laenge` bytes from `start` of
// a header record. A head of 1 (the file's header block) or above
// `hoechster` is overwritten with 0 and comes back as 0 with a warning
// naming `name`; any other value comes back unchanged. 0, not read, when the
// field could not be read.
ZaehlerPruefung DB_ZaehlerPruefen(qint32 hoechster, qint16 kanal, qint32 satzNr, qint16 satzLaenge,
                                  qint16 start, qint16 laenge, const QString& name = QString());

}  // namespace BIBModul01
