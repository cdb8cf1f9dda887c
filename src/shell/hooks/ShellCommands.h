// The commands of other subsystems that the main menu and the quick menu run.
//
// Each subsystem registers the commands and windows it provides under their
// given names ("modZk4_01.AnboteOeffnen", "Zk4AnlegenFrm", ...) in its
// registration function (ShellHooks.h) when the main window is made. A name
// that is used but not registered belongs to a subsystem not built yet: a
// menu entry running it stays disabled, and a command that is asked for all
// the same (a quick-menu item) tells the user so. Tests install a fresh
// registry.
#pragma once

#include <functional>
#include <map>

#include <QString>
#include <QStringList>

#include "base/core/ProcessWide.h"

namespace zk {

class ShellCommands {
public:
    // The argument is the entry's own value (a table number, a direction, 0 for none).
    using Command = std::function<void(int argument)>;

    void add(const QString& name, Command command) { commands_[name] = std::move(command); }
    bool has(const QString& name) const { return commands_.count(name) != 0; }
    // Runs the command; false when none is registered under `name`. An
    // exception the command throws is traced and shown as the program's error
    // report with the command's name as its place (RunCommand) and goes no
    // further.
    bool run(const QString& name, int argument = 0) const;
    // Runs the command a user asked for; one that is not registered tells
    // the user "Diese Funktion steht noch nicht zur Verfügung." and answers false.
    bool runOrExplain(const QString& name, int argument = 0) const;
    QStringList names() const;

    static ShellCommands& current() { return ProcessWide<ShellCommands>::get(); }

private:
    std::map<QString, Command> commands_;
};

using ShellCommandsScope = ProcessWide<ShellCommands>::Scope<>;

}  // namespace zk
