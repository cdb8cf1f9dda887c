#include "base/records/CustomerModuleRecords.h"

namespace GLTyp {

ZK_RECORD_DEFINE(LizKopfSatz, ZK_LIZKOPFSATZ_FIELDS)

}  // namespace GLTyp
