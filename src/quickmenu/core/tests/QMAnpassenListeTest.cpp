#include "base/core/AnsiCodec.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Registry.h"
#include "quickmenu/core/QMAnpassenListe.h"
#include "quickmenu/core/QuickMenueCls.h"
#include "quickmenu/core/tests/QuickMenuFixture.h"

namespace {

class CustomisingList : public zk::test::QuickMenuFixture {
protected:
    CustomisingList() {
        model.CreateArrays(false);
        liste.fill(model);
    }
    QStringList GroupKeys(const QString& group) const {
        QStringList keys;
        bool in = false;
        for (const zk::QMPanelItem& it : liste.items()) {
            if (it.art == zk::QMPanelItem::Gruppe) {
                in = it.key == group;
                continue;
            }
            if (in) keys << it.key;
        }
        return keys;
    }
    QuickMenueCls model;
    zk::QMAnpassenListe liste;
};

TEST_F(CustomisingList, FilledFromTheModel) {
    ASSERT_EQ(liste.count(), 3 + 32 + 6);
    EXPECT_EQ(liste.item(0).key, QStringLiteral("Zk4_BEA"));
    EXPECT_EQ(liste.item(1).value, QStringLiteral("Ja"));
    EXPECT_EQ(liste.item(liste.placeOf(QStringLiteral("Zk4_BEA_11"))).value, QStringLiteral("Nein"));
    const zk::QMPanelItem& gesperrt = liste.item(liste.placeOf(QStringLiteral("Zk4_VERK_05")));
    EXPECT_EQ(gesperrt.art, zk::QMPanelItem::Gesperrt);
    EXPECT_FALSE(gesperrt.enabled);
    EXPECT_EQ(gesperrt.value, zk::Txt(23087));
    EXPECT_TRUE(liste.item(liste.count() - 6).key.isEmpty());
    EXPECT_EQ(liste.item(liste.count() - 1).key, QStringLiteral("QMStyle"));
    EXPECT_EQ(liste.item(liste.count() - 1).value, zk::kQMStilBaum);
}

TEST_F(CustomisingList, EntriesMoveOnlyWithinTheirGroup) {
    const int first = liste.placeOf(QStringLiteral("Zk4_VW_01"));
    EXPECT_EQ(liste.moveUp(first), first);  // first entry of its group
    EXPECT_EQ(liste.moveDown(first), first + 1);
    EXPECT_EQ(GroupKeys(QStringLiteral("Zk4_VW")).mid(0, 2), (QStringList{"Zk4_VW_02", "Zk4_VW_01"}));
    const int last = liste.placeOf(QStringLiteral("Zk4_VW_06"));
    EXPECT_EQ(liste.moveDown(last), last);
    EXPECT_EQ(liste.moveUp(0), 0);  // a group header
    const int setting = liste.placeOf(QStringLiteral("QMVg"));
    EXPECT_EQ(liste.moveUp(setting), setting);
    EXPECT_EQ(liste.moveDown(-1), -1);
    const int verk12 = liste.placeOf(QStringLiteral("Zk4_VERK_12"));
    EXPECT_EQ(liste.moveDown(verk12), verk12);  // the settings header follows
}

TEST_F(CustomisingList, ProfileHoldsSwitchesPlacesAndTheSettingsTexts) {
    const QString file = path(QStringLiteral("mein.QMSPR"));
    liste.moveDown(liste.placeOf(QStringLiteral("Zk4_BEA_01")));
    liste.setValue(liste.placeOf(QStringLiteral("Zk4_BEA_02")), QStringLiteral("Nein"));
    liste.setValue(liste.placeOf(QStringLiteral("QMHGGrafik")), QStringLiteral("/bilder/hg.bmp"));
    ui().expectMessage(QStringLiteral("Das Profil wurde in „") + file);
    ASSERT_TRUE(liste.saveProfile(file));
    const QString text = zk::FromAnsi(zk::test::ReadFile(file));
    EXPECT_TRUE(
        text.startsWith(QStringLiteral("[Zk4_BEA]\r\nZk4_BEA_02=0\r\nZk4_BEA_02_Pos=1\r\nZk4_BEA_01=-1\r\n"
                                       "Zk4_BEA_01_Pos=2\r\nZk4_BEA_03=-1\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("Zk4_VERK_05=0\r\nZk4_VERK_05_Pos=5\r\n")));
    // The settings: five lines without places; picture and style as their texts.
    EXPECT_TRUE(
        text.endsWith(QStringLiteral("[Einstellungen]\r\nQMShow=-1\r\nQMVg=-1\r\nQMLProj=-1\r\n"
                                     "QMHGGrafik=/bilder/hg.bmp\r\nQMStyle=Velmar Tavolin.6\r\n")));
    EXPECT_EQ(text.count(QStringLiteral("_Pos=")), 32);
}

TEST_F(CustomisingList, LoadingAProfileRebuildsSwitchesAndOrder) {
    const QString file = path(QStringLiteral("p.QMSPR"));
    zk::test::WriteFile(file,
                        "[Zk4_VW]\r\nZk4_VW_01=-1\r\nZk4_VW_01_Pos=3\r\nZk4_VW_02=0\r\nZk4_VW_02_Pos=1\r\n"
                        "Zk4_VW_03=-1\r\nZk4_VW_03_Pos=0\r\nZk4_VW_04=-1\r\nZk4_VW_04_Pos=7\r\n"
                        "Zk4_VW_05=-1\r\nZk4_VW_05_Pos=abc\r\nZk4_VW_06=-1\r\n"
                        "[Zk4_VERK]\r\nZk4_VERK_05=-1\r\nZk4_VERK_05_Pos=1\r\n"
                        "[Einstellungen]\r\nQMShow=0\r\n");
    liste.loadProfile(file);
    EXPECT_EQ(GroupKeys(QStringLiteral("Zk4_VW")),
              (QStringList{"Zk4_VW_02", "Zk4_VW_03", "Zk4_VW_01", "Zk4_VW_04", "Zk4_VW_05", "Zk4_VW_06"}));
    EXPECT_EQ(liste.item(liste.placeOf(QStringLiteral("Zk4_VW_02"))).value, QStringLiteral("Nein"));
    EXPECT_EQ(liste.item(liste.placeOf(QStringLiteral("Zk4_VW_01"))).value, QStringLiteral("Ja"));
    // A group without a section hides its available entries.
    EXPECT_EQ(liste.item(liste.placeOf(QStringLiteral("Zk4_BEA_01"))).value, QStringLiteral("Nein"));
    // An unavailable entry keeps its value but takes its place.
    EXPECT_EQ(GroupKeys(QStringLiteral("Zk4_VERK")).first(), QStringLiteral("Zk4_VERK_05"));
    EXPECT_EQ(liste.item(liste.placeOf(QStringLiteral("Zk4_VERK_05"))).value, zk::Txt(23087));
    // The settings are not loaded.
    EXPECT_EQ(liste.item(liste.placeOf(QStringLiteral("QMShow"))).value, QStringLiteral("Ja"));
}

TEST_F(CustomisingList, ClosingStoresSwitchesPositionsAndSettings) {
    liste.moveUp(liste.placeOf(QStringLiteral("Zk4_VW_03")));
    liste.setValue(liste.placeOf(QStringLiteral("Zk4_VW_01")), QStringLiteral("Nein"));
    liste.setValue(liste.placeOf(QStringLiteral("QMVg")), QStringLiteral("Nein"));
    liste.setValue(liste.placeOf(QStringLiteral("QMStyle")), zk::kQMStilKlassisch);
    liste.apply(model);
    const QString key = QuickMenueCls::RegistryKey();
    const auto get = [&](const char* name) {
        return BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, key, QString::fromUtf8(name))
            .toString();
    };
    EXPECT_EQ(get("Zk4_VW_01"), QStringLiteral("0"));
    EXPECT_EQ(get("Zk4_VW_03_Pos"), QStringLiteral("2"));
    EXPECT_EQ(get("Zk4_VW_02_Pos"), QStringLiteral("3"));
    EXPECT_EQ(get("Zk4_VERK_05"), QStringLiteral("0"));  // unavailable: its value is not the yes word
    EXPECT_FALSE(model.QMOnTop());
    EXPECT_TRUE(model.QMShow());
    EXPECT_EQ(model.QMStyle(), zk::kQMStilKlassisch);
    QuickMenueCls neu;
    neu.CreateArrays(false);
    EXPECT_EQ(neu.eintraege(1)[1].key, QStringLiteral("Zk4_VW_03"));
    EXPECT_FALSE(neu.eintraege(1)[0].visible);
}

}  // namespace
