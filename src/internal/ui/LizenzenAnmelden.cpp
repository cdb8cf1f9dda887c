/*
 * Hooks the internal customer administration into the shell: it installs the function that settles
 * the billing marks and gives the dialog registry one factory per window name. Each factory builds
 * a new dialog and hands its ownership to the caller, so registering creates no window by itself.
 */
#include "internal/ui/LizenzenAnmelden.h"

#include <memory>

#include "documents/core/RechnungsVerrechnung.h"
#include "internal/core/LizVerrechnung.h"
#include "internal/ui/ADRBrPartAktFrm.h"
#include "internal/ui/ADRKosSucheFrm.h"
#include "internal/ui/AdrNewsChkFrm.h"
#include "internal/ui/LiModFilterFrm.h"
#include "internal/ui/Liz2004ExpFrm.h"
#include "internal/ui/LizGleitTabFrm.h"
#include "internal/ui/LizVerwAufruf.h"
#include "internal/ui/frmZk4VersListe.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/DialogRegistry.h"

void LizenzenAnmelden(zk::ShellHooks& shell) {
    zk::DialogRegistry& d = shell.dialogs();
    // The billing marks of invoices taken over from another project.
    shell.install(zk::RechnungsVerrechnung{zk::intern::RechnungVerrechnen});
    d.add(QStringLiteral("ADRBrPartAktFrm"), [] { return std::make_unique<ADRBrPartAktFrm>(); });
    d.add(QStringLiteral("ADRKosSucheFrm"), [] { return std::make_unique<ADRKosSucheFrm>(); });
    d.add(QStringLiteral("AdrNewsChkFrm"), [] { return std::make_unique<AdrNewsChkFrm>(); });
    // The registered name and the class differ here: "LizVerwFrm" yields a LizVerwAufruf.
    d.add(QStringLiteral("LizVerwFrm"), [] { return std::make_unique<LizVerwAufruf>(); });
    d.add(QStringLiteral("LiModFilterFrm"), [] {
        auto frm = std::make_unique<LiModFilterFrm>();
        // The filter is loaded before it is handed over; the other factories, such as the one for
        // frmZk4VersListe, return the dialog just constructed.
        frm->Form_Load();
        return frm;
    });
    d.add(QStringLiteral("Liz2004ExpFrm"), [] { return std::make_unique<Liz2004ExpFrm>(); });
    d.add(QStringLiteral("LizGleitTabFrm"), [] { return std::make_unique<LizGleitTabFrm>(); });
    d.add(QStringLiteral("frmZk4VersListe"), [] { return std::make_unique<frmZk4VersListe>(); });
}
