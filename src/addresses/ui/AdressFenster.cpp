/*
 * Runs the address search dialog for a caller and copies what was picked into a plain AdressWahl
 * before the dialog, a local object, is destroyed. Requests for help are passed on to the current
 * main window service.
 */
#include "addresses/ui/AdressFenster.h"

#include "addresses/ui/ADRSuchen3Frm.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/widgets/MainWindowAccess.h"

namespace AdressFenster {

void HilfeZeigen(const QString& fenster) { zk::MainWindowService::current().hilfe(fenster); }

AdressWahl AdresseSuchen(int pF2F3Key, const QString& pStartMatch, bool topMost) {
    ADRSuchen3Frm frm(zk::HauptfensterWidget());
    frm.pF2F3Key = pF2F3Key;
    frm.pStartMatch = pStartMatch;
    frm.TopMost = topMost;
    AdressWahl wahl;
    // The default-built result goes back here, so a dialog that did not open looks like one closed
    // without a pick.
    if (!frm.Form_Open()) return wahl;
    wahl.pOk = frm.pOk();
    wahl.pAdrSaNr = frm.pAdrSaNr();
    wahl.pAdrMatch = frm.pAdrMatch();
    wahl.pAdrName = frm.pAdrName();
    return wahl;
}

AdressWahl AdresseSuchen(AdressSuche suche, const QString& pStartMatch, bool topMost) {
    return AdresseSuchen(suche == AdressSuche::NachText ? 114 : 113, pStartMatch, topMost);
}

}  // namespace AdressFenster
