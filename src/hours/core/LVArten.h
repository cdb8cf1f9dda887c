// The bill-of-quantities kinds of the further exchange: the header tables
// of kinds 4 to 7 and the positions of kind 100, installed into the record
// routines by kind.
#pragma once

namespace zk::hours {

class ExImSatzRoutinen;

// Installs the import and export routines of kinds 4, 5, 6, 7 and 100.
void LVArtenEinrichten(ExImSatzRoutinen& routinen);

}  // namespace zk::hours
