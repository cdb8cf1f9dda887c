/*
 * Generates the `PrjVerKontSatz` conversions, with the 448-byte layout checked at compile time.
 */
#include "base/records/VersionArchiveRecords.h"

namespace GLTyp {

ZK_RECORD_DEFINE(PrjVerKontSatz, ZK_PRJVERKONTSATZ_FIELDS)

}  // namespace GLTyp
