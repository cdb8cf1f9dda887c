// The ids of the position editor's own commands, beside those both line
// editors have (ZeilenEditorBefehle.h); its command table is built in
// Zk4AnReErfBefehle.cpp.
#pragma once

#include "ui/core/BefehlsTabelle.h"

namespace Zk4AnReErfBefehle {

// "&Bearbeiten": the purchase-price columns on and off, the global variables of a quote.
inline constexpr zk::BefehlsId kEkSpalten{"EkSpalten"};
inline constexpr zk::BefehlsId kGlobaleVariablen{"GlobaleVariablen"};
// "&Suchen": the search in the base quote (Shift+F2), the prices.
inline constexpr zk::BefehlsId kBasisanbot{"Basisanbot"};
inline constexpr zk::BefehlsId kPreiseErsetzen{"PreiseErsetzen"};
inline constexpr zk::BefehlsId kPreiseAusListe{"PreiseAusListe"};
// The toolbar's own buttons: the price calculation, the text-module library, undo and redo.
inline constexpr zk::BefehlsId kPreis{"Preis"};
inline constexpr zk::BefehlsId kTextbausteine{"Textbausteine"};
inline constexpr zk::BefehlsId kRueckgaengig{"Rueckgaengig"};
inline constexpr zk::BefehlsId kWiederholen{"Wiederholen"};

}  // namespace Zk4AnReErfBefehle
