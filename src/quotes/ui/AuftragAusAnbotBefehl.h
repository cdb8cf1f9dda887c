// The order list's "Anbot kopieren" (Shift+F4) without the list window: the
// copy-source dialog over the project's quotes, then the order made from
// the quote chosen there.
//
// The list passes its order files and its create step (which shows the new
// order in its grid); it rewrites the active row afterwards from the record
// the result names.
#pragma once

#include "quotes/core/AuftragAusAnbot.h"

class QWidget;

namespace AuftragAusAnbotBefehl {

// Opens the project's quote file, proposes the number after the highest
// order's, shows the dialog for target "G" through the window runner and,
// after "&Ok", makes the order for the quote, number and options chosen.
// Nichts after "&Abbrechen", an empty list or an empty number.
zk::quotes::AuftragAusAnbotErgebnis Ausfuehren(zk::quotes::AuftragsDateien& dateien,
                                               const zk::quotes::AuftragAnlegenSchritt& anlegen,
                                               QWidget* parent = nullptr);

}  // namespace AuftragAusAnbotBefehl
