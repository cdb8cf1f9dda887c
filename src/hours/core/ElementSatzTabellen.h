// The column tables of the price-element kinds: wage elements (kind 1),
// material elements (2), equipment elements (3) and "A" elements (41), each
// column with its caption, its field of the element record, its import rule
// and its export rule. The importer and the exporter of a kind read the
// same table.
#pragma once

#include <memory>
#include <span>

#include "base/records/PriceListRecords.h"
#include "hours/core/SatzTabelle.h"
#include "office/core/WeitereArten.h"

namespace zk::hours {

std::span<const SatzSpalte<GLTyp::PLSatz>> LohnTabelle();
std::span<const SatzSpalte<GLTyp::BMSatzM>> MaterialTabelle();
std::span<const SatzSpalte<GLTyp::BMSatzG>> GeraeteTabelle();
std::span<const SatzSpalte<GLTyp::BMSatzA>> ATabelle();

// A new additional-field object of the list of kind `art` on the chain file
// `kette` (nullptr: an object that reads and writes nothing); nullptr for a
// kind without one.
std::unique_ptr<office::ElementZusatzfelder> NeueElementZusatzfelder(int art, office::ElementDatei* kette);

// The rate of entry `eintrag` of the surcharge table, as the surroundings of
// a price element know it; 0 elsewhere.
double ElementZuschlag(SatzUmfeld& umfeld, int eintrag);

}  // namespace zk::hours
