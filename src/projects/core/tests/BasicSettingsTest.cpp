#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/FieldPacking.h"
#include "base/core/FolderSettings.h"
#include "base/core/IniFile.h"
#include "base/core/ProgramIdentity.h"
#include "base/platform/Registry.h"
#include "documents/core/ProjektOeffnen.h"
#include "projects/core/Zk4AnlegenLogik.h"
#include "projects/core/tests/ProjectTestSupport.h"
#include "testsupport/Fixture.h"

namespace {

using zk::test::ReadFile;
using zk::test::WriteFile;

class BasicSettings : public zk::test::Fixture {
protected:
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(path("prj"))); }
    QString prj(const QString& name = {}) const { return path("prj") + "/" + name; }
    QVariant reg(const QString& name) {
        return BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                                        name);
    }
    // Record 2 of a quote file: decimals, mode, currency.
    QByteArray header(const QString& prefix) { return ReadFile(prefix + ".Z5A").mid(512, 9); }
    void writeHeader(const QString& prefix, qint16 nk, qint16 art, const QString& w) {
        zk::currentProject().gProjNk = nk;
        zk::currentProject().gRabBerArt = art;
        zk::currentProject().gProjWaehrung = w;
        ASSERT_TRUE(modZk4_01::ProjektKopfSchreiben(prefix));
    }
};

TEST_F(BasicSettings, CreatesAProjectWithZeroedReservedRecords) {
    zk::currentProject().gPosZwischenablage.zeilen = {QStringList{"Zeile"}};
    Zk4AnlegenLogik w;
    w.laden();
    ASSERT_TRUE(w.projektAnlegen(prj("Neubau")));
    EXPECT_EQ(w.projekt, prj("Neubau"));
    EXPECT_EQ(zk::currentProject().gProjekt, prj("Neubau"));
    const QByteArray quotes = ReadFile(prj("Neubau.Z5A"));
    EXPECT_EQ(quotes.size(), 2560);
    EXPECT_EQ(quotes.mid(512), QByteArray(2048, '\0'));
    EXPECT_EQ(ReadFile(prj("Neubau.Z5R")).mid(896, 4 * 896), QByteArray(4 * 896, '\0'));
    EXPECT_EQ(zk::currentProject().gProjNk, 2);
    EXPECT_EQ(zk::currentProject().gRabBerArt, 1);
    EXPECT_EQ(w.waehrung, "EUR");
    EXPECT_FALSE(w.eckdatenGesperrt);
    // The clipboard names its source project: it is kept across a change of project.
    EXPECT_FALSE(zk::currentProject().gPosZwischenablage.isEmpty());
}

// A point in a project's name is part of the name; only the program's own
// extensions come off the chosen file (one of them, in any letter case).
TEST_F(BasicSettings, AProjectNameKeepsEveryPoint) {
    const struct {
        const char* gewaehlt;
        const char* projekt;
    } faelle[] = {
        {"Whg. 3 Graz", "Whg. 3 Graz"},
        {"Whg. 3 Graz.Z5A", "Whg. 3 Graz"},
        {"Fa. Huber", "Fa. Huber"},
        {"Fa. Huber.z5a", "Fa. Huber"},
        {"St. Peter", "St. Peter"},
        {"St. Peter.Z3A", "St. Peter"},
        {"St. Peter.Zk4PRJ", "St. Peter"},
        {"Bau.2023", "Bau.2023"},
        {"Bau.2023.Z5R", "Bau.2023"},
        {"Bau.Z5A", "Bau"},
        {"Bau.Z5A.Z5A", "Bau.Z5A"},
        {"Bau.", "Bau."},
        {".Z5A", ".Z5A"},  // an extension alone is a name
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Zk4AnlegenLogik::PfadPrefix(prj(f.gewaehlt)), prj(f.projekt)) << f.gewaehlt;

    Zk4AnlegenLogik w;
    w.laden();
    for (const char* name : {"Whg. 3 Graz", "Fa. Huber", "St. Peter.Z5A"}) {
        const QString projekt = Zk4AnlegenLogik::PfadPrefix(prj(name));
        ASSERT_TRUE(w.projektAnlegen(prj(name))) << name;
        EXPECT_EQ(w.projekt, projekt);
        EXPECT_EQ(zk::currentProject().gProjekt, projekt);
        EXPECT_EQ(ReadFile(projekt + ".Z5A").size(), 2560) << name;
    }
    EXPECT_EQ(ProjectTest::NamesIn(prj()),
              QStringList({"Fa. Huber.Z5A", "Fa. Huber.Z5R", "St. Peter.Z5A", "St. Peter.Z5R",
                           "Whg. 3 Graz.Z5A", "Whg. 3 Graz.Z5R"}));
}

TEST_F(BasicSettings, NeverResetsTheHeaderOfAnExistingProject) {
    ProjectTest::Project(prj("Bau"), 6);  // one quote
    writeHeader(prj("Bau"), 3, 2, "CHF");
    const QByteArray before = ReadFile(prj("Bau.Z5A"));
    zk::currentProject().gProjekt.clear();
    Zk4AnlegenLogik w;
    w.laden();
    ui().expectMessage("ist bereits vorhanden", zk::MsgAnswer::vbNo);
    EXPECT_FALSE(w.projektAnlegen(prj("Bau.Z5A")));
    EXPECT_EQ(zk::currentProject().gProjekt, "");
    ui().expectMessage("Wollen Sie das vorhandene Projekt auswählen?", zk::MsgAnswer::vbYes);
    EXPECT_FALSE(w.projektAnlegen(prj("Bau")));
    EXPECT_EQ(ReadFile(prj("Bau.Z5A")), before);
    EXPECT_EQ(zk::currentProject().gProjekt, prj("Bau")) << "selected instead";
    EXPECT_EQ(w.kommastellen, 3);
    EXPECT_FALSE(w.kommastellenAktiv);
    EXPECT_EQ(w.waehrung, "CHF");
    EXPECT_EQ(w.rabBerIndex, 1);
    EXPECT_TRUE(w.eckdatenGesperrt);
}

TEST_F(BasicSettings, LocksCurrencyAndModeOnceTheProjectHoldsDocuments) {
    ProjectTest::RecordFile(prj("Lief.Z5A"));
    ProjectTest::RecordFile(prj("Lief.Z5L"), 9);
    ProjectTest::RecordFile(prj("Lief.Z5T"), 9);
    Zk4AnlegenLogik w;
    w.laden();
    w.projektAuswaehlen(prj("Lief.Z5A"));
    EXPECT_FALSE(w.eckdatenGesperrt) << "delivery notes and appointments do not count";
    ProjectTest::RecordFile(prj("Best.Z5A"));
    ProjectTest::RecordFile(prj("Best.Z5B"), 6);
    w.projektAuswaehlen(prj("Best.Z5B"));
    EXPECT_TRUE(w.eckdatenGesperrt);
}

TEST_F(BasicSettings, CancelUndoesTheDecimalsAndWritesNothing) {
    ProjectTest::Project(prj("Bau"));
    modZk4_01::ProjektOeffnen(prj("Bau"));
    const QByteArray before = ReadFile(prj("Bau.Z5A"));
    Zk4AnlegenLogik w;
    w.laden();
    ui().expectMessage("3 Kommastellen", zk::MsgAnswer::vbNo);
    w.kommastellenGeaendert(3);
    EXPECT_EQ(w.kommastellen, 2);
    EXPECT_EQ(zk::currentProject().gProjNk, 2);

    ui().expectMessage("Möchten Sie diese Änderung dennoch durchführen?", zk::MsgAnswer::vbYes);
    w.kommastellenGeaendert(3);
    EXPECT_EQ(zk::currentProject().gProjNk, 3);
    EXPECT_EQ(zk::currentProject().gFmtBetrag, "#,0.000");
    w.abbrechen();
    w.schliessen();
    EXPECT_EQ(zk::currentProject().gProjNk, 2) << "cancel restores the decimals";
    EXPECT_EQ(zk::currentProject().gFmtBetragLeer, "#,0.00;;\\ \\");
    EXPECT_EQ(ReadFile(prj("Bau.Z5A")), before);
    EXPECT_FALSE(reg("ZkProj").isValid());
}

TEST_F(BasicSettings, ClosingWithoutAProjectWritesNothing) {
    Zk4AnlegenLogik w;
    w.laden();
    w.zeichen = "ABC";
    w.schliessen();
    EXPECT_FALSE(reg("ZkZei").isValid());
    EXPECT_FALSE(reg("ZkMwst").isValid());
}

TEST_F(BasicSettings, ClosingTakesTheSettingsOver) {
    ProjectTest::Project(prj("Bau"));
    Zk4AnlegenLogik w;
    w.laden();
    EXPECT_EQ(w.mwst, "20,00") << "the default VAT in the box's format";
    EXPECT_EQ(w.rundung, 3);
    w.projektAuswaehlen(prj("Bau.Z5A"));
    w.waehrung = "CHF";
    w.rabBerIndex = 1;
    w.preisliste = prj("Preise");
    w.ort = "Wien";
    w.kundenOrdner = true;
    w.strukturDatei = "/daten/s.xml";
    w.zielordner = "";
    w.schliessen();
    EXPECT_EQ(header(prj("Bau")), zk::MKI(2) + zk::MKI(2) + "CHF" + zk::MKI(0));
    EXPECT_EQ(reg("ZkProj").toString(), prj("Bau"));
    EXPECT_EQ(reg("ZkPrLi").toString(), prj("Preise"));
    EXPECT_EQ(reg("ZkOrt").toString(), "Wien");
    EXPECT_EQ(reg("ZkMwst").toString(), "20,00");
    EXPECT_FALSE(reg("ZkZei").isValid()) << "an empty text deletes the value";
    EXPECT_FALSE(zk::currentProject().gDokuSysAktiv) << "no target folder";
    EXPECT_EQ(zk::currentProject().gDokuSysStrukturDatei, "/daten/s.xml");
    EXPECT_EQ(ReadFile(prj("Bau.Z5A")).mid(1024, 12), "/daten/s.xml");
}

TEST_F(BasicSettings, SavesAndLoadsProfilesWithTheProfilesOwnProject) {
    ProjectTest::Project(prj("Alt"));
    writeHeader(prj("Alt"), 2, 2, "CHF");
    ProjectTest::Project(prj("Neu"), 6);  // holds a quote
    writeHeader(prj("Neu"), 2, 1, "EUR");
    modZk4_01::ProjektOeffnen(prj("Alt"));

    Zk4AnlegenLogik w;
    w.laden();
    w.projekt = prj("Neu");
    w.preisliste = prj("Preise");
    w.druckformulare = path("koepfe/");
    w.adressdaten = path("adr/");
    ui().expectMessage("Das Profil wurde in der Datei " + path("p.ZkPR") + " gespeichert.");
    ASSERT_TRUE(w.profilSpeichern(path("p.ZkPR")));
    EXPECT_EQ(zk::IniFile::ReadString(path("p.ZkPR"), "Zk4ProjektEinstellungen", "Druckformulare", ""),
              path("koepfe/"));

    Zk4AnlegenLogik v;
    modZk4_01::ProjektOeffnen(prj("Alt"));
    v.laden();
    EXPECT_EQ(v.waehrung, "CHF");
    v.profilLaden(path("p.ZkPR"));
    EXPECT_EQ(v.projekt, prj("Neu"));
    EXPECT_EQ(v.waehrung, "EUR") << "the profile's project's own currency";
    EXPECT_EQ(v.rabBerIndex, 0);
    EXPECT_TRUE(v.eckdatenGesperrt);
    EXPECT_EQ(zk::folderSettings().glAdrPf, path("adr/"));
    v.schliessen();
    EXPECT_EQ(header(prj("Neu")).mid(0, 7), zk::MKI(2) + zk::MKI(1) + "EUR");
    EXPECT_EQ(header(prj("Alt")).mid(0, 7), zk::MKI(2) + zk::MKI(2) + "CHF");

    // A profile without price list and address folder.
    WriteFile(path("q.ZkPR"), "[Zk4ProjektEinstellungen]\r\nProjekt=" + prj("Alt").toUtf8() + "\r\n");
    Zk4AnlegenLogik u;
    u.laden();
    u.profilLaden(path("q.ZkPR"));
    EXPECT_EQ(u.preisliste, "");
    EXPECT_EQ(u.adressdaten, path("adr/"));
    EXPECT_EQ(u.waehrung, "CHF");
}

TEST_F(BasicSettings, AProfileWithoutAProjectWritesNoHeader) {
    ProjectTest::Project(prj("Alt"));
    modZk4_01::ProjektOeffnen(prj("Alt"));
    const QByteArray before = ReadFile(prj("Alt.Z5A"));
    WriteFile(path("leer.ZkPR"), "[Zk4ProjektEinstellungen]\r\nPreisliste=x\r\n");
    Zk4AnlegenLogik w;
    w.laden();
    w.profilLaden(path("leer.ZkPR"));
    EXPECT_EQ(w.projekt, "");
    w.schliessen();
    EXPECT_EQ(ReadFile(prj("Alt.Z5A")), before);
    EXPECT_EQ(zk::currentProject().gProjekt, prj("Alt"));
    EXPECT_EQ(reg("ZkProj").toString(), prj("Alt"));

    WriteFile(path("fehlt.ZkPR"), "[Zk4ProjektEinstellungen]\r\nProjekt=" + prj("Weg").toUtf8() + "\r\n");
    Zk4AnlegenLogik v;
    v.laden();
    errors().expect(0);  // the missing quote file, reported by the storage layer
    v.profilLaden(path("fehlt.ZkPR"));
    ui().expectMessage("kann nicht geöffnet werden");
    v.schliessen();
    EXPECT_FALSE(QFile::exists(prj("Weg.Z5A"))) << "writing the header creates no project";
}

}  // namespace
