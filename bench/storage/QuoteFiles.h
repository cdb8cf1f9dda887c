// The keyed files the benchmarks work on: quote header files (.Z5A, key
// kind 100, records of 512 bytes, data from record 6) of a given number of
// data records, built through the store once per run.
//
// Data record i (from 0) holds the key of value 2 * (i + 1), so every odd
// value is a free key between two records. A key is "Q" and nine digits.
#pragma once

#include <map>
#include <vector>

#include <QByteArray>
#include <QString>

#include "bench/storage/BenchEnvironment.h"

namespace StorageBench {

namespace QuoteFile {
inline constexpr qint16 kKind = 100;
inline constexpr qint16 kRecordLength = 512;
inline constexpr qint32 kFirstRecord = 6;
inline constexpr int kKeyLength = 10;
}  // namespace QuoteFile

// The numbers of data records the benchmarks run on.
inline constexpr qint32 kFileSizes[] = {10000, 100000};

// The key of `value`.
QString QuoteKey(qint64 value);
// The key of data record `index` (from 0).
inline QString DataKey(qint32 index) { return QuoteKey(2 * (qint64(index) + 1)); }
// The record number of data record `index`.
inline qint32 DataRecNo(qint32 index) { return QuoteFile::kFirstRecord + index; }

// Where an insertion goes: before the first data record, between the two
// middle ones, after the last (an append).
enum class Where { Front, Middle, End };
inline constexpr Where kWheres[] = {Where::Front, Where::Middle, Where::End};
const char* NameOf(Where where);

// A free key at `where` in a file of `records` data records and the record
// number an insertion of it gets.
struct InsertPoint {
    QString key;
    qint32 recNo = 0;
};
InsertPoint InsertPointOf(Where where, qint32 records);

// `count` data record indices in 0..records-1, the same in every run.
std::vector<qint32> RandomIndices(qint32 records, int count);

// A data record for `key`: the blank quote header the store writes for a new
// key, with the key.
QByteArray QuoteRecord(const QString& key);

class QuoteFiles {
public:
    explicit QuoteFiles(const Environment& env) : env_(env) {}

    // The path of the file with `records` data records, built on first use;
    // empty when it could not be built.
    QString file(qint32 records);

private:
    const Environment& env_;
    std::map<qint32, QString> built_;
};

}  // namespace StorageBench
