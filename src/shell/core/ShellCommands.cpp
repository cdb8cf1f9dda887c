/*
 * Runs commands by name, passing the argument on; an unknown name or empty function makes run
 * return false without calling anything.
 */
#include "shell/core/ShellCommands.h"

namespace zk {

bool ShellCommands::run(const QString& name, int argument) const {
    const auto it = commands_.find(name);
    if (it == commands_.end() || !it->second) return false;
    it->second(argument);
    return true;
}

QStringList ShellCommands::names() const {
    QStringList out;
    for (const auto& [name, command] : commands_) out << name;
    return out;
}

}  // namespace zk
