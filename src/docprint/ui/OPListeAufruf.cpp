/*
 * Passes the stored arguments to the open-items run and reports its failure in a message box.
 */
#include "docprint/ui/OPListeAufruf.h"

#include "base/platform/Interaction.h"
#include "docprint/core/Zk4DruckenCls.h"
#include "grid/core/GridModel.h"

OPListeAufruf::OPListeAufruf() { setObjectName(QStringLiteral("Zk4DruckenCls.PrintOPListe_Mahnung")); }

int OPListeAufruf::exec() {
    auto* liste = qobject_cast<zk::grid::GridModel*>(OPSS);
    // A missing or foreign grid object, or another Funktion, gives 0 before anything starts. After
    // a run the result is 1, even when a failure was reported.
    if (!liste || (Funktion != 1 && Funktion != 2)) return 0;
    zk::docprint::Zk4DruckenCls druck;
    // A failure (a file not readable, dunning levels not written) is told.
    if (const std::optional<zk::DruckFehler> f =
            druck.PrintOPListe_Mahnung(qint16(Funktion), *liste, LumerinVisible))
        zk::MsgBox(f->beschreibung, zk::MsgStyle::vbOKOnly | zk::MsgStyle::vbExclamation,
                   QStringLiteral("Offene Posten"));
    return 1;
}
