// The conversion command of the menu: converts the current project with its
// progress window and unloads the window afterwards.
#include <QApplication>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/storage/DbKopfsatz.h"
#include "options/ui/OptionenBefehle.h"
#include "shell/core/ShellCommands.h"
#include "testsupport/Fixture.h"
#include "ui/core/DialogRegistry.h"

namespace OptionenBefehleTestDetail {

class OptionenBefehleTest : public zk::test::Fixture {};

TEST_F(OptionenBefehleTest, TheMenuCommandConvertsTheCurrentProject) {
    zk::currentProject().gProjekt = path(QStringLiteral("Haus"));
    // Six records of 768 bytes, counted from 1, so record n starts at (n - 1) * 768. The header
    // takes the first 64 bytes of the file.
    QByteArray alt(6 * 768, '\0');
    BIBModul01::DB_Kopfsatz kopf;
    kopf.lastRecord = 6;
    // First and last record are both 6: the file holds a single data record.
    kopf.firstRecord = 6;
    kopf.formatNumber = 710;
    kopf.recordLength = 768;
    alt.replace(0, 64, kopf.toBytes());
    // Record 6 starts at byte 5 * 768 = 3840. Replacing five bytes by five keeps the file's
    // length.
    alt.replace(5 * 768, 5, QByteArray("T0001"));
    zk::test::WriteFile(zk::currentProject().gProjekt + QStringLiteral(".ZFT"), alt);
    zk::ShellCommandsScope befehle;
    zk::DialogRegistryScope dialoge;
    OptionenBefehle::Anmelden({});
    EXPECT_TRUE(zk::DialogRegistry::current().has(QStringLiteral("Opt_BDBZugangFrm")));
    ASSERT_TRUE(zk::ShellCommands::current().run(QStringLiteral("Zk4V2toV3Cls")));
    const QByteArray neu = zk::test::ReadFile(zk::currentProject().gProjekt + QStringLiteral(".Z3T"));
    // The converted file keeps the size and the place of the record, so the same offset is read
    // again.
    ASSERT_EQ(neu.size(), 6 * 768);
    EXPECT_EQ(neu.mid(5 * 768, 5), QByteArray("T0001"));
    // Looks through the application's remaining top-level windows, as a progress window merely
    // hidden would still be listed.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_NE(w->objectName(), QStringLiteral("Zk4V2toV3Frm"));
}

}  // namespace OptionenBefehleTestDetail
