// How other windows open the address windows of this library, and what the
// windows need of the main window.
//
// AdresseSuchen runs the address search dialog (ADRSuchen3Frm) in one call:
// it sets the parameters, opens the dialog modally through the window
// runner, reads the results and unloads the dialog again. The help of the
// windows is the main window's (shell/hooks/MainWindowService.h); without a
// main window F1 does nothing.
#pragma once

#include <QString>

namespace AdressFenster {

void HilfeZeigen(const QString& fenster);

// What the caller reads of the dialog. The members are filled also when
// nothing was picked (then 0 and empty texts); callers look at pOk first.
struct AdressWahl {
    bool pOk = false;
    qint32 pAdrSaNr = 0;  // record number, checked against the match code of the row
    QString pAdrMatch;
    QString pAdrName;  // name line 1
};

// The address search dialog. pF2F3Key: 113 opens the match-code list, 114 the
// text search; pStartMatch: the match code the list starts on (with 113);
// topMost: the dialog stays above all other windows. No pick when the
// address register cannot be opened (nothing is shown then).
AdressWahl AdresseSuchen(int pF2F3Key, const QString& pStartMatch = QString(), bool topMost = false);
// The same by what is searched: the match-code list (F2) or the text search (F3).
enum class AdressSuche { NachNummer, NachText };
AdressWahl AdresseSuchen(AdressSuche suche, const QString& pStartMatch = QString(), bool topMost = false);

}  // namespace AdressFenster
