// Texts, record tables and chain copies on top of the continuation chains.
#include <gtest/gtest.h>

#include <vector>

#include "base/core/AnsiCodec.h"
#include "base/core/FieldPacking.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/storage/ChainFormat.h"
#include "base/storage/ChainTables.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/Chains.h"
#include "base/storage/tests/ChainTestSupport.h"

namespace ChainTextsTestDetail {

using ChainTest::ChainFixture;

// Exercises writing, reading, copying and table storage of continuation chains against real files,
// checking both what the calls hand back and the bytes on disk. A test writes through the handle
// `kanal`, gets the chain's head in entry 1 of a block list, and uses that head for reading,
// copying or walking the chain. The handle and the highest block `hoechster` come from the fixture
// and are shared by the calls of a test, so a chain written earlier shifts the block numbers of
// later ones. The batch tests add target files of their own, opened and closed beside the
// fixture's.
class ChainTexts : public ChainFixture {
protected:
    // Writes `text` with a list of room for `capacity` lines.
    zk::WithMessages writeText(QString& text, QList<qint32>& blocks, qint16 fill = 32) {
        // Mode 2 writes. `text` is passed by reference because the write can shorten it, and
        // `blocks` gives the old chain's blocks on entry and the new head in entry 1 on return.
        return BIBModul01::DB_TextLines(2, kWidth, QStringLiteral("t"), kKey, kanal, hoechster, blocks, text,
                                        fill);
    }
    // Mode 1 reads. A head of 0 gives an empty text.
    QString readText(qint32 head, int capacity = 100, qint16 fill = 32) {
        // Two entries more than lines: entry 0 is unused and the list needs one beyond the last
        // line. For 100 lines that makes 102.
        QList<qint32> blocks(capacity + 2, 0);
        blocks[1] = head;
        QString text;
        // EXPECT and not ASSERT, since a fatal assertion returns without a value and this method
        // returns a QString.
        EXPECT_TRUE(BIBModul01::DB_TextLines(1, kWidth, QStringLiteral("t"), kKey, kanal, hoechster, blocks,
                                             text, fill));
        return text;
    }
};

// Runs each text through write, chain walk, text read and raw read. What the caller holds after
// the write and what a later read returns are checked separately, because they can differ: "A\r\n"
// followed by three blanks stays whole in the caller's text but reads back as "A\r\n".
TEST_F(ChainTexts, TextsRoundTrip) {
    const QString w3 = QString(3 * kWidth, QLatin1Char('a'));
    struct Case {
        const char* name;
        QString text;
        // Passed to the write and to the read alike. With 32 the line break behind "Zeile" is
        // dropped; with 0 the one behind "x" survives.
        qint16 fill;
        // Number of blocks expected, one per started 139 characters: 3 * 139 = 417 characters take
        // 3 lines, one character more takes 4.
        int lines;
        // The write trims this text in place, so "Zeile\r\n" becomes "Zeile" in the caller's
        // variable.
        QString stored;    // the caller's text after the write
        // Lines are stored at full width, so blanks at the end of a text can't be told from
        // padding and are lost. A form feed at the end comes back with one blank behind it.
        QString readBack;  // what a read hands back
    } const cases[] = {
        {"empty", QString(), 32, 0, QString(), QString()},
        {"three whole lines", w3, 32, 3, w3, w3},
        {"one character more", w3 + QLatin1Char('b'), 32, 4, w3 + QLatin1Char('b'), w3 + QLatin1Char('b')},
        {"line break at the end", QStringLiteral("Zeile\r\n"), 32, 1, QStringLiteral("Zeile"),
         QStringLiteral("Zeile")},
        {"form feed at the end", QStringLiteral("Seite\f\r\n"), 32, 1, QStringLiteral("Seite\f"),
         QStringLiteral("Seite\f ")},
        {"blanks after a line break", QStringLiteral("A\r\n   "), 32, 1, QStringLiteral("A\r\n   "),
         QStringLiteral("A\r\n")},
        {"control characters only", QStringLiteral("\r\n"), 32, 1, QStringLiteral("\r\n"),
         QStringLiteral("\r\n")},
        {"fill below 32 keeps controls", QStringLiteral("x\r\n"), 0, 1, QStringLiteral("x\r\n"),
         QStringLiteral("x\r\n")},
        {"Windows-1252 characters", QStringLiteral("Größe €‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ"), 32, 1,
         QStringLiteral("Größe €‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ"),
         QStringLiteral("Größe €‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ")},
        {"a line of blanks inside", QString(kWidth, QLatin1Char(' ')) + QStringLiteral("z"), 32, 2,
         QString(kWidth, QLatin1Char(' ')) + QStringLiteral("z"),
         QString(kWidth, QLatin1Char(' ')) + QStringLiteral("z")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<qint32> blocks(102, 0);
        blocks[1] = 77;  // an empty text sets the head to 0
        QString text = c.text;
        ASSERT_TRUE(writeText(text, blocks, c.fill));
        EXPECT_EQ(text, c.stored);
        if (c.lines == 0) {
            EXPECT_EQ(blocks.at(1), 0);
        } else {
            // Walks to the end link as well: after a complete write the last block must link to 0.
            const ChainTest::Walk w = walk(blocks.at(1), true, 't');
            EXPECT_EQ(w.error, QString());
            EXPECT_EQ(w.blocks.size(), c.lines);
        }
        EXPECT_EQ(readText(blocks.at(1), 100, c.fill), c.readBack);
        // An empty text has no chain, so there is no head for the raw read to start from.
        if (c.lines == 0) continue;
        // The raw read of the chain: the lines and blocks of a mode 1 read,
        // and the text a mode 1 text read joins from them.
        QStringList lines(101);
        QList<qint32> gelesen(102, 0);
        gelesen[1] = blocks.at(1);
        qint16 anzahl = 0;
        ASSERT_TRUE(BIBModul01::DB_Folgedaten(1, QString(), kWidth, QStringLiteral("t"), kKey, kanal,
                                              hoechster, lines, gelesen, anzahl));
        std::vector<BIBModul01::RoheKette> roh(1);
        roh[0].kopf = blocks.at(1);
        roh[0].breite = kWidth;
        roh[0].art = QStringLiteral("t");
        // Room for 100 lines, the same as the list of the mode 1 read above, so that both reads
        // work under the same limit.
        roh[0].kapazitaet = 100;
        roh[0].schluessel = kKey;
        ASSERT_EQ(BIBModul01::DB_FolgedatenRohLesen(kanal, hoechster, roh), BIBModul01::RohLesen::Gelesen);
        ASSERT_EQ(roh[0].anzahl, anzahl);
        // The raw read numbers its blocks from 1 like the block lists, with entry 0 unused, hence
        // one entry more than lines.
        ASSERT_EQ(roh[0].bloecke.size(), anzahl + 1);
        for (int i = 1; i <= anzahl; ++i) {
            EXPECT_EQ(roh[0].bloecke.at(i), gelesen.at(i)) << i;
            EXPECT_EQ(zk::FromAnsi(roh[0].zeilen.mid(qsizetype(i - 1) * kWidth, kWidth)), lines.at(i)) << i;
        }
        // Joining the separately read lines must give the same text as the text read, including
        // the treatment of its end.
        EXPECT_EQ(BIBModul01::DB_TextAusZeilen(lines, anzahl, c.fill), c.readBack);
    }
}

// Checks both sides of two limits: the lines the caller's block list has room for, and the 32699
// lines a text may have. A refused write must leave the file, the block list and the caller's text
// as they were.
TEST_F(ChainTexts, ATooLongTextIsRefusedAndTheOldTextKept) {
    struct Case {
        const char* name;
        int capacity;  // lines the block list holds
        qsizetype lines;
        bool written;
    } const cases[] = {
        {"more lines than the list holds", 2, 3, false},
        {"as many lines as the list holds", 3, 3, true},
        {"32700 lines", 40000, 32700, false},
        {"32699 lines", 40000, 32699, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The spare entry at the end doesn't count as room for a line: a list for 2 lines has 4
        // entries, and a text of 3 lines is refused although index 3 exists.
        QList<qint32> blocks(c.capacity + 2, 0);
        QString old = QStringLiteral("alter Text");
        // Gives the list a real chain of one block first, so that a refusal has something to keep
        // and a success has a head to reuse.
        ASSERT_TRUE(writeText(old, blocks));
        const qint32 oldHead = blocks.at(1);

        // Five characters short of full lines, so the last line is partly filled and must still be
        // counted: 3 * 139 - 5 = 412 characters need 3 lines.
        QString text = QString(c.lines * kWidth - 5, QLatin1Char('n'));
        const QString given = text;
        const zk::WithMessages written = writeText(text, blocks);
        EXPECT_EQ(written.ok, c.written);
        if (c.written) {
            EXPECT_TRUE(written.messages.empty());
            // The longer text starts in the old chain's first block, so a head stored elsewhere by
            // the caller remains valid.
            EXPECT_EQ(blocks.at(1), oldHead);
            EXPECT_EQ(readText(blocks.at(1), c.capacity), given);
        } else {
            // The refusal comes back for the caller to show; the write asks nothing.
            ASSERT_EQ(written.messages.size(), 1u);
            // The message names the owner key of the chain, which is how a user can tell which
            // record was refused.
            EXPECT_TRUE(written.messages[0].text.contains(QStringLiteral("R000000042")));
            EXPECT_EQ(written.messages[0].title, zk::Txt(780));
            EXPECT_EQ(written.messages[0].style, zk::MsgStyle::vbCritical);
            // Head, text and stored chain are checked one by one, since a refusal after a partial
            // change would show in just one of them.
            EXPECT_EQ(blocks.at(1), oldHead);
            EXPECT_EQ(text, given);
            EXPECT_EQ(readText(oldHead, c.capacity), QStringLiteral("alter Text"));
        }
    }
}

// Copies between two open files, with a new owner key and a new letter. The source must stay byte
// for byte as it was.
TEST_F(ChainTexts, CopiesAChainIntoAnotherFile) {
    QList<qint32> blocks(12, 0);
    // 2 * 139 + 9 = 287 characters make three lines, the last of them with 9 characters and 130
    // blanks of padding.
    QString text = QString(2 * kWidth + 9, QLatin1Char('k'));
    ASSERT_TRUE(writeText(text, blocks));
    const QByteArray sourceBefore = zk::test::ReadFile(file_);

    qint16 target = 0;
    qint32 targetHighest = 0;
    bool targetShared = false;
    QStringList noLines;
    QList<qint32> noBlocks;
    qint16 noCount = 0;
    // Mode 0 opens the second file and sets its handle, highest block and shared flag. The line
    // and block lists are required by the signature and stay empty.
    ASSERT_TRUE(BIBModul01::DB_Folgedaten(0, path(QStringLiteral("Q.Z5F")), kWidth, QString(), QString(),
                                          target, targetHighest, noLines, noBlocks, noCount, &targetShared));

    // The cases share one target, so their order matters: the two without a chain come first and
    // must leave the highest block at 1, which is what lets the last one expect its head in block
    // 2.
    struct Case {
        qint32 head;
        bool copies;
    } const cases[] = {{-1, false}, {0, false}, {blocks.at(1), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.head);
        qint32 head = c.head;
        QString art = QStringLiteral("t");
        const QString key2 = QStringLiteral("A000000007");
        ASSERT_TRUE(BIBModul01::DB_FolgedatenKopieren(head, kWidth, art, 10, kKey, kanal, hoechster, key2,
                                                      target, targetHighest, QStringLiteral("n")));
        if (!c.copies) {
            // A head that names no chain is a success that copies nothing; -1 is also normalized
            // to 0.
            EXPECT_EQ(head, 0);
            EXPECT_EQ(targetHighest, 1);
            continue;
        }
        // `art` goes in as the source's letter and comes back as the letter of the copy.
        EXPECT_EQ(art, QStringLiteral("n"));
        EXPECT_EQ(head, 2);
        // Block 1 is the file's own, so three lines take blocks 2, 3 and 4.
        EXPECT_EQ(targetHighest, 4);
        const QByteArray copy = zk::test::ReadFile(path(QStringLiteral("Q.Z5F")));
        const ChainTest::Walk w = ChainTest::WalkChain(copy, kSize, kKey.size(), 'n', head, true);
        EXPECT_EQ(w.error, QString());
        // Chain lines keep their padding, unlike a text read, so the 130 blanks of the last line
        // have to be added to the expected text.
        EXPECT_EQ(w.lines.join(QString()), text + QString(kWidth - 9, QLatin1Char(' ')));
        // The walk doesn't look at owner keys, so the new key is checked here in the head block,
        // directly behind the letter.
        EXPECT_EQ(copy.mid(ChainFormat::BlockOffset(head, kSize) + ChainFormat::kKey, 10), key2.toLatin1());
    }
    EXPECT_EQ(zk::test::ReadFile(file_), sourceBefore);
    // TearDown closes just the fixture's own handle; this one has to be closed here.
    BIBModul01::DB_Close(target, targetShared);
}

// A copy takes as many lines as one read of the given capacity would: a
// chain that counts its lines whole, one without a count up to the capacity.
TEST_F(ChainTexts, CopiesOfLongChainsTakeTheLinesOfOneReadOfTheCapacity) {
    QList<qint32> blocks(42, 0);
    ASSERT_TRUE(write(ChainTest::Lines(40, kWidth), blocks, QStringLiteral("t")));
    const qint32 gezaehlt = blocks.at(1);
    QList<qint32> ohne(42, 0);
    ASSERT_TRUE(write(ChainTest::Lines(40, kWidth, QStringLiteral("o")), ohne, QStringLiteral("t")));
    QByteArray bytes = zk::test::ReadFile(file_);
    // The first four bytes of a head block hold the chain's line count, where later blocks hold
    // the number of the previous block. Zeroing them leaves the links intact, so the chain is
    // still readable but has to be followed without a count.
    bytes.replace(int(ChainFormat::BlockOffset(ohne.at(1), kSize)), 4, zk::MKL(0));  // no line count
    zk::test::WriteFile(file_, bytes);

    // With a count the capacity doesn't cut the copy: 40 lines at capacity 16 stay 40. Without one
    // the capacity is the limit: 16 gives 16 lines, and 10000 stops at the chain's real end after
    // 40.
    const struct {
        qint32 head;
        qint16 capacity;
        int lines;
    } cases[] = {{gezaehlt, 10000, 40}, {gezaehlt, 30, 40},   {gezaehlt, 16, 40}, {ohne.at(1), 10000, 40},
                 {ohne.at(1), 30, 30},  {ohne.at(1), 16, 16}, {ohne.at(1), 5, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.head << " " << c.capacity);
        qint32 head = c.head;
        QString art = QStringLiteral("t");
        // Source and target are the same file here, with the same `hoechster` passed twice. The
        // copies pile up behind the two source chains, which later cases read again.
        ASSERT_TRUE(BIBModul01::DB_FolgedatenKopieren(head, kWidth, art, c.capacity, kKey, kanal, hoechster,
                                                      kKey, kanal, hoechster));
        QStringList copy;
        QList<qint32> copyBlocks;
        // Capacity 100 is well above 40, so a short result comes from the copy and not from this
        // read.
        ASSERT_TRUE(read(head, copy, copyBlocks, 100, QStringLiteral("t")));
        EXPECT_EQ(copy.size() - 1, c.lines);
    }
}

// A batch of copies leaves the target byte for byte as the same copies one
// after the other; a damaged source chain makes it copy one by one, with
// the message and up to that chain.
class ChainCopyBatch : public ChainTexts {
protected:
    // An open target file: its handle, its highest block, which copies advance, and the flag that
    // has to be handed back to DB_Close.
    struct Target {
        qint16 kanal = 0;
        qint32 hoechster = 0;
        bool shared = false;
    };
    // Opens `name` in the test's directory. The caller closes it; a failed opening is reported
    // without ending the test, because the method returns a value.
    Target openTarget(const QString& name) {
        Target t;
        QStringList noLines;
        QList<qint32> noBlocks;
        qint16 noCount = 0;
        EXPECT_TRUE(BIBModul01::DB_Folgedaten(0, path(name), kWidth, QString(), QString(), t.kanal,
                                              t.hoechster, noLines, noBlocks, noCount, &t.shared));
        return t;
    }
    // One entry of a copy list, used for both ways of copying. `head` is a block of the fixture's
    // file, `art` the letter of the chain there.
    struct Copy {
        qint32 head;
        const char* art;
        qint16 capacity;
    };
    // Ten characters like the source's key, since the key length is part of the block layout: 11
    // bytes of header, 10 of key and 139 of payload make 160.
    const QString kTargetKey = QStringLiteral("A000000007");

    // Copies `copies` one by one into `one`, as a batch into `batch`; both
    // heads and results must agree, and the files must be equal.
    // Returns the messages of the copies one by one and of the batch.
    std::pair<std::vector<zk::MessageRequest>, std::vector<zk::MessageRequest>> compare(
        const std::vector<Copy>& copies, bool expectOk) {
        Target one = openTarget(QStringLiteral("Q.Z5F"));
        Target batch = openTarget(QStringLiteral("S.Z5F"));
        std::vector<qint32> oneHeads, batchHeads;
        // Turns false at the first failing copy and stops those after it. Their heads keep the
        // source's number, which is what the batch must leave as well.
        bool oneOk = true;
        zk::WithMessages oneMessages;
        for (const Copy& c : copies) {
            qint32 head = c.head;
            QString art = QString::fromLatin1(c.art);
            // Heads of 0 and below are skipped here, not passed on, as a single copy would turn -4
            // into 0. The batch is therefore expected to leave -4 untouched.
            if (oneOk && head > 0)
                oneOk = oneMessages.take(BIBModul01::DB_FolgedatenKopieren(head, kWidth, art, c.capacity,
                                                                           kKey, kanal, hoechster, kTargetKey,
                                                                           one.kanal, one.hoechster));
            oneHeads.push_back(head);
        }
        // Filled completely before the list below takes the addresses of its elements; a push_back
        // after that could move them and leave the pointers dangling.
        for (const Copy& c : copies) batchHeads.push_back(c.head);
        // Each entry points at its head in `batchHeads`, and the batch hands out the new heads
        // through these pointers.
        std::vector<BIBModul01::KettenKopie> list;
        for (size_t i = 0; i < copies.size(); ++i)
            list.push_back({&batchHeads[i], kWidth, QString::fromLatin1(copies[i].art), copies[i].capacity,
                            kKey, kTargetKey});
        const zk::WithMessages batchCopy =
            BIBModul01::DB_FolgedatenKopierenAlle(list, kanal, hoechster, batch.kanal, batch.hoechster);
        EXPECT_EQ(oneOk, expectOk);
        EXPECT_EQ(batchCopy.ok, expectOk);
        EXPECT_EQ(batchHeads, oneHeads);
        EXPECT_EQ(batch.hoechster, one.hoechster);
        // Both files are closed before their bytes are compared, so whatever closing does to them
        // is included.
        BIBModul01::DB_Close(batch.kanal, batch.shared);
        BIBModul01::DB_Close(one.kanal, one.shared);
        EXPECT_EQ(zk::test::ReadFile(path(QStringLiteral("S.Z5F"))),
                  zk::test::ReadFile(path(QStringLiteral("Q.Z5F"))));
        return {std::move(oneMessages.messages), batchCopy.messages};
    }
};

// Mixes the kinds of sources in one batch, so that block numbers of later copies depend on how
// many blocks the earlier ones took.
TEST_F(ChainCopyBatch, WritesTheBytesOfTheCopiesOneAfterTheOther) {
    QList<qint32> counted(42, 0);
    ASSERT_TRUE(write(ChainTest::Lines(40, kWidth), counted, QStringLiteral("t")));
    QList<qint32> uncounted(42, 0);
    ASSERT_TRUE(write(ChainTest::Lines(40, kWidth, QStringLiteral("o")), uncounted, QStringLiteral("t")));
    QByteArray bytes = zk::test::ReadFile(file_);
    bytes.replace(int(ChainFormat::BlockOffset(uncounted.at(1), kSize)), 4, zk::MKL(0));  // no line count
    zk::test::WriteFile(file_, bytes);
    // Every byte value in the lines, NUL and the codes Windows-1252 leaves unassigned among them.
    QByteArray all;
    // 2 * 139 = 278 bytes run through 0 to 255 and then 0 to 21, which fills exactly two lines:
    // bytes 0 to 138 in the first, the rest in the second.
    for (int b = 0; b < 2 * kWidth; ++b) all += char(b % 256);
    QList<qint32> codes(4, 0);
    ASSERT_TRUE(write({QString(), zk::FromAnsi(all.left(kWidth)), zk::FromAnsi(all.mid(kWidth))}, codes,
                      QStringLiteral("m")));

    // Covers repeated sources, an uncounted chain cut at 30 and at 5 lines, a counted one with
    // capacity 0, and heads 0 and -4. Head 1 is below the first block a chain can have, but is
    // positive and so goes through both ways of copying. All must succeed with equal files.
    compare({{counted.at(1), "t", 10000},
             {0, "t", 10},
             {uncounted.at(1), "t", 30},
             {-4, "m", 50},
             {codes.at(1), "m", 50},
             {1, "t", 50},
             {uncounted.at(1), "t", 5},
             {counted.at(1), "t", 0},
             {codes.at(1), "m", 50}},
            true);
}

// Puts the damaged chain between two sound ones: the first copy must be in the target, the last
// must not be made.
TEST_F(ChainCopyBatch, ADamagedSourceChainIsCopiedOneByOne) {
    QList<qint32> good(5, 0), damaged(5, 0);
    ASSERT_TRUE(write(ChainTest::Lines(3, kWidth), good, QStringLiteral("t")));
    ASSERT_TRUE(write(ChainTest::Lines(3, kWidth), damaged, QStringLiteral("t")));
    QByteArray bytes = zk::test::ReadFile(file_);
    // Changes the letter of the second block, not of the head. The head still looks valid with its
    // count of 3, so the damage shows only when the chain is followed.
    bytes[int(ChainFormat::BlockOffset(damaged.at(2), kSize)) + ChainFormat::kLetter] = 'x';
    zk::test::WriteFile(file_, bytes);
    const auto [one, batch] =
        compare({{good.at(1), "t", 50}, {damaged.at(1), "t", 50}, {good.at(1), "t", 50}}, false);
    // The copies one by one, then the batch: each returns the damaged chain's
    // checks, and neither asks anything.
    for (const auto* messages : {&one, &batch}) {
        ASSERT_EQ(messages->size(), 2u);
        EXPECT_TRUE(messages->at(0).text.contains(QStringLiteral("F002")));
        EXPECT_TRUE(messages->at(1).text.contains(QStringLiteral("F005")));
    }
}

// Every write of a batch fails in turn and is cancelled: no head is handed
// out, the target's highest block stays as it was (no reader reaches a new
// block), and the same batch then succeeds.
TEST_F(ChainCopyBatch, AFailedWriteHandsOutNoHeadAndLeavesTheTargetAsItWas) {
    QList<qint32> a(5, 0), b(7, 0);
    ASSERT_TRUE(write(ChainTest::Lines(3, kWidth), a, QStringLiteral("t")));
    ASSERT_TRUE(write(ChainTest::Lines(5, kWidth), b, QStringLiteral("t")));
    // Sets both heads to the source chains before the call, since a batch overwrites them with the
    // new heads or with 0. Without this a repeated batch would start from the result of the last
    // one.
    const auto batch = [&](Target& t, qint32& headA, qint32& headB) {
        headA = a.at(1);
        headB = b.at(1);
        const std::vector<BIBModul01::KettenKopie> list{
            {&headA, kWidth, QStringLiteral("t"), 50, kKey, kKey},
            {&headB, kWidth, QStringLiteral("t"), 50, kKey, kKey}};
        return BIBModul01::DB_FolgedatenKopierenAlle(list, kanal, hoechster, t.kanal, t.hoechster);
    };
    int writes = 0;
    {
        // Opened before the I/O is replaced, here and in the loop below, so that writes made by
        // opening aren't counted and number k means the same write in both places.
        Target t = openTarget(QStringLiteral("count.Z5F"));
        qint32 headA = 0, headB = 0;
        // `failAt` stays 0, so this run fails nothing and just counts the writes of a successful
        // batch.
        ChainTest::FileIoScope io;
        ASSERT_TRUE(batch(t, headA, headB));
        writes = io->writes;
        BIBModul01::DB_Close(t.kanal, t.shared);
    }
    // With fewer than two writes the loop below would hardly test a failure in the middle of a
    // batch.
    ASSERT_GE(writes, 2);
    for (int k = 1; k <= writes; ++k) {
        SCOPED_TRACE(k);
        // A new file for each k, because the repeated batch at the end of a round leaves its
        // chains in the target.
        const QString name = QStringLiteral("f%1.Z5F").arg(k);
        Target t = openTarget(name);
        const QByteArray before = zk::test::ReadFile(path(name));
        qint32 headA = 0, headB = 0;
        {
            ChainTest::FileIoScope io;
            // Not persistent: just write k fails. The answer to the error is Cancel, so the batch
            // has to give up although a further attempt would work.
            io->failAt = k;
            errors().expect(zk::ErrAnswer::Cancel);
            EXPECT_FALSE(batch(t, headA, headB));
            // Makes sure the failure really reached the error prompt; otherwise write k might not
            // have happened at all.
            errors().verifyAllUsed();
        }
        EXPECT_EQ(headA, 0);
        EXPECT_EQ(headB, 0);
        const QByteArray after = zk::test::ReadFile(path(name));
        // The first four bytes hold the highest block. Block 1 is part of the prefix compared
        // next, but a change here gets its own failure.
        EXPECT_EQ(after.left(4), before.left(4));
        // Compares just the old length: the file may have grown by blocks already written, which
        // don't count while the highest block doesn't cover them.
        EXPECT_EQ(after.left(before.size()), before);
        // The I/O scope has ended, so these writes go through. `t` is the same target as before,
        // which also shows that the failed batch left its `hoechster` usable.
        ASSERT_TRUE(batch(t, headA, headB));
        const QByteArray done = zk::test::ReadFile(path(name));
        EXPECT_EQ(ChainTest::WalkChain(done, kSize, kKey.size(), 't', headA, true).lines,
                  ChainTest::Lines(3, kWidth).mid(1));
        EXPECT_EQ(ChainTest::WalkChain(done, kSize, kKey.size(), 't', headB, true).lines,
                  ChainTest::Lines(5, kWidth).mid(1));
        BIBModul01::DB_Close(t.kanal, t.shared);
    }
}

// The record tables live in their own companion files: 128-byte blocks of
// 15-character keys and 102-character lines, and of 8-character keys and
// 109-character lines.
TEST_F(ChainTexts, RecordTablesRoundTrip) {
    using BIBModul01::FolgedatenSatz;
    open(path(QStringLiteral("P.ZMF")));
    const QString key15 = QString(15, QLatin1Char(' '));
    // Builds a record with its text fields padded to their stored widths of 15, 40 and 4
    // characters, so that a record read back can be compared as a whole.
    const auto satz = [](const char* nr, double a, double b, qint16 g, qint32 l) {
        FolgedatenSatz s;
        s.Nummer = QString::fromUtf8(nr).leftJustified(15);
        s.Text = (QStringLiteral("Ansatz für ") + s.Nummer.trimmed()).leftJustified(40);
        s.Kurztext = QStringLiteral("m²  ");
        s.Zahl1 = a;
        s.Zahl2 = b;
        s.Ganzzahl = g;
        s.Lang = l;
        return s;
    };
    struct Case {
        const char* name;
        QList<FolgedatenSatz> records;  // index 0 unused
        // `count` is also a result of the write: -1 for the table with the code "R7", 0 for the
        // others, even for "r7".
        qint16 countAfterWrite;
    } const cases[] = {
        {"plain", {{}, satz("M1", 1.5, -2.25, 3, 70000), satz("M2", 0.1, 0.2, -1, -9)}, 0},
        {"second code with R", {{}, satz("M1", 1, 2, 3, 4), satz("R7", 5, 6, 7, 8)}, -1},
        {"lower-case r is no R", {{}, satz("r7", 5, 6, 7, 8)}, 0},
        {"kinds I and e lose their numbers", {{}, satz("I1", 5, 6, 7, 8), satz("e2", 5, 6, 7, 8)}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<FolgedatenSatz> records = c.records;
        QList<qint32> blocks(records.size() + 1, 0);
        qint16 count = qint16(records.size() - 1);
        ASSERT_TRUE(BIBModul01::DB_FolgedatenSatzTabelle(2, QStringLiteral("K"), key15, kanal, hoechster,
                                                         records, blocks, count));
        EXPECT_EQ(count, c.countAfterWrite);

        // Index 0 and two records, the most a case has.
        QList<FolgedatenSatz> back(3);
        QList<qint32> backBlocks(5, 0);
        backBlocks[1] = blocks.at(1);
        qint16 backCount = 0;
        ASSERT_TRUE(BIBModul01::DB_FolgedatenSatzTabelle(1, QStringLiteral("K"), key15, kanal, hoechster,
                                                         back, backBlocks, backCount));
        ASSERT_EQ(backCount, records.size() - 1);
        for (int i = 1; i <= backCount; ++i) {
            FolgedatenSatz expected = c.records.at(i);
            // Upper-cased, since the kind is recognized in either case here, unlike the R above.
            // Both numbers and the integer read back as 0 while `Lang` survives: "e2" with 5, 6,
            // 7, 8 returns 0, 0, 0, 8.
            const QChar kind = expected.Nummer.at(0).toUpper();
            if (kind == QLatin1Char('I') || kind == QLatin1Char('E')) {
                expected.Zahl1 = expected.Zahl2 = 0.0;
                expected.Ganzzahl = 0;
            }
            EXPECT_EQ(back.at(i), expected) << "record " << i;
        }
    }
    // The line of one record, byte by byte.
    QList<FolgedatenSatz> one{{}, satz("M9", 1.0, 2.0, 3, 4)};
    QList<qint32> blocks(3, 0);
    qint16 count = 1;
    ASSERT_TRUE(BIBModul01::DB_FolgedatenSatzTabelle(2, QStringLiteral("K"), key15, kanal, hoechster, one,
                                                     blocks, count));
    // The payload starts behind 11 bytes of header and 15 of key, at 26, and fills the block: 26 +
    // 102 = 128.
    const QByteArray line =
        zk::test::ReadFile(file_).mid(ChainFormat::BlockOffset(blocks.at(1), 128) + 26, 102);
    // The fields add up to the line: 15 + 1 + 40 + 4 + 8 + 8 + 2 + 1 + 8 + 4 + 11 = 102 bytes. The
    // doubles thus lie at 60 and 68, the integer at 76 and the long at 87. Changing a width shifts
    // what follows and makes existing files unreadable.
    const QByteArray expected = QByteArray("M9             ") + ' ' + zk::ToAnsi(one.at(1).Text) +
                                zk::ToAnsi(QStringLiteral("m²  ")) + zk::MKD(1.0) + zk::MKD(2.0) +
                                zk::MKI(3) + ' ' + QByteArray(8, '\0') + zk::MKL(4) + QByteArray(11, '\0');
    EXPECT_EQ(line.toHex(), expected.toHex());
}

// Checks three things separately: what the write changes in the caller's records, what a read
// returns, and the flags and marks found along the way.
TEST_F(ChainTexts, LineTablesRoundTripAndMarkTheirFlags) {
    using GLTyp::FolgeZeile;
    open(path(QStringLiteral("P.PAF")));
    const QString key8 = QStringLiteral("BL000001");
    // Fills every stored field with a distinct value where it can, so that swapped fields show up.
    // `text4` is left unpadded, as its padding is part of what is tested.
    const auto zeile = [](const char* nr, const char* text, const char* text4, qint16 f1, qint16 f2,
                          qint16 f3, const char* marke) {
        FolgeZeile z;
        GLTyp::FolgeZeileLeeren(z);
        z.Nummer = QString::fromLatin1(nr).leftJustified(14);
        z.Kennbuchstabe = QStringLiteral("M");
        z.Ganzzahl = 12;
        z.Text = QString::fromUtf8(text).leftJustified(52);
        z.Zahl = 3.75;
        z.Lang1 = 100;
        z.Lang2 = -100;
        z.Text4 = QString::fromLatin1(text4);
        z.Flagnummer1 = f1;
        z.Flagnummer2 = f2;
        z.Flagnummer3 = f3;
        z.Marke = QString::fromLatin1(marke);
        z.Ganzzahl2 = 5;
        z.Lang3 = 6;
        z.Lang4 = 7;
        z.Abschluss = QStringLiteral("#");  // not stored
        return z;
    };
    // A record with NUL text fields counts as never filled. The 99 is there to show that the write
    // clears the whole record and not just the texts.
    FolgeZeile neverFilled;
    neverFilled.Nummer = GLTyp::NulText(14);
    neverFilled.Text = GLTyp::NulText(52);
    neverFilled.Kennbuchstabe = GLTyp::NulText(1);
    neverFilled.Lang1 = 99;
    // Has a text but no number, so it must be kept, with blanks in place of the NUL number and
    // letter.
    FolgeZeile noNumber = zeile("", "Text ohne Nummer", "    ", 0, 0, 0, " ");
    noNumber.Nummer = GLTyp::NulText(14);
    noNumber.Kennbuchstabe = GLTyp::NulText(1);

    struct Case {
        const char* name;
        QList<FolgeZeile> records;
        // Lines counted by the read, not by the write. The two with "K" count; those with "O" or a
        // blank don't.
        int markedLines;
        QString flagsAfter;  // from a flag byte of 0
    } const cases[] = {
        {"marks and flags",
         {{}, zeile("1.1", "Länge", "  AB", 0, 2, 0, "K"), zeile("1.2", "x", "", 0, 0, 1, "K")},
         2,
         QString(QChar(0x10 | 0x04 | 0x02))},
        {"no flags", {{}, zeile("1.3", "y", "    ", 0, 0, 0, "O")}, 0, QString(QChar(0))},
        {"first flag number", {{}, zeile("1.4", "y", "", 1, 0, 0, " ")}, 0, QString(QChar(0x08))},
        {"never filled and no number", {{}, neverFilled, noNumber}, 0, QString(QChar(0))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<FolgeZeile> records = c.records;
        QList<qint32> blocks(records.size() + 1, 0);
        qint16 count = qint16(records.size() - 1);
        QString flags(QChar(0));
        qint16 marked = 0;
        ASSERT_TRUE(BIBModul01::DB_FolgedatenZeilenTabelle(2, QStringLiteral("F"), key8, kanal, hoechster,
                                                           records, blocks, count, flags, marked));
        EXPECT_EQ(flags, c.flagsAfter);

        // What the write changed in the caller's records.
        QList<FolgeZeile> expected = c.records;
        for (int i = 1; i < expected.size(); ++i) {
            FolgeZeile& e = expected[i];
            // NUL sorts before a blank, so a field of NULs is less than one of blanks. Both fields
            // must be so before a record is cleared: `noNumber` keeps its text and gets just the
            // replacements of the next two lines.
            if (e.Text < QString(52, QLatin1Char(' ')) && e.Nummer < QString(14, QLatin1Char(' ')))
                GLTyp::FolgeZeileLeeren(e);
            if (e.Nummer < QString(14, QLatin1Char(' '))) e.Nummer = QString(14, QLatin1Char(' '));
            if (e.Kennbuchstabe < QStringLiteral(" ")) e.Kennbuchstabe = QStringLiteral(" ");
        }
        for (int i = 1; i < expected.size(); ++i) {
            FolgeZeile e = expected.at(i);
            // The caller's field is trimmed on both sides and padded again: "  AB" becomes "AB  ",
            // and an empty one becomes four blanks.
            e.Text4 = e.Text4.trimmed().leftJustified(4);
            EXPECT_EQ(records.at(i), e) << "record " << i << " after the write";
        }
        if (QString(c.name) == QStringLiteral("never filled and no number")) {
            EXPECT_EQ(records.at(1).Lang1, 0);  // cleared
            EXPECT_EQ(records.at(2).Text.trimmed(), QStringLiteral("Text ohne Nummer"));
        }

        QList<FolgeZeile> back(records.size());
        // A value that differs from the "#" written, so that the comparison below shows the read
        // leaves this field alone.
        for (auto& b : back) b.Abschluss = QStringLiteral("$");
        QList<qint32> backBlocks(records.size() + 1, 0);
        backBlocks[1] = blocks.at(1);
        qint16 backCount = 0;
        QString noFlags;
        ASSERT_TRUE(BIBModul01::DB_FolgedatenZeilenTabelle(1, QStringLiteral("F"), key8, kanal, hoechster,
                                                           back, backBlocks, backCount, noFlags, marked));
        EXPECT_EQ(marked, c.markedLines);
        ASSERT_EQ(backCount, records.size() - 1);
        for (int i = 1; i <= backCount; ++i) {
            FolgeZeile e = expected.at(i);  // stored before the 4-character field was trimmed
            // On disk the field keeps its leading blanks: "  AB" reads back as "  AB", although
            // the caller's record holds "AB  " after the write.
            e.Text4 = e.Text4.leftJustified(4, QLatin1Char(' '), true);
            e.Abschluss = QStringLiteral("$");
            EXPECT_EQ(back.at(i), e) << "record " << i << " read back";
        }
        const QByteArray file = zk::test::ReadFile(file_);
        // 11 bytes of header and 8 of key put the payload at 19, and its last byte at 19 + 108 =
        // 127. A NUL stands there, not the "#" of the record.
        EXPECT_EQ(file.at(ChainFormat::BlockOffset(blocks.at(1), 128) + 127),
                  '\0');  // position 109 of the line
    }
}

// A line table whose list names no block of a chain on disk goes in as its
// bytes: the file is byte for byte what a write of the lines as text gives,
// and the list is that write's. A list naming blocks is rewritten in place.
TEST_F(ChainTexts, ANewLineTableIsWrittenAsItsLinesAsTextWouldBe) {
    using GLTyp::FolgeZeile;
    const QString key8 = QStringLiteral("BL000007");
    QList<FolgeZeile> records(4);
    for (int i = 1; i <= 3; ++i) {
        GLTyp::FolgeZeileLeeren(records[i]);
        records[i].Nummer = QStringLiteral("01%1").arg(i).leftJustified(14);
        records[i].Text = QStringLiteral("Länge %1 × 2 €").arg(i);
        records[i].Zahl = 2.5 * i;
        records[i].Lang1 = -i;
        // The leading blank makes the trimming visible: the second record's field goes in as " C2"
        // and is "C2  " in the caller's record afterwards.
        records[i].Text4 = QStringLiteral(" C%1").arg(i);
    }
    // A chain already in the file, so that the new one stands behind it.
    const auto vorher = [&](const char* datei) {
        // Opening closes the file before it and resets `kanal` and `hoechster`. Each file gets the
        // same first chain, without which the block numbers and so the bytes couldn't be equal.
        open(path(QString::fromLatin1(datei)));
        QStringList da{QString(), QStringLiteral("schon da")};
        QList<qint32> blocks(3, 0);
        qint16 eine = 1;
        ASSERT_TRUE(BIBModul01::DB_Folgedaten(2, QString(), 109, QStringLiteral("Ö"), key8, kanal, hoechster,
                                              da, blocks, eine));
    };
    // The general write of the same lines, as text.
    vorher("T.PAF");
    QStringList lines{QString()};
    for (int i = 1; i <= 3; ++i) {
        QByteArray b = records.at(i).toBytes();
        // The table write stores a NUL in the last of the 109 bytes, so the text version needs it
        // too before the files can match.
        b[108] = '\0';
        lines.append(zk::FromAnsi(b));
    }
    QList<qint32> textBlocks(5, 0);
    qint16 n = 3;
    ASSERT_TRUE(BIBModul01::DB_Folgedaten(2, QString(), 109, QStringLiteral("F"), key8, kanal, hoechster,
                                          lines, textBlocks, n));
    // Kept aside because the next opening overwrites `hoechster`.
    const qint32 textHighest = hoechster;

    // Lists of no block, of blocks below 2 and shorter than the table, and
    // of a block beyond the highest one (the general write).
    const struct {
        const char* datei;
        // Entry 0 is unused. {0, 0, 1} has three entries where a table of three lines needs five,
        // so the write has to extend the list; 9000 lies far beyond the highest block and must not
        // be taken as one to reuse.
        QList<qint32> liste;
    } faelle[] = {{"P0.PAF", QList<qint32>(5, 0)}, {"P1.PAF", {0, 0, 1}}, {"P2.PAF", {0, 0, 9000, 0, 0}}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.datei);
        vorher(fall.datei);
        const QList<qint32>& list = fall.liste;
        QList<FolgeZeile> saetze = records;
        QList<qint32> blocks = list;
        qint16 count = 3;
        QString flags(QChar(0));
        qint16 marked = 0;
        ASSERT_TRUE(BIBModul01::DB_FolgedatenZeilenTabelle(2, QStringLiteral("F"), key8, kanal, hoechster,
                                                           saetze, blocks, count, flags, marked));
        EXPECT_EQ(zk::test::ReadFile(file_), zk::test::ReadFile(path(QStringLiteral("T.PAF"))));
        // Compares the first five entries: the unused one, the three blocks and the one behind
        // them. A longer list would be no difference.
        EXPECT_EQ(blocks.mid(0, 5), textBlocks.mid(0, 5));
        EXPECT_EQ(hoechster, textHighest);
        EXPECT_EQ(saetze.at(2).Text4, QStringLiteral("C2  "));

        // Once more with a fourth line: the three blocks are reused.
        saetze.append(records.at(1));
        count = 4;
        // A copy of the block numbers, taken before the second write changes `blocks`.
        const QList<qint32> erste = blocks.mid(1, 3);
        ASSERT_TRUE(BIBModul01::DB_FolgedatenZeilenTabelle(2, QStringLiteral("F"), key8, kanal, hoechster,
                                                           saetze, blocks, count, flags, marked));
        // The fourth line gets a further block while the first three stay in place, so the head
        // and the links to it remain valid.
        EXPECT_EQ(blocks.mid(1, 3), erste);
        // Block size 128 and key length 8 belong to this kind of file; the fixture's own walk()
        // assumes 160 and 10 and can't be used here.
        const ChainTest::Walk w =
            ChainTest::WalkChain(zk::test::ReadFile(file_), 128, 8, 'F', blocks.at(1), true);
        EXPECT_EQ(w.error, QString());
        EXPECT_EQ(w.blocks.size(), 4);
    }
}

}  // namespace ChainTextsTestDetail
