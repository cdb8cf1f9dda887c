#include "options/ui/OptionenBefehle.h"

#include "base/core/CurrentProject.h"
#include "options/core/Zk4V2toV3Cls.h"
#include "options/ui/Optionen5Frm.h"
#include "projects/ui/Opt_BDBZugangFrm.h"
#include "projects/ui/Zk4V2toV3Frm.h"
#include "shell/core/ShellCommands.h"
#include "ui/core/DialogRegistry.h"

namespace OptionenBefehle {

void V2toV3Konvertieren() {
    Zk4V2toV3Cls konvert([] { return std::make_unique<Zk4V2toV3Frm>(); });
    konvert.KonvertProjekt(zk::currentProject().gProjekt);
    konvert.KonvertV2toV3();
}

void Anmelden(const OptionenHauptfenster& haupt) {
    zk::ShellCommands& befehle = zk::ShellCommands::current();
    befehle.add(QStringLiteral("Optionen5Frm"), [haupt](int) { Optionen5Frm::Anzeigen(haupt); });
    befehle.add(QStringLiteral("Zk4V2toV3Cls"), [](int) { V2toV3Konvertieren(); });
    // The access-data window that the options dialog opens by its name.
    zk::DialogRegistry::current().add(QStringLiteral("Opt_BDBZugangFrm"),
                                      [] { return std::make_unique<Opt_BDBZugangFrm>(); });
}

}  // namespace OptionenBefehle
