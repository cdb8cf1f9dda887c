/*
 * Generates the conversions of `PSTSatz`; compilation fails unless its fields fill 128 bytes.
 */
#include "base/records/SearchTableRecords.h"

namespace GLTyp {

ZK_RECORD_DEFINE(PSTSatz, ZK_PSTSATZ_FIELDS)

}  // namespace GLTyp
