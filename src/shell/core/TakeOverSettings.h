// Taking over the previous major version's settings (version 6.0).
//
// The previous address folder is taken over silently when the common key has
// just been filled from the installation's defaults; the personal settings of
// the program key, the two languages and the quick-menu settings are copied
// once, after the user has agreed.
#pragma once

#include <QString>

namespace BIBModul01 {

// "Software\Velmar\Common\6.0" and "Software\Velmar\<gProgName>\6.0".
QString VorgaengerCommonKey();
QString VorgaengerProgramKey();

// The previous version's glAdrPf, when not blank, replaces the current one (our name).
void AdressOrdnerUebernehmen();

// True when settings were copied. Asks at most once per user: afterwards
// TakeOverUserSettings is "0".
bool TakeOverPrevVersionUserSettings();

}  // namespace BIBModul01
