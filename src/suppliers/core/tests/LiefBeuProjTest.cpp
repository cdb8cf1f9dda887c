// The project-side assessments: the table read from and written to chain
// "l" byte for byte, whole groups of three lines, lines beyond the table
// kept, the property conversions and the refused index.
#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/FieldPacking.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/FieldAccess.h"
#include "base/storage/RecordFileStore.h"
#include "suppliers/core/tests/LieferantenFixture.h"

namespace LiefBeuProjTest {

// Tests of the project table through two paths: the properties of ADRV3Cls on one side, and raw
// access to the same files through kette() and zeilen() on the other. A mistake made alike in
// reading and writing would not show without the raw side.
class Projekt : public LieferantenTest::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        // The project is a path without an extension; kette() and zeilen() append .PLV for the
        // file with the head and .PLT for the chain.
        zk::currentProject().gProjekt = path(QStringLiteral("P1"));
    }
    // Writes `n` lines as chain "l" of the project and its head into record 6.
    void kette(const QStringList& zeilen) {
        QString plv = zk::currentProject().gProjekt + QStringLiteral(".PLV");
        QString plt = zk::currentProject().gProjekt + QStringLiteral(".PLT");
        qint16 v = 0, t = 0;
        qint32 vi = 0, ti = 0;
        bool vo = false, to = false;
        ASSERT_TRUE(BIBModul01::DB_Open(plv, 100, v, vi, vo));
        ASSERT_TRUE(BIBModul01::DB_Open(plt, 200, t, ti, to));
        // Chain lines count from 1, so an empty string takes index 0. With 6 lines, l has 7
        // elements and bloecke 8, while anzahl stays 6.
        QStringList l{QString()};
        l << zeilen;
        QList<qint32> bloecke(l.size() + 1, 0);
        qint16 anzahl = static_cast<qint16>(zeilen.size());
        ASSERT_TRUE(BIBModul01::DB_Folgedaten(2, QString(), 117, QStringLiteral("l"), QString(), t, ti, l,
                                              bloecke, anzahl));
        // bloecke[1] is the chain's first block after the write. Position 123 counts from 1, so
        // zeilen() finds the same four bytes at offset 122.
        ASSERT_TRUE(BIBModul01::DB_WriteByte(v, 6, 384, 123, 4, QVariant::fromValue<qint32>(bloecke[1])));
        BIBModul01::DB_Close(v, vo);
        BIBModul01::DB_Close(t, to);
    }
    // The lines of chain "l" as they stand.
    QStringList zeilen() {
        QString plv = zk::currentProject().gProjekt + QStringLiteral(".PLV");
        QString plt = zk::currentProject().gProjekt + QStringLiteral(".PLT");
        qint16 v = 0, t = 0;
        qint32 vi = 0, ti = 0;
        bool vo = false, to = false;
        EXPECT_TRUE(BIBModul01::DB_Open(plv, 102, v, vi, vo));
        EXPECT_TRUE(BIBModul01::DB_Open(plt, 200, t, ti, to));
        QByteArray satz(384, '\0');
        (void)zk::storage::GetRecord(v, 6, satz);
        // Index 0 stays unused here too, which leaves room for 399 lines; the longest chain in
        // these tests has 153.
        QStringList l(400);
        QList<qint32> bloecke(402, 0);
        bloecke[1] = zk::CVL(satz.mid(122, 4));
        qint16 anzahl = 0;
        // A head of 0 or 1 counts as no chain: nothing is read, anzahl stays 0 and the result is
        // empty.
        if (bloecke[1] > 1) {
            EXPECT_TRUE(BIBModul01::DB_Folgedaten(1, QString(), 117, QStringLiteral("l"), QString(), t, ti, l,
                                                  bloecke, anzahl));
        }
        BIBModul01::DB_Close(v, vo);
        BIBModul01::DB_Close(t, to);
        return l.mid(1, anzahl);
    }
    // Line `i` (from 0) of a chain: the third line of each group holds no
    // text head (blanks and NULs), the others a letter throughout.
    static QString zeile(int i, char c) {
        // Both branches give 117 characters, the line length passed to DB_Folgedaten. In the third
        // line the text head at offset 32 falls among the NULs and reads as 0; a letter there
        // would read as a block number.
        return i % 3 == 2 ? QString(6, u' ') + QString(111, QChar(0)) : QString(117, QChar::fromLatin1(c));
    }
};

TEST_F(Projekt, AnAssessmentWrittenByteForByteAndReadBack) {
    store->OpenLiefBeuProj();
    store->GetLiefBeuProj();
    EXPECT_EQ(store->AnzLiefBeuProj(), 0);  // record 6 holds 0
    store->AnzLiefBeuProj(1);
    store->AdrMatch(1, QStringLiteral("MEIER"));
    store->Baust(1, QStringLiteral("Schule"));
    store->eUser(1, QStringLiteral("AB"));
    store->Edat(1, QStringLiteral("01.01.1980"));  // day 0: reads back empty
    store->uDat(1, QStringLiteral("05.03.2024"));
    store->Note(1, 3, 2.5f);
    store->GesNote(1, 1.005f);  // the single just below 1.005: 100
    store->LstEdtUser(1, QStringLiteral("CD"));
    ASSERT_TRUE(store->PutLiefBeuProj());
    store->CloseLiefBeuProj();
    const QStringList l = zeilen();
    ASSERT_EQ(l.size(), 3);
    const QByteArray z1 = zk::ToAnsi(l[0]), z2 = zk::ToAnsi(l[1]), z3 = zk::ToAnsi(l[2]);
    // The widths add up to one line: 10 for the key, 43 for the site, 45 blanks and 19 zero bytes
    // make 117.
    EXPECT_EQ(z1, QByteArray("MEIER     ") + QByteArray("Schule").leftJustified(43, ' ') +
                      QByteArray(45, ' ') + QByteArray(19, '\0'));
    EXPECT_EQ(z2.mid(90, 6), QByteArray("AB    "));
    // 01.01.1980 is day 0 and is stored as four zero bytes, which is why Edat comes back as an
    // empty string below.
    EXPECT_EQ(z2.mid(96, 4), QByteArray(4, '\0'));
    EXPECT_EQ(z2.mid(110), QByteArray(7, '\0'));
    EXPECT_EQ(z3.left(10), QByteArray(6, ' ') + QByteArray(4, '\0'));
    // Notes are stored in hundredths, two bytes each from offset 10: note 3 is at 10 + 2 * 2 = 14,
    // and the total follows the ten notes at 30.
    EXPECT_EQ(zk::CVI(z3.mid(14, 2)), 250);  // note 3 at position 15
    EXPECT_EQ(zk::CVI(z3.mid(30, 2)), 100);
    EXPECT_EQ(zk::CVL(z3.mid(32, 4)), 0);  // no text
    EXPECT_EQ(z3.mid(100, 6), QByteArray("CD    "));

    // A second object has to take its values from the files, so nothing held in store's memory can
    // make these checks pass.
    ADRV3Cls neu;
    neu.OpenLiefBeuProj();
    neu.GetLiefBeuProj();
    ASSERT_EQ(neu.AnzLiefBeuProj(), 1);
    EXPECT_EQ(neu.AdrMatch(1), QStringLiteral("MEIER"));
    EXPECT_EQ(neu.Edat(1), QString());
    EXPECT_EQ(neu.uDat(1), QStringLiteral("05.03.2024"));
    EXPECT_FLOAT_EQ(neu.Note(1, 3), 2.5f);
    // The stored 100 hundredths come back as 1.0, not as the 1.005 that was set.
    EXPECT_FLOAT_EQ(neu.GesNote(1), 1.0f);
    // Index 51 and note 11 are refused: traced, nothing read or written.
    EXPECT_EQ(neu.AdrMatch(51), QString());
    neu.Note(1, 11, 3.0f);
    EXPECT_FLOAT_EQ(neu.Note(1, 11), 0.0f);
    neu.CloseLiefBeuProj();
}

TEST_F(Projekt, WholeGroupsOfThreeLines) {
    // Each pair is a line count and the assessments expected from it: 6, 7 and 8 lines all hold
    // two whole groups.
    for (const auto& [n, anzahl] : {std::pair{6, 2}, std::pair{7, 2}, std::pair{8, 2}}) {
        QStringList l;
        for (int i = 0; i < n; ++i) l << zeile(i, static_cast<char>('a' + i));
        kette(l);
        ADRV3Cls s;
        s.OpenLiefBeuProj();
        s.GetLiefBeuProj();
        EXPECT_EQ(s.AnzLiefBeuProj(), anzahl) << n;
        // The second assessment starts at line index 3, which zeile() fills with 'd'; the key is
        // its first ten characters.
        EXPECT_EQ(s.AdrMatch(2), QStringLiteral("dddddddddd")) << n;
        ASSERT_TRUE(s.PutLiefBeuProj());
        s.CloseLiefBeuProj();
        // Writing gives 2 * 3 lines, so the one or two lines of an incomplete group are gone
        // afterwards.
        EXPECT_EQ(zeilen().size(), 6) << n;
    }
}

TEST_F(Projekt, LinesBeyondTheTableAreKept) {
    QStringList l;
    // 153 lines are 51 groups, one more than the table's 50.
    for (int i = 0; i < 153; ++i) l << zeile(i, static_cast<char>('A' + i % 26));
    kette(l);
    ADRV3Cls s;
    s.OpenLiefBeuProj();
    s.GetLiefBeuProj();
    EXPECT_EQ(s.AnzLiefBeuProj(), 50);
    // The last entry of the table is changed because its lines stand directly before the ones that
    // must survive.
    s.SubBL(50, QStringLiteral("neu"));
    ASSERT_TRUE(s.PutLiefBeuProj());
    s.CloseLiefBeuProj();
    const QStringList danach = zeilen();
    ASSERT_EQ(danach.size(), 153);
    EXPECT_EQ(danach.mid(150), l.mid(150));
    // Assessment 50 starts at line (50 - 1) * 3 = 147, with SubBL at offset 68.
    EXPECT_EQ(danach[147].mid(68, 3), QStringLiteral("neu"));
}

TEST_F(Projekt, NewEntriesTextsGoIntoNewBlocks) {
    store->OpenLiefBeuProj();
    store->GetLiefBeuProj();
    store->AnzLiefBeuProj(2);
    store->AdrMatch(1, QStringLiteral("A"));
    store->LiefBeurtText(1, QStringLiteral("Erster Text"));
    store->AdrMatch(2, QStringLiteral("B"));
    ASSERT_TRUE(store->PutLiefBeuProj());
    // Reloading makes the second write start from the text heads as stored. The text of entry 1
    // has to survive that write although only entry 3 is new.
    store->GetLiefBeuProj();
    store->AnzLiefBeuProj(3);
    store->AdrMatch(3, QStringLiteral("C"));
    store->LiefBeurtText(3, QStringLiteral("Dritter Text"));
    ASSERT_TRUE(store->PutLiefBeuProj());
    store->CloseLiefBeuProj();
    EXPECT_EQ(zeilen().size(), 9);
    ADRV3Cls neu;
    neu.OpenLiefBeuProj();
    neu.GetLiefBeuProj();
    EXPECT_EQ(neu.LiefBeurtText(1), QStringLiteral("Erster Text"));
    // Entry 2 never got a text and must not pick up that of a neighbour.
    EXPECT_EQ(neu.LiefBeurtText(2), QString());
    EXPECT_EQ(neu.LiefBeurtText(3), QStringLiteral("Dritter Text"));
    neu.CloseLiefBeuProj();
}

}  // namespace LiefBeuProjTest
