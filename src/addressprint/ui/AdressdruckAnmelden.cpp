#include "addressprint/ui/AdressdruckAnmelden.h"

#include <memory>

#include "addressprint/ui/ADEtDrFrm.h"
#include "addressprint/ui/ADEtOptFrm.h"
#include "addressprint/ui/ADRBranchenDruckFrm.h"
#include "addressprint/ui/ADRDruckenFrm.h"
#include "addressprint/ui/ADRKontakeDruckFrm.h"
#include "addressprint/ui/ADRSBDruckenFrm.h"
#include "addressprint/ui/ADRSBSteuBearbFrm.h"
#include "addressprint/ui/ReportAuswahlFrm.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/DialogRegistry.h"

void AdressdruckAnmelden(zk::ShellHooks& shell) {
    auto& d = shell.dialogs();
    d.add(QStringLiteral("ADEtOptFrm"), [] { return std::make_unique<ADEtOptFrm>(); });
    d.add(QStringLiteral("ADEtDrFrm"), [] { return std::make_unique<ADEtDrFrm>(); });
    d.add(QStringLiteral("ADRBranchenDruckFrm"), [] { return std::make_unique<ADRBranchenDruckFrm>(); });
    d.add(QStringLiteral("ADRSBDruckenFrm"), [] { return std::make_unique<ADRSBDruckenFrm>(); });
    d.add(QStringLiteral("ADRSBSteuBearbFrm"), [] { return std::make_unique<ADRSBSteuBearbFrm>(); });
    d.add(QStringLiteral("ADRDruckenFrm"), [] { return std::make_unique<ADRDruckenFrm>(); });
    d.add(QStringLiteral("ADRKontakeDruckFrm"), [] { return std::make_unique<ADRKontakeDruckFrm>(); });
    d.add(QStringLiteral("ReportAuswahlFrm"), [] { return std::make_unique<ReportAuswahlFrm>(); });
}
