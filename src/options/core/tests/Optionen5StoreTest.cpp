// The settings store of the options: every control kind read and written
// back, defaults and edge values, changed globals applied at once.
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/InputSettings.h"
#include "base/core/LanguageSettings.h"
#include "base/core/PrintSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "base/secrets/SecretSettings.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "options/core/tests/OptionenTestSupport.h"
#include "shell/hooks/MainWindowHooks.h"

namespace Optionen5StoreTestDetail {

using OptionenTest::Fixture;

// Adds nothing to the shared fixture and only gives the tests below their suite name.
class Optionen5StoreTest : public Fixture {};

// Runs one full round: globals and stored values are set, the dialog is opened into a model, the
// model is changed and saved, and then both globals and stored values are compared. Both sides
// matter, because a save has to reach the running program as well as the next start.
TEST_F(Optionen5StoreTest, EveryControlKindIsReadAndWrittenBack) {
    zk::folderSettings().glExpPf = QStringLiteral("/daten/export/");
    zk::folderSettings().glAdrPf = folder() + QStringLiteral("/");
    zk::languageSettings().Länderkennung = QStringLiteral("DE");
    // Flags are kept as -1 for on and 0 for off. Switching on glDrDat alone is expected to give
    // FZChk {false, true, false, false}, and glInsert alone gives Chk5 {false, true, false}, which
    // ties each of them to box 1 of its group.
    zk::printSettings().glDrDat = -1;
    zk::inputSettings().glInsert = -1;
    zk::inputSettings().InputOverwritePasteMode = 1;
    // A positive factor selects zoom option 2. The slider shows ten times the factor, so 1.2
    // becomes 12, and the text shows "1,2" with a decimal comma.
    zk::inputSettings().glAnpassen = 1.2;
    setCk("UsrName", QStringLiteral("Hans Maier"));
    setCk("UsrAdr3", QStringLiteral("Linz"));
    setCk("CRMUser", QStringLiteral("hmaier"));
    BIBModul01::GeheimwertSchreiben(zk::programIdentity().gCommonKey, QStringLiteral("CRMPasswort"),
                                    QStringLiteral("geheim"));
    Optionen5Logik logik(schriften);
    zk::OptionenModell m = oeffnen(logik);

    EXPECT_EQ(m.ordner[7].pfad, QStringLiteral("/daten/export/"));
    EXPECT_EQ(m.ordner[10].pfad, zk::folderSettings().glAdrPf);
    EXPECT_EQ(m.E1[0], QStringLiteral("Hans Maier"));
    // The user code is read from glUsr, which SetUp fills with "HM"; this test stores no value for
    // it.
    EXPECT_EQ(m.E1[1], QStringLiteral("HM"));
    EXPECT_EQ(m.E1[4], QStringLiteral("Linz"));
    EXPECT_EQ(m.E1[8], QStringLiteral("DE"));
    EXPECT_EQ(m.E1[9], QStringLiteral("hmaier"));
    EXPECT_EQ(m.E1[10], QStringLiteral("geheim"));
    EXPECT_EQ(m.bildOpt, 2);
    EXPECT_EQ(m.slider, 12);
    EXPECT_EQ(m.L3_10, QStringLiteral("1,2"));
    EXPECT_EQ(m.FZChk, (std::array<bool, 4>{false, true, false, false}));
    EXPECT_EQ(m.Chk5, (std::array<bool, 3>{false, true, false}));
    EXPECT_EQ(m.pasteMode, 1);
    EXPECT_EQ(m.fenster.size(), 12);
    EXPECT_TRUE(m.alleFenster);

    m.ordner[7].pfad = QStringLiteral("/neu/export/");
    m.ordner[10].pfad = QStringLiteral("/neu/adressen/");
    // The blanks around the code must be trimmed on saving, so "  AB " ends up as "AB" in the
    // global and in the store.
    m.E1[1] = QStringLiteral("  AB ");
    m.E1[8] = QStringLiteral("AT");
    m.E1[10] = QStringLiteral("neu geheim");
    // Option 0 stands for the factor -1, so saving has to replace the 1.2 set above even though
    // the slider in the model still holds 12.
    m.bildOpt = 0;
    // Turns glDrPrj on and glDrDat off, the reverse of what was read, so a mix-up of boxes 0 and 1
    // would show.
    m.FZChk = {true, false, true, true};
    m.ChkDoppel = true;
    m.E3 = {QStringLiteral("Zusatz"), QStringLiteral("/logo.bmp"), QString()};
    m.Chk5 = {true, false, true};
    m.pasteMode = 0;
    m.spinMenEntries = 7;
    logik.DatenSchreiben(m);

    EXPECT_EQ(zk::folderSettings().glExpPf, QStringLiteral("/neu/export/"));
    // The common flag of a folder row decides where its path is stored: glExpPf has it false and
    // goes under the program key, glAdrPf has it true and goes under the common key.
    EXPECT_EQ(pk("glExpPf"), QStringLiteral("/neu/export/"));
    EXPECT_EQ(ck("glAdrPf"), QStringLiteral("/neu/adressen/"));
    // This path is derived from the address folder, so saving a new glAdrPf has to rebuild it as
    // "/neu/adressen/" plus "Textbausteine"; otherwise it would keep pointing into the old folder.
    EXPECT_EQ(zk::folderSettings().gTextbausteinPf, QStringLiteral("/neu/adressen/Textbausteine"));
    EXPECT_EQ(zk::programIdentity().glUsr, QStringLiteral("AB"));
    EXPECT_EQ(ck("glUsr"), QStringLiteral("AB"));
    EXPECT_EQ(zk::languageSettings().Länderkennung, QStringLiteral("AT"));
    EXPECT_EQ(pk("Länderkennung"), QStringLiteral("AT"));
    // The password lives in the secret store, never in the settings.
    EXPECT_EQ(BIBModul01::GeheimwertLesen(zk::programIdentity().gCommonKey, QStringLiteral("CRMPasswort")),
              QStringLiteral("neu geheim"));
    EXPECT_TRUE(ck("CRMPasswort").isEmpty());
    EXPECT_EQ(zk::inputSettings().glAnpassen, -1);
    EXPECT_EQ(ck("glAnpassen"), QStringLiteral("-1"));
    EXPECT_EQ(zk::printSettings().glDrPrj, -1);
    EXPECT_EQ(zk::printSettings().glDrDat, 0);
    EXPECT_EQ(ck("glDrPrj"), QStringLiteral("-1"));
    EXPECT_EQ(ck("glDrDat"), QStringLiteral("0"));
    EXPECT_EQ(ck("glPPBund"), QStringLiteral("-1"));
    EXPECT_EQ(zk::printSettings().glPPZusAdr, QStringLiteral("Zusatz"));
    EXPECT_EQ(ck("glPPLogoFile"), QStringLiteral("/logo.bmp"));
    EXPECT_EQ(zk::inputSettings().glFillChars, -1);
    EXPECT_EQ(zk::inputSettings().glSelect, -1);
    EXPECT_EQ(ck("glInsert"), QStringLiteral("0"));
    EXPECT_EQ(zk::inputSettings().InputOverwritePasteMode, 0);
    EXPECT_EQ(zk::currentProject().glUsrPrjAnz, 7);
    EXPECT_EQ(pk("glUsrPrjAnz"), QStringLiteral("7"));
    EXPECT_EQ(ck("glHfE"), QStringLiteral("-2147483643"));
}

// On a first start the address folder holds no register yet: the dialog
// opens without the storage error dialog (the scripted handler fails on any).
TEST_F(Optionen5StoreTest, AFreshAddressFolderOpensWithoutAStorageError) {
    // SetUp has already created the address files in the test's own folder, so the test moves on
    // to another folder that holds none.
    zk::folderSettings().glAdrPf = path(QStringLiteral("neu")) + QStringLiteral("/");
    QDir().mkpath(zk::folderSettings().glAdrPf);
    Optionen5Logik logik(schriften);
    zk::OptionenModell m = oeffnen(logik);
    // Opening the dialog is itself what creates the register; mkpath above made only the empty
    // folder.
    EXPECT_TRUE(QFile::exists(zk::folderSettings().glAdrPf + QStringLiteral("STAMM___.ADR")));
}

// Maps the stored factor to the option and back: -1 gives option 0, 0 gives option 1 and 1.2 gives
// option 2. A factor that fits none of them, such as -0.5, selects nothing (-1), and a save must
// then leave it unchanged instead of forcing an option on it.
TEST_F(Optionen5StoreTest, TheZoomOptionFollowsTheStoredFactor) {
    struct Fall {
        double wert;
        int option;
        const char* geschrieben;
    };
    for (const Fall f : {Fall{-1, 0, "-1"}, Fall{0, 1, "0"}, Fall{1.2, 2, "1,2"}, Fall{-0.5, -1, "-0,5"}}) {
        zk::inputSettings().glAnpassen = f.wert;
        Optionen5Logik logik(schriften);
        zk::OptionenModell m = oeffnen(logik);
        EXPECT_EQ(m.bildOpt, f.option) << f.wert;
        logik.DatenSchreiben(m);
        EXPECT_EQ(ck("glAnpassen"), QString::fromUtf8(f.geschrieben)) << f.wert;
        // The comparison is exact, so a factor worked out again from the slider has to give the
        // very same double. Dividing 12 by 10.0 does that for 1.2, whereas multiplying 12 by 0.1
        // gives a slightly larger number.
        EXPECT_EQ(zk::inputSettings().glAnpassen, f.wert);
    }
}

// The interval is held between 0 and 30, and 0 means that the news is switched off. Text that is
// no number and an empty value both give the default of 5, while numbers outside the range go to
// the nearer end: "45" becomes 30 and "-3" becomes 0.
TEST_F(Optionen5StoreTest, TheNewsIntervalIsKeptInItsRange) {
    struct Fall {
        const char* gespeichert;
        int gezeigt;
    };
    for (const Fall f : {Fall{"abc", 5}, Fall{"45", 30}, Fall{"-3", 0}, Fall{"12", 12}, Fall{"", 5}}) {
        setCk("RSSUpdateInterval", QString::fromUtf8(f.gespeichert));
        Optionen5Logik logik(schriften);
        const zk::OptionenModell m = oeffnen(logik);
        EXPECT_EQ(m.intervall, f.gezeigt) << f.gespeichert;
        EXPECT_EQ(m.news, f.gezeigt != 0) << f.gespeichert;
    }
    // The last loop pass left an empty value in the store, so this model starts from the default
    // interval of 5 with the news on.
    Optionen5Logik logik(schriften);
    zk::OptionenModell m = oeffnen(logik);
    // Unticking sets the interval to 0. Ticking again brings in the default 5 because 0 would mean
    // off, but a value that is already usable, such as the 12 set below, must not be overwritten
    // by the tick.
    Optionen5Logik::Check1_Click(m, false);
    EXPECT_EQ(m.intervall, 0);
    Optionen5Logik::Check1_Click(m, true);
    EXPECT_EQ(m.intervall, 5);
    Optionen5Logik::UpDown1_Change(m, 12);
    Optionen5Logik::Check1_Click(m, true);
    EXPECT_EQ(m.intervall, 12);
    m.news = false;  // unticked: "0" whatever the interval shows
    logik.DatenSchreiben(m);
    EXPECT_EQ(ck("RSSUpdateInterval"), QStringLiteral("0"));
}

// Covers the length limit of the title, the fallback for a cleared title, and the three states of
// the visibility value.
TEST_F(Optionen5StoreTest, TheFreeWebPageTitleAddressAndVisibility) {
    // The text has 25 characters and is cut to the first 20 when it is read, so the following save
    // stores the short form for good.
    setCk("HTMLTitel", QStringLiteral("1234567890123456789012345"));
    setCk("HTMLURL", QStringLiteral("https://example.org/a"));
    setCk("HTMLVisible", QStringLiteral("1"));
    Optionen5Logik logik(schriften);
    zk::OptionenModell m = oeffnen(logik);
    EXPECT_EQ(m.TqTextBox51[1], QStringLiteral("12345678901234567890"));
    EXPECT_TRUE(m.webSeite);
    m.webSeite = false;
    logik.DatenSchreiben(m);
    EXPECT_EQ(ck("HTMLTitel"), QStringLiteral("12345678901234567890"));
    EXPECT_EQ(ck("HTMLVisible"), QStringLiteral("0"));

    // Clearing only the title makes the save put back the default address along with the default
    // title: the example.org address read earlier is replaced although the test did not touch it.
    m.TqTextBox51[1].clear();
    m.webSeite = true;
    logik.DatenSchreiben(m);
    EXPECT_EQ(ck("HTMLTitel"), QStringLiteral("Velmar"));
    EXPECT_EQ(ck("HTMLURL"), QStringLiteral("https://www.velmar.at"));
    EXPECT_EQ(ck("HTMLVisible"), QStringLiteral("1"));

    // Reading takes "0" as hidden and the default "-1" as visible, while a save writes "1" for
    // visible, so code that reads this value has to accept both forms of on.
    setCk("HTMLVisible", QStringLiteral("0"));
    EXPECT_FALSE(oeffnen(logik).webSeite);
    setCk("HTMLVisible", QString());  // missing: the default "-1"
    EXPECT_TRUE(oeffnen(logik).webSeite);
}

// A stored font that is missing from its list is not an error: the selection falls back to entry
// 0, and the next save makes that entry the stored font.
TEST_F(Optionen5StoreTest, FontsNotInTheirListsTakeTheFirstEntry) {
    schriften.namen = {QStringLiteral("Verdana"), QStringLiteral("Arial"), QStringLiteral("Tahoma")};
    zk::inputSettings().glScreenFont = QStringLiteral("Comic");
    zk::printSettings().glPPFont = QStringLiteral("Gibts nicht");
    Optionen5Logik logik(schriften);
    zk::OptionenModell m = oeffnen(logik);
    // The screen list is not simply what is installed. "MS Sans Serif" leads it without being
    // among the installed names, Verdana is installed but not offered, and Tahoma stands before
    // Arial, so the order is not alphabetical as it is in the print list.
    EXPECT_EQ(m.screenFonts, (QStringList{QStringLiteral("MS Sans Serif"), QStringLiteral("Tahoma"),
                                          QStringLiteral("Arial")}));
    EXPECT_EQ(m.screenFontIndex, 0);
    EXPECT_EQ(m.druckFonts,
              (QStringList{QStringLiteral("Arial"), QStringLiteral("Tahoma"), QStringLiteral("Verdana")}));
    EXPECT_EQ(m.druckFontIndex[0], 0);
    EXPECT_EQ(m.druckFontMarke[0], QStringLiteral("ü"));  // Arial passes the check
    logik.DatenSchreiben(m);
    // "Comic" is gone after the save. The print font "Gibts nicht" gives way to Arial in the same
    // manner, which is possible only because Arial passes the width check.
    EXPECT_EQ(zk::inputSettings().glScreenFont, QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(ck("glScreenFont"), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(zk::printSettings().glPPFont, QStringLiteral("Arial"));
}

TEST_F(Optionen5StoreTest, ScreenAndPrintFontListsFollowTheirRules) {
    // A font differing in case is another font; "Arial CE" only with a
    // Russian or Czech dialog language.
    schriften.namen = {QStringLiteral("Verdana"), QStringLiteral("tahoma"), QStringLiteral("Arial CE"),
                       QStringLiteral("Arial"), QStringLiteral("Verdana")};
    {
        // The program folder has no language files at this point, so "Arial CE" must be missing
        // from the screen list; the print list shows it regardless of the language.
        Optionen5Logik logik(schriften);
        zk::OptionenModell m;
        logik.InitControls(m);
        // The installed font is "tahoma" in lower case, which does not count as the "Tahoma" the
        // screen list looks for.
        EXPECT_EQ(m.screenFonts, (QStringList{QStringLiteral("MS Sans Serif"), QStringLiteral("Arial")}));
        EXPECT_EQ(m.druckFonts, (QStringList{QStringLiteral("Arial"), QStringLiteral("Arial CE"),
                                             QStringLiteral("tahoma"), QStringLiteral("Verdana")}))
            << "sorted without regard to case, a font listed twice listed once";
    }
    // The presence of this file makes Czech a dialog language; the test stores no language choice
    // of its own. That alone brings "Arial CE" into the screen list.
    zk::test::WriteFile(zk::folderSettings().glExePf + QStringLiteral("Zk4_7_Tschechien.RED"), "x");
    // Gives two names that are equal apart from case. Both must survive the removal of duplicates,
    // while the second "Verdana" goes, which leaves five fonts: Arial, Arial CE, tahoma, TAHOMA,
    // Verdana.
    schriften.namen << QStringLiteral("TAHOMA");
    Optionen5Logik logik(schriften);
    zk::OptionenModell m;
    logik.InitControls(m);
    EXPECT_EQ(m.screenFonts, (QStringList{QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"),
                                          QStringLiteral("Arial CE")}));
    ASSERT_EQ(m.druckFonts.size(), 5);
    EXPECT_EQ((QStringList{m.druckFonts[2], m.druckFonts[3]}),
              (QStringList{QStringLiteral("tahoma"), QStringLiteral("TAHOMA")}))
        << "names differing only in case stay next to each other";
}

// The two print font lists have different tolerances, tested at their edges. List 0 accepts
// factors from 0.80 to 1.10 inclusive and refuses 0.79 and 1.11; list 1 is wider, still taking
// 0.60 and 1.40 but refusing 1.41.
TEST_F(Optionen5StoreTest, ThePrintFontCheckAcceptsItsRangesOnly) {
    struct Fall {
        int liste;
        double faktor;
        bool angenommen;
    };
    const Fall faelle[] = {{0, 1.0, true},   {0, 1.10, true}, {0, 1.11, false}, {0, 0.80, true},
                           {0, 0.79, false}, {1, 1.40, true}, {1, 0.60, true},  {1, 1.41, false}};
    for (const Fall& f : faelle) {
        schriften.namen = {QStringLiteral("Arial"), QStringLiteral("Probe")};
        schriften.faktor[QStringLiteral("Probe")] = f.faktor;
        Optionen5Logik logik(schriften);
        zk::OptionenModell m;
        logik.InitControls(m);
        // The print list is sorted, so index 0 is Arial and index 1 is "Probe", the font whose
        // width the case sets.
        m.druckFontIndex[f.liste] = 1;
        EXPECT_EQ(logik.DruckFontPruefen(m, f.liste), f.angenommen) << f.liste << " " << f.faktor;
        // The mark and the warning are opposites: an accepted font has a mark and no warning, a
        // refused one has the warning and an empty mark.
        EXPECT_EQ(m.druckFontMarke[f.liste].isEmpty(), !f.angenommen);
        EXPECT_EQ(m.druckFontWarnung, !f.angenommen);
    }
    // A rejected font leaves the stored font as it was.
    zk::printSettings().glPPLTxtFont = QStringLiteral("Alt");
    // With twice the normal width "Probe" is refused in list 1 too. Saving must then skip the font
    // altogether, leaving "Alt" in the global and writing nothing to the store, rather than fall
    // back to the first entry.
    schriften.faktor[QStringLiteral("Probe")] = 2.0;
    Optionen5Logik logik(schriften);
    zk::OptionenModell m = oeffnen(logik);
    m.druckFontIndex[1] = 1;
    logik.DruckFontPruefen(m, 1);
    logik.DatenSchreiben(m);
    EXPECT_EQ(zk::printSettings().glPPLTxtFont, QStringLiteral("Alt"));
    EXPECT_TRUE(ck("glPPLTxtFont").isEmpty());
}

// The lists are built from file names: .RED files give the dialog languages, .REP files the print
// languages and .dkf files the layouts. "koFormulare" is left out of the layouts, but
// "KOFORMULARE2" is kept, so a longer name with the same beginning must not be dropped.
TEST_F(Optionen5StoreTest, LanguageAndTemplateListsComeFromTheProgramFolder) {
    for (const char* f : {"Zk4_7_Austria.RED", "Zk4_7_Ungarn.RED", "Zk4_7_Deutschland.REP", "Brief.dkf",
                          "koFormulare.dkf", "KOFORMULARE2.dkf"})
        zk::test::WriteFile(zk::folderSettings().glExePf + QString::fromUtf8(f), "x");
    setPk("Zk4_7_Sprache", QStringLiteral("Ungarn"));
    // Poland has no .REP file here, so the selection falls to the first print language, and saving
    // replaces the stored "Polen" with "Deutschland".
    setPk("Zk4_7_PRNSprache", QStringLiteral("Polen"));
    // No "Weg.dkf" exists. Unlike a language, a missing layout does not fall back to the first
    // entry: the index becomes -1, and saving empties both the global and the stored value.
    zk::printSettings().glPPDruckKopfFile = QStringLiteral("Weg");
    setCk("glPPDruckKopfFile", QStringLiteral("Weg"));
    Optionen5Logik logik(schriften);
    zk::OptionenModell m = oeffnen(logik);
    // Two lists run in parallel, captions for display and country names for storing, so one index
    // must address the same language in both. Index 1 is Hungary, the stored choice.
    EXPECT_EQ(m.sprachenDialog, (QStringList{zk::Txt(34720), zk::Txt(34747)}));
    EXPECT_EQ(m.aSpracheDialog, (QStringList{QStringLiteral("Austria"), QStringLiteral("Ungarn")}));
    EXPECT_EQ(m.spracheDialogIndex, 1);
    EXPECT_EQ(m.aSpracheDruck, (QStringList{QStringLiteral("Deutschland")}));
    EXPECT_EQ(m.spracheDruckIndex, 0);
    EXPECT_EQ(m.layouts, (QStringList{QStringLiteral("Brief"), QStringLiteral("KOFORMULARE2")}));
    EXPECT_EQ(m.layoutIndex, -1);
    logik.DatenSchreiben(m);
    EXPECT_EQ(pk("Zk4_7_Sprache"), QStringLiteral("Ungarn"));
    EXPECT_EQ(pk("Zk4_7_PRNSprache"), QStringLiteral("Deutschland"));
    EXPECT_EQ(zk::languageSettings().gSprache, QStringLiteral("Ungarn"));
    EXPECT_TRUE(ck("glPPDruckKopfFile").isEmpty());
    EXPECT_TRUE(zk::printSettings().glPPDruckKopfFile.isEmpty());
}

// Help language 1 is asked for, but the list has a single entry. The global is corrected to 0 by
// InitControls itself, before any settings are read or saved.
TEST_F(Optionen5StoreTest, TheHelpListSelectsOnlyWhatExists) {
    zk::languageSettings().glHelpLanguage = 1;
    Optionen5Logik logik(schriften);
    zk::OptionenModell m;
    logik.InitControls(m);
    EXPECT_EQ(m.hilfe.size(), 1);
    EXPECT_EQ(m.hilfeIndex, 0);
    EXPECT_EQ(zk::languageSettings().glHelpLanguage, 0);
}

// An emptied control must clear its stored value, not leave the old one to return at the next
// opening. Row 7 is glExpPf, whose global has to be emptied as well.
TEST_F(Optionen5StoreTest, ClearedTextsDeleteTheirValues) {
    zk::folderSettings().glExpPf = QStringLiteral("/export/");
    setPk("glExpPf", QStringLiteral("/export/"));
    setCk("UsrName", QStringLiteral("Hans"));
    Optionen5Logik logik(schriften);
    zk::OptionenModell m = oeffnen(logik);
    m.E1[0].clear();
    m.ordner[7].pfad.clear();
    logik.DatenSchreiben(m);
    EXPECT_TRUE(ck("UsrName").isEmpty());
    EXPECT_TRUE(pk("glExpPf").isEmpty());
    EXPECT_TRUE(zk::folderSettings().glExpPf.isEmpty());
}

// A code made only of blanks counts as empty. SpeichernErlaubt reports it and returns false, and
// DatenSchreiben, called all the same, must keep the "HM" from SetUp, so the code is protected
// even when the caller ignores the refusal.
TEST_F(Optionen5StoreTest, AnEmptyUserCodeIsRefused) {
    Optionen5Logik logik(schriften);
    zk::OptionenModell m = oeffnen(logik);
    m.E1[1] = QStringLiteral("   ");
    // The message has to be announced before SpeichernErlaubt runs, since that call brings it up.
    ui().expectMessage(zk::Txt(38123).left(30));
    EXPECT_FALSE(logik.SpeichernErlaubt(m));
    logik.DatenSchreiben(m);
    EXPECT_EQ(zk::programIdentity().glUsr, QStringLiteral("HM"));
    m.E1[1] = QStringLiteral("XY");
    EXPECT_TRUE(logik.SpeichernErlaubt(m));
}

// Row 3 is treated differently from the other folders: it shows the stored path, not the one in
// use, so it is empty here although the session works in "/sitzung/". Closing stores "/neu/" but
// leaves the global alone, which keeps the running session on the folder it started with.
TEST_F(Optionen5StoreTest, TheProjectsFolderIsStoredButTakesEffectAtTheNextStart) {
    zk::folderSettings().glPrjPf = QStringLiteral("/sitzung/");
    Optionen5Logik logik(schriften);
    zk::OptionenModell m = oeffnen(logik);
    EXPECT_TRUE(m.ordner[3].pfad.isEmpty());  // nothing stored yet
    EXPECT_EQ(logik.PrjPfSitzung(), QStringLiteral("/sitzung/"));
    m.ordner[3].pfad = QStringLiteral("/neu/");
    logik.Schliessen(m, false);
    EXPECT_EQ(pk("glPrjPf"), QStringLiteral("/neu/"));
    EXPECT_EQ(zk::folderSettings().glPrjPf, QStringLiteral("/sitzung/"));
}

// Changing folder row 4 brings up a message on closing, but only for a real change: " /STAMM/ "
// equals "/stamm/" once blanks and case are disregarded.
TEST_F(Optionen5StoreTest, AChangedMasterDataFolderIsNoticedOnceAndNotForCase) {
    zk::folderSettings().glStmPf = QStringLiteral("/stamm/");
    {
        // No message is announced for this round, so one that appeared would fail the test.
        Optionen5Logik logik(schriften);
        zk::OptionenModell m = oeffnen(logik);
        m.ordner[4].pfad = QStringLiteral(" /STAMM/ ");
        logik.Schliessen(m, false);
    }
    Optionen5Logik logik(schriften);
    zk::OptionenModell m = oeffnen(logik);
    m.ordner[4].pfad = QStringLiteral("/anders/");
    ui().expectMessage(zk::Txt(38130));
    logik.Schliessen(m, false);
}

// The second argument of Schliessen means cancel. With true, neither the plain text nor the
// projects folder may reach the store, and the global keeps its session value.
TEST_F(Optionen5StoreTest, CancellingWritesNothing) {
    zk::folderSettings().glPrjPf = QStringLiteral("/sitzung/");
    Optionen5Logik logik(schriften);
    zk::OptionenModell m = oeffnen(logik);
    m.E1[0] = QStringLiteral("Neu");
    m.ordner[3].pfad = QStringLiteral("/neu/");
    logik.Schliessen(m, true);
    EXPECT_TRUE(ck("UsrName").isEmpty());
    EXPECT_TRUE(pk("glPrjPf").isEmpty());
    EXPECT_EQ(zk::folderSettings().glPrjPf, QStringLiteral("/sitzung/"));
}

// These fields are kept in the address file rather than among the settings, so the round trip goes
// through the file that SetUp created.
TEST_F(Optionen5StoreTest, TheFirmsOwnDataGoesToTheAddressFile) {
    Optionen5Logik logik(schriften);
    zk::OptionenModell m = oeffnen(logik);
    m.TqTextBox51[2] = QStringLiteral("EIGEN");
    m.TqTextBox51[4] = QStringLiteral("portal");
    m.TqTextBox51[5] = QStringLiteral("pw");
    logik.DatenSchreiben(m);
    // Reading into a fresh model shows that the values come from what was saved and not from m.
    // Two of them are trimmed before comparing, so padding from the file does not matter.
    const zk::OptionenModell n = oeffnen(logik);
    EXPECT_EQ(n.TqTextBox51[2].trimmed(), QStringLiteral("EIGEN"));
    EXPECT_EQ(n.TqTextBox51[4].trimmed(), QStringLiteral("portal"));
    EXPECT_EQ(n.TqTextBox51[5], QStringLiteral("pw"));
}

// Checks the two effects a save has on the main window: the quick menu is rebuilt exactly once,
// and the status bar callback receives the selected screen font.
TEST_F(Optionen5StoreTest, TheQuickMenuIsBuiltAgainAndTheStatusBarFontSetAtOnce) {
    struct Hooks : zk::MainWindowHooks {
        int quick = 0;
        void programmEnde() override {}
        void projektAnzeigeSetzen(const QString&) override {}
        void menueRegelnAnwenden(bool) override {}
        void InitQuickMenue() override { ++quick; }
        void QMggfWeg() override {}
        void QMggfHer(bool) override {}
        bool nurPreislisteWaehlen() const override { return false; }
    } hooks;
    QString font;
    // The logic gets the address of hooks and a lambda that refers to font. Both are declared
    // earlier and so outlive it, as locals are destroyed in reverse order.
    Optionen5Logik logik(schriften, {&hooks, [&](const QString& f) { font = f; }});
    logik.DatenSchreiben(oeffnen(logik));
    EXPECT_EQ(hooks.quick, 1);
    EXPECT_EQ(font, QStringLiteral("MS Sans Serif"));
}

// Writes one value below the forms key for each of two windows and checks which of them a reset
// removes.
TEST_F(Optionen5StoreTest, WindowLayoutsAreResetForAllOrTheChosenWindows) {
    const QString forms = zk::programIdentity().gFormsKey;
    const auto setzen = [&](const char* fenster) {
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER,
                                 forms + QStringLiteral("\\") + QString::fromUtf8(fenster),
                                 QStringLiteral("Left"), QStringLiteral("100"));
    };
    const auto da = [&](const char* fenster) {
        return !BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER,
                                         forms + QStringLiteral("\\") + QString::fromUtf8(fenster),
                                         QStringLiteral("Left"))
                    .toString()
                    .isEmpty();
    };
    setzen("Zk4BestListeFrm");
    setzen("Zk4RechKopfFrm");
    Optionen5Logik logik(schriften);
    zk::OptionenModell m = oeffnen(logik);
    // All windows is the preset when the dialog opens, so it must be switched off before a
    // selection counts.
    m.alleFenster = false;
    // The selection holds positions in the window table counted from 0; 1 leads to the key
    // "Zk4BestListeFrm", while "Zk4RechKopfFrm" at position 11 must stay.
    m.fensterAuswahl = {1};  // "Bestellungsliste"
    Optionen5Logik::FensterWiederherstellen(m);
    EXPECT_FALSE(da("Zk4BestListeFrm"));
    EXPECT_TRUE(da("Zk4RechKopfFrm"));
    m.alleFenster = true;  // every row, whatever is selected
    Optionen5Logik::FensterWiederherstellen(m);
    EXPECT_FALSE(da("Zk4RechKopfFrm"));
}

TEST_F(Optionen5StoreTest, OnlyWebAddressesOfTheNewsAreOpened) {
    // Takes the place of the process-wide ExternalPrograms while this test runs, so addresses are
    // collected in geoeffnet and no browser starts.
    zk::ProcessWide<zk::ExternalPrograms>::Scope<OptionenTest::Seiten> seiten;
    zk::folderSettings().gBrowserBefehl = QStringLiteral("xdg-open");
    zk::OptionenModell m;
    for (const char* a :
         {"file:///etc/passwd", "javascript:alert(1)", "/etc/passwd", "https://", "ftp://x.org/"}) {
        m.rssUrl = QString::fromUtf8(a);
        Optionen5Logik::NewsOeffnen(m);
    }
    EXPECT_TRUE(seiten->geoeffnet.isEmpty());
    m.rssUrl = QStringLiteral("https://news.example.org/feed");
    Optionen5Logik::NewsOeffnen(m);
    ASSERT_EQ(seiten->geoeffnet.size(), 1);
    EXPECT_EQ(seiten->geoeffnet[0], QUrl(QStringLiteral("https://news.example.org/feed")));
}

// Puts a record into the address file directly and then lets the logic find its match code from
// the record number alone.
TEST_F(Optionen5StoreTest, ThePickedOwnAddressGivesItsMatchCode) {
    QString pfad = zk::folderSettings().glAdrPf + QStringLiteral("STAMM___.ADR");
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool warOffen = false;
    ASSERT_TRUE(BIBModul01::DB_Open(pfad, 100, kanal, letzter, warOffen));
    QString match = QStringLiteral("FIRMA");
    qint32 satzNr = 0;
    bool ok = false;
    (void)BIBModul01::DB_InsertKey(pfad, match, 51, kanal, letzter, satzNr, ok);
    // The file is closed before ok is checked, because a failing ASSERT leaves the test at once
    // and would skip the closing.
    BIBModul01::DB_Close(kanal, warOffen);
    ASSERT_TRUE(ok);
    zk::OptionenModell m;
    Optionen5Logik::EigenenMatchUebernehmen(m, satzNr);
    // Trimmed before comparing, so blanks that pad the match code do not count.
    EXPECT_EQ(m.TqTextBox51[2].trimmed(), QStringLiteral("FIRMA"));
}

}  // namespace Optionen5StoreTestDetail
