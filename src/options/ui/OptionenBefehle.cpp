#include "options/ui/OptionenBefehle.h"

#include "options/ui/Optionen5Frm.h"
#include "shell/core/ShellCommands.h"

namespace OptionenBefehle {

void Anmelden(const OptionenHauptfenster& haupt) {
    zk::ShellCommands& befehle = zk::ShellCommands::current();
    befehle.add(QStringLiteral("Optionen5Frm"), [haupt](int) { Optionen5Frm::Anzeigen(haupt); });
}

}  // namespace OptionenBefehle
