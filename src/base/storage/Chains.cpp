#include "base/storage/Chains.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <QSet>

#include "base/core/AnsiCodec.h"
#include "base/core/AppHelper.h"
#include "base/core/FieldPacking.h"
#include "base/core/PathSplit.h"
#include "base/core/Paths.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/platform/Interaction.h"
#include "base/platform/StorageErrorHandler.h"
#include "base/storage/ChainFormat.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/DataLocks.h"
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
    const QString modeText = modus == 0 ? zk::Txt(19060) : modus == 1 ? zk::Txt(19065) : zk::Txt(19070);
    QString text = QStringLiteral("DB_Folgedaten | ") + QString::number(modus) + QStringLiteral(" - ") +
                   modeText + QStringLiteral(" | ") + QString::number(kanal) + QStringLiteral(" - ") +
                   zk::Txt(19075) + QStringLiteral(" | ") + QString::number(hoechster) +
                   QStringLiteral(" - ") + zk::Txt(19080);
    if (kanal >= 1 && kanal <= zk::storage::kChannelCount) {
        text += QStringLiteral(" | ") +
                BIBModul01::DateiNameAusPfad(zk::storage::ChannelTable::current().entry(kanal).fileName);
    }
    zk::CurrentOperation::set(text);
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
bool WriteKnown(const ChainFile& f, qint64 offset, const QByteArray& bytes, QByteArrayView replaced,
                qint64& fileSize) {
    const zk::storage::KnownBytes known{fileSize, fileSize >= 0 ? std::optional(replaced) : std::nullopt};
    const bool ok = StepWithRetry::Run([&] { return zk::storage::PutBytes(f.kanal, offset, bytes, known); },
                                       f.path, kButtons);
    fileSize = ok && fileSize >= 0 ? std::max(fileSize, offset + bytes.size()) : -1;
    return ok;
}

// The highest block in use, from block 1; `header` receives block 1.
bool ReadHighest(const ChainFile& f, qint32& highest, QByteArray* header = nullptr) {
    QByteArray block(f.size, '\0');
    if (!ReadBytes(f, 0, block)) return false;
    highest = zk::CVL(block.left(4));
    if (header != nullptr) *header = block;
    return true;
}

// The most bytes of consecutive blocks a chain write reads in one go.
inline constexpr qint64 kOldBlocksRunBytes = qint64(1) << 20;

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
        const qint64 perRun = std::max<qint64>(1, kOldBlocksRunBytes / f.size);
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

private:
    struct Run {
        qint32 first = 0;
        QByteArray bytes;
    };
    std::vector<Run> runs_;  // ascending by first block
    QByteArray zeros_;
    int size_ = 0;
};

QByteArray BuildBlock(const ChainFile& f, qint32 countOrPrevious, qint32 next, qint16 sequence,
                      const QString& line) {
    QByteArray block;
    block.reserve(f.size);
    block += zk::MKL(countOrPrevious);
    block += zk::MKL(next);
    block += zk::MKI(sequence);
    block += f.letter;
    block += f.key;
    QByteArray payload = zk::ToAnsi(line.left(f.width));
    payload.resize(f.width, '\0');
    block += payload;
    return block;
}

// One failed check of a chain read: its code with text and the detail.
struct CheckFailure {
    QString check;
    QString detail;
};

QString Check(const char* code, int textNumber) {
    return QString::fromLatin1(code) + QStringLiteral(" - ") + zk::Txt(textNumber);
}

bool Read(const ChainFile& f, qint32& hoechster, QStringList& zeilen, QList<qint32>& bloecke, qint16& anzahl,
          std::vector<CheckFailure>& failures) {
    const qint32 head = bloecke.size() > 1 ? bloecke.at(1) : 0;
    anzahl = 0;
    // The loop's limit: the list's capacity, never more lines than a count holds.
    int capacity = std::clamp<int>(int(zeilen.size()) - 1, 0, 32767);
    zeilen = QStringList();
    zeilen.resize(capacity + 1);
    bloecke = QList<qint32>(capacity + 2, 0);

    const auto lock = StepWithRetry::Acquire<zk::storage::ReadLock>(f.path, kButtons, f.kanal, kButtons);
    if (!lock) return false;
    if (!ReadHighest(f, hoechster)) return false;
    if (head <= ChainFormat::kHeaderBlock) return true;

    // Blocks beyond the file's end count as beyond the highest block.
    qint64 fileSize = 0;
    if (!StepWithRetry::Run([&] { return zk::storage::ChannelFileSize(f.kanal, fileSize); }, f.path,
                            kButtons))
        return false;
    const qint64 blocksInFile = f.size > 0 ? fileSize / f.size : 0;
    const qint32 limit = qint32(std::min<qint64>(hoechster, blocksInFile));

    const int keyEnd = ChainFormat::kKey + int(f.key.size());
    qint32 storedCount = 0;
    qint32 current = head;
    int count = 0;
    while (current > ChainFormat::kHeaderBlock && count < capacity) {
        if (current > limit) {
            failures.push_back({Check("F004", 19095),
                                QString::number(current) + QStringLiteral(" > ") + QString::number(limit)});
            break;
        }
        ++count;
        QByteArray block(f.size, '\0');
        if (!ReadBytes(f, ChainFormat::BlockOffset(current, f.size), block)) {
            anzahl = qint16(count);
            return false;
        }
        const qint16 sequence = zk::CVI(block.mid(ChainFormat::kSequence, 2));
        if (sequence != count) {
            failures.push_back({Check("F001", 19085),
                                QString::number(sequence) + QStringLiteral(" <> ") + QString::number(count)});
            break;
        }
        const char letter = block.at(ChainFormat::kLetter);
        if (letter != f.letter) {
            failures.push_back({Check("F002", 19010), zk::FromAnsi(QByteArray(1, f.letter)) +
                                                          QStringLiteral(" <> ") +
                                                          zk::FromAnsi(QByteArray(1, letter))});
            break;
        }
        if (count == 1) {
            storedCount = zk::CVL(block.mid(ChainFormat::kCountOrPrevious, 4));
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
                zeilen.resize(capacity + 1);
                bloecke.resize(capacity + 2, 0);
            }
        }
        bloecke[count] = current;
        zeilen[count] = zk::FromAnsi(block.mid(keyEnd, f.width));
        current = zk::CVL(block.mid(ChainFormat::kNext, 4));
        if (storedCount > 0 && count == storedCount) break;
    }
    anzahl = qint16(count);
    if (storedCount > 0 && storedCount != count) {
        failures.push_back({Check("F005", 19013),
                            QString::number(storedCount) + QStringLiteral(" <> ") + QString::number(count)});
    }
    return true;
}

// True for a block number of the list that may hold a line: a chain block
// within the blocks in use, not yet used by an earlier line.
bool Reusable(qint32 block, qint32 highest, const QSet<qint32>& used) {
    return block >= ChainFormat::kFirstChainBlock && block <= highest && !used.contains(block);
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
    // A move a killed copy left unfinished is finished before the blocks are looked at.
    if (!StepWithRetry::Run([&] { return zk::storage::FinishPendingMove(f.kanal, f.path); }, f.path,
                            kButtons))
        return false;
    qint32 highest = 0;
    QByteArray header;
    if (!ReadHighest(f, highest, &header)) return false;
    // Block 1 is the header block: a damaged header claiming fewer blocks
    // must not make the first new block overwrite it.
    highest = std::max(highest, ChainFormat::kHeaderBlock);
    hoechster = highest;

    // The chain on disk as the list knows it: its leading run of blocks.
    int oldLength = 0;
    {
        QSet<qint32> seen;
        while (oldLength + 1 < before.size() && Reusable(before.at(oldLength + 1), highest, seen)) {
            seen.insert(before.at(oldLength + 1));
            ++oldLength;
        }
    }

    // The block of every line.
    std::vector<qint32> blocks(size_t(m) + 2, 0);
    qint32 newHighest = highest;
    {
        QSet<qint32> used;
        for (int i = 1; i <= m; ++i) {
            const qint32 given = i < before.size() ? before.at(i) : 0;
            blocks[size_t(i)] = Reusable(given, highest, used) ? given : ++newHighest;
            used.insert(blocks[size_t(i)]);
        }
    }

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

    const auto writeLine = [&](int i) {
        const qint32 first = i == 1 ? qint32(m) : blocks[size_t(i) - 1];
        const QByteArray block = BuildBlock(f, first, blocks[size_t(i) + 1], qint16(i), zeilen[i]);
        const qint32 n = blocks[size_t(i)];
        return WriteKnown(f, ChainFormat::BlockOffset(n, f.size), block, old.replaced(n, fileSize), fileSize);
    };

    // New blocks and blocks no line of the chain on disk reaches: written
    // before anything points to them.
    for (int i = oldLength + 1; i <= m; ++i) {
        if (!writeLine(i)) return false;
    }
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
    for (const int i : order) {
        if (!writeLine(i)) return false;
    }

    bloecke.resize(std::max<qsizetype>(bloecke.size(), m + 2));
    for (int i = 1; i <= m + 1; ++i) bloecke[i] = blocks[size_t(i)];
    return true;
}

}  // namespace ChainsDetail

namespace BIBModul01 {

bool DB_Folgedaten(qint16 modus, const QString& pfad, qint16 breite, const QString& art,
                   const QString& schluessel, qint16& kanal, qint32& hoechster, QStringList& zeilen,
                   QList<qint32>& bloecke, qint16& anzahl, bool* warOffen) {
    ChainsDetail::SetOperationText(modus, kanal, hoechster);
    switch (modus) {
        case FolgedatenModus::Oeffnen: {
            QString path = pfad;
            bool kanWasOpen = false;
            const bool ok = DB_Open(path, 200, kanal, hoechster, kanWasOpen);
            if (warOffen) *warOffen = kanWasOpen;
            return ok;
        }
        case FolgedatenModus::Lesen: {
            const ChainsDetail::ChainFile f = ChainsDetail::MakeChainFile(kanal, breite, art, schluessel);
            if (!ChainsDetail::CheckChannel(f)) {
                anzahl = 0;
                return false;
            }
            std::vector<ChainsDetail::CheckFailure> failures;
            const bool ok = ChainsDetail::Read(f, hoechster, zeilen, bloecke, anzahl, failures);
            // The read lock is released: the messages may wait for the user.
            for (const auto& failure : failures) {
                zk::MsgBox(FolgedatenFehlerText(failure.check, failure.detail, schluessel, art, kanal),
                           zk::MsgStyle::vbCritical | zk::MsgStyle::vbOKOnly, zk::Txt(1110));
            }
            return ok && failures.empty();
        }
        case FolgedatenModus::Schreiben: {
            if (anzahl < 1) {
                if (bloecke.size() < 2) bloecke.resize(2, 0);
                bloecke[1] = 0;
                return true;
            }
            const ChainsDetail::ChainFile f = ChainsDetail::MakeChainFile(kanal, breite, art, schluessel);
            if (!ChainsDetail::CheckChannel(f)) return false;
            return ChainsDetail::Write(f, hoechster, zeilen, bloecke, anzahl);
        }
        default: return false;
    }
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
