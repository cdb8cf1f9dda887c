// The installation data file: its tables, lists and the bank data a run
// refuses without.
#include <gtest/gtest.h>

#include "base/core/FolderSettings.h"
#include "maintenance/core/WartungsDaten.h"
#include "testsupport/Fixture.h"

namespace WartungsDatenTestDetail {

class Daten : public zk::test::Fixture {
protected:
    void SetUp() override { zk::folderSettings().glAdrPf = folder() + QStringLiteral("/"); }
    void schreiben(const QByteArray& b) {
        zk::test::WriteFile(folder() + QStringLiteral("/Wartungsdaten.ini"), b);
    }
};

TEST_F(Daten, TablesAndListsOfTheFile) {
    schreiben(
        "[Bank]\r\nName=Sparkasse Nord\r\nIBAN=AT61 1904\r\nBIC=SPNOAT21\r\n"
        "[Buchungscode]\r\nK100=WAX\r\n[Partnercode]\r\nK200=PX\r\n"
        "[Vertriebspartner]\r\nBranchen=040; 050 ;;060\r\nStandard=VL\r\n"
        "[Zentralrabatt]\r\nMatchcodes=WOHNBAU;HEIMAT\r\n"
        "[Versionsrabatt]\r\nV 2024=20;10\r\nV 2023=30;\r\nKaputt=x\r\n[Partnernamen]\r\n040=Partner "
        "Ost\r\n");
    const Wartung::WartungsDaten d = Wartung::WartungsDaten::Lesen();
    EXPECT_EQ(d.fehlenderBankSchluessel(), QString());
    EXPECT_EQ(d.bank().iban, QStringLiteral("AT61 1904"));
    EXPECT_EQ(d.buchungscode(QStringLiteral("K100 ")), QStringLiteral("WA"));
    EXPECT_EQ(d.buchungscode(QStringLiteral("K999")), QString());
    EXPECT_EQ(d.partnercode(QStringLiteral("K200")), std::optional<QString>(QStringLiteral("PX")));
    EXPECT_FALSE(d.partnercode(QStringLiteral("K100")));
    EXPECT_EQ(d.partnerBranchen(),
              (QStringList{QStringLiteral("040"), QStringLiteral("050"), QStringLiteral("060")}));
    EXPECT_EQ(d.partnerStandard(), QStringLiteral("VL"));
    EXPECT_EQ(d.genossenschaften().size(), 2);
    ASSERT_TRUE(d.versionsrabatt(QStringLiteral("V 2024")));
    EXPECT_EQ(d.versionsrabatt(QStringLiteral("V 2024"))->variante, std::optional<double>(10));
    EXPECT_FALSE(d.versionsrabatt(QStringLiteral("V 2023"))->variante);
    EXPECT_FALSE(d.versionsrabatt(QStringLiteral("Kaputt")));
    EXPECT_FALSE(d.versionsrabatt(QStringLiteral("V 2000")));
    EXPECT_EQ(d.partnerName(QStringLiteral("040")), QStringLiteral("Partner Ost"));
}

TEST_F(Daten, AMissingFileOrBankKeyIsNamed) {
    EXPECT_EQ(Wartung::WartungsDaten::Lesen().fehlenderBankSchluessel(), QStringLiteral("[Bank] Name"));
    schreiben("[Bank]\r\nName=Sparkasse\r\nIBAN=AT61\r\n");
    EXPECT_EQ(Wartung::WartungsDaten::Lesen().fehlenderBankSchluessel(), QStringLiteral("[Bank] BIC"));
}

}  // namespace WartungsDatenTestDetail
