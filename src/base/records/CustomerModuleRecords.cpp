/*
 * Expands the customer header's and module line's definitions from their field lists.
 */
#include "base/records/CustomerModuleRecords.h"

namespace GLTyp {

ZK_RECORD_DEFINE(LizKopfSatz, ZK_LIZKOPFSATZ_FIELDS)
ZK_RECORD_DEFINE(LizZeileSatz, ZK_LIZZEILESATZ_FIELDS)

}  // namespace GLTyp
