// Path profiles: saving and loading the folder rows 3..14.
#include "base/core/AppHelper.h"
#include "base/core/IniFile.h"
#include "base/core/TextCatalogue.h"
#include "options/core/tests/OptionenTestSupport.h"

namespace PfadProfileTestDetail {

// The tests run the profile commands without a window: cmdProfil_Click with 0 saves the rows of a
// model and with 1 loads them.
class PfadProfileTest : public OptionenTest::Fixture {
protected:
    // Gives each row its own path, such as /ordner/14/ for row 14, so a value that lands in the
    // wrong row fails a comparison. Rows count from 1.
    zk::OptionenModell zeilen() {
        zk::OptionenModell m;
        for (int r = 1; r <= zk::OptionenModell::kOrdnerZeilen; ++r)
            m.ordner[r].pfad = QStringLiteral("/ordner/%1/").arg(r);
        return m;
    }
};

TEST_F(PfadProfileTest, SavedRowsLoadBackAndLeaveTheRestOfTheFile) {
    const QString datei = path(QStringLiteral("buero.SPR"));
    // The file already holds a foreign section, a foreign key and an old value for row 3. Saving
    // has to replace the old value and keep the rest.
    zk::test::WriteFile(datei,
                        "; Kommentar\r\n[Andere]\r\nx=1\r\n[Pfade]\r\nglPrjPf=alt\r\nfremd=bleibt\r\n");
    zk::OptionenModell m = zeilen();
    // The blanks around the path are there to show that they do not survive the round trip.
    m.ordner[5].pfad = QStringLiteral("  /mit blanks/  ");
    ui().expectFile(datei).expectMessage(datei);
    Optionen5Logik::cmdProfil_Click(m, 0);

    EXPECT_EQ(zk::IniFile::ReadString(datei, QStringLiteral("Andere"), QStringLiteral("x"), {}),
              QStringLiteral("1"));
    EXPECT_EQ(zk::IniFile::ReadString(datei, QStringLiteral("Pfade"), QStringLiteral("fremd"), {}),
              QStringLiteral("bleibt"));
    EXPECT_EQ(zk::IniFile::ReadString(datei, QStringLiteral("Pfade"), QStringLiteral("glTq2Dat"), {}),
              QStringLiteral("/ordner/14/"));
    EXPECT_TRUE(zk::test::ReadFile(datei).startsWith("; Kommentar\r\n"));

    zk::OptionenModell geladen;
    // Rows 1 and 2 are not part of a profile, so values set before the load must still be there
    // after it.
    geladen.ordner[1].pfad = QStringLiteral("bleibt");
    geladen.ordner[2].pfad = QStringLiteral("bleibt auch");
    ui().expectFile(datei);
    Optionen5Logik::cmdProfil_Click(geladen, 1);
    EXPECT_EQ(geladen.ordner[1].pfad, QStringLiteral("bleibt"));
    EXPECT_EQ(geladen.ordner[2].pfad, QStringLiteral("bleibt auch"));
    for (int r = 3; r <= zk::OptionenModell::kOrdnerZeilen; ++r)
        EXPECT_EQ(geladen.ordner[r].pfad, r == 5 ? QStringLiteral("/mit blanks/") : m.ordner[r].pfad) << r;
}

TEST_F(PfadProfileTest, AMissingKeyEmptiesItsRowAndTheSettingGoesOnOk) {
    const QString datei = path(QStringLiteral("teil.SPR"));
    zk::test::WriteFile(datei, "[Pfade]\r\nglPrjPf=/p/\r\n");
    Optionen5Logik logik(schriften);
    zk::OptionenModell m = oeffnen(logik);
    ui().expectFile(datei);
    Optionen5Logik::cmdProfil_Click(m, 1);
    EXPECT_EQ(m.ordner[3].pfad, QStringLiteral("/p/"));
    EXPECT_TRUE(m.ordner[6].pfad.isEmpty());
    EXPECT_TRUE(m.ordner[14].pfad.isEmpty());
    // The old value is set after the load, so the empty setting checked below can only come from
    // DatenSchreiben writing the emptied row.
    setCk("glTmpPf", QStringLiteral("/tmp/alt/"));
    logik.DatenSchreiben(m);
    EXPECT_TRUE(ck("glTmpPf").isEmpty());
}

TEST_F(PfadProfileTest, CancellingTheFileDialogChangesNothing) {
    zk::OptionenModell m = zeilen();
    const zk::OptionenModell vorher = m;
    // One cancelled dialog for the save and one for the load.
    ui().expectFile(std::nullopt).expectFile(std::nullopt);
    Optionen5Logik::cmdProfil_Click(m, 0);
    Optionen5Logik::cmdProfil_Click(m, 1);
    for (int r = 1; r <= zk::OptionenModell::kOrdnerZeilen; ++r)
        EXPECT_EQ(m.ordner[r].pfad, vorher.ordner[r].pfad);
}

TEST_F(PfadProfileTest, AValueThatCannotBeStoredEndsTheSavingWithAWarning) {
    const QString datei = path(QStringLiteral("bruch.SPR"));
    zk::OptionenModell m = zeilen();
    // The line break cannot be stored. Row 5 is written before the failure and stays in the file;
    // nothing is rolled back.
    m.ordner[6].pfad = QStringLiteral("zwei\nZeilen");
    ui().expectFile(datei).expectMessage(zk::AppHelper::FillPlaceholders(zk::Txt(38140), {datei}));
    Optionen5Logik::cmdProfil_Click(m, 0);
    EXPECT_EQ(zk::IniFile::ReadString(datei, QStringLiteral("Pfade"), QStringLiteral("glArchPf"), {}),
              QStringLiteral("/ordner/5/"));
    // The default tells a missing key from one stored with an empty value.
    EXPECT_EQ(zk::IniFile::ReadString(datei, QStringLiteral("Pfade"), QStringLiteral("glExpPf"),
                                      QStringLiteral("fehlt")),
              QStringLiteral("fehlt"));
}

}  // namespace PfadProfileTestDetail
