/*
 * Generates the `TBVSatz` conversions and clears a record by assigning a default-constructed one.
 */
#include "base/records/TextModuleRecords.h"

namespace GLTyp {

ZK_RECORD_DEFINE(TBVSatz, ZK_TBVSATZ_FIELDS)

void TBVSatzLeeren(TBVSatz& satz) { satz = TBVSatz{}; }

}  // namespace GLTyp
