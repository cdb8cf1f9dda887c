// The fixture of the main window's tests: the shell fixture with a user code
// set, the shared folder in the test's folder and the classic quick menu (no
// browser engine in these tests).
#pragma once

#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "quickmenu/core/QuickMenueCls.h"
#include "shell/core/tests/ShellFixture.h"

namespace zk::test {

class MainWindowFixture : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        User(zk::programIdentity().gCommonKey, QStringLiteral("glUsr"), QStringLiteral("TST"));
        zk::folderSettings().glExePf = path(QStringLiteral("share/"));
        User(QuickMenueCls::RegistryKey(), QStringLiteral("QMStyle"), zk::kQMStilKlassisch);
    }
};

}  // namespace zk::test
