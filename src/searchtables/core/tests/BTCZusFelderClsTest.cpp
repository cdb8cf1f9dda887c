// The additional fields of a building-component code: the chain of three
// blocks, its rewrite in place, the cut fields and the empty pointer.
#include "searchtables/core/BTCZusFelderCls.h"
#include "searchtables/core/tests/SuchTabFixture.h"

namespace BTCZusFelderClsTest {

class Felder : public SuchTabTest::Fixture {
protected:
    QString plt() const { return basis() + QStringLiteral(".PLT"); }
    QByteArray block(qint32 n) const { return zk::test::ReadFile(plt()).mid((n - 1) * 128, 128); }
    const QString relink = QStringLiteral("0001").leftJustified(14, u' ');
};

TEST_F(Felder, APointerOfZeroReadsEmpty) {
    SuchTabDatei::Zusatzdatei d;
    ASSERT_TRUE(d.Oeffnen(plt()));
    BTCZusFelderCls f;
    f.A2063_Nummer(QStringLiteral("alt"));
    qint32 ptr = 0;
    EXPECT_TRUE(f.ReadBTCZuatzFelder(ptr, relink, d.kanal, d.letzter));
    EXPECT_EQ(f.A2063_Nummer(), QString());
    EXPECT_EQ(f.A2063_Bezeichnung(), QString());
}

TEST_F(Felder, ANewChainOfThreeBlocksIsRewrittenInPlace) {
    SuchTabDatei::Zusatzdatei d;
    ASSERT_TRUE(d.Oeffnen(plt()));
    BTCZusFelderCls f;
    f.A2063_Nummer(QString(35, u'1'));       // cut at 30
    f.A2063_Bezeichnung(QString(65, u'b'));  // cut at 60
    qint32 ptr = 0;
    ASSERT_TRUE(f.WriteBTCZuatzFelder(relink, ptr, d.kanal, d.letzter));
    EXPECT_EQ(ptr, 2);
    EXPECT_EQ(d.letzter, 4);
    // The joined payloads: the fields and the reserved part, NUL-filled to three lines.
    QByteArray text;
    for (qint32 n = 2; n <= 4; ++n) text += block(n).mid(25, 103);
    const QByteArray erwartet = QByteArray(30, '1') + QByteArray(60, 'b') + QByteArray(100, ' ') +
                                QByteArray(4, '\0') + QByteArray(30, ' ') + QByteArray(16, '\0') +
                                QByteArray(69, '\0');
    EXPECT_EQ(text, erwartet);
    EXPECT_EQ(block(2).mid(11, 14), relink.toLatin1());
    BTCZusFelderCls g;
    ASSERT_TRUE(g.ReadBTCZuatzFelder(ptr, relink, d.kanal, d.letzter));
    EXPECT_EQ(g.A2063_Nummer(), QString(30, u'1'));
    EXPECT_EQ(g.A2063_Bezeichnung(), QString(60, u'b'));
    // A new number after a read: the same blocks, the name kept.
    g.A2063_Nummer(QStringLiteral("B-17"));
    ASSERT_TRUE(g.WriteBTCZuatzFelder(relink, ptr, d.kanal, d.letzter));
    EXPECT_EQ(ptr, 2);
    EXPECT_EQ(d.letzter, 4);
    QByteArray neu;
    for (qint32 n = 2; n <= 4; ++n) neu += block(n).mid(25, 103);
    EXPECT_EQ(neu, QByteArray("B-17").leftJustified(30, ' ') + erwartet.mid(30));
}

TEST_F(Felder, BlankFieldsWriteNoChain) {
    SuchTabDatei::Zusatzdatei d;
    ASSERT_TRUE(d.Oeffnen(plt()));
    BTCZusFelderCls f;
    qint32 ptr = 0;
    ASSERT_TRUE(f.WriteBTCZuatzFelder(relink, ptr, d.kanal, d.letzter));
    EXPECT_EQ(ptr, 0);
    EXPECT_EQ(d.letzter, 1);
}

}  // namespace BTCZusFelderClsTest
