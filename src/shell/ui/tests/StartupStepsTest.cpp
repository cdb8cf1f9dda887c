// The start-up's steps that belong to a subsystem: registered while the main
// window is made, and run by name by the start-up and the main window.
#include <QMessageBox>

#include <gtest/gtest.h>

#include "base/core/AppHelper.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/ProgramModes.h"
#include "shell/hooks/ShellCommandNames.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/ui/MDIMain.h"
#include "shell/ui/frmStartForm.h"
#include "shell/ui/tests/MainWindowFixture.h"

namespace StartupStepsTestDetail {

class StartupSteps : public zk::test::MainWindowFixture {
protected:
    zk::ShellCommandsScope commands_;
};

TEST_F(StartupSteps, AreThereOnceTheMainWindowIsMade) {
    const QStringList schritte{zk::kInternalModeCommand, zk::kCurrencyListCommand, zk::kLastProjectCommand,
                               zk::kRestoreLeftoversCommand};
    for (const QString& name : schritte) EXPECT_FALSE(commands_->has(name)) << name.toStdString();
    MDIMain w;
    for (const QString& name : schritte) EXPECT_TRUE(commands_->has(name)) << name.toStdString();
}

TEST_F(StartupSteps, TheMakerInternalModeFollowsTheMachinesSetting) {
    MDIMain w;
    const struct {
        const char* wert;
        bool intern;
    } faelle[] = {{"VLW-INTERN", true}, {" VLW-INTERN ", true}, {"vlw-intern", false}, {"", false}};
    for (const auto& fall : faelle) {
        Machine(zk::programIdentity().gProgramKey, QStringLiteral("VelmarLVW"), QString::fromUtf8(fall.wert));
        ASSERT_TRUE(commands_->run(zk::kInternalModeCommand));
        EXPECT_EQ(zk::programModes().gInternModus, fall.intern) << fall.wert;
        EXPECT_EQ(zk::AppHelper::current().internModus, fall.intern) << fall.wert;
    }
}

// A message of the start (the damaged last project) is never hidden behind
// the splash: the first dialog shown ends it.
TEST_F(StartupSteps, ADialogOfTheStartEndsTheSplash) {
    frmStartForm splash;
    splash.Form_Load();
    ASSERT_TRUE(splash.isVisible());
    QWidget anderes;  // a window that is no dialog leaves it
    anderes.show();
    EXPECT_TRUE(splash.isVisible());
    QMessageBox meldung(QMessageBox::Warning, QStringLiteral("Achtung"), QStringLiteral("beschädigt"));
    meldung.show();
    EXPECT_FALSE(splash.isVisible());
}

}  // namespace StartupStepsTestDetail
