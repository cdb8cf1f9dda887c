// "Artikel Import" while "Preisliste bearbeiten" is open: the user is asked
// to close that window first, and no import window opens over the list the
// editor holds for writing; with the editor closed the import opens.
#include <QWidget>

#include <gtest/gtest.h>

#include "base/core/TextCatalogue.h"
#include "office/ui/ExImAnmelden.h"
#include "office/ui/ExImContrFrm.h"
#include "pricelist/ui/tests/PreislistenEditorAttrappe.h"
#include "shell/core/tests/TestShell.h"
#include "shell/hooks/ShellCommands.h"
#include "testsupport/Fixture.h"
#include "ui/core/DialogRegistry.h"

namespace ArtikelImportSperreTestDetail {

class ArtikelImportSperre : public zk::test::Fixture {
protected:
    zk::ShellCommandsScope commands_;
    zk::DialogRegistryScope dialogs_;
    zk::test::TestShell shell_;
};

TEST_F(ArtikelImportSperre, AnImportWaitsForThePriceListEditorToClose) {
    ExImAnmelden(shell_);
    PlTest::PreislistenEditorAttrappe editor;
    editor.show();
    ui().expectMessage(zk::Txt(98050));
    EXPECT_TRUE(zk::ShellCommands::current().run(QStringLiteral("Call02Bas.ExImContrAufrufen"), 0));
    ui().verifyAllUsed();

    editor.hide();
    ui().expectWindow(QStringLiteral("ExImContrFrm"), [](QObject& o) {
        auto& f = static_cast<ExImContrFrm&>(o);
        f.Form_Load();
        EXPECT_EQ(f.logik().Richtung, 0);
        return 0;
    });
    EXPECT_TRUE(zk::ShellCommands::current().run(QStringLiteral("Call02Bas.ExImContrAufrufen"), 0));
}

}  // namespace ArtikelImportSperreTestDetail
