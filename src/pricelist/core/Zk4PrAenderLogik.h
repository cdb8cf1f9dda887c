// The logic of the article price change dialog: what it shows for the line
// it is given. The price is shown and proposed with the current price list's
// decimals, so confirming it unchanged hands back the price as it was.
#pragma once

#include <QString>

namespace Zk4PrAenderLogik {

// The article label: number, two blanks, text.
QString ArtikelText(const QString& artNr, const QString& artBez);
// The price format: the current price list's, zero shown blank.
QString PreisFormat();
// The price as shown and proposed.
QString PreisText(double preis);

}  // namespace Zk4PrAenderLogik
