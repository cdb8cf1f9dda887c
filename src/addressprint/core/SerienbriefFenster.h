// The narrow interfaces of the two windows the serial-letter manager opens
// through the dialog registry and that other subsystems build: the address
// print wizard (ADRDruckenFrm) that writes a new control file, and the mail
// window (ADRMailFrm) that mails the letters of a run.
//
// Wizard: properties "pcADR" (ADRV3Cls*), "p_Aktion" (2: serial-letter
// recipients) and "p_SteuerDatName" (the control file to write).
// Mail window: property "Orvadis" (zk::textserver::TextServer*, the run's
// main document) and the invokable AddDestination(strAddress, strAlias):
// destination n receives letter n.
#pragma once

#include <QMetaType>

#include "textserver/core/TextServer.h"

namespace SerienbriefFenster {

inline constexpr const char* kAssistent = "ADRDruckenFrm";
inline constexpr const char* kMail = "ADRMailFrm";
inline constexpr int kAktionSteuerdatei = 2;

}  // namespace SerienbriefFenster

Q_DECLARE_METATYPE(zk::textserver::TextServer*)
