// The customer-module records as taking invoices over uses them.
#include <gtest/gtest.h>

#include "base/core/QuickPak.h"
#include "base/storage/tests/StoreTestSupport.h"
#include "internal/core/Liz2004Cls.h"
#include "internal/core/tests/LizenzTestSupport.h"
#include "testsupport/Fixture.h"

namespace Liz2004ClsTestDetail {

using LizenzTest::Modul;

class Liz2004 : public zk::test::Fixture {
protected:
    void SetUp() override {
        LizenzTest::Anlegen(folder() + QStringLiteral("/"), path(QStringLiteral("PL")),
                            {{QStringLiteral("HUBER"), {Modul("ZK4", 1, 100), Modul("ZK4-LV", 2, 100)}},
                             {QStringLiteral("MAIER"),
                              {Modul("ZK4", 2, 100), Modul("ZK4", 1, 500), Modul("PA-BAU", 1, 100, "P1"),
                               Modul("ADR", 1, 100, "P1"), Modul("ADR", 1, 100, "", " "),
                               Modul("ADR", 1, 100), Modul("", 0, 0), Modul("ADR", 1, 100)}},
                             {QStringLiteral("ZACH"), {}}});
    }
};

TEST_F(Liz2004, FindsReadsAndWritesACustomer) {
    Liz2004Cls liz;
    ASSERT_TRUE(liz.OpenLizenz());
    EXPECT_EQ(liz.LIVInd(), 4);
    EXPECT_EQ(liz.LizSatzNrvonMatch(QStringLiteral("MAIER")), 3);
    EXPECT_EQ(liz.LizSatzNrvonMatch(QStringLiteral("NIEMAND")), 0);
    qint32 nr = 0;
    qint32 vorher = nr;
    EXPECT_FALSE(liz.PutLizenz(vorher)) << "nothing loaded: nothing written";
    liz.GetLizenz(nr);
    EXPECT_EQ(nr, 2) << "raised to the first header";
    nr = 99;
    liz.GetLizenz(nr);
    EXPECT_EQ(nr, 4) << "lowered to the last header";
    EXPECT_EQ(liz.kopf().Match, QStringLiteral("ZACH      "));
    nr = 2;
    liz.GetLizenz(nr);
    EXPECT_EQ(liz.zeile(2).ModulNr.trimmed(), QStringLiteral("ZK4-LV"));
    EXPECT_TRUE(zk::QPTrim(liz.zeile(3).ModulNr).isEmpty());
    GLTyp::LizZeileSatz z = liz.zeile(2);
    z.WVerBis = 777;
    liz.setZeile(2, z);
    ASSERT_TRUE(liz.PutLizenz(nr));
    liz.CloseLizenz();

    Liz2004Cls wieder;
    ASSERT_TRUE(wieder.OpenLizenz());
    qint32 n2 = 2;
    wieder.GetLizenz(n2);
    EXPECT_EQ(wieder.zeile(2).WVerBis, 777);
    EXPECT_EQ(wieder.zeile(1).toBytes(), Modul("ZK4", 1, 100).toBytes());
    wieder.CloseLizenz();
    EXPECT_TRUE(channels().openChannels().isEmpty());
}

TEST_F(Liz2004, MarksTheMaintainedLinesOfAModuleAsBilled) {
    Liz2004Cls liz;
    ASSERT_TRUE(liz.OpenLizenz());
    qint32 nr = 3;
    liz.GetLizenz(nr);
    QString zk4 = QStringLiteral(" ZK4 ");
    double menge = 2;
    EXPECT_EQ(liz.SetVerrechnet(zk4, menge, 400), 0);
    EXPECT_EQ(liz.zeile(1).WVerBis, 400) << "quantity 2 covers the line of 2";
    EXPECT_EQ(menge, 0.0);
    EXPECT_EQ(liz.zeile(2).WVerBis, 500) << "the walk ended with no quantity left";

    QString adr = QStringLiteral("ADR");
    menge = 5;
    liz.SetVerrechnet(adr, menge, 400);
    EXPECT_EQ(liz.zeile(4).WVerBis, 100) << "part of a package";
    EXPECT_EQ(liz.zeile(5).WVerBis, 100) << "not maintained";
    EXPECT_EQ(liz.zeile(6).WVerBis, 400);
    EXPECT_EQ(liz.zeile(8).WVerBis, 100) << "an empty line ends the walk";
    EXPECT_EQ(menge, 4.0);

    QString paket = QStringLiteral("PA-BAU");
    menge = 0.5;
    liz.SetVerrechnet(paket, menge, 400);
    EXPECT_EQ(liz.zeile(3).WVerBis, 100) << "a quantity below the line's";
    menge = 1;
    liz.SetVerrechnet(paket, menge, 400);
    EXPECT_EQ(liz.zeile(3).WVerBis, 400) << "a package line";
    liz.CloseLizenz();
}

TEST_F(Liz2004, AHeaderWhoseMatchCodeIsGoneIsNotWritten) {
    Liz2004Cls liz;
    ASSERT_TRUE(liz.OpenLizenz());
    qint32 nr = 4;
    liz.GetLizenz(nr);
    // Another user's program deleted the customer meanwhile: record 4 now
    // holds somebody else.
    GLTyp::LizKopfSatz fremd;
    fremd.Match = QStringLiteral("ZZZ       ");
    QString liv = folder() + QStringLiteral("/STAMM___.LIV");
    qint16 k = 0;
    qint32 last = 0;
    bool offen = false;
    ASSERT_TRUE(BIBModul01::DB_Open(liv, 100, k, last, offen));
    ASSERT_TRUE(zk::storage::PutRecord(k, 4, fremd.toBytes()).ok());
    BIBModul01::DB_Close(k, offen);
    ui().expectMessage(QStringLiteral("Datensatz konnte nicht geschrieben werden"));
    EXPECT_FALSE(liz.PutLizenz(nr));
    liz.CloseLizenz();
}

TEST_F(Liz2004, AFieldAnotherCopyChangedMeanwhileStays) {
    Liz2004Cls liz;
    ASSERT_TRUE(liz.OpenLizenz());
    qint32 nr = 2;
    liz.GetLizenz(nr);
    GLTyp::LizZeileSatz z = liz.zeile(1);
    z.WVerBis = 888;
    liz.setZeile(1, z);
    // Another copy sets the customer's sales partner and maintenance percent
    // while this one holds the header it read.
    const QString liv = folder() + QStringLiteral("/STAMM___.LIV");
    ASSERT_EQ(StoreTest::InChild([&] {
                  StoreTest::Opened o = StoreTest::Open(liv, 100);
                  QByteArray satz;
                  if (!zk::storage::GetRecord(o.channel, 2, satz)) return 1;
                  GLTyp::LizKopfSatz k = GLTyp::LizKopfSatz::fromBytes(satz);
                  k.VPartner = QStringLiteral("P7        ");
                  k.WSProz = 15;
                  const bool ok = zk::storage::PutRecord(o.channel, 2, k.toBytes()).ok();
                  StoreTest::Close(o);
                  return ok ? 0 : 2;
              }),
              0);
    ASSERT_TRUE(liz.PutLizenz(nr));
    liz.CloseLizenz();

    Liz2004Cls wieder;
    ASSERT_TRUE(wieder.OpenLizenz());
    qint32 n2 = 2;
    wieder.GetLizenz(n2);
    EXPECT_EQ(wieder.zeile(1).WVerBis, 888);
    EXPECT_EQ(wieder.kopf().VPartner, QStringLiteral("P7        "));
    EXPECT_EQ(wieder.kopf().WSProz, 15.0);
    EXPECT_EQ(wieder.kopf().WDProz, 20.0);
    wieder.CloseLizenz();
}

}  // namespace Liz2004ClsTestDetail
