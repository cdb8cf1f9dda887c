// The price-list choices of the main menu: choosing a list and deleting one.
// The registration adds the two menu commands ("PriceListMenu.Auswaehlen",
// "PriceListMenu.Loeschen"); the main menu applies its rules afterwards.
#pragma once

#include <QString>

namespace PriceListMenu {

// Asks for a price list (.ZMP) in the projects' price-list folder with
// `title`; the path without its extension, or empty text when cancelled.
QString Waehlen(const QString& title);

// Deletes the price list `pfad` (without extension): asks first, refuses while
// any window or copy of the program has one of its files open, and clears the
// current price list (and the remembered one) when it is the one deleted.
// True when the files were deleted.
bool Loeschen(const QString& pfad);

// Preisliste -> auswählen: asks for a price list; the chosen one becomes
// current for this run (ZkPrLi is not written), its editor opens unless
// `nurWaehlen` (the quick-menu item that only chooses a list), and the
// position clipboard is cleared. A cancel changes nothing.
void Auswaehlen(bool nurWaehlen);

// Preisliste -> löschen: asks for a price list and deletes it (Loeschen).
void LoeschenWaehlen();

}  // namespace PriceListMenu
