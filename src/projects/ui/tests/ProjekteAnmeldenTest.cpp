// The registration of the projects subsystem: the menu commands it adds run
// their windows, and the project windows reach the main window through it
// for as long as the shell lasts.
#include <QApplication>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/storage/DbKopfsatz.h"
#include "projects/ui/ProjekteAnmelden.h"
#include "projects/ui/ProjekteFenster.h"
#include "shell/core/tests/TestShell.h"
#include "shell/hooks/ShellCommands.h"
#include "testsupport/Fixture.h"
#include "ui/core/DialogRegistry.h"

namespace ProjekteAnmeldenTestDetail {

// Fixture holding a scope for the command registry and one for the dialog registry, so that what
// ProjekteAnmelden adds belongs to one test. The tests register with a TestShell and then use the
// commands or the ProjekteFenster functions.
class ProjekteAnmeldenTest : public zk::test::Fixture {
protected:
    zk::ShellCommandsScope befehle_;
    zk::DialogRegistryScope dialoge_;
};

TEST_F(ProjekteAnmeldenTest, TheMenuCommandConvertsTheCurrentProject) {
    zk::currentProject().gProjekt = path(QStringLiteral("Haus"));
    // Six records of 768 bytes, 4608 in all. Records count from 1, so record 6, both first and
    // last in the header, starts at 5 * 768 = 3840, where "T0001" goes.
    QByteArray alt(6 * 768, '\0');
    BIBModul01::DB_Kopfsatz kopf;
    kopf.lastRecord = 6;
    kopf.firstRecord = 6;
    kopf.formatNumber = 710;
    kopf.recordLength = 768;
    alt.replace(0, 64, kopf.toBytes());
    alt.replace(5 * 768, 5, QByteArray("T0001"));
    zk::test::WriteFile(zk::currentProject().gProjekt + QStringLiteral(".ZFT"), alt);
    zk::test::TestShell shell;
    ProjekteAnmelden(shell);
    EXPECT_TRUE(zk::DialogRegistry::current().has(QStringLiteral("Opt_BDBZugangFrm")));
    // Without the command no .Z3T file would be written, so the test stops here instead of
    // comparing an absent file.
    ASSERT_TRUE(zk::ShellCommands::current().run(QStringLiteral("Zk4V2toV3Cls")));
    const QByteArray neu = zk::test::ReadFile(zk::currentProject().gProjekt + QStringLiteral(".Z3T"));
    ASSERT_EQ(neu.size(), 6 * 768);
    EXPECT_EQ(neu.mid(5 * 768, 5), QByteArray("T0001"));
    // Qt lists hidden top-level windows too, so a progress window that was merely hidden after the
    // conversion would also be found by its object name.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_NE(w->objectName(), QStringLiteral("Zk4V2toV3Frm"));
}

TEST_F(ProjekteAnmeldenTest, TheProjectWindowsReachTheShellWhileItLasts) {
    {
        // The shell lives only in this inner block; its end at the closing brace is what the
        // second half of the test depends on.
        zk::test::TestShell shell;
        ProjekteAnmelden(shell);
        ProjekteFenster::HilfeZeigen(QStringLiteral("Zk4ProjVerwFrm"));
        ProjekteFenster::QuickMenueWeg();
        ProjekteFenster::QuickMenueHer();
        ProjekteFenster::ProjektGeaendert();
        EXPECT_EQ(shell.help, QStringList{"Zk4ProjVerwFrm"});
        // Four entries from three calls: ProjektGeaendert alone accounts for "Regeln:beide" and
        // "Init". The help request goes to the shell's own list, not to this log.
        EXPECT_EQ(shell.window.log, (QStringList{"Weg", "Her", "Regeln:beide", "Init"}));
    }
    zk::MainWindowServiceSlot::Scope<zk::test::RecordingWindowService> danach;
    ProjekteFenster::HilfeZeigen(QStringLiteral("Zk4ProjVerwFrm"));
    EXPECT_EQ(danach->log, QStringList{"Hilfe:Zk4ProjVerwFrm"}) << "the shell's service went with it";
}

TEST_F(ProjekteAnmeldenTest, ThePriceListCreationIsOfferedOnceItsCommandIsThereWhateverTheOrder) {
    zk::test::TestShell shell;
    ProjekteAnmelden(shell);
    EXPECT_FALSE(ProjekteFenster::PreislisteAnlegenMoeglich());
    ProjekteFenster::PreislisteAnlegen();  // nothing to run: nothing happens

    // The price-list commands registered after the projects' ones.
    int angelegt = 0;
    // The command is added after ProjekteAnmelden and is found all the same, so the lookup happens
    // at the call and not at registration. The lambda refers to the local counter and must not run
    // after this body.
    zk::ShellCommands::current().add(QStringLiteral("modZk4_01.PreislisteAnlegen"), [&](int) { ++angelegt; });
    ASSERT_TRUE(ProjekteFenster::PreislisteAnlegenMoeglich());
    ProjekteFenster::PreislisteAnlegen();
    EXPECT_EQ(angelegt, 1);
}

}  // namespace ProjekteAnmeldenTestDetail
