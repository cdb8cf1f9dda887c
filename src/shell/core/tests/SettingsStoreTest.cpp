/*
 * Checks how the start-up settings are read, defaulted, stored and taken over from a previous
 * version. A test usually fills the machine and user hives through the fixture, calls the function
 * in question, then compares the process-wide settings objects and the user hive with what it
 * expects. The hives have to be filled before G_Init, which reads them during the call; a second
 * G_Init in the same test plays the next program start. The take-over tests add a predecessor's
 * keys and run the offer either alone or as part of G_Init.
 */
#include <QDir>
#include <QStandardPaths>

#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/InputSettings.h"
#include "base/core/LanguageSettings.h"
#include "base/core/NumberSettings.h"
#include "base/core/ProgramIdentity.h"
#include "shell/core/SettingsStore.h"
#include "shell/core/TakeOverSettings.h"
#include "shell/core/tests/ShellFixture.h"

namespace {

// ck() and pk() ask programIdentity() on every call, so the tests write to the same keys as the
// program instead of repeating their names.
class SettingsStore : public zk::test::ShellFixture {
protected:
    QString ck() { return zk::programIdentity().gCommonKey; }
    QString pk() { return zk::programIdentity().gProgramKey; }
    // Installation defaults in the machine hive; no previous version.
    void Installation() {
        Machine(ck(), QStringLiteral("glAdrPf"), path(QStringLiteral("adr/")));
        Machine(ck(), QStringLiteral("glUsrHom"), path(QStringLiteral("home/")));
        Machine(ck(), QStringLiteral("glBeep"), QStringLiteral("-1"));
        Machine(pk(), QStringLiteral("glPrjPf"), path(QStringLiteral("prj/")));
        Machine(pk(), QStringLiteral("glStmPf"), path(QStringLiteral("stamm/")));
        // Only the home folder is created here. The temporary folder below it is left for G_Init
        // to make, which the first-start test checks.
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
    EXPECT_EQ(zk::folderSettings().glAdrPf, path(QStringLiteral("adr/")));
    // Not a stored value: it is derived from glAdrPf, so it moves along with the address folder.
    EXPECT_EQ(zk::folderSettings().gTextbausteinPf, path(QStringLiteral("adr/Textbausteine")));
    EXPECT_EQ(zk::folderSettings().glPrjPf, path(QStringLiteral("prj/")));
    EXPECT_EQ(zk::inputSettings().glBeep, -1);
    // Installation() writes none of the next three values, so 4, the font name and "AT" show the
    // defaults used when the hives say nothing.
    EXPECT_EQ(zk::currentProject().glUsrPrjAnz, 4);
    EXPECT_EQ(zk::inputSettings().glScreenFont, QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(zk::languageSettings().Länderkennung, QStringLiteral("AT"));
    // The temporary folder defaults to the home folder's "Temp/" and is created.
    EXPECT_EQ(zk::folderSettings().glTmpPf, path(QStringLiteral("home/Temp/")));
    EXPECT_TRUE(QDir(path(QStringLiteral("home/Temp"))).exists());
    // The write test leaves no value behind, and the offer is switched off.
    EXPECT_TRUE(UserText(pk(), QStringLiteral("~G_Init")).isEmpty());
    EXPECT_EQ(UserText(pk(), QStringLiteral("TakeOverUserSettings")), QStringLiteral("0"));
    EXPECT_EQ(zk::programIdentity().gTab, QStringLiteral("\t"));
    EXPECT_EQ(zk::numberSettings().gDezimalTrenner, QStringLiteral(","));
}

TEST_F(SettingsStore, SecondStartReadsTheUserHiveOnly) {
    Installation();
    ASSERT_TRUE(BIBModul01::G_Init(8.25f));
    // The machine default changes after the first start. The user's copy has to win, so glAdrPf is
    // still the adr/ folder after the second G_Init.
    Machine(ck(), QStringLiteral("glAdrPf"), path(QStringLiteral("anders/")));
    User(ck(), QStringLiteral("glBeep"), QStringLiteral("True"));  // not a number: off
    // A stored temporary folder takes the place of the default below the home folder, and it is
    // created just the same.
    User(ck(), QStringLiteral("glTmpPf"), path(QStringLiteral("tmp/")));
    ASSERT_TRUE(BIBModul01::G_Init(8.25f));
    EXPECT_EQ(zk::folderSettings().glAdrPf, path(QStringLiteral("adr/")));
    EXPECT_EQ(zk::inputSettings().glBeep, 0);
    EXPECT_EQ(zk::folderSettings().glTmpPf, path(QStringLiteral("tmp/")));
    EXPECT_TRUE(QDir(path(QStringLiteral("tmp"))).exists());
}

TEST_F(SettingsStore, DamagedInstallationEndsTheStart) {
    // One value is enough to make this count as an installation, so the missing glAdrPf is
    // reported and G_Init returns false. With no machine values at all, as in the next test, the
    // program falls back to folders of its own.
    Machine(ck(), QStringLiteral("glBeep"), QStringLiteral("0"));  // the key exists, glAdrPf is missing
    ui().expectMessage(QStringLiteral("fehlenden Registrierungseinträgen"));
    EXPECT_FALSE(BIBModul01::G_Init(8.25f));
    ASSERT_EQ(ui().shownMessages().size(), 1u);
    EXPECT_EQ(ui().shownMessages()[0].title, QStringLiteral("Fehlende Parameter"));
    EXPECT_TRUE(
        ui().shownMessages()[0].text.contains(zk::programIdentity().gProgName + QStringLiteral(".7'")));
}

TEST_F(SettingsStore, MachineWithoutDefaultsGetsTheProgramsOwnFolders) {
    // Set before G_Init, which has to leave it alone: the folder must come out unchanged and must
    // not be written to the user's program key.
    zk::folderSettings().glExePf = path(QStringLiteral("share"));
    ASSERT_TRUE(BIBModul01::G_Init(8.25f));
    // The fixture points XDG_DATA_HOME at a folder of the test, so on Linux the folders created
    // here stay out of the real user's data.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    EXPECT_TRUE(zk::folderSettings().glAdrPf.startsWith(data));
    EXPECT_TRUE(zk::folderSettings().glPrjPf.endsWith(QStringLiteral("Projekte/")));
    EXPECT_TRUE(QDir(zk::folderSettings().glPrjPf).exists());
    EXPECT_TRUE(QDir(zk::folderSettings().glTmpPf).exists());
    EXPECT_EQ(zk::folderSettings().glExePf,
              path(QStringLiteral("share")));  // the folder the program started from
    EXPECT_TRUE(UserText(pk(), QStringLiteral("glExePf")).isEmpty());
}

TEST_F(SettingsStore, CharacterSetsFollowTheInterfaceLanguage) {
    const QString sprache = zk::programIdentity().gExeName + QStringLiteral("_Sprache");
    BIBModul01::InitZeichenSaetze();  // first start: no language stored
    EXPECT_TRUE(zk::languageSettings().gSprache.isEmpty());
    // With a space (code 32) first and ÿ (code 255) last, the full set has 255 - 32 + 1 = 224
    // characters.
    EXPECT_EQ(zk::inputSettings().gZeichenText.size(), 224);
    EXPECT_EQ(zk::inputSettings().gZeichenText.front(), QChar(u' '));
    EXPECT_EQ(zk::inputSettings().gZeichenText.back(), QChar(u'ÿ'));

    User(pk(), sprache, QStringLiteral("Austria"));
    BIBModul01::InitZeichenSaetze();
    EXPECT_EQ(zk::languageSettings().gSprache, QStringLiteral("Austria"));
    // A stored language narrows the sets: for "Austria" the text set holds ½ but no é, and the
    // match set has no ä.
    EXPECT_TRUE(zk::inputSettings().gZeichenText.contains(u'½'));
    EXPECT_FALSE(zk::inputSettings().gZeichenText.contains(u'é'));
    EXPECT_FALSE(zk::inputSettings().gZeichenMatch.contains(u'ä'));
    EXPECT_EQ(zk::inputSettings().gZeichenZahl, QStringLiteral("1234567890+-,. "));
    // Remembered as the base for the next language, whose file set is checked by its growth and
    // not by a fixed size.
    const int datei = zk::inputSettings().gZeichenDatei.size();

    User(pk(), sprache, QStringLiteral("Russland"));
    BIBModul01::InitZeichenSaetze();
    EXPECT_EQ(zk::inputSettings().gZeichenText.size(), 224);
    // The summands make 113, so the file set for "Russland" has to be exactly 113 characters
    // longer than the one for "Austria".
    EXPECT_EQ(zk::inputSettings().gZeichenDatei.size(), datei + 46 + 4 + 2 + 1 + 24 + 35 + 1);
    EXPECT_TRUE(zk::inputSettings().gZeichenDatei.endsWith(u'ÿ'));
}

TEST_F(SettingsStore, EnglishHelpOnlyWhenItsFileExists) {
    // The help file is looked for in the program folder, so that has to be the test's folder
    // before the file is written there.
    zk::folderSettings().glExePf = folder();
    zk::languageSettings().glHelpLanguage = 1;
    // Language 1 alone is not enough: without the .chm file the name stays the one without "_E".
    EXPECT_EQ(BIBModul01::HelpFileName(), QStringLiteral("Zk4_7-Help"));
    zk::test::WriteFile(path(QStringLiteral("Zk4_7-Help_E.chm")), "x");
    EXPECT_EQ(BIBModul01::HelpFileName(), QStringLiteral("Zk4_7-Help_E"));
    // The "_E" file still exists now, so this shows that the language setting decides as well, not
    // just the file.
    zk::languageSettings().glHelpLanguage = 0;
    EXPECT_EQ(BIBModul01::HelpFileName(), QStringLiteral("Zk4_7-Help"));
}

// Previous version 6.0 installed for the same program folder and used by this user.
class TakeOver : public SettingsStore {
protected:
    // Fills the predecessor's keys in both hives and one value of the current version. It has to
    // run before the offer is made, and it sets prev, which the tests use afterwards.
    void Previous() {
        prev = BIBModul01::VorgaengerProgramKey();
        Machine(prev, QStringLiteral("glExePf"), QStringLiteral("C:/Programme/Alt/"));
        // Differs from the machine's entry in upper and lower case only. The offer still has to
        // appear, so the two folders are compared without regard to case.
        User(prev, QStringLiteral("glExePf"), QStringLiteral("c:/programme/alt/"));
        User(prev, QStringLiteral("glPrjPf"), QStringLiteral("/alt/projekte/"));
        User(prev, QStringLiteral("Favorit1"), QStringLiteral("Kunde"));
        // Carries the predecessor's program name as a prefix, so a plain copy would leave a name
        // the current version does not read.
        User(prev, QStringLiteral("Tq4_6_Sprache"), QStringLiteral("Deutschland"));
        User(prev + QStringLiteral("\\QMenü"), QStringLiteral("Zk4_BEA_01"), QStringLiteral("-1"));
        // Belongs to the current version and has no counterpart in the old key; taking over must
        // not clear it.
        User(pk(), QStringLiteral("Favorit2"), QStringLiteral("bleibt"));
    }
    QString prev;
};

TEST_F(TakeOver, YesCopiesThePersonalSettingsOnce) {
    Previous();
    ui().expectMessage(QStringLiteral("frühere Version"), zk::MsgAnswer::vbYes);
    EXPECT_TRUE(BIBModul01::TakeOverPrevVersionUserSettings());
    EXPECT_EQ(ui().shownMessages()[0].title, QStringLiteral("Einstellungen übernehmen"));
    EXPECT_TRUE(ui().shownMessages()[0].text.startsWith(zk::programIdentity().gProgName +
                                                        QStringLiteral(" hat festgestellt")));
    EXPECT_EQ(UserText(pk(), QStringLiteral("glPrjPf")), QStringLiteral("/alt/projekte/"));
    EXPECT_EQ(UserText(pk(), QStringLiteral("Favorit1")), QStringLiteral("Kunde"));
    EXPECT_EQ(UserText(pk(), QStringLiteral("Favorit2")), QStringLiteral("bleibt"));
    EXPECT_TRUE(UserText(pk(), QStringLiteral("glExePf")).isEmpty());        // passed over
    EXPECT_TRUE(UserText(pk(), QStringLiteral("Tq4_6_Sprache")).isEmpty());  // passed over
    // The old language value arrives under the current version's name: Tq4_6_Sprache becomes
    // Zk4_7_Sprache, with the value "Deutschland" kept.
    EXPECT_EQ(UserText(pk(), QStringLiteral("Zk4_7_Sprache")), QStringLiteral("Deutschland"));
    // Previous() stores no printing language, so "Austria" is filled in by the take-over and does
    // not follow the "Deutschland" above.
    EXPECT_EQ(UserText(pk(), QStringLiteral("Zk4_7_PRNSprache")), QStringLiteral("Austria"));
    // Subkeys are copied too, not just the values directly below the program key.
    EXPECT_EQ(UserText(pk() + QStringLiteral("\\QMenü"), QStringLiteral("Zk4_BEA_01")), QStringLiteral("-1"));
    // This stored "0" is what makes the second call below return false.
    EXPECT_EQ(UserText(pk(), QStringLiteral("TakeOverUserSettings")), QStringLiteral("0"));
    EXPECT_TRUE(UserText(ck(), QStringLiteral("glScreenFont")).isEmpty());
    // Never offered again.
    EXPECT_FALSE(BIBModul01::TakeOverPrevVersionUserSettings());
}

// Declining counts as a final answer: the switch goes to "0" just as after a yes, while the
// predecessor's own values stay where they are.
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
    // The machine entry now names another folder than the user's entry, so the old version does
    // not count as the same installation. That alone returns false and also switches the offer
    // off.
    Machine(prev, QStringLiteral("glExePf"), QStringLiteral("/woanders/"));
    EXPECT_FALSE(BIBModul01::TakeOverPrevVersionUserSettings());
    EXPECT_EQ(UserText(pk(), QStringLiteral("TakeOverUserSettings")), QStringLiteral("0"));

    // Makes the folders match again, so that from here on only the stored switch can hold the
    // offer back.
    Machine(prev, QStringLiteral("glExePf"), QStringLiteral("C:/Programme/Alt/"));
    EXPECT_FALSE(BIBModul01::TakeOverPrevVersionUserSettings());  // "0": not offered
    User(pk(), QStringLiteral("TakeOverUserSettings"), QStringLiteral("2"));
    EXPECT_FALSE(BIBModul01::TakeOverPrevVersionUserSettings());  // only 1 offers it
}

// The address folder does not depend on the answer: it comes from the predecessor's common key.
// The project folder does: after a no it is the installation's prj/ and not the old
// /alt/projekte/.
TEST_F(TakeOver, FirstStartTakesTheAddressFolderEvenWhenTheUserSaysNo) {
    Installation();
    Previous();
    User(BIBModul01::VorgaengerCommonKey(), QStringLiteral("glAdrPf"), QStringLiteral("/alt/adressen/"));
    // Queued before G_Init because the question comes up during that call.
    ui().expectMessage(QStringLiteral("frühere Version"), zk::MsgAnswer::vbNo);
    ASSERT_TRUE(BIBModul01::G_Init(8.25f));
    EXPECT_EQ(zk::folderSettings().glAdrPf, QStringLiteral("/alt/adressen/"));
    EXPECT_EQ(zk::folderSettings().glPrjPf, path(QStringLiteral("prj/")));
}

}  // namespace
