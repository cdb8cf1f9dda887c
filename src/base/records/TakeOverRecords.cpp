/*
 * Generates both take-over conversions, for layouts of 127 and 123 bytes.
 */
#include "base/records/TakeOverRecords.h"

namespace GLTyp {

ZK_RECORD_DEFINE(LiefToRechSatz, ZK_LIEFTORECHSATZ_FIELDS)
ZK_RECORD_DEFINE(LiefToRechSummenSatz, ZK_LIEFTORECHSUMMENSATZ_FIELDS)

}  // namespace GLTyp
