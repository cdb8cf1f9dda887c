/*
 * Looks commands up by name and runs them behind RunCommand, so a caller learns whether a command
 * was there, not whether it succeeded.
 */
#include "shell/hooks/ShellCommands.h"

#include "base/core/TextCatalogue.h"
#include "base/diag/CommandGuard.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"

namespace zk {

bool ShellCommands::run(const QString& name, int argument) const {
    const auto it = commands_.find(name);
    // An entry holding an empty function counts as missing here, although has() answers true for
    // it.
    if (it == commands_.end() || !it->second) return false;
    // An exception the command throws is reported with its name and ends here.
    (void)RunCommand(name, [&] { it->second(argument); });
    return true;
}

bool ShellCommands::runOrExplain(const QString& name, int argument) const {
    if (run(name, argument)) return true;
    BIBModul01::Trace1(QStringLiteral("ShellCommands"), QStringLiteral("Not built yet: {1}"), name, 4);
    MsgBox(Txt(95100), MsgStyle::vbInformation, Txt(780));
    return false;
}

QStringList ShellCommands::names() const {
    QStringList out;
    // The map's order makes the list sorted by name.
    for (const auto& [name, command] : commands_) out << name;
    return out;
}

}  // namespace zk
