// The check that the current project and the current price list use the
// same currency, asked before prices of the list go into a document.
#pragma once

#include <QString>

namespace modZk4_01 {

// Opens the current price list read-only and compares its currency
// (PreislistenWaehrung) with the project's, exactly and case-sensitively.
// True when they are equal. Different: says so naming both codes, false.
// No list, or one that cannot be opened: false without a message (the
// storage layer reports why). A list another window holds stays open.
bool WaehrungPruefen();
// The same for the list `preisliste` (path without extension), current or not.
bool WaehrungPruefen(const QString& preisliste);

}  // namespace modZk4_01
