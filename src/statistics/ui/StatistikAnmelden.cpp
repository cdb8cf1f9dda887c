#include "statistics/ui/StatistikAnmelden.h"

#include <memory>

#include "shell/hooks/ShellHooks.h"
#include "statistics/core/StatistikDruckTeile.h"
#include "statistics/ui/FibuExportLauf.h"
#include "statistics/ui/RechnungenXmlExport.h"
#include "statistics/ui/RechnungslisteExport.h"
#include "statistics/ui/RechnungsMailLauf.h"
#include "statistics/ui/Zk4FibuExportFrm.h"
#include "statistics/ui/Zk4StatistikDrFrm.h"
#include "statistics/ui/Zk4StatistikFrm.h"
#include "ui/core/DialogRegistry.h"

void StatistikAnmelden(zk::ShellHooks& shell) {
    shell.dialogs().add(QStringLiteral("Zk4StatistikFrm"),
                        [] { return std::make_unique<Zk4StatistikFrm>(); });
}
