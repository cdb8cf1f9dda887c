#include "base/storage/Chains.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include <QStringBuilder>
#include <QtEndian>

#include "base/core/AnsiCodec.h"
#include "base/core/AppHelper.h"
#include "base/core/FieldPacking.h"
#include "base/core/PathSplit.h"
#include "base/core/Paths.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/platform/StorageErrorHandler.h"
#include "base/storage/ChainFormat.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/DataLocks.h"
#include "base/storage/DbKopfsatz.h"
#include "base/storage/MappedReads.h"
#include "base/storage/MoveJournal.h"
#include "base/storage/RecordFileStore.h"
#include "base/storage/StepWithRetry.h"

namespace ChainsDetail {

using zk::storage::IoStatus;

// The chain errors of the storage error dialog: all four buttons.
const QString kButtons = QStringLiteral("1111");
// Refusals that retrying cannot cure: cancel and print only.
const QString kRefusalButtons = QStringLiteral("1001");

// One chain kind on one open companion file.
struct ChainFile {
    qint16 kanal = 0;
    QString path;
    int width = 0;
    QByteArray key;     // owner key, Windows-1252
    char letter = ' ';  // type letter, Windows-1252
    int size = 0;       // block size: 11 + key length + width
};

ChainFile MakeChainFile(qint16 kanal, qint16 breite, const QString& art, const QString& schluessel) {
    ChainFile f;
    f.kanal = kanal;
    f.path = zk::storage::ChannelTable::current().path(kanal);
    f.width = breite;
    f.key = zk::ToAnsi(schluessel);
    f.letter = zk::ToAnsi(BIBModul01::PadRight(art, 1)).at(0);
    f.size = ChainFormat::BlockSize(int(f.key.size()), f.width);
    return f;
}

void SetOperationText(qint16 modus, qint16 kanal, qint32 hoechster) {
    if (modus < 0 || modus > 2) {
        zk::CurrentOperation::set(QString());
        return;
    }
    // Built in one go: a take-over sets it for every chain it copies.
    const QString modeText = modus == 0 ? zk::Txt(19060) : modus == 1 ? zk::Txt(19065) : zk::Txt(19070);
    const QString fileName =
        kanal >= 1 && kanal <= zk::storage::kChannelCount
            ? QStringLiteral(" | ") %
                  BIBModul01::DateiNameAusPfad(zk::storage::ChannelTable::current().entry(kanal).fileName)
            : QString();
    zk::CurrentOperation::set(QStringLiteral("DB_Folgedaten | ") % QString::number(modus) %
                              QStringLiteral(" - ") % modeText % QStringLiteral(" | ") %
                              QString::number(kanal) % QStringLiteral(" - ") % zk::Txt(19075) %
                              QStringLiteral(" | ") % QString::number(hoechster) % QStringLiteral(" - ") %
                              zk::Txt(19080) % fileName);
}

// The channel must be open, and the block size must be its record length,
// else every block would be read and written out of place.
bool CheckChannel(const ChainFile& f) {
    const zk::storage::ChannelTable& table = zk::storage::ChannelTable::current();
    if (!StepWithRetry::Run(
            [&] {
                return table.isOpen(f.kanal) ? IoStatus{}
                                             : IoStatus::failure(zk::storage::StoreErr::NoChannel);
            },
            f.path, kButtons))
        return false;
    const qint16 recordLength = table.recordLength(f.kanal);
    if (f.width >= 0 && recordLength == f.size) return true;
    StepWithRetry::ReportInternal(
        92500, zk::AppHelper::FillPlaceholders(zk::Txt(92500), {f.size, recordLength}), kRefusalButtons);
    return false;
}

bool ReadBytes(const ChainFile& f, qint64 offset, QByteArray& buffer, qint64* bytesRead = nullptr) {
    return StepWithRetry::Run([&] { return zk::storage::GetBytes(f.kanal, offset, buffer, bytesRead); },
                              f.path, kButtons);
}

// A write of a chain write, told the file's size and what it replaces; keeps
// `fileSize` up to date (-1 after a failure: nothing known is trusted then).
bool WriteKnown(const ChainFile& f, qint64 offset, QByteArrayView bytes, QByteArrayView replaced,
                qint64& fileSize) {
    const zk::storage::KnownBytes known{fileSize, fileSize >= 0 ? std::optional(replaced) : std::nullopt};
    const bool ok = StepWithRetry::Run([&] { return zk::storage::PutBytes(f.kanal, offset, bytes, known); },
                                       f.path, kButtons);
    fileSize = ok && fileSize >= 0 ? std::max(fileSize, offset + bytes.size()) : -1;
    return ok;
}

// The highest block in use, from block 1.
bool ReadHighest(const ChainFile& f, qint32& highest) {
    QByteArray block(f.size, '\0');
    if (!ReadBytes(f, 0, block)) return false;
    highest = zk::CVL(block.left(4));
    return true;
}

// The most bytes of consecutive blocks a chain write reads or writes in one go.
inline constexpr qint64 kRunBytes = qint64(1) << 20;

// What the blocks a chain write writes hold before it, read under its
// structure lock at its start, consecutive blocks in one read each: the bytes
// each write replaces, which it puts back when it fails (KnownBytes). Each
// block is written at most once, so what was read stays what the block holds
// until its write. Bytes beyond the end of the file read as 0, which is also
// what the file holds there once a later block's write lengthened it.
class OldBlocks {
public:
    bool read(const ChainFile& f, const std::vector<qint32>& blocks, qint64 fileSize) {
        std::vector<qint32> sorted(blocks.begin(), blocks.end());
        std::sort(sorted.begin(), sorted.end());
        sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
        const qint64 perRun = std::max<qint64>(1, kRunBytes / f.size);
        zeros_ = QByteArray(f.size, '\0');
        for (size_t i = 0; i < sorted.size();) {
            size_t j = i + 1;
            while (j < sorted.size() && sorted[j] == sorted[j - 1] + 1 && qint64(j - i) < perRun) ++j;
            const qint64 offset = ChainFormat::BlockOffset(sorted[i], f.size);
            if (offset < fileSize) {
                Run run{sorted[i], QByteArray(qsizetype(j - i) * f.size, Qt::Uninitialized)};
                if (!ReadBytes(f, offset, run.bytes)) return false;
                runs_.push_back(std::move(run));
            }
            i = j;
        }
        size_ = f.size;
        return true;
    }
    // What block `block` holds, as far as it lies within a file of `fileSize` bytes.
    QByteArrayView replaced(qint32 block, qint64 fileSize) const {
        const qint64 offset = ChainFormat::BlockOffset(block, size_);
        const qint64 n = std::clamp<qint64>(fileSize - offset, 0, size_);
        const auto run = std::upper_bound(runs_.begin(), runs_.end(), block,
                                          [](qint32 b, const Run& r) { return b < r.first; });
        if (run != runs_.begin()) {
            const Run& r = *std::prev(run);
            const qint64 index = qint64(block) - r.first;
            if (index * size_ < r.bytes.size())
                return QByteArrayView(r.bytes).sliced(qsizetype(index * size_), qsizetype(n));
        }
        return QByteArrayView(zeros_).first(qsizetype(n));
    }

    // What the `count` consecutive blocks from `first` hold, as far as they
    // lie within a file of `fileSize` bytes.
    QByteArrayView replaced(qint32 first, qint32 count, qint64 fileSize) {
        const qint64 offset = ChainFormat::BlockOffset(first, size_);
        const qint64 n = std::clamp<qint64>(fileSize - offset, 0, qint64(count) * size_);
        if (n <= size_) return replaced(first, fileSize);
        const auto run = std::upper_bound(runs_.begin(), runs_.end(), first,
                                          [](qint32 b, const Run& r) { return b < r.first; });
        if (run != runs_.begin()) {
            const Run& r = *std::prev(run);
            const qint64 index = qint64(first) - r.first;
            if (index * size_ + n <= r.bytes.size())
                return QByteArrayView(r.bytes).sliced(qsizetype(index * size_), qsizetype(n));
        }
        scratch_.clear();
        scratch_.reserve(qsizetype(n));
        for (qint32 b = first; b < first + count; ++b) scratch_ += replaced(b, fileSize);
        return scratch_;
    }

private:
    struct Run {
        qint32 first = 0;
        QByteArray bytes;
    };
    QByteArray scratch_;
    std::vector<Run> runs_;  // ascending by first block
    QByteArray zeros_;
    int size_ = 0;
};

// Fills `dest` (a block's bytes) with the block of a line of at least the
// width: longer lines are cut, and a line that encodes to fewer bytes (a
// character outside the Basic Multilingual Plane is one "?") is filled with NUL.
// Fills the fixed part and the owner key of a block; returns its payload.
char* PutBlockHead(char* dest, const ChainFile& f, qint32 countOrPrevious, qint32 next, qint16 sequence) {
    qToLittleEndian<qint32>(countOrPrevious, dest + ChainFormat::kCountOrPrevious);
    qToLittleEndian<qint32>(next, dest + ChainFormat::kNext);
    qToLittleEndian<qint16>(sequence, dest + ChainFormat::kSequence);
    dest[ChainFormat::kLetter] = f.letter;
    std::memcpy(dest + ChainFormat::kKey, f.key.constData(), size_t(f.key.size()));
    return dest + ChainFormat::kKey + f.key.size();
}

void PutBlock(char* dest, const ChainFile& f, qint32 countOrPrevious, qint32 next, qint16 sequence,
              const QString& line) {
    char* payload = PutBlockHead(dest, f, countOrPrevious, next, sequence);
    const QByteArray bytes = zk::ToAnsi(line.size() > f.width ? line.left(f.width) : line);
    const qsizetype n = std::min<qsizetype>(bytes.size(), f.width);
    std::memcpy(payload, bytes.constData(), size_t(n));
    std::memset(payload + n, 0, size_t(f.width - n));
}

// One failed check of a chain read: its code with text and the detail.
struct CheckFailure {
    QString check;
    QString detail;
};

QString Check(const char* code, int textNumber) {
    return QString::fromLatin1(code) + QStringLiteral(" - ") + zk::Txt(textNumber);
}

// The file's size under the read lock held now: from the mapping's look
// at it when reads are mapped, else by asking the system.
bool SizeUnderReadLock(const ChainFile& f, qint64& size) {
    if (const auto mapped = zk::storage::MapForReading(f.kanal)) {
        size = mapped->size();
        return true;
    }
    return StepWithRetry::Run([&] { return zk::storage::ChannelFileSize(f.kanal, size); }, f.path, kButtons);
}

// The most bytes of consecutive blocks a chain read takes in one go, and
// the most blocks it takes with the head before the chain's count is known.
inline constexpr qint64 kReadAheadBytes = qint64(64) << 10;
inline constexpr qint64 kHeadRunBlocks = 16;

// The blocks of one chain read, taken from the file under its read lock a
// run of consecutive blocks at a time: a chain written in one go stands in
// consecutive blocks, so it comes in one read or a few. A run holds as many
// blocks as lines are still to be read (at most kReadAheadBytes, and never
// beyond `limit`); once the reading leaves a run it did not use up, the next
// one is at most twice as long as the blocks used of the last, so a chain
// scattered over the file costs one read of about two blocks per line.
class BlockRuns {
public:
    // `buffer`, when given, holds the runs instead of a buffer of its own: a
    // copy of many chains reads them all through one.
    BlockRuns(const ChainFile& f, qint32 limit, QByteArray* buffer = nullptr)
        : f_(f),
          limit_(limit),
          most_(std::max<qint64>(1, kReadAheadBytes / std::max(f.size, 1))),
          next_(most_),
          bytes_(buffer != nullptr ? *buffer : own_) {}

    // The bytes of block `n` (2 to the limit), read with up to `wanted`
    // blocks from n on when not yet read; nullptr after a failed read.
    const char* block(qint32 n, qint64 wanted) {
        if (n >= first_ && qint64(n) < qint64(first_) + count_) {
            ++used_;
            return bytes_.constData() + qsizetype(n - first_) * f_.size;
        }
        if (count_ > 0) next_ = used_ >= count_ ? most_ : std::clamp<qint64>(2 * used_, 1, most_);
        const qint64 count = std::max<qint64>(1, std::min({wanted, next_, qint64(limit_) - n + 1}));
        bytes_.resize(qsizetype(count * f_.size));
        count_ = 0;
        if (!ReadBytes(f_, ChainFormat::BlockOffset(n, f_.size), bytes_)) return nullptr;
        first_ = n;
        count_ = count;
        used_ = 1;
        return bytes_.constData();
    }

private:
    const ChainFile& f_;
    qint32 limit_;
    qint64 most_;  // blocks of kReadAheadBytes
    qint64 next_;  // the longest next run
    QByteArray own_;
    QByteArray& bytes_;
    qint32 first_ = 0;
    qint64 count_ = 0;
    qint64 used_ = 0;
};

template <class T>
T LittleEndianAt(const char* bytes, int offset) {
    return qFromLittleEndian<T>(bytes + offset);
}

// The blocks of one read lock: the highest block in use and the last block
// that lies within both it and the file.
bool ReadLimit(const ChainFile& f, qint32& hoechster, qint32& limit) {
    if (!ReadHighest(f, hoechster)) return false;
    // Blocks beyond the file's end count as beyond the highest block.
    qint64 fileSize = 0;
    if (!SizeUnderReadLock(f, fileSize)) return false;
    const qint64 blocksInFile = f.size > 0 ? fileSize / f.size : 0;
    limit = qint32(std::min<qint64>(hoechster, blocksInFile));
    return true;
}

// Follows the chain from `head` (above 1) under the read lock held, with the
// checks of Chains.h, for at most `capacity` lines, or as many as its first
// block counts: `grow(lines)` when that is more. `line(i, block, bytes)` takes
// each line's block. `count` is the lines found; false after a failed read.
// `runBuffer`, when given, holds the runs read (BlockRuns).
template <class Grow, class Line>
bool Walk(const ChainFile& f, qint32 head, int capacity, qint32 limit, std::vector<CheckFailure>& failures,
          int& count, Grow grow, Line line, QByteArray* runBuffer = nullptr) {
    const int keyEnd = ChainFormat::kKey + int(f.key.size());
    BlockRuns runs(f, limit, runBuffer);
    qint32 storedCount = 0;
    qint32 current = head;
    count = 0;
    while (current > ChainFormat::kHeaderBlock && count < capacity) {
        if (current > limit) {
            failures.push_back({Check("F004", 19095),
                                QString::number(current) + QStringLiteral(" > ") + QString::number(limit)});
            break;
        }
        ++count;
        // The lines still to read, this one among them.
        const qint64 wanted = storedCount > 0
                                  ? qint64(storedCount) - count + 1
                                  : std::min<qint64>(qint64(capacity) - count + 1, kHeadRunBlocks);
        const char* block = runs.block(current, wanted);
        if (block == nullptr) return false;
        const qint16 sequence = LittleEndianAt<qint16>(block, ChainFormat::kSequence);
        if (sequence != count) {
            failures.push_back({Check("F001", 19085),
                                QString::number(sequence) + QStringLiteral(" <> ") + QString::number(count)});
            break;
        }
        const char letter = block[ChainFormat::kLetter];
        if (letter != f.letter) {
            failures.push_back({Check("F002", 19010), zk::FromAnsi(QByteArray(1, f.letter)) +
                                                          QStringLiteral(" <> ") +
                                                          zk::FromAnsi(QByteArray(1, letter))});
            break;
        }
        if (count == 1) {
            storedCount = LittleEndianAt<qint32>(block, ChainFormat::kCountOrPrevious);
            if (storedCount < 0) {
                failures.push_back(
                    {Check("F003", 19012), QString::number(storedCount) + QStringLiteral(" < 0")});
                storedCount = 0;
                break;
            }
            if (storedCount > capacity) {
                if (storedCount > ChainFormat::kMaxStoredLines) {
                    failures.push_back(
                        {Check("F003", 19012), QString::number(storedCount) + QStringLiteral(" > ") +
                                                   QString::number(ChainFormat::kMaxStoredLines)});
                    break;
                }
                capacity = storedCount;
                grow(capacity);
            }
        }
        line(count, current, block + keyEnd);
        current = LittleEndianAt<qint32>(block, ChainFormat::kNext);
        if (storedCount > 0 && count == storedCount) break;
    }
    if (storedCount > 0 && storedCount != count) {
        failures.push_back({Check("F005", 19013),
                            QString::number(storedCount) + QStringLiteral(" <> ") + QString::number(count)});
    }
    return true;
}

bool Read(const ChainFile& f, qint32& hoechster, QStringList& zeilen, QList<qint32>& bloecke, qint16& anzahl,
          std::vector<CheckFailure>& failures) {
    const qint32 head = bloecke.size() > 1 ? bloecke.at(1) : 0;
    anzahl = 0;
    // The loop's limit: the list's capacity, never more lines than a count holds.
    const int capacity = std::clamp<int>(int(zeilen.size()) - 1, 0, 32767);
    zeilen = QStringList();
    zeilen.resize(capacity + 1);
    bloecke = QList<qint32>(capacity + 2, 0);

    const auto lock = StepWithRetry::Acquire<zk::storage::ReadLock>(f.path, kButtons, f.kanal, kButtons);
    if (!lock) return false;
    if (head <= ChainFormat::kHeaderBlock) return ReadHighest(f, hoechster);
    qint32 limit = 0;
    if (!ReadLimit(f, hoechster, limit)) return false;
    int count = 0;
    const bool ok = Walk(
        f, head, capacity, limit, failures, count,
        [&](int lines) {
            zeilen.resize(lines + 1);
            bloecke.resize(lines + 2, 0);
        },
        [&](int i, qint32 block, const char* payload) {
            bloecke[i] = block;
            zeilen[i] = zk::FromAnsi(QByteArray::fromRawData(payload, f.width));
        });
    anzahl = qint16(count);
    return ok;
}

// For each entry of the block list (from 1): true when it names a block an
// earlier entry names. An entry may hold a line when it names a chain block
// within the blocks in use that no earlier entry named.
std::vector<bool> RepeatedBlocks(const QList<qint32>& list, qint32 highest) {
    std::vector<std::pair<qint32, qsizetype>> named;
    for (qsizetype i = 1; i < list.size(); ++i) {
        if (list.at(i) >= ChainFormat::kFirstChainBlock && list.at(i) <= highest)
            named.emplace_back(list.at(i), i);
    }
    std::sort(named.begin(), named.end());
    std::vector<bool> repeated(size_t(list.size()), false);
    for (size_t k = 1; k < named.size(); ++k) {
        if (named[k].first == named[k - 1].first) repeated[size_t(named[k].second)] = true;
    }
    return repeated;
}

// Block 1 with the header's reserve bytes, read under the structure lock
// held: a move a killed copy left unfinished is finished before the blocks
// are looked at.
bool ReadHeaderForWrite(const ChainFile& f, QByteArray& header) {
    header = QByteArray(std::max(f.size, zk::storage::Kopfsatz::kSize), '\0');
    if (!ReadBytes(f, 0, header)) return false;
    if (QByteArrayView(header).sliced(zk::storage::Kopfsatz::kReserveOffset,
                                      zk::storage::Kopfsatz::kReserveWidth) == zk::storage::MoveMarker()) {
        if (!StepWithRetry::Run([&] { return zk::storage::FinishPendingMove(f.kanal, f.path); }, f.path,
                                kButtons))
            return false;
        if (!ReadBytes(f, 0, header)) return false;
    }
    return true;
}

bool Write(const ChainFile& f, qint32& hoechster, QStringList& zeilen, QList<qint32>& bloecke,
           qint16 anzahl) {
    const int m = anzahl;
    if (zeilen.size() < m + 1) {
        StepWithRetry::ReportInternal(92505, zk::AppHelper::FillPlaceholders(zk::Txt(92505), {m}),
                                      kRefusalButtons);
        return false;
    }
    for (int i = 1; i <= m; ++i) {
        if (zeilen[i].size() < f.width) zeilen[i] += QString(f.width - zeilen[i].size(), QChar(0));
    }
    const QList<qint32> before = bloecke;

    const auto lock = StepWithRetry::Acquire<zk::storage::StructureLock>(f.path, kButtons, f.kanal, kButtons);
    if (!lock) return false;
    QByteArray header;
    if (!ReadHeaderForWrite(f, header)) return false;
    // Block 1 is the header block: a damaged header claiming fewer blocks
    // must not make the first new block overwrite it.
    const qint32 highest = std::max(zk::CVL(header.left(4)), ChainFormat::kHeaderBlock);
    hoechster = highest;

    // The chain on disk as the list knows it: its leading run of blocks.
    const std::vector<bool> repeated = RepeatedBlocks(before, highest);
    const auto reusable = [&](int i) {
        return i < before.size() && before.at(i) >= ChainFormat::kFirstChainBlock &&
               before.at(i) <= highest && !repeated[size_t(i)];
    };
    int oldLength = 0;
    while (reusable(oldLength + 1)) ++oldLength;

    // The block of every line.
    std::vector<qint32> blocks(size_t(m) + 2, 0);
    qint32 newHighest = highest;
    for (int i = 1; i <= m; ++i) blocks[size_t(i)] = reusable(i) ? before.at(i) : ++newHighest;

    // The writes are told what they replace.
    qint64 fileSize = -1;
    OldBlocks old;
    {
        if (!StepWithRetry::Run([&] { return zk::storage::ChannelFileSize(f.kanal, fileSize); }, f.path,
                                kButtons))
            return false;
        if (!old.read(f, std::vector<qint32>(blocks.begin() + 1, blocks.begin() + m + 1), fileSize))
            return false;
    }

    // The block of line i at (i - 1) * size.
    QByteArray bytes(qsizetype(m) * f.size, Qt::Uninitialized);
    for (int i = 1; i <= m; ++i) {
        const qint32 first = i == 1 ? qint32(m) : blocks[size_t(i) - 1];
        PutBlock(bytes.data() + qsizetype(i - 1) * f.size, f, first, blocks[size_t(i) + 1], qint16(i),
                 zeilen[i]);
    }

    // Writes the blocks of `lines` in this order. Lines that follow each
    // other in the order, in line order and in consecutive blocks go in one
    // write (up to kRunBytes): a kill inside it, which cuts it at a 4096-byte
    // boundary, then leaves the blocks written as a kill between their
    // single writes in this order would, and a failed write puts back all
    // it replaced.
    const qint64 perRun = std::max<qint64>(1, kRunBytes / f.size);
    const auto writeLines = [&](const std::vector<int>& lines) {
        for (size_t k = 0; k < lines.size();) {
            size_t j = k + 1;
            while (j < lines.size() && lines[j] == lines[j - 1] + 1 &&
                   blocks[size_t(lines[j])] == blocks[size_t(lines[j - 1])] + 1 && qint64(j - k) < perRun)
                ++j;
            const qint32 first = blocks[size_t(lines[k])];
            const qint32 count = qint32(j - k);
            const QByteArrayView run =
                QByteArrayView(bytes).sliced(qsizetype(lines[k] - 1) * f.size, qsizetype(count) * f.size);
            if (!WriteKnown(f, ChainFormat::BlockOffset(first, f.size), run,
                            old.replaced(first, count, fileSize), fileSize))
                return false;
            k = j;
        }
        return true;
    };

    // New blocks and blocks no line of the chain on disk reaches: written
    // before anything points to them.
    std::vector<int> fresh;
    for (int i = oldLength + 1; i <= m; ++i) fresh.push_back(i);
    if (!writeLines(fresh)) return false;
    if (newHighest > highest) {
        if (!StepWithRetry::Run([&] { return zk::storage::FlushBeforeCommit(f.kanal); }, f.path, kButtons))
            return false;
        const qint64 inFile = std::clamp<qint64>(fileSize, 0, 4);
        if (!WriteKnown(f, 0, zk::MKL(newHighest), QByteArrayView(header).first(qsizetype(inFile)), fileSize))
            return false;
        hoechster = newHighest;
    }
    // The chain's own blocks. Growing: its last block links to the new ones
    // while the head still counts the old lines, then the head counts them
    // all. Otherwise the head takes the new count first; the lines behind it
    // are then never read.
    const int kept = std::min(m, oldLength);
    std::vector<int> order;
    if (kept >= 1) {
        if (m > oldLength) {
            order.push_back(kept);
            if (kept > 1) order.push_back(1);
            for (int i = 2; i < kept; ++i) order.push_back(i);
        } else {
            for (int i = 1; i <= kept; ++i) order.push_back(i);
        }
    }
    if (!writeLines(order)) return false;

    bloecke.resize(std::max<qsizetype>(bloecke.size(), m + 2));
    for (int i = 1; i <= m + 1; ++i) bloecke[i] = blocks[size_t(i)];
    return true;
}

// The chains of a batch (RoheKette), each on its chain file, checked as a
// single read or write checks its channel.
bool BatchFiles(qint16 kanal, const std::vector<BIBModul01::RoheKette>& ketten,
                std::vector<ChainFile>& files) {
    files.clear();
    files.reserve(ketten.size());
    for (const BIBModul01::RoheKette& k : ketten) {
        files.push_back(MakeChainFile(kanal, k.breite, k.art, k.schluessel));
        if (!CheckChannel(files.back())) return false;
    }
    return true;
}

BIBModul01::RohLesen ReadRaw(qint16 kanal, qint32& hoechster, std::vector<BIBModul01::RoheKette>& ketten) {
    using BIBModul01::RohLesen;
    for (BIBModul01::RoheKette& k : ketten) {
        k.zeilen.clear();
        k.anzahl = 0;
        k.bloecke = QList<qint32>(1, 0);
    }
    std::vector<ChainFile> files;
    if (!BatchFiles(kanal, ketten, files)) return RohLesen::Fehler;
    if (files.empty()) return RohLesen::Gelesen;
    const ChainFile& any = files.front();
    const auto lock = StepWithRetry::Acquire<zk::storage::ReadLock>(any.path, kButtons, kanal, kButtons);
    if (!lock) return RohLesen::Fehler;
    qint32 limit = 0;
    if (!ReadLimit(any, hoechster, limit)) return RohLesen::Fehler;
    std::vector<CheckFailure> failures;
    // One buffer for the runs of every chain, and each chain's lines in one
    // allocation as soon as its head tells their count.
    QByteArray runs;
    for (size_t c = 0; c < ketten.size(); ++c) {
        BIBModul01::RoheKette& k = ketten[c];
        const ChainFile& f = files[c];
        if (k.kopf <= ChainFormat::kHeaderBlock) continue;
        int count = 0;
        k.zeilen.reserve(qsizetype(std::min<int>(k.kapazitaet, kHeadRunBlocks)) * f.width);
        const bool ok = Walk(
            f, k.kopf, std::clamp<int>(k.kapazitaet, 0, 32767), limit, failures, count,
            [&](int lines) { k.zeilen.reserve(qsizetype(lines) * f.width); },
            [&](int, qint32 block, const char* payload) {
                k.zeilen.append(payload, f.width);
                k.bloecke.append(block);
            },
            &runs);
        if (!ok) return RohLesen::Fehler;
        if (!failures.empty()) return RohLesen::Beschaedigt;
        k.anzahl = qint16(count);
    }
    return RohLesen::Gelesen;
}

bool WriteRawNew(qint16 kanal, qint32& hoechster, std::vector<BIBModul01::RoheKette>& ketten) {
    const auto fail = [&] {
        for (BIBModul01::RoheKette& k : ketten) k.kopf = 0;
        return false;
    };
    std::vector<BIBModul01::RoheKette*> written;
    std::vector<BIBModul01::RoheKette> toWrite;
    for (BIBModul01::RoheKette& k : ketten) {
        k.kopf = 0;
        if (k.anzahl >= 1) written.push_back(&k);
    }
    for (const BIBModul01::RoheKette* k : written) toWrite.push_back(*k);
    std::vector<ChainFile> files;
    if (!BatchFiles(kanal, toWrite, files)) return fail();
    if (files.empty()) return true;
    const ChainFile& any = files.front();
    for (size_t c = 0; c < toWrite.size(); ++c) {
        if (toWrite[c].zeilen.size() != qsizetype(toWrite[c].anzahl) * files[c].width) {
            StepWithRetry::ReportInternal(
                92505, zk::AppHelper::FillPlaceholders(zk::Txt(92505), {int(toWrite[c].anzahl)}),
                kRefusalButtons);
            return fail();
        }
    }

    const auto lock = StepWithRetry::Acquire<zk::storage::StructureLock>(any.path, kButtons, kanal, kButtons);
    if (!lock) return fail();
    QByteArray header;
    if (!ReadHeaderForWrite(any, header)) return fail();
    const qint32 highest = std::max(zk::CVL(header.left(4)), ChainFormat::kHeaderBlock);
    hoechster = highest;

    // Every chain in new blocks behind the highest one, in list order.
    qint64 total = 0;
    for (const BIBModul01::RoheKette& k : toWrite) total += k.anzahl;
    const qint32 newHighest = qint32(highest + total);
    const int size = any.size;
    QByteArray bytes(qsizetype(total) * size, Qt::Uninitialized);
    std::vector<qint32> heads;
    qint32 block = highest;
    for (size_t c = 0; c < toWrite.size(); ++c) {
        const BIBModul01::RoheKette& k = toWrite[c];
        const ChainFile& f = files[c];
        const qint32 first = block + 1;
        heads.push_back(first);
        for (int i = 1; i <= k.anzahl; ++i) {
            ++block;
            char* dest = bytes.data() + qsizetype(block - highest - 1) * size;
            char* payload = PutBlockHead(dest, f, i == 1 ? qint32(k.anzahl) : block - 1,
                                         i < k.anzahl ? block + 1 : 0, qint16(i));
            std::memcpy(payload, k.zeilen.constData() + qsizetype(i - 1) * f.width, size_t(f.width));
        }
    }

    // The writes are told what they replace.
    qint64 fileSize = -1;
    if (!StepWithRetry::Run([&] { return zk::storage::ChannelFileSize(kanal, fileSize); }, any.path,
                            kButtons))
        return fail();
    std::vector<qint32> all;
    for (qint32 b = highest + 1; b <= newHighest; ++b) all.push_back(b);
    OldBlocks old;
    if (!old.read(any, all, fileSize)) return fail();
    // The new blocks first, up to kRunBytes a write: nothing points to them yet.
    const qint64 perRun = std::max<qint64>(1, kRunBytes / size);
    for (qint32 b = highest + 1; b <= newHighest;) {
        const qint32 count = qint32(std::min<qint64>(perRun, qint64(newHighest) - b + 1));
        const QByteArrayView run =
            QByteArrayView(bytes).sliced(qsizetype(b - highest - 1) * size, qsizetype(count) * size);
        if (!WriteKnown(any, ChainFormat::BlockOffset(b, size), run, old.replaced(b, count, fileSize),
                        fileSize))
            return fail();
        b += count;
    }
    // Then the highest block, once for all chains.
    if (!StepWithRetry::Run([&] { return zk::storage::FlushBeforeCommit(kanal); }, any.path, kButtons))
        return fail();
    const qint64 inFile = std::clamp<qint64>(fileSize, 0, 4);
    if (!WriteKnown(any, 0, zk::MKL(newHighest), QByteArrayView(header).first(qsizetype(inFile)), fileSize))
        return fail();
    hoechster = newHighest;
    for (size_t c = 0; c < written.size(); ++c) written[c]->kopf = heads[c];
    return true;
}

}  // namespace ChainsDetail

namespace BIBModul01 {

zk::WithMessages DB_Folgedaten(qint16 modus, const QString& pfad, qint16 breite, const QString& art,
                               const QString& schluessel, qint16& kanal, qint32& hoechster,
                               QStringList& zeilen, QList<qint32>& bloecke, qint16& anzahl, bool* warOffen) {
    ChainsDetail::SetOperationText(modus, kanal, hoechster);
    switch (modus) {
        case FolgedatenModus::Oeffnen: {
            QString path = pfad;
            bool kanWasOpen = false;
            const bool ok = DB_Open(path, 200, kanal, hoechster, kanWasOpen);
            if (warOffen) *warOffen = kanWasOpen;
            return {ok, {}};
        }
        case FolgedatenModus::Lesen: {
            const ChainsDetail::ChainFile f = ChainsDetail::MakeChainFile(kanal, breite, art, schluessel);
            if (!ChainsDetail::CheckChannel(f)) {
                anzahl = 0;
                return {};
            }
            std::vector<ChainsDetail::CheckFailure> failures;
            const bool ok = ChainsDetail::Read(f, hoechster, zeilen, bloecke, anzahl, failures);
            zk::WithMessages read{ok && failures.empty(), {}};
            for (const auto& failure : failures) {
                read.messages.push_back(
                    {FolgedatenFehlerText(failure.check, failure.detail, schluessel, art, kanal),
                     zk::Txt(1110), zk::MsgStyle::vbCritical | zk::MsgStyle::vbOKOnly});
            }
            return read;
        }
        case FolgedatenModus::Schreiben: {
            if (anzahl < 1) {
                if (bloecke.size() < 2) bloecke.resize(2, 0);
                bloecke[1] = 0;
                return {true, {}};
            }
            const ChainsDetail::ChainFile f = ChainsDetail::MakeChainFile(kanal, breite, art, schluessel);
            if (!ChainsDetail::CheckChannel(f)) return {};
            return {ChainsDetail::Write(f, hoechster, zeilen, bloecke, anzahl), {}};
        }
        default: return {};
    }
}

RohLesen DB_FolgedatenRohLesen(qint16 kanal, qint32& hoechster, std::vector<RoheKette>& ketten) {
    ChainsDetail::SetOperationText(FolgedatenModus::Lesen, kanal, hoechster);
    return ChainsDetail::ReadRaw(kanal, hoechster, ketten);
}

bool DB_FolgedatenRohSchreiben(qint16 kanal, qint32& hoechster, std::vector<RoheKette>& ketten) {
    ChainsDetail::SetOperationText(FolgedatenModus::Schreiben, kanal, hoechster);
    return ChainsDetail::WriteRawNew(kanal, hoechster, ketten);
}

QString FolgedatenFehlerText(const QString& pruefung, const QString& detail, const QString& schluessel,
                             const QString& art, qint16 kanal) {
    return zk::Txt(19005) + QStringLiteral("\n\n") + pruefung + QStringLiteral("\n") + detail +
           QStringLiteral("\n\n") + zk::Txt(19000) + QStringLiteral(" ") + schluessel + QStringLiteral("\n") +
           zk::Txt(6120) + QStringLiteral(" ") + art + FolgedatenArtText(art, kanal);
}

QString FolgedatenArtText(const QString& art, qint16 kanal) {
    QString text = zk::Txt(40485);
    if (art == QStringLiteral("H")) {
        text = zk::Txt(50985);
    } else if (art == QStringLiteral("I")) {
        text = zk::Txt(11415);
    } else if (art == QStringLiteral("P")) {
        text = zk::Txt(11500);
    } else if (art == QStringLiteral("R")) {
        text = zk::Txt(50990);
    } else if (art == QStringLiteral("Z")) {
        text = zk::Txt(8885);
    } else if (art == QStringLiteral(" ")) {
        text = zk::Txt(14130);
    } else if (art == QStringLiteral("F")) {
        QString ordner, name, ext, laufwerk;
        PfadZerlegen(zk::storage::ChannelTable::current().entry(kanal).fileName, ordner, name, ext, laufwerk);
        ext = ext.trimmed().toUpper();
        if (ext == QStringLiteral("PLT")) {
            text = zk::Txt(50975);
        } else if (ext == QStringLiteral("PAF")) {
            text = zk::Txt(50980);
        }
    }
    if (text.isEmpty()) return QString();
    return QStringLiteral(" (") + text + QStringLiteral(")");
}

}  // namespace BIBModul01
