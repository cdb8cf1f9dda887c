// The additional fields of a measurement sheet's header in the sheets'
// chain file: the record's bytes in its one line, reading back, blocks
// reused, blank records not written, short stored records and a write
// without an open file.
#include <QList>
#include <QStringList>

#include <gtest/gtest.h>

#include "a2063/records/ARAmblZusFelderCls.h"
#include "base/core/AnsiCodec.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/Chains.h"
#include "base/storage/RecordFileStore.h"
#include "testsupport/Fixture.h"

namespace ARAmblZusFelderClsTestDetail {

const QString kBlatt = QStringLiteral("00000007");

class ARAmblZusFelderClsTest : public zk::test::Fixture {
protected:
    void SetUp() override {
        QString p = path(QStringLiteral("BAU.PAF"));
        ASSERT_TRUE(BIBModul01::DB_Open(p, 200, kanal_, hoechster_, offen_));
    }
    void TearDown() override { BIBModul01::DB_Close(kanal_, offen_); }

    // The chain at `anfang` as stored, its lines joined with their fill.
    QByteArray roh(qint32 anfang, qint16& anzahl) {
        QStringList zeilen(101);
        QList<qint32> bloecke(102, 0);
        bloecke[1] = anfang;
        EXPECT_TRUE(BIBModul01::DB_Folgedaten(1, QString(), 109, QStringLiteral("f"), kBlatt, kanal_,
                                              hoechster_, zeilen, bloecke, anzahl));
        QByteArray b;
        for (int i = 1; i <= anzahl; ++i) b += zk::ToAnsi(zeilen.at(i));
        return b;
    }

    qint16 kanal_ = 0;
    qint32 hoechster_ = 0;
    bool offen_ = false;
};

TEST_F(ARAmblZusFelderClsTest, FieldsInTheirPlacesReadBackAndBlocksReused) {
    ARAmblZusFelderCls z;
    z.setA2063_AMBLNr(QStringLiteral("AB-12"));
    z.setA2063_AMBLTitel(QString(70, QLatin1Char('t')));  // cut to 65
    qint32 ptr = 0;
    const qint32 vorher = hoechster_;
    z.WriteAMBLHeaderFelder(kBlatt, ptr, kanal_, hoechster_);
    EXPECT_EQ(ptr, vorher + 1);
    EXPECT_EQ(hoechster_, vorher + 1) << "one line";

    qint16 anzahl = 0;
    const QByteArray b = roh(ptr, anzahl);
    EXPECT_EQ(anzahl, 1);
    EXPECT_EQ(b.left(30), QByteArray("AB-12").leftJustified(30));
    EXPECT_EQ(b.mid(30, 65), QByteArray(65, 't'));
    EXPECT_EQ(b.mid(95), QByteArray(14, '\0')) << "the line filled with NUL";

    ARAmblZusFelderCls g;
    g.ReadAMBLHeaderZuatzFelder(ptr, kBlatt, kanal_, hoechster_);
    EXPECT_EQ(g.A2063_AMBLNr(), QStringLiteral("AB-12"));
    EXPECT_EQ(g.A2063_AMBLTitel(), QString(65, QLatin1Char('t')));

    // A rewrite takes the same block; a later read sets every field anew.
    g.setA2063_AMBLTitel(QStringLiteral("Erdarbeiten"));
    qint32 wieder = ptr;
    g.WriteAMBLHeaderFelder(kBlatt, wieder, kanal_, hoechster_);
    EXPECT_EQ(wieder, ptr);
    EXPECT_EQ(hoechster_, vorher + 1);
    g.ReadAMBLHeaderZuatzFelder(0, kBlatt, kanal_, hoechster_);
    EXPECT_TRUE(g.A2063_AMBLNr().isEmpty());
    g.ReadAMBLHeaderZuatzFelder(ptr, kBlatt, kanal_, hoechster_);
    EXPECT_EQ(g.A2063_AMBLTitel(), QStringLiteral("Erdarbeiten"));
}

TEST_F(ARAmblZusFelderClsTest, BlankRecordWritesNothingAndAFailedWriteKeepsThePointer) {
    ARAmblZusFelderCls leer;
    qint32 ptr = 0;
    const qint32 vorher = hoechster_;
    leer.WriteAMBLHeaderFelder(kBlatt, ptr, kanal_, hoechster_);
    EXPECT_EQ(ptr, 0);
    EXPECT_EQ(hoechster_, vorher);

    // An owner that had a record holds 0 afterwards.
    ARAmblZusFelderCls z;
    z.setA2063_AMBLNr(QStringLiteral("1"));
    z.WriteAMBLHeaderFelder(kBlatt, ptr, kanal_, hoechster_);
    ASSERT_GT(ptr, 1);
    leer.WriteAMBLHeaderFelder(kBlatt, ptr, kanal_, hoechster_);
    EXPECT_EQ(ptr, 0);

    // No open chain file: the pointer stays as it was.
    qint16 keiner = 0;
    qint32 alt = 55;
    z.WriteAMBLHeaderFelder(kBlatt, alt, keiner, hoechster_);
    EXPECT_EQ(alt, 55);
}

TEST_F(ARAmblZusFelderClsTest, ShortStoredRecordReadsAsBlanksAndIsCompletedOnWrite) {
    // A chain of one short line, as an older program left it.
    QList<qint32> bloecke(102, 0);
    QString text = QStringLiteral("NR-9");
    ASSERT_TRUE(
        BIBModul01::DB_TextLines(2, 109, QStringLiteral("f"), kBlatt, kanal_, hoechster_, bloecke, text, 0));
    qint32 ptr = bloecke[1];

    ARAmblZusFelderCls z;
    z.ReadAMBLHeaderZuatzFelder(ptr, kBlatt, kanal_, hoechster_);
    EXPECT_EQ(z.A2063_AMBLNr(), QStringLiteral("NR-9"));
    EXPECT_TRUE(z.A2063_AMBLTitel().isEmpty());

    z.setA2063_AMBLTitel(QStringLiteral("Mauerwerk"));
    z.WriteAMBLHeaderFelder(kBlatt, ptr, kanal_, hoechster_);
    qint16 anzahl = 0;
    const QByteArray b = roh(ptr, anzahl);
    EXPECT_EQ(b.left(30), QByteArray("NR-9").leftJustified(30));
    EXPECT_EQ(b.mid(30, 65), QByteArray("Mauerwerk").leftJustified(65));
}

}  // namespace ARAmblZusFelderClsTestDetail
