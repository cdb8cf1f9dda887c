// Helpers of the chain tests: a companion file opened for a test, a file I/O
// that fails chosen writes, and a validator that walks a chain on disk.
#pragma once

#include <cerrno>
#include <set>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "base/core/AnsiCodec.h"
#include "base/core/FieldPacking.h"
#include "base/core/TextCatalogue.h"
#include "base/storage/ChainFormat.h"
#include "base/storage/Chains.h"
#include "base/storage/FileIo.h"
#include "base/storage/RecordFileStore.h"
#include "testsupport/Fixture.h"

namespace ChainTest {

// Fails the `failAt`-th pwrite (counted from 1) with `err`; with
// `persistent` every later one too. Counts every pwrite.
class FailingFileIo : public zk::storage::FileIo {
public:
    int failAt = 0;
    bool persistent = false;
    int err = EIO;
    int writes = 0;

    ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset) override {
        ++writes;
        if (failAt > 0 && (writes == failAt || (persistent && writes > failAt))) {
            errno = err;
            return -1;
        }
        return FileIo::pwrite(fd, buffer, count, offset);
    }
};

using FileIoScope = zk::ProcessWide<zk::storage::FileIo>::Scope<FailingFileIo>;

// What the validator found.
struct Walk {
    QString error;         // empty when the chain and the file are consistent
    qint32 highest = 0;    // from block 1
    QList<qint32> blocks;  // the chain's blocks in line order
    QStringList lines;     // their payloads
};

// Walks the chain of `head` in the bytes of a companion file of blocks of
// `size` bytes and checks what must hold after any write, failed or not:
// block 1 names a highest block that lies within the file; the head's count
// of blocks follows, each within 2..highest, visited once, with sequence
// number 1..count, the letter, and the previous block (the count in the
// first block). With `ended` the last block must also link to 0.
inline Walk WalkChain(const QByteArray& file, int size, int keyLength, char letter, qint32 head, bool ended) {
    Walk w;
    if (file.size() < size) {
        w.error = QStringLiteral("file shorter than block 1");
        return w;
    }
    w.highest = zk::CVL(file.left(4));
    if (w.highest < 1 || qint64(w.highest) * size > file.size()) {
        w.error =
            QStringLiteral("highest block %1 beyond the file of %2 bytes").arg(w.highest).arg(file.size());
        return w;
    }
    if (head <= 1) return w;
    const auto block = [&](qint32 n) { return file.mid(ChainFormat::BlockOffset(n, size), size); };
    if (head > w.highest) {
        w.error = QStringLiteral("head %1 beyond highest %2").arg(head).arg(w.highest);
        return w;
    }
    const qint32 count = zk::CVL(block(head).left(4));
    if (count < 1 || count > 32767) {
        w.error = QStringLiteral("count %1").arg(count);
        return w;
    }
    std::set<qint32> seen;
    qint32 current = head;
    qint32 previous = 0;
    for (int i = 1; i <= count; ++i) {
        if (current < 2 || current > w.highest) {
            w.error = QStringLiteral("line %1 in block %2 outside 2..%3").arg(i).arg(current).arg(w.highest);
            return w;
        }
        if (!seen.insert(current).second) {
            w.error = QStringLiteral("block %1 visited twice").arg(current);
            return w;
        }
        const QByteArray b = block(current);
        if (zk::CVI(b.mid(8, 2)) != i) {
            w.error = QStringLiteral("block %1 has sequence %2, expected %3")
                          .arg(current)
                          .arg(zk::CVI(b.mid(8, 2)))
                          .arg(i);
            return w;
        }
        if (b.at(10) != letter) {
            w.error = QStringLiteral("block %1 has another letter").arg(current);
            return w;
        }
        if (i > 1 && zk::CVL(b.left(4)) != previous) {
            w.error = QStringLiteral("block %1 names previous %2, expected %3")
                          .arg(current)
                          .arg(zk::CVL(b.left(4)))
                          .arg(previous);
            return w;
        }
        w.blocks.append(current);
        w.lines.append(zk::FromAnsi(b.mid(ChainFormat::kKey + keyLength)));
        previous = current;
        current = zk::CVL(b.mid(4, 4));
    }
    if (ended && current != 0) w.error = QStringLiteral("last block links to %1").arg(current);
    return w;
}

// A fixture with one companion file open: `.Z5F`, blocks of 160 bytes,
// owner key of 10 characters, payload 139.
class ChainFixture : public zk::test::Fixture {
protected:
    static constexpr int kSize = 160;
    static constexpr qint16 kWidth = 139;
    const QString kKey = QStringLiteral("R000000042");

    void SetUp() override { open(path(QStringLiteral("P.Z5F"))); }
    void TearDown() override { close(); }

    void open(const QString& file) {
        close();
        file_ = file;
        QStringList lines;
        QList<qint32> blocks;
        qint16 count = 0;
        ASSERT_TRUE(BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Oeffnen, file_, kWidth, QString(),
                                              QString(), kanal, hoechster, lines, blocks, count, &wasOpen));
        ASSERT_GT(kanal, 0);
    }
    void close() {
        if (kanal > 0) BIBModul01::DB_Close(kanal, wasOpen);
    }

    // Writes `lines` (index 0 unused) as chain `art` with the block list.
    bool write(QStringList lines, QList<qint32>& blocks, const QString& art = QStringLiteral("A")) {
        qint16 count = qint16(lines.size() - 1);
        return BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Schreiben, QString(), kWidth, art, kKey,
                                         kanal, hoechster, lines, blocks, count)
            .ok;
    }
    // Reads the chain of `head` with room for `capacity` lines; its messages
    // go to `readMessages`.
    bool read(qint32 head, QStringList& lines, QList<qint32>& blocks, int capacity = 50,
              const QString& art = QStringLiteral("A")) {
        lines = QStringList();
        lines.resize(capacity + 1);
        blocks = QList<qint32>(capacity + 2, 0);
        blocks[1] = head;
        qint16 count = 0;
        zk::WithMessages read =
            BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Lesen, QString(), kWidth, art, kKey, kanal,
                                      hoechster, lines, blocks, count);
        lines = lines.mid(0, count + 1);
        readMessages = std::move(read.messages);
        return read.ok;
    }
    Walk walk(qint32 head, bool ended, char letter = 'A') const {
        return WalkChain(zk::test::ReadFile(file_), kSize, kKey.size(), letter, head, ended);
    }
    qint64 fileSize() const { return zk::test::ReadFile(file_).size(); }

    QString file_;
    qint16 kanal = 0;
    qint32 hoechster = 0;
    std::vector<zk::MessageRequest> readMessages;  // those of the last read()
    bool wasOpen = false;
};

// Lines 1..n (index 0 empty) of `width` characters, line i starting with
// its number and a few Windows-1252 characters beyond ASCII.
inline QStringList Lines(int n, int width, const QString& tag = QStringLiteral("v1")) {
    QStringList lines{QString()};
    for (int i = 1; i <= n; ++i) {
        QString line = tag + QStringLiteral(" Zeile %1 äöüß€").arg(i);
        line = line.leftJustified(width, QChar(u'·'), true);
        lines.append(line);
    }
    return lines;
}

}  // namespace ChainTest
