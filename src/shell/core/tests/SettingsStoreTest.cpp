#include <QDir>
#include <QStandardPaths>

#include "base/core/Session.h"
#include "shell/core/SettingsStore.h"
#include "shell/core/TakeOverSettings.h"
#include "shell/core/tests/ShellFixture.h"

namespace {

class SettingsStore : public zk::test::ShellFixture {
protected:
    zk::Session& s() { return zk::session(); }
    QString ck() { return s().gCommonKey; }
    QString pk() { return s().gProgramKey; }
    // Installation defaults in the machine hive; no previous version.
    void Installation() {
        Machine(ck(), QStringLiteral("glAdrPf"), path(QStringLiteral("adr/")));
        Machine(ck(), QStringLiteral("glUsrHom"), path(QStringLiteral("home/")));
        Machine(ck(), QStringLiteral("glBeep"), QStringLiteral("-1"));
        Machine(pk(), QStringLiteral("glPrjPf"), path(QStringLiteral("prj/")));
        Machine(pk(), QStringLiteral("glStmPf"), path(QStringLiteral("stamm/")));
        QDir().mkpath(path(QStringLiteral("home")));
    }
};

TEST_F(SettingsStore, FirstStartCopiesTheInstallationDefaultsAndReadsThem) {
    Installation();
    ASSERT_TRUE(BIBModul01::G_Init(8.25f));
    // Copied into the user's hive before anything else is read.
    EXPECT_EQ(UserText(ck(), QStringLiteral("glAdrPf")), path(QStringLiteral("adr/")));
    EXPECT_EQ(UserText(ck(), QStringLiteral("glBeep")), QStringLiteral("-1"));
    EXPECT_EQ(UserText(pk(), QStringLiteral("glStmPf")), path(QStringLiteral("stamm/")));
    EXPECT_EQ(s().glAdrPf, path(QStringLiteral("adr/")));
    EXPECT_EQ(s().gTextbausteinPf, path(QStringLiteral("adr/Textbausteine")));
    EXPECT_EQ(s().glPrjPf, path(QStringLiteral("prj/")));
    EXPECT_EQ(s().glBeep, -1);
    EXPECT_EQ(s().glUsrPrjAnz, 4);
    EXPECT_EQ(s().glScreenFont, QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(s().Länderkennung, QStringLiteral("AT"));
    // The temporary folder defaults to the home folder's "Temp/" and is created.
    EXPECT_EQ(s().glTmpPf, path(QStringLiteral("home/Temp/")));
    EXPECT_TRUE(QDir(path(QStringLiteral("home/Temp"))).exists());
    // The write test leaves no value behind, and the offer is switched off.
    EXPECT_TRUE(UserText(pk(), QStringLiteral("~G_Init")).isEmpty());
    EXPECT_EQ(UserText(pk(), QStringLiteral("TakeOverUserSettings")), QStringLiteral("0"));
    EXPECT_EQ(s().gTab, QStringLiteral("\t"));
    EXPECT_EQ(s().gDezimalTrenner, QStringLiteral(","));
}

TEST_F(SettingsStore, SecondStartReadsTheUserHiveOnly) {
    Installation();
    ASSERT_TRUE(BIBModul01::G_Init(8.25f));
    Machine(ck(), QStringLiteral("glAdrPf"), path(QStringLiteral("anders/")));
    User(ck(), QStringLiteral("glBeep"), QStringLiteral("True"));  // not a number: off
    User(ck(), QStringLiteral("glTmpPf"), path(QStringLiteral("tmp/")));
    ASSERT_TRUE(BIBModul01::G_Init(8.25f));
    EXPECT_EQ(s().glAdrPf, path(QStringLiteral("adr/")));
    EXPECT_EQ(s().glBeep, 0);
    EXPECT_EQ(s().glTmpPf, path(QStringLiteral("tmp/")));
    EXPECT_TRUE(QDir(path(QStringLiteral("tmp"))).exists());
}

TEST_F(SettingsStore, DamagedInstallationEndsTheStart) {
    Machine(ck(), QStringLiteral("glBeep"), QStringLiteral("0"));  // the key exists, glAdrPf is missing
    ui().expectMessage(QStringLiteral("fehlenden Registrierungseinträgen"));
    EXPECT_FALSE(BIBModul01::G_Init(8.25f));
    ASSERT_EQ(ui().shownMessages().size(), 1u);
    EXPECT_EQ(ui().shownMessages()[0].title, QStringLiteral("Fehlende Parameter"));
    EXPECT_TRUE(ui().shownMessages()[0].text.contains(s().gProgName + QStringLiteral(".7'")));
}

TEST_F(SettingsStore, MachineWithoutDefaultsGetsTheProgramsOwnFolders) {
    s().glExePf = path(QStringLiteral("share"));
    ASSERT_TRUE(BIBModul01::G_Init(8.25f));
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    EXPECT_TRUE(s().glAdrPf.startsWith(data));
    EXPECT_TRUE(s().glPrjPf.endsWith(QStringLiteral("Projekte/")));
    EXPECT_TRUE(QDir(s().glPrjPf).exists());
    EXPECT_TRUE(QDir(s().glTmpPf).exists());
    EXPECT_EQ(s().glExePf, path(QStringLiteral("share")));  // the folder the program started from
    EXPECT_TRUE(UserText(pk(), QStringLiteral("glExePf")).isEmpty());
}

TEST_F(SettingsStore, CharacterSetsFollowTheInterfaceLanguage) {
    const QString sprache = s().gExeName + QStringLiteral("_Sprache");
    BIBModul01::InitZeichenSaetze();  // first start: no language stored
    EXPECT_TRUE(s().gSprache.isEmpty());
    EXPECT_EQ(s().gZeichenText.size(), 224);
    EXPECT_EQ(s().gZeichenText.front(), QChar(u' '));
    EXPECT_EQ(s().gZeichenText.back(), QChar(u'ÿ'));

    User(pk(), sprache, QStringLiteral("Austria"));
    BIBModul01::InitZeichenSaetze();
    EXPECT_EQ(s().gSprache, QStringLiteral("Austria"));
    EXPECT_TRUE(s().gZeichenText.contains(u'½'));
    EXPECT_FALSE(s().gZeichenText.contains(u'é'));
    EXPECT_FALSE(s().gZeichenMatch.contains(u'ä'));
    EXPECT_EQ(s().gZeichenZahl, QStringLiteral("1234567890+-,. "));
    const int datei = s().gZeichenDatei.size();

    User(pk(), sprache, QStringLiteral("Russland"));
    BIBModul01::InitZeichenSaetze();
    EXPECT_EQ(s().gZeichenText.size(), 224);
    EXPECT_EQ(s().gZeichenDatei.size(), datei + 46 + 4 + 2 + 1 + 24 + 35 + 1);
    EXPECT_TRUE(s().gZeichenDatei.endsWith(u'ÿ'));
}

TEST_F(SettingsStore, EnglishHelpOnlyWhenItsFileExists) {
    s().glExePf = folder();
    s().glHelpLanguage = 1;
    EXPECT_EQ(BIBModul01::HelpFileName(), QStringLiteral("Zk4_7-Help"));
    zk::test::WriteFile(path(QStringLiteral("Zk4_7-Help_E.chm")), "x");
    EXPECT_EQ(BIBModul01::HelpFileName(), QStringLiteral("Zk4_7-Help_E"));
    s().glHelpLanguage = 0;
    EXPECT_EQ(BIBModul01::HelpFileName(), QStringLiteral("Zk4_7-Help"));
}

// Previous version 6.0 installed for the same program folder and used by this user.
class TakeOver : public SettingsStore {
protected:
    void Previous() {
        prev = BIBModul01::VorgaengerProgramKey();
        Machine(prev, QStringLiteral("glExePf"), QStringLiteral("C:/Programme/Alt/"));
        User(prev, QStringLiteral("glExePf"), QStringLiteral("c:/programme/alt/"));
        User(prev, QStringLiteral("glPrjPf"), QStringLiteral("/alt/projekte/"));
        User(prev, QStringLiteral("Favorit1"), QStringLiteral("Kunde"));
        User(prev, QStringLiteral("Tq4_6_Sprache"), QStringLiteral("Deutschland"));
        User(prev + QStringLiteral("\\QMenü"), QStringLiteral("Zk4_BEA_01"), QStringLiteral("-1"));
        User(pk(), QStringLiteral("Favorit2"), QStringLiteral("bleibt"));
    }
    QString prev;
};

TEST_F(TakeOver, YesCopiesThePersonalSettingsOnce) {
    Previous();
    ui().expectMessage(QStringLiteral("frühere Version"), zk::MsgAnswer::vbYes);
    EXPECT_TRUE(BIBModul01::TakeOverPrevVersionUserSettings());
    EXPECT_EQ(ui().shownMessages()[0].title, QStringLiteral("Einstellungen übernehmen"));
    EXPECT_TRUE(ui().shownMessages()[0].text.startsWith(s().gProgName + QStringLiteral(" hat festgestellt")));
    EXPECT_EQ(UserText(pk(), QStringLiteral("glPrjPf")), QStringLiteral("/alt/projekte/"));
    EXPECT_EQ(UserText(pk(), QStringLiteral("Favorit1")), QStringLiteral("Kunde"));
    EXPECT_EQ(UserText(pk(), QStringLiteral("Favorit2")), QStringLiteral("bleibt"));
    EXPECT_TRUE(UserText(pk(), QStringLiteral("glExePf")).isEmpty());        // passed over
    EXPECT_TRUE(UserText(pk(), QStringLiteral("Tq4_6_Sprache")).isEmpty());  // passed over
    EXPECT_EQ(UserText(pk(), QStringLiteral("Zk4_7_Sprache")), QStringLiteral("Deutschland"));
    EXPECT_EQ(UserText(pk(), QStringLiteral("Zk4_7_PRNSprache")), QStringLiteral("Austria"));
    EXPECT_EQ(UserText(pk() + QStringLiteral("\\QMenü"), QStringLiteral("Zk4_BEA_01")), QStringLiteral("-1"));
    EXPECT_EQ(UserText(pk(), QStringLiteral("TakeOverUserSettings")), QStringLiteral("0"));
    EXPECT_TRUE(UserText(ck(), QStringLiteral("glScreenFont")).isEmpty());
    // Never offered again.
    EXPECT_FALSE(BIBModul01::TakeOverPrevVersionUserSettings());
}

TEST_F(TakeOver, NoSwitchesTheOfferOffAndCopiesNothing) {
    Previous();
    ui().expectMessage(QStringLiteral("frühere Version"), zk::MsgAnswer::vbNo);
    EXPECT_FALSE(BIBModul01::TakeOverPrevVersionUserSettings());
    EXPECT_TRUE(UserText(pk(), QStringLiteral("Favorit1")).isEmpty());
    EXPECT_EQ(UserText(pk(), QStringLiteral("TakeOverUserSettings")), QStringLiteral("0"));
    EXPECT_EQ(UserText(prev, QStringLiteral("Favorit1")), QStringLiteral("Kunde"));
}

TEST_F(TakeOver, OtherInstallationOrSwitchedOffAsksNothing) {
    Previous();
    Machine(prev, QStringLiteral("glExePf"), QStringLiteral("/woanders/"));
    EXPECT_FALSE(BIBModul01::TakeOverPrevVersionUserSettings());
    EXPECT_EQ(UserText(pk(), QStringLiteral("TakeOverUserSettings")), QStringLiteral("0"));

    Machine(prev, QStringLiteral("glExePf"), QStringLiteral("C:/Programme/Alt/"));
    EXPECT_FALSE(BIBModul01::TakeOverPrevVersionUserSettings());  // "0": not offered
    User(pk(), QStringLiteral("TakeOverUserSettings"), QStringLiteral("2"));
    EXPECT_FALSE(BIBModul01::TakeOverPrevVersionUserSettings());  // only 1 offers it
}

TEST_F(TakeOver, FirstStartTakesTheAddressFolderEvenWhenTheUserSaysNo) {
    Installation();
    Previous();
    User(BIBModul01::VorgaengerCommonKey(), QStringLiteral("glAdrPf"), QStringLiteral("/alt/adressen/"));
    ui().expectMessage(QStringLiteral("frühere Version"), zk::MsgAnswer::vbNo);
    ASSERT_TRUE(BIBModul01::G_Init(8.25f));
    EXPECT_EQ(s().glAdrPf, QStringLiteral("/alt/adressen/"));
    EXPECT_EQ(s().glPrjPf, path(QStringLiteral("prj/")));
}

}  // namespace
