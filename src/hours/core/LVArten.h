// The bill-of-quantities kinds of the further exchange: the header tables
// of kinds 4 to 7 and the positions of kind 100, installed into the record
// routines by kind, with the surcharge rates the element kinds export.
#pragma once

namespace zk::hours {

class ExImSatzRoutinen;

// Installs the import and export routines of kinds 4, 5, 6, 7 and 100, and
// the surcharge table of the current bill of quantities as the rates of the
// surcharge sums of kinds 1, 2 and 3.
void LVArtenEinrichten(ExImSatzRoutinen& routinen);

}  // namespace zk::hours
