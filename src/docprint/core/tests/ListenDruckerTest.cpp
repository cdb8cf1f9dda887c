// The lists' document printer over the print runs: filing all marked
// documents of a list files each one alone, under its own number.
#include <gtest/gtest.h>

#include <QDir>

#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "docprint/core/ListenDrucker.h"
#include "docprint/core/tests/DruckLaufTestSupport.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/SerienDruck.h"

namespace ListenDruckerTestDetail {

// Files the marked rows of a list of orders into a document folder and looks at what arrived on
// disk. The list hands each order to the printer source installed for the test, and the target
// folder gets a subfolder per customer, so both the number of files and their place tell whether
// the orders were kept apart.
class ListenDrucker : public zk::test::Fixture {};

TEST_F(ListenDrucker, FilingAllMarkedDocumentsFilesEachAlone) {
    const QString projekt = path(QStringLiteral("BAU"));
    const QString ziel = path(QStringLiteral("Ablage"));
    QDir().mkpath(ziel);
    zk::currentProject().gProjekt = projekt;
    zk::currentProject().gDokuSysAktiv = true;
    zk::currentProject().gDokuSysZielordner = ziel;
    zk::folderSettings().glTmpPf = folder();
    zk::test::DokumenteAnlegen(projekt, modZk4_01::DokumentArt::Auftrag,
                               {{"G1", "MEIER"}, {"G2", "HUBER"}, {"G3", "MEIER", 16900}});
    zk::grid::GridModel liste;
    zk::test::ListeFuellen(liste, {"G1", "G2", "G3"});
    liste.setMarked(1, true);
    // G2 stays unmarked; it alone belongs to HUBER, so a folder of that name would betray it.
    liste.setMarked(3, true);
    // Installed only until the end of the test, and needed before the filing call, which is given
    // no printer of its own.
    zk::ProcessWide<zk::DokumentDruckerQuelle>::Scope<zk::docprint::ListenDruckerQuelle> quelle;

    EXPECT_TRUE(modZk4_01::SaveAlltoDokuSys(liste, modZk4_01::DokumentArt::Auftrag));
    // Sorted by name, so that the positions checked below do not depend on the file system's
    // order.
    const QStringList meier = QDir(ziel + QStringLiteral("/MEIER")).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(meier.size(), 2);
    EXPECT_TRUE(meier.at(0).contains(QStringLiteral("_G1_")));
    EXPECT_TRUE(meier.at(1).contains(QStringLiteral("_G3_")));
    EXPECT_FALSE(QDir(ziel + QStringLiteral("/HUBER")).exists());
}

}  // namespace ListenDruckerTestDetail
