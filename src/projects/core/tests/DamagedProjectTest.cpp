// A project whose file is cut short: it is not made current, the user hears
// of it once, its counts show as unknown, and the other projects stay usable.
#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/ProgramIdentity.h"
#include "base/platform/Registry.h"
#include "documents/core/ProjektOeffnen.h"
#include "projects/core/ProjektPruefung.h"
#include "projects/core/ProjektVerwaltung.h"
#include "projects/core/Zk4AnlegenLogik.h"
#include "projects/core/tests/ProjectTestSupport.h"
#include "testsupport/Fixture.h"

namespace DamagedProjectTest {

class DamagedProject : public zk::test::Fixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(path("prj")));
        const QString test =
            QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
        zk::programIdentity().gProgramKey += "\\" + test;
        ProjectTest::Project(prj("Gut"), 9);  // four quotes
        ProjectTest::Project(prj("Kaputt"), 7);
        Cut(prj("Kaputt.Z5A"));
    }
    QString prj(const QString& name = {}) const { return path("prj") + "/" + name; }
    static void Cut(const QString& file) { ASSERT_TRUE(QFile::resize(file, 10)); }
    QString zkProj() {
        return BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                                        "ZkProj", QString())
            .toString();
    }
    // The message that names the project and its damaged file.
    void ExpectDamaged(const QString& projekt, const QString& datei) {
        ui().expectMessage("Das Projekt '" + prj(projekt) + "' wird nicht geöffnet: die Datei '" +
                           prj(datei) + "' ist beschädigt. Lesen Sie eine Sicherung");
    }
};

TEST_F(DamagedProject, IsNotMadeCurrentAndTheUserIsToldOnce) {
    modZk4_01::ProjektOeffnen(prj("Gut"));
    zk::currentProject().gProjWaehrung = "CHF";
    ExpectDamaged("Kaputt", "Kaputt.Z5A");
    EXPECT_FALSE(ProjektPruefung::ProjektOeffnenGeprueft(prj("Kaputt")));
    EXPECT_EQ(zk::currentProject().gProjekt, prj("Gut")) << "the current project stays";
    EXPECT_EQ(zk::currentProject().gProjWaehrung, "CHF") << "and so do its values";
    EXPECT_TRUE(errors().seen().empty()) << "no error dialog beside the message";
    EXPECT_EQ(ui().shownMessages().size(), 1u);

    // Any file of the project counts, not only the quotes; an empty file is
    // none (it is made anew when first written).
    zk::test::WriteFile(prj("Gut.Z5G"), "");
    EXPECT_TRUE(ProjektPruefung::BeschaedigteDatei(prj("Gut")).isEmpty());
    Cut(prj("Gut.Z5F"));
    EXPECT_EQ(ProjektPruefung::BeschaedigteDatei(prj("Gut")), prj("Gut.Z5F"));
    EXPECT_TRUE(ProjektPruefung::BeschaedigteDatei(QString()).isEmpty());
}

TEST_F(DamagedProject, TheListShowsItsCountsAsUnknownWithoutADialog) {
    modZk4_01::ProjektOeffnen(prj("Gut"));
    for (int mal = 0; mal < 2; ++mal) {
        const QList<ProjektVerwaltung::ProjektZeile> zeilen = ProjektVerwaltung::ProjekteListen(prj());
        ASSERT_EQ(zeilen.size(), 2);
        EXPECT_EQ(zeilen[0].name, "Gut");
        EXPECT_EQ(zeilen[0].anzahl[0], 4);
        EXPECT_EQ(zeilen[0].anzahl[2], 0);
        EXPECT_EQ(zeilen[1].name, "Kaputt");
        EXPECT_FALSE(zeilen[1].anzahl[0].has_value()) << "unknown, not last record 0 - 5";
        EXPECT_EQ(zeilen[1].anzahl[1], 0) << "no order file";
        EXPECT_EQ(zeilen[1].anzahl[2], 0) << "the invoice file is whole";
    }
    EXPECT_TRUE(errors().seen().empty());
    EXPECT_EQ(zk::currentProject().gProjekt, prj("Gut"));
}

TEST_F(DamagedProject, ChangingToItIsRefusedAndTheOthersStayUsable) {
    ASSERT_TRUE(ProjektVerwaltung::ZuProjektWechseln(prj(), "Gut"));
    EXPECT_EQ(zkProj(), prj("Gut"));
    ExpectDamaged("Kaputt", "Kaputt.Z5A");
    EXPECT_FALSE(ProjektVerwaltung::ZuProjektWechseln(prj(), "Kaputt"));
    EXPECT_EQ(zk::currentProject().gProjekt, prj("Gut"));
    EXPECT_EQ(zkProj(), prj("Gut"));

    // The basic settings pick it neither by itself nor from a profile.
    Zk4AnlegenLogik logik;
    logik.laden();
    ExpectDamaged("Kaputt", "Kaputt.Z5A");
    logik.projektAuswaehlen(prj("Kaputt.Z5A"));
    EXPECT_EQ(logik.projekt, prj("Gut"));
    EXPECT_EQ(zk::currentProject().gProjekt, prj("Gut"));
    logik.projektAuswaehlen(prj("Gut.Z5A"));
    EXPECT_EQ(logik.projekt, prj("Gut"));
    EXPECT_TRUE(errors().seen().empty());
}

// A file damaged while its project is current: the basic settings cannot
// count its documents, so they keep what documents would fix locked.
TEST_F(DamagedProject, UnreadableCountsKeepTheProjectSettingsLocked) {
    ProjectTest::Project(prj("Leer"));
    modZk4_01::ProjektOeffnen(prj("Leer"));
    Zk4AnlegenLogik logik;
    logik.laden();
    EXPECT_FALSE(logik.eckdatenGesperrt) << "no documents";
    Cut(prj("Leer.Z5R"));
    errors().expect(zk::ErrAnswer::Cancel);
    logik.sperrPruefung();
    EXPECT_TRUE(logik.eckdatenGesperrt);
}

}  // namespace DamagedProjectTest
