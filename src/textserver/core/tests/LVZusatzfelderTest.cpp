// The additional fields of a bill of quantities: reading and writing chain
// "i" of the project's ".PLT".
#include <QList>
#include <QStringList>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/storage/Chains.h"
#include "base/storage/RecordFileStore.h"
#include "testsupport/Fixture.h"
#include "textserver/core/LVZusatzfelder.h"
#include "textserver/core/TXLVKopf.h"

namespace LVZusatzfelderTest {

using BIBModul01::LVZusatzfeld;
using BIBModul01::LVZusatzfelder;

class LVZusatzfelderFixture : public zk::test::Fixture {
protected:
    // The project path has no extension; the chain code adds ".PLT", and Zeilen opens that same
    // file.
    void SetUp() override {
        zk::test::Fixture::SetUp();
        zk::currentProject().gProjekt = path(QStringLiteral("Bau"));
    }
    // The raw lines of the chain at `kopf`.
    QStringList Zeilen(qint32 kopf) {
        qint16 kanal = 0;
        qint32 hoechster = 0;
        bool offen = false;
        QStringList zeilen;
        QList<qint32> bloecke(2, 0);
        qint16 anzahl = 0;
        // Mode 0 opens the file with records of 117 bytes and fills the channel, the highest block
        // and `offen`, which the later calls need.
        EXPECT_TRUE(BIBModul01::DB_Folgedaten(0, path(QStringLiteral("Bau.PLT")), 117, QStringLiteral("i"),
                                              QString(), kanal, hoechster, zeilen, bloecke, anzahl, &offen));
        // Rows and blocks are counted from 1, with element 0 unused; the chain's head therefore
        // goes into bloecke[1].
        zeilen.resize(31);
        bloecke = QList<qint32>(32, 0);
        bloecke[1] = kopf;
        EXPECT_TRUE(BIBModul01::DB_Folgedaten(1, QString(), 117, QStringLiteral("i"), QString(), kanal,
                                              hoechster, zeilen, bloecke, anzahl));
        BIBModul01::DB_Close(kanal, offen);
        // Skips the unused element 0 and returns as many rows as the read reported.
        return zeilen.mid(1, anzahl);
    }
};

TEST_F(LVZusatzfelderFixture, WrittenFieldsReadBackAndCutToTheirWidths) {
    QList<LVZusatzfeld> felder(20);
    felder[0] = {QStringLiteral("Bauherr"), QStringLiteral("Gemeinde Öd")};
    // Five characters over the name's width of 30 and ten over the value's 60.
    felder[2] = {QString(35, u'N'), QString(70, u'W')};
    QList<qint32> bloecke(21, 0);
    // Mode 2 writes the rows and leaves the new chain's head in bloecke[1]; mode 1 reads from
    // there.
    ASSERT_TRUE(LVZusatzfelder(2, bloecke, felder));
    ASSERT_GT(bloecke[1], 1);
    const QStringList zeilen = Zeilen(bloecke[1]);
    // Row 2 is empty but lies before a filled one, so it is written as a blank line to keep row 3
    // in its place.
    ASSERT_EQ(zeilen.size(), 3);
    EXPECT_EQ(zeilen[1].trimmed(), QString());
    // 30 + 60 + 27 blanks make up the record of 117.
    EXPECT_EQ(zeilen[2].left(117), QString(30, u'N') + QString(60, u'W') + QString(27, u' '));

    // Old content in all 20 rows shows that rows beyond the chain's end are emptied too.
    QList<LVZusatzfeld> gelesen(20, {QStringLiteral("alt"), QStringLiteral("alt")});
    ASSERT_TRUE(LVZusatzfelder(1, bloecke, gelesen));
    EXPECT_EQ(gelesen[0], (LVZusatzfeld{QStringLiteral("Bauherr"), QStringLiteral("Gemeinde Öd")}));
    EXPECT_EQ(gelesen[1], LVZusatzfeld());
    EXPECT_EQ(gelesen[2], (LVZusatzfeld{QString(30, u'N'), QString(60, u'W')}));
    for (int i = 3; i < 20; ++i) EXPECT_EQ(gelesen[i], LVZusatzfeld()) << i;
    EXPECT_EQ(zk::textserver::TXLVKopf::Zusatzfelder(bloecke[1]), gelesen);
}

TEST_F(LVZusatzfelderFixture, OnlyRowsUpToTheLastFilledOneAreWritten) {
    QList<LVZusatzfeld> felder(20);
    // A value without a name counts as filled; index 4 makes five rows.
    felder[4] = {QString(), QStringLiteral("nur Wert")};
    QList<qint32> bloecke(21, 0);
    ASSERT_TRUE(LVZusatzfelder(2, bloecke, felder));
    EXPECT_EQ(Zeilen(bloecke[1]).size(), 5);

    // A name of blanks counts as empty, so no row is left to write and the head goes back to 0.
    felder[4] = {QStringLiteral("  "), QString()};
    ASSERT_TRUE(LVZusatzfelder(2, bloecke, felder));
    EXPECT_EQ(bloecke[1], 0);
}

TEST_F(LVZusatzfelderFixture, AHeadBelowOneEmptiesEveryRow) {
    // The list is longer than the 20 fields, and the surplus rows have to be emptied as well.
    QList<LVZusatzfeld> felder(25, {QStringLiteral("a"), QStringLiteral("b")});
    QList<qint32> bloecke(21, 0);
    ASSERT_TRUE(LVZusatzfelder(1, bloecke, felder));
    for (const LVZusatzfeld& f : felder) EXPECT_EQ(f, LVZusatzfeld());
    // A mode other than reading or writing is refused.
    EXPECT_FALSE(LVZusatzfelder(3, bloecke, felder));
}

}  // namespace LVZusatzfelderTest
