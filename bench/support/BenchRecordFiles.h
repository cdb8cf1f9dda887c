// Record files for the benchmarks of the searches and editors: a register
// written in one go, and the plain sequential read of a record file that a
// search over it is measured against.
#pragma once

#include <QByteArray>
#include <QString>

#include <benchmark/benchmark.h>

#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"

namespace BenchRecordFiles {

// Writes `count` records of `recordLength` bytes (`records`, one after the
// other) into the new record file `path` from record 3 on, as a register
// holds them behind its two header records, and sets its last record.
inline bool WriteRegister(const QString& path, qint64 recordLength, const QByteArray& records, qint32 count) {
    QString p = path;
    qint16 channel = 0;
    qint32 last = 0;
    bool wasOpen = false;
    BIBModul01::DB_Open(p, 100, channel, last, wasOpen);
    const bool ok = zk::storage::PutBytes(channel, 2 * recordLength, records).ok() &&
                    BIBModul01::DB_PutIndex(count + 2, channel);
    BIBModul01::DB_Close(channel, wasOpen);
    return ok;
}

// Times reading the record file `path` (opened with `mode`) from byte
// `firstByte` to its last record in blocks of 50 records, as the text
// searches read it, with nothing done to the bytes.
inline void SequentialRead(benchmark::State& state, const QString& path, qint16 mode, qint64 recordLength,
                           qint64 firstByte) {
    QString p = path;
    qint16 channel = 0;
    qint32 last = 0;
    bool wasOpen = false;
    BIBModul01::DB_Open(p, mode, channel, last, wasOpen);
    const qint64 r = recordLength;
    QByteArray block;
    bool failed = false;
    for (auto _ : state) {
        qint64 sum = 0;
        for (qint64 start = firstByte; start < r * last && !failed; start += 50 * r) {
            block.resize(qMin<qint64>(50 * r, r * last - start));
            failed = !zk::storage::GetBytes(channel, start, block);
            sum += block.at(0);
        }
        benchmark::DoNotOptimize(sum);
        if (failed) {
            state.SkipWithError("a read failed");
            break;
        }
    }
    BIBModul01::DB_Close(channel, wasOpen);
}

}  // namespace BenchRecordFiles
