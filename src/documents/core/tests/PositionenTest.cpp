// The positions of a document in their chain, and the amount of a position.
#include <QFile>

#include <iostream>

#include <gtest/gtest.h>

#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/FieldPacking.h"
#include "base/storage/ChainFormat.h"
#include "base/storage/tests/ChainTestSupport.h"
#include "base/storage/tests/StoreTestSupport.h"
#include "documents/core/PositionBetrag.h"
#include "documents/core/Positionen.h"
#include "testsupport/FaultyFileIo.h"

namespace PositionenTestDetail {

using GLTyp::PosSatz;

// Saves and loads go through the same function, mode 2 writing and mode 1 reading. Position lists
// and block lists both count from 1: index 0 is a filler, and index 1 of the block list is the
// head of the chain.
class Positionen : public ChainTest::ChainFixture {
protected:
    const QString kNr = QStringLiteral("0001");

    // Saves positionen[1..n] as quote 0001 from a fresh block list.
    qint32 save(QList<PosSatz> positionen, QList<qint32> bloecke = {0, 0}) {
        // The filler at index 0 is not counted: a list of four elements saves three positions.
        qint16 anzahl = qint16(positionen.size() - 1);
        const auto e = modZk4_01::PositionenLesenSchreiben(2, QStringLiteral("A"), kNr, kanal, hoechster,
                                                           positionen, bloecke, anzahl);
        EXPECT_TRUE(e.ok);
        // The save puts the first block's number here. The block list is a copy of its own in each
        // call, so every save through this helper starts a new chain.
        return bloecke.at(1);
    }
    // Loads quote 0001 from `head` into a list with room for `platz` positions.
    modZk4_01::PositionenErgebnis load(qint32 head, int platz, QList<PosSatz>& positionen, qint16& anzahl,
                                       const QString& art = QStringLiteral("A")) {
        positionen = QList<PosSatz>(platz + 1);
        QList<qint32> bloecke{0, head};
        return modZk4_01::PositionenLesenSchreiben(1, art, kNr, kanal, hoechster, positionen, bloecke,
                                                   anzahl);
    }
    // Values that vary with `i`, so that swapped positions show: i = 1 gives "001", quantity 1.25
    // and PtrTx 1001. The umlauts and the euro sign take one byte each in ANSI but more in UTF-8,
    // and the negative numbers check that signs survive.
    static PosSatz position(int i) {
        PosSatz p;
        p.ArtNr = QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
        p.ArtBez = QStringLiteral("Fliese %1 verlegen, äöüß €").arg(i);
        p.Mg = 1.25 * i;
        p.EH = QStringLiteral("m²");
        p.Lo = 10.5;
        p.So = -0.125;
        p.EP = 12.345;
        p.WGr = qint16(i);
        p.Rab = 3.5;
        p.PtrTx = 1000 + i;
        p.PtrMg = -1;
        p.PtrEp = 0x01020304;
        p.KoA = -7;
        p.VerArt = QStringLiteral("P");
        p.EKPreis = 8.0;
        p.UstGr = 99;
        p.Art = QStringLiteral("A");
        p.ZTyp = QStringLiteral("SZ");
        return p;
    }
};

TEST_F(Positionen, SavedLinesAreTheExactLineFollowedBySixZeroBytesAndLoadBack) {
    QList<PosSatz> positionen{PosSatz{}, position(1), position(2), PosSatz{}};
    positionen[2].ArtBez = QString(50, QLatin1Char('x'));  // longer than its 43 characters
    positionen[2].EH = QStringLiteral("h");                // shorter than its 4
    positionen[2].ZTyp = QStringLiteral("T");
    const qint32 head = save(positionen);
    ASSERT_GT(head, 1);

    // The walk follows the blocks and gives the stored lines themselves, so the layout is checked
    // without the code that loads positions.
    const ChainTest::Walk w = walk(head, true);
    ASSERT_TRUE(w.error.isEmpty()) << w.error.toStdString();
    ASSERT_EQ(w.lines.size(), 3);
    const QByteArray z1 = zk::ToAnsi(w.lines.at(0));
    // 133 bytes of position and 6 zero bytes. The offsets below count from 0, and numbers lie in
    // binary form between the texts: 8 bytes for a double, 2 or 4 for an integer. Shifting one
    // field would move all that follow and make existing files unreadable.
    ASSERT_EQ(z1.size(), 139);
    EXPECT_EQ(z1.left(15), QByteArray("001            "));
    EXPECT_EQ(z1.mid(15, 43), QByteArray("Fliese 1 verlegen, \xE4\xF6\xFC\xDF \x80").leftJustified(43, ' '));
    EXPECT_EQ(z1.mid(59, 8), zk::MKD(1.25));
    EXPECT_EQ(z1.mid(67, 4), QByteArray("m\xB2  "));
    EXPECT_EQ(z1.mid(87, 8), zk::MKD(12.345));
    EXPECT_EQ(z1.mid(95, 2), zk::MKI(1));
    EXPECT_EQ(z1.mid(105, 4), zk::MKL(1001));
    EXPECT_EQ(z1.mid(109, 4), zk::MKL(-1));
    EXPECT_EQ(z1.mid(117, 2), zk::MKI(-7));
    EXPECT_EQ(z1.mid(120, 8), zk::MKD(8.0));
    EXPECT_EQ(z1.mid(128, 2), zk::MKI(99));
    // Two neighbouring fields read at once: Art "A" at 130 and ZTyp "SZ" at 131.
    EXPECT_EQ(z1.mid(130, 3), QByteArray("ASZ"));
    EXPECT_EQ(z1.mid(133), QByteArray(6, '\0'));
    const QByteArray z2 = zk::ToAnsi(w.lines.at(1));
    EXPECT_EQ(z2.mid(15, 43), QByteArray(43, 'x')) << "cut to the field";
    EXPECT_EQ(z2.mid(58, 1), QByteArray(" ")) << "the next field is untouched by the cut";
    EXPECT_EQ(z2.mid(67, 4), QByteArray("h   "));
    EXPECT_EQ(z2.mid(131, 2), QByteArray("T "));
    // The blank position: blanks where texts go, 0 where numbers go.
    EXPECT_EQ(zk::ToAnsi(w.lines.at(2)), PosSatz{}.toBytes() + QByteArray(6, '\0'));

    QList<PosSatz> back;
    qint16 anzahl = 0;
    const auto e = load(head, 999, back, anzahl);
    EXPECT_TRUE(e.ok);
    EXPECT_EQ(anzahl, 3);
    EXPECT_FALSE(e.unvollstaendig(anzahl));
    // Compared as bytes because a loaded text carries the blanks of its field, as "h   " below
    // shows, while the one set in the test does not. toBytes brings both to the same width.
    EXPECT_EQ(back.at(1).toBytes(), positionen.at(1).toBytes());
    EXPECT_EQ(back.at(2).ArtBez, QString(43, QLatin1Char('x')));
    EXPECT_EQ(back.at(2).EH, QStringLiteral("h   "));
    EXPECT_EQ(back.at(3), PosSatz{});
    // Written back unchanged, the lines stay byte for byte.
    const QByteArray before = zk::test::ReadFile(file_);
    // The same list goes through the read and then into the save, which therefore writes over the
    // chain's own blocks. The head must stay, since a document header points at it, and the whole
    // file is compared, so that not even a spare block may change.
    QList<qint32> bloecke{0, head, 0, 0, 0};
    qint16 n = anzahl;
    ASSERT_TRUE(
        modZk4_01::PositionenLesenSchreiben(1, QStringLiteral("A"), kNr, kanal, hoechster, back, bloecke, n)
            .ok);
    ASSERT_TRUE(
        modZk4_01::PositionenLesenSchreiben(2, QStringLiteral("A"), kNr, kanal, hoechster, back, bloecke, n)
            .ok);
    EXPECT_EQ(bloecke.at(1), head);
    EXPECT_EQ(zk::test::ReadFile(file_), before);
}

TEST_F(Positionen, AVatGroupOutsideZeroToNinetyNineLoadsAsZero) {
    // Both limits and their outer neighbours: 0 and 99 come back as they are, while -1, 100 and
    // 120 come back as 0.
    for (const qint16 ust : {qint16(120), qint16(-1), qint16(100), qint16(0), qint16(99)}) {
        PosSatz p = position(1);
        p.UstGr = ust;
        const qint32 head = save({PosSatz{}, p});
        QList<PosSatz> back;
        qint16 anzahl = 0;
        ASSERT_TRUE(load(head, 10, back, anzahl).ok);
        EXPECT_EQ(back.at(1).UstGr, ust >= 0 && ust <= 99 ? ust : 0) << ust;
    }
}

TEST_F(Positionen, NoPositionsLeaveNoChainAndLoadAsNone) {
    const qint64 size = fileSize();
    QList<PosSatz> keine{PosSatz{}};
    QList<qint32> bloecke{0, 7, 8};  // blocks of an earlier chain are not reused
    // A negative count is treated like 0: the save succeeds, sets the head to 0 and leaves the
    // file at its size.
    for (const qint16 n : {qint16(0), qint16(-3)}) {
        qint16 anzahl = n;
        ASSERT_TRUE(modZk4_01::PositionenLesenSchreiben(2, QStringLiteral("A"), kNr, kanal, hoechster, keine,
                                                        bloecke, anzahl)
                        .ok);
        EXPECT_EQ(bloecke.at(1), 0);
    }
    EXPECT_EQ(fileSize(), size);
    QList<PosSatz> back;
    // Starts at 5 to show that loading from head 0 sets the count back to 0 instead of leaving the
    // caller's old value.
    qint16 anzahl = 5;
    EXPECT_TRUE(load(0, 10, back, anzahl).ok);
    EXPECT_EQ(anzahl, 0);
}

TEST_F(Positionen, ALoadIntoATooSmallListSaysHowManyTheChainHolds) {
    QList<PosSatz> positionen{PosSatz{}};
    for (int i = 1; i <= 5; ++i) positionen.append(position(i));
    const qint32 head = save(positionen);
    QList<PosSatz> back;
    qint16 anzahl = 0;
    // Room for 3 of 5 positions: the load still counts as ok, `anzahl` is 3 and `inKette` 5. A
    // caller who would save the list again has to ask `unvollstaendig`, because `ok` alone does
    // not tell that two positions were left behind.
    const auto e = load(head, 3, back, anzahl);
    EXPECT_TRUE(e.ok);
    EXPECT_EQ(anzahl, 3);
    EXPECT_EQ(e.inKette, 5);
    EXPECT_TRUE(e.unvollstaendig(anzahl));
    EXPECT_EQ(back.size(), 4) << "the list keeps its bound";
    EXPECT_EQ(back.at(3).toBytes(), positionen.at(3).toBytes());
}

TEST_F(Positionen, ADamagedChainIsReportedAndWhatWasReadIsKept) {
    QList<PosSatz> positionen{PosSatz{}};
    for (int i = 1; i <= 4; ++i) positionen.append(position(i));
    const qint32 head = save(positionen);
    // The third block carries another letter.
    const ChainTest::Walk w = walk(head, true);
    QByteArray bytes = zk::test::ReadFile(file_);
    // A block holds one position, so the third block, index 2 in the walk, belongs to position 3.
    // Positions 1 and 2 lie before the damage and must be loaded intact.
    bytes[int(ChainFormat::BlockOffset(w.blocks.at(2), kSize)) + ChainFormat::kLetter] = 'Q';
    zk::test::WriteFile(file_, bytes);

    ui().expectMessage(QStringLiteral("F002"));
    ui().expectMessage(QStringLiteral("F005"));
    QList<PosSatz> back;
    qint16 anzahl = 0;
    const auto e = load(head, 999, back, anzahl);
    EXPECT_FALSE(e.ok) << "a refused chain is a failure";
    // Fatal, because the comparisons below rely on two positions having been read. The bound
    // leaves open whether more than those two are counted.
    ASSERT_GE(anzahl, 2);
    EXPECT_EQ(back.at(1).toBytes(), positionen.at(1).toBytes());
    EXPECT_EQ(back.at(2).toBytes(), positionen.at(2).toBytes());
}

TEST_F(Positionen, AnotherModeDoesNothing) {
    QList<PosSatz> positionen{PosSatz{}, position(1)};
    QList<qint32> bloecke{0, 0};
    qint16 anzahl = 1;
    const qint64 size = fileSize();
    // Modes other than 1 and 2 are refused through `ok`, with the file's size and the caller's
    // count left alone.
    EXPECT_FALSE(modZk4_01::PositionenLesenSchreiben(3, QStringLiteral("A"), kNr, kanal, hoechster,
                                                     positionen, bloecke, anzahl)
                     .ok);
    EXPECT_EQ(fileSize(), size);
    EXPECT_EQ(anzahl, 1);
}

class RechneZkBetrag : public zk::test::Fixture {};

TEST_F(RechneZkBetrag, RoundsByTheProjectsAmountMode) {
    struct Case {
        const char* name;
        qint16 modus;
        qint16 nk;
        QString wp;
        double menge, ep, rab, ek;
        double betrag, kosten;
        QVariant rabatt;  // invalid: left as it was
    };
    // Worked for 3 at 10.555 less 10 %: mode 1 rounds 9.4995 to 9.50 and multiplies to 28.50, mode
    // 2 rounds 28.4985 to 28.50, or to 28.499 with three decimals. The discount differs, 3.18
    // against 3.17. The cost is rounded as a line in both modes: 3 times 4.333 is 12.999, so
    // 13.00, where a unit cost rounded first would give 12.99.
    const Case cases[] = {
        {"mode 1 rounds the net unit price", 1, 2, " ", 3, 10.555, 10, 4.333, 28.50, 13.0, 3.18},
        {"mode 2 rounds the net line", 2, 2, " ", 3, 10.555, 10, 4.333, 28.50, 13.0, 3.17},
        {"decimals below 2 count as 2", 2, 0, " ", 3, 10.555, 10, 0, 28.50, 0, 3.17},
        {"three decimals", 2, 3, " ", 3, 10.555, 10, 0, 28.499, 0, 3.167},
        {"no discount", 1, 2, " ", 2, 1.005, 0, 0, 2.02, 0, 0.0},
        {"alternative position", 1, 2, "W", 3, 10.555, 10, 4.333, 0, 0, {}},
        {"alternative position, mode 2", 2, 2, "W", 1e6, 5, 0, 1, 0, 0, {}},
        {"another amount mode", 3, 2, " ", 3, 10.555, 10, 4.333, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Mode and decimals are not parameters: the function takes them from the current project,
        // so they have to be set before each call.
        zk::currentProject().gRabBerArt = c.modus;
        zk::currentProject().gProjNk = c.nk;
        // None of the cases expects -1, so a result that was not written shows. The text in
        // `rabatt` does the same for the cases that must leave it alone.
        double betrag = -1, kosten = -1;
        QVariant rabatt = QStringLiteral("vorher");
        modZk4_01::RechneZkBetrag(c.wp, c.menge, c.ep, c.rab, c.ek, betrag, kosten, rabatt);
        EXPECT_DOUBLE_EQ(betrag, c.betrag);
        EXPECT_DOUBLE_EQ(kosten, c.kosten);
        if (c.rabatt.isValid())
            EXPECT_DOUBLE_EQ(rabatt.toDouble(), c.rabatt.toDouble());
        else
            EXPECT_EQ(rabatt, QVariant(QStringLiteral("vorher")));
    }
}

TEST_F(RechneZkBetrag, AnOverflowIsReportedAndGivesZero) {
    for (const qint16 modus : {qint16(1), qint16(2)}) {
        zk::currentProject().gRabBerArt = modus;
        ui().expectMessage(QStringLiteral("RechneZkBetrag"));
        double betrag = -1, kosten = -1;
        QVariant rabatt = 5.0;
        // 1e300 times 1e300 is far above the largest double, about 1.8e308. Here the discount is
        // set to 0 as well, unlike the cases above that leave it as it was.
        modZk4_01::RechneZkBetrag(QStringLiteral(" "), 1e300, 1e300, 10, 1, betrag, kosten, rabatt);
        EXPECT_EQ(betrag, 0);
        EXPECT_EQ(kosten, 0);
        EXPECT_EQ(rabatt, QVariant(qint16(0)));
    }
}

TEST_F(Positionen, AFailedWriteAtAnyStepOfASaveIsReportedAndLeavesTheChainWhole) {
    // 20 positions saved; then 35 changed ones over the same blocks and new ones.
    QList<PosSatz> alt{PosSatz{}}, neu{PosSatz{}};
    for (int i = 1; i <= 20; ++i) alt << position(i);
    // Numbered from 101 to 135, so no new position can be mistaken for one of the old 20.
    for (int i = 1; i <= 35; ++i) neu << position(100 + i);
    QList<qint32> bloecke{0, 0};
    qint16 anzahl = 20;
    ASSERT_TRUE(modZk4_01::PositionenLesenSchreiben(2, QStringLiteral("A"), kNr, kanal, hoechster, alt,
                                                    bloecke, anzahl)
                    .ok);
    const qint32 head = bloecke.at(1);
    QList<PosSatz> gelesen;
    ASSERT_TRUE(load(head, 50, gelesen, anzahl).ok);
    // The blocks of the saved chain, kept as the starting point for every later save. Each attempt
    // works on a copy, because a save changes the list it is given.
    const QList<qint32> altBloecke = bloecke;
    close();
    const QByteArray vorher = zk::test::ReadFile(path(QStringLiteral("P.Z5F")));
    int schritte = 0;
    // Round k lets the k-th change to the file fail. Every round first puts back the file as it
    // was, so k counts the steps of the same save. The bound 200 only ends the loop if no round
    // gets through without a failure.
    for (int k = 1; k < 200; ++k) {
        SCOPED_TRACE(k);
        close();
        zk::test::WriteFile(path(QStringLiteral("P.Z5F")), vorher);
        open(path(QStringLiteral("P.Z5F")));
        StoreTest::CountingHandler handler;
        modZk4_01::PositionenErgebnis e;
        int fehler = 0;
        {
            // The handler and the faulty file access hold just for this block. The walk, the load
            // and the second save below run with normal access again.
            const zk::StorageErrorHandlerSlot::Borrow useHandler(handler);
            zk::test::FaultyFileIoScope io;
            io->failAt(zk::test::FaultyFileIo::Op::AnyChange, k, EIO);
            QList<qint32> b = altBloecke;
            qint16 n = 35;
            e = modZk4_01::PositionenLesenSchreiben(2, QStringLiteral("A"), kNr, kanal, hoechster, neu, b, n);
            fehler = io->failures();
        }
        // No failure means that the save had fewer than k steps and went through. Had it 5, round
        // 6 would be the first to get here, and `schritte` becomes 5.
        if (fehler == 0) {
            EXPECT_TRUE(e.ok);
            schritte = k - 1;
            break;
        }
        EXPECT_FALSE(e.ok) << "the caller is told";
        EXPECT_GE(handler.count, 1) << "and the user";
        // The chain holds the old or the new positions and reads without a message.
        const ChainTest::Walk w = walk(head, false);
        EXPECT_TRUE(w.error.isEmpty()) << w.error.toStdString();
        EXPECT_TRUE(w.blocks.size() == 20 || w.blocks.size() == 35) << w.blocks.size();
        ASSERT_TRUE(load(head, 50, gelesen, anzahl).ok);
        EXPECT_TRUE(anzahl == 20 || anzahl == 35) << anzahl;
        // Saving again succeeds and gives the new positions.
        QList<qint32> b = altBloecke;
        qint16 n = 35;
        ASSERT_TRUE(
            modZk4_01::PositionenLesenSchreiben(2, QStringLiteral("A"), kNr, kanal, hoechster, neu, b, n).ok);
        ASSERT_TRUE(load(b.at(1), 50, gelesen, anzahl).ok);
        ASSERT_EQ(anzahl, 35);
        // Compared as stored lines, since loaded texts are filled with blanks up to their field
        // width and the ones in `neu` are not.
        for (int i = 1; i <= 35; ++i)
            EXPECT_EQ(modZk4_01::PositionZuZeile(gelesen.at(i)), modZk4_01::PositionZuZeile(neu.at(i))) << i;
    }
    // Stays 0 if the loop ran out without a complete save, so this also catches a bound that has
    // become too small.
    EXPECT_GE(schritte, 2) << "a failure was walked through every write of the save";
    std::cout << "[ positions ] " << schritte << " writes, each failed once\n";
}

}  // namespace PositionenTestDetail
