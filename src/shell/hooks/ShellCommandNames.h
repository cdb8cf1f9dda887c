// The names of commands that one part of the program runs and another
// registers (ShellCommands.h): the price-list editor after a list was chosen,
// the clearing of the position clipboard, the text-module library, and the
// steps of the start-up that belong to a subsystem.
#pragma once

#include <QString>

namespace zk {

inline const QString kPriceListEditCommand = QStringLiteral("modZk4_01.PreislisteBearbeiten");
inline const QString kClipboardClearCommand = QStringLiteral("modZk4_01.ZwischenablageLeeren");
inline const QString kTextModulesCommand = QStringLiteral("TBListeFrm");

// Start-up, in this order. Reads whether this machine runs the maker-internal
// mode (gInternModus and the helper's mode).
inline const QString kInternalModeCommand = QStringLiteral("ADRV3ClsIntern.IntLizVWLesen");
// Loads the currency list of the program folder.
inline const QString kCurrencyListCommand = QStringLiteral("modZk4_01.WaehrungslisteLaden");
// Makes the last project current again (ZkProj); one with a damaged file is
// not: the user is told once and starts without a project.
inline const QString kLastProjectCommand = QStringLiteral("ProjektPruefung.LetztesProjektOeffnen");
// Tells the user of the leftovers of a cut-off restore in the projects folder.
inline const QString kRestoreLeftoversCommand = QStringLiteral("ProjektEinlesen.EinlesenResteMelden");

}  // namespace zk
