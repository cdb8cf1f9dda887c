// The header record at byte 0 of every record file, and the file layout.
//
// A record file is a sequence of fixed-length records numbered from 1; record
// n occupies the bytes (n-1)*L .. n*L-1. Records 1 .. b-1 are reserved, the
// data records run from b to the header's last record number. Record 1 starts
// with this 64-byte header; numbers little-endian, texts Windows-1252 padded
// with blanks.
#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

namespace BIBModul01 {

struct DB_Kopfsatz {
    qint32 lastRecord = 0;    // offset 0: last record number in use (b-1 when no data record)
    qint32 firstRecord = 0;   // offset 4: first data record b
    qint16 formatNumber = 0;  // offset 8: 710 in every file the store creates
    qint16 recordLength = 0;  // offset 10: record length L
    qint16 createdDay = 0;    // offset 12: creation date as day number
    QString user;             // offset 14, 6 characters: user code of the creator
    QString firm;             // offset 20, 40 characters: firm name of the creating installation
    QByteArray reserve = QByteArray(4, '\0');  // offset 60, 4 bytes: reserve, 0 bytes

    // The 64 bytes on disk.
    QByteArray toBytes() const;
    // Reads the first 64 bytes of `bytes`; nothing when fewer are given.
    static std::optional<DB_Kopfsatz> fromBytes(const QByteArray& bytes);
};

}  // namespace BIBModul01

namespace zk::storage {

namespace Kopfsatz {
inline constexpr int kSize = 64;                // bytes of the header record
inline constexpr int kLastRecordOffset = 0;     // 32-bit
inline constexpr int kFirstRecordOffset = 4;    // 32-bit
inline constexpr int kFormatOffset = 8;         // 16-bit
inline constexpr int kRecordLengthOffset = 10;  // 16-bit
inline constexpr int kCreatedDayOffset = 12;    // 16-bit
inline constexpr int kUserOffset = 14;          // 6 characters
inline constexpr int kUserWidth = 6;
inline constexpr int kFirmOffset = 20;  // 40 characters
inline constexpr int kFirmWidth = 40;
inline constexpr int kReserveOffset = 60;  // 4 bytes
inline constexpr int kReserveWidth = 4;
inline constexpr qint16 kFormatNumber = 710;  // format of the files this store creates
}  // namespace Kopfsatz

// Byte offset of record `recNo` (from 1) of length `recordLength`, in 64 bits.
constexpr qint64 RecordOffset(qint32 recNo, qint32 recordLength) {
    return (static_cast<qint64>(recNo) - 1) * static_cast<qint64>(recordLength);
}

}  // namespace zk::storage
