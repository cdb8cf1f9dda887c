/*
 * Follows a window from its entry in the dialog registry to an enabled menu entry and on to the
 * open window, which receives the entry's argument as a property.
 */
#include <QObject>

#include "shell/core/MainMenuModel.h"
#include "shell/core/WindowCommands.h"
#include "shell/hooks/ShellCommands.h"
#include "testsupport/Fixture.h"
#include "ui/core/DialogRegistry.h"

namespace {

class WindowCommands : public zk::test::Fixture {
protected:
    zk::ShellCommandsScope commands_;
    zk::DialogRegistryScope dialogs_;
};

TEST_F(WindowCommands, ARegisteredWindowEnablesItsEntries) {
    const zk::MenuEntry* eingang = zk::FindEntry(QStringLiteral("menPostbuch"), 0);
    EXPECT_FALSE(zk::EntryAvailable(*eingang));
    dialogs_->add(QStringLiteral("POBearbeitenFrm"), [] { return std::make_unique<QObject>(); });
    // One command is entered, yet it serves both entry 0 and entry 1 checked below.
    EXPECT_EQ(zk::FensterBefehleEintragen(), 1);
    EXPECT_EQ(zk::FensterBefehleEintragen(), 0);  // once
    EXPECT_TRUE(zk::EntryAvailable(*eingang));
    EXPECT_TRUE(zk::EntryAvailable(*zk::FindEntry(QStringLiteral("menPostbuch"), 1)));

    QString typ;
    // Must be set before run(), which opens the window and has it answered before returning.
    ui().expectWindow(QStringLiteral("POBearbeitenFrm"), [&](QObject& w) {
        typ = w.property("typ").toString();
        return 1;
    });
    commands_->run(eingang->command, eingang->argument);
    EXPECT_EQ(typ, QStringLiteral("E"));
}

}  // namespace
