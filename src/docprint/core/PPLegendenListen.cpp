// The legends of the open-items list and of the quote and invoice list
// printouts: the column heads in the legend area of every page.
#include "base/core/PrintSettings.h"
#include "docprint/core/PPLegendenCls.h"
#include "printengine/core/PrintEngine.h"

namespace PPLegendenListenDetail {

// The legend area's first line; the font of list legends.
void Anfang(zk::print::PrintEngine& pp) {
    pp.SetY(0, 2);
    pp.SetFont(zk::printSettings().glPPFont, 9, true);
}

}  // namespace PPLegendenListenDetail

void PPLegendenCls::Leg_OPListe(zk::print::PrintEngine& pp, int) {
    PPLegendenListenDetail::Anfang(pp);
    pp.PrintText(0, QStringLiteral("Kunden-Nummer"));
    pp.PrintText(250, QStringLiteral("Name"), 1, true);
    pp.PrintText(250, QStringLiteral("RE-Nummer"));
    pp.PrintText(450, QStringLiteral("RE-Titel"));
    pp.PrintText(1050, QStringLiteral("RE-Datum"));
    pp.PrintText(1300, QStringLiteral("Planzahldatum"));
    pp.PrintText(pp.GetPageWidth(), QStringLiteral("Betrag"), 2, true);
}

void (*PPLegendenCls::EigeneLegende(const QString& legende))(zk::print::PrintEngine&, int) {
    if (legende == QLatin1String("Leg_OPListe")) return &PPLegendenCls::Leg_OPListe;
    return nullptr;
}
