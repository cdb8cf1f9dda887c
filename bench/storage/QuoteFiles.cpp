/*
 * Builds keyed quote files in the environment's folder and supplies the keys, insertion points and
 * record images that match them. QuoteFiles::file looks up the record count in its map and calls
 * Build on a miss, so a file built once serves later requests for that size. Build writes the
 * records in rising key order, and InsertPointOf relies on that numbering to name a free key and
 * the record number it gets.
 */
#include "bench/storage/QuoteFiles.h"

#include <algorithm>
#include <random>

#include "base/storage/ChannelIo.h"
#include "base/storage/DbKopfsatz.h"
#include "base/storage/KeyKinds.h"
#include "base/storage/NewKeyedRecord.h"
#include "base/storage/RecordFileStore.h"

namespace StorageBench {

namespace QuoteFilesDetail {

// Records written by one call while a file is built.
constexpr qint32 kBuildChunk = 8192;

bool Build(const QString& path, qint32 records) {
    namespace S = zk::storage;
    QString p = path;
    qint16 channel = 0;
    qint32 last = 0;
    bool wasOpen = false;
    if (!BIBModul01::DB_Open(p, 999, channel, last, wasOpen)) return false;
    if (!BIBModul01::DB_Open(p, 201, channel, last, wasOpen)) return false;
    // The opened file must end at record 5, directly before the first data record; otherwise the
    // loop and the index call are skipped and the build fails.
    bool ok = last == QuoteFile::kFirstRecord - 1;
    for (qint32 from = 0; ok && from < records; from += kBuildChunk) {
        // The last chunk is cut to what is left: 10000 records go out as 8192 and then 1808.
        const qint32 n = std::min(kBuildChunk, records - from);
        QByteArray chunk;
        chunk.reserve(static_cast<qsizetype>(n) * QuoteFile::kRecordLength);
        for (qint32 i = from; i < from + n; ++i) chunk += QuoteRecord(DataKey(i));
        ok = S::PutBytes(channel, S::RecordOffset(DataRecNo(from), QuoteFile::kRecordLength), chunk).ok();
    }
    ok = ok && BIBModul01::DB_PutIndex(DataRecNo(records - 1), channel);
    BIBModul01::DB_Close(channel, wasOpen);
    return ok;
}

}  // namespace QuoteFilesDetail

QString QuoteKey(qint64 value) { return QStringLiteral("Q%1").arg(value, 9, 10, QLatin1Char('0')); }

const char* NameOf(Where where) {
    switch (where) {
        case Where::Front: return "front";
        case Where::Middle: return "middle";
        case Where::End: return "end";
    }
    return "?";
}

InsertPoint InsertPointOf(Where where, qint32 records) {
    switch (where) {
        case Where::Front: return {QuoteKey(1), DataRecNo(0)};
        // With 10000 records this is key value 10001, between 10000 (index 4999) and 10002 (index
        // 5000), and record number 5006.
        case Where::Middle: return {QuoteKey(2 * qint64(records / 2) + 1), DataRecNo(records / 2)};
        case Where::End: return {QuoteKey(999999999), DataRecNo(records)};
    }
    return {};
}

std::vector<qint32> RandomIndices(qint32 records, int count) {
    std::mt19937 random(20260115u);
    std::uniform_int_distribution<qint32> pick(0, records - 1);
    std::vector<qint32> indices(static_cast<size_t>(count));
    for (qint32& i : indices) i = pick(random);
    return indices;
}

QByteArray QuoteRecord(const QString& key) {
    static const QByteArray blank = [] {
        const auto kind = zk::storage::FindKeyKind(QuoteFile::kKind);
        return kind ? zk::storage::NewKeyedRecord(*kind, QuoteKey(0)).value_or(QByteArray()) : QByteArray();
    }();
    // The blank is made once; replacing the key changes this copy and leaves the blank as it was.
    QByteArray record = blank;
    record.replace(0, QuoteFile::kKeyLength, zk::storage::KeyBytes(key, QuoteFile::kKeyLength));
    return record;
}

QString QuoteFiles::file(qint32 records) {
    if (const auto it = built_.find(records); it != built_.end()) return it->second;
    const QString path = env_.path(QStringLiteral("Q%1.Z5A").arg(records));
    // A failed build is not entered in the map, so the next request for this size tries again.
    if (!QuoteFilesDetail::Build(path, records)) return {};
    built_.emplace(records, path);
    return path;
}

}  // namespace StorageBench
