/*
 * Checks the grid and the kind first, then passes the output question to DBListeDrucken as a
 * callback instead of asking it here.
 */
#include "docprint/ui/DBListeAufruf.h"

#include "grid/core/GridModel.h"
#include "ui/dialogs/FreieFormelDialogs.h"

DBListeAufruf::DBListeAufruf() { setObjectName(QStringLiteral("Zk4DruckenCls.DBListeDrucken")); }

std::optional<zk::docprint::Zk4DruckenCls::ListenAusgabe> DBListeAufruf::AusgabeFragen() {
    qint16 vorschau = -1;
    qint16 erste = 0;  // the dialog's first page then starts at 1
    QVariant option1{QString()}, option2{QString()};
    // 0 from the dialog means no choice was made and becomes nullopt; otherwise a vorschau other
    // than 0 selects the screen.
    if (FreieFormel::DruckAuswahlZeigen(vorschau, erste, 0, option1, option2, true) == 0) return std::nullopt;
    return zk::docprint::Zk4DruckenCls::ListenAusgabe{vorschau != 0, erste};
}

int DBListeAufruf::exec() {
    auto* liste = qobject_cast<zk::grid::GridModel*>(pSS);
    if (!liste || (pAktion != QLatin1String("A") && pAktion != QLatin1String("R"))) return 0;
    zk::docprint::Zk4DruckenCls druck;
    druck.DBListeDrucken(pAktion, *liste, &DBListeAufruf::AusgabeFragen);
    return 1;
}
