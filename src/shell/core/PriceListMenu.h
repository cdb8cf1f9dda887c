// The price-list choices of the main menu: choosing a list and deleting one.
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

}  // namespace PriceListMenu
