// The purchase-order list's "Anbot kopieren" (Shift+F4) without the list
// window: the copy-source dialog of the dialog registry over the project's
// quotes, then the purchase order made from the quote chosen there.
#pragma once

#include <QString>

#include "purchaseorders/core/BestellungAusAnbot.h"

class QWidget;

namespace BestellungAusAnbotBefehl {

// The class name of the copy-source dialog in the dialog registry.
inline const QString kKopieQuelle = QStringLiteral("Zk4ReAnbotCopyFrm");

// Opens the project's quote file, shows the copy-source dialog (target "B",
// the proposal `vorschlag`) through the window runner and, after "&Ok",
// makes the purchase order for the quote, number and options chosen with
// the list's create step `anlegen`; the quote file is closed again in every
// case. Nichts without the dialog registered, after "&Abbrechen", an empty
// list or an empty number.
zk::purchaseorders::AusAnbotErgebnis Ausfuehren(zk::ListenDateien& dateien, const QString& vorschlag,
                                                const zk::purchaseorders::AnlegenSchritt& anlegen,
                                                QWidget* parent = nullptr);

}  // namespace BestellungAusAnbotBefehl
