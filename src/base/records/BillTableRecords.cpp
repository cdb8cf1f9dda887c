#include "base/records/BillTableRecords.h"

namespace GLTyp {

ZK_RECORD_DEFINE(LVTabellenZeile, ZK_LVTABELLENZEILE_FIELDS)

}  // namespace GLTyp
